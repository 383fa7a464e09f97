// SPDX-License-Identifier: MIT
#include "footer_widget.h"

#include <QLabel>
#include <QVBoxLayout>

namespace notes_export {

FooterWidget::FooterWidget(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(4);
    layout->setAlignment(Qt::AlignHCenter);

    auto* suite = new QLabel(QStringLiteral("<b>Nuvora Suite</b> \u00b7 Lirabel (free) \u00b7 Ombrant \u00b7 Podiary"));
    suite->setObjectName(QStringLiteral("footerSuite"));
    suite->setAlignment(Qt::AlignHCenter);
    layout->addWidget(suite);

    const QString url = QStringLiteral("https://%1/podiary").arg(QLatin1String(PRODUCT_SITE_HOST));
    // The anchor carries its own colour: Qt draws links in the palette's link
    // colour, which the label's style sheet colour does not reach.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\" style=\"color:#4a9eff; text-decoration:none;\">"
                                           "Podiary - PowerPoint tools for content production</a>")
                                .arg(url));
    link->setObjectName(QStringLiteral("footerUpsell"));
    link->setAlignment(Qt::AlignHCenter);
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setCursor(Qt::PointingHandCursor);
    link->setAccessibleDescription(QStringLiteral("Opens %1 in the web browser").arg(url));
    layout->addWidget(link);
}

}  // namespace notes_export
