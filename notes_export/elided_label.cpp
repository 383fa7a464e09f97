// SPDX-License-Identifier: MIT
#include "elided_label.h"

#include "display_text.h"

#include <QEvent>
#include <QResizeEvent>
#include <QStyle>

namespace notes_export {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent), full(text)
{
    // The layout decides the width; the text adapts to it, not the reverse.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    setTextFormat(Qt::PlainText);
    setAccessibleName(text);
    align_to_layout();
    show_fitting();
}

void ElidedLabel::set_full_text(const QString& text)
{
    full = text;
    wrapping = false;
    setWordWrap(false);
    // Assistive tools read the whole name, not the elided one.
    setAccessibleName(text);
    show_fitting();
}

void ElidedLabel::set_wrapped_text(const QString& text)
{
    full = text;
    wrapping = true;
    setWordWrap(true);
    setAccessibleName(text);
    setText(text);
}

QString ElidedLabel::full_text() const
{
    return full;
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    show_fitting();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The style sheet sets the font after construction.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        show_fitting();
    }
    if (event->type() == QEvent::LayoutDirectionChange) {
        align_to_layout();
    }
}

// On the side the layout starts from, whatever the text's own direction: a
// plain label aligns by its text, and a Latin file name would stand on the
// left of a right-to-left header, away from the subtitle under it.
void ElidedLabel::align_to_layout()
{
    setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter) | Qt::AlignAbsolute);
}

void ElidedLabel::show_fitting()
{
    if (wrapping) {
        return;
    }
    const QString shown = elided_keeping_suffix(full, fontMetrics(), contentsRect().width());
    if (shown != text()) {
        setText(shown);
    }
}

}  // namespace notes_export
