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

    //: Follows a product's name (%1) in the suite line: the product costs nothing.
    const QString free_product = tr("%1 (free)").arg(QStringLiteral("Lirabel"));
    auto* suite = new QLabel(QStringLiteral("<b>Nuvora Suite</b> \u00b7 %1 \u00b7 Ombrant \u00b7 Podiary")
                                 .arg(free_product.toHtmlEscaped()));
    suite->setObjectName(QStringLiteral("footerSuite"));
    suite->setAlignment(Qt::AlignHCenter);
    layout->addWidget(suite);

    const QString url = QStringLiteral("https://%1/podiary").arg(QLatin1String(PRODUCT_SITE_HOST));
    // The anchor carries its own colour: Qt draws links in the palette's link
    // colour, which the label's style sheet colour does not reach.
    //: The footer's link to the full product's web page. Podiary and PowerPoint are names: keep them.
    const QString link_text = tr("Podiary - PowerPoint tools for content production");
    auto* link = new QLabel(
        QStringLiteral("<a href=\"%1\" style=\"color:#4a9eff; text-decoration:none;\">%2</a>")
            .arg(url, link_text.toHtmlEscaped()));
    link->setObjectName(QStringLiteral("footerUpsell"));
    link->setAlignment(Qt::AlignHCenter);
    link->setOpenExternalLinks(true);
    link->setTextInteractionFlags(Qt::TextBrowserInteraction);
    link->setCursor(Qt::PointingHandCursor);
    //: What the footer's link does, for screen readers; %1 is the web address.
    link->setAccessibleDescription(tr("Opens %1 in the web browser").arg(url));
    layout->addWidget(link);
}

}  // namespace notes_export
