// SPDX-License-Identifier: MIT
#include "status_line.h"

#include "display_text.h"

#include <QPainter>
#include <QResizeEvent>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace notes_export {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &StatusLine::update_tip);
}

QRect StatusLine::message_rect() const
{
    // QStatusBar's own margins (its private messageRect), so the text stands
    // where it always stood.
    int left = 6;
    int right = width() - 12;
    if (const QSizeGrip* grip = findChild<QSizeGrip*>(); grip != nullptr && grip->isVisible()) {
        if (layoutDirection() == Qt::RightToLeft) {
            left = grip->x() + grip->width();
        } else {
            right = grip->x();
        }
    }
    return QRect(left, 0, std::max(0, right - left), height());
}

QString StatusLine::shown_message() const
{
    return elided_at_word_end(currentMessage(), fontMetrics(), message_rect().width());
}

void StatusLine::paintEvent(QPaintEvent* event)
{
    // QStatusBar draws its message clipped at the bar's edge, through a word.
    // This bar holds no widgets of its own, only its message.
    Q_UNUSED(event);
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    const QString message = shown_message();
    if (!message.isEmpty()) {
        painter.setPen(palette().windowText().color());
        painter.drawText(message_rect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine, message);
    }
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    update_tip();
}

void StatusLine::update_tip()
{
    const QString message = currentMessage();
    setToolTip(shown_message() != message ? message : QString());
}

}  // namespace notes_export
