// SPDX-License-Identifier: MIT
#include "footer_widget.h"

#include <QFocusEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace notes_export {

namespace {

// The product link: one stop of the keyboard's focus walk, in both
// directions. A label walks through its links itself, and going backwards
// from a link at the very start of its text it finds that same link again
// and again: Shift+Tab never left it. Entered from either side, the link is
// selected at once (Enter opens it), and the next Tab or Shift+Tab leaves.
class FooterLink : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QLabel::focusInEvent(event);
        if ((event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
            && !hasSelectedText()) {
            // Selects the first (the only) link; its focus stays here.
            QLabel::focusNextPrevChild(true);
        }
    }

    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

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
    auto* link = new FooterLink(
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
