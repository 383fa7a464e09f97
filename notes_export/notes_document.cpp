// SPDX-License-Identifier: MIT
#include "notes_document.h"

#include "zelvor_colors.h"

#include <script_paragraphs.h>

#include <QColor>
#include <QFontMetricsF>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <array>

namespace notes_export {

using notes_write::ListKind;
using notes_write::ScriptParagraph;
using notes_write::ScriptSpan;

namespace {

// Space below each paragraph, as between the script's paragraphs.
constexpr qreal PARAGRAPH_SPACING = 8;

// The shapes repeat every three levels: level 0 is a disc, 1 a circle, 2 a square, and level 3 a
// disc again.
QTextListFormat::Style bullet_style(int level)
{
    switch (level % 3) {
    case 0:
        return QTextListFormat::ListDisc;
    case 1:
        return QTextListFormat::ListCircle;
    default:
        return QTextListFormat::ListSquare;
    }
}

// Starts from an empty format, so nothing carries over from the span before. A link is underlined
// even when its own style is not.
QTextCharFormat format_of(const ScriptSpan& span)
{
    QTextCharFormat format;
    format.setFontWeight(span.style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(span.style.italic);
    format.setFontUnderline(span.style.underline || !span.link.isEmpty());
    format.setFontStrikeOut(span.style.strike);
    if (!span.link.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(span.link.toString());
        format.setForeground(QColor(QLatin1String(ZelvorColors::LINK)));
        format.setToolTip(span.link.toString());
    }
    return format;
}

}  // namespace

void write_notes_document(QTextDocument& document, const notes_extract::SlideNotes& slide)
{
    document.clear();
    QTextCursor cursor(&document);
    const QFontMetricsF metrics(document.defaultFont());
    notes_write::NotesParagraphs paragraphs(slide);
    // The bulleted list open at each level: its next item joins it.
    std::array<QTextList*, 9> bullets{};
    bool first = true;
    while (const ScriptParagraph* p = paragraphs.next()) {
        const auto level = static_cast<std::size_t>(p->level);
        // A paragraph ends the lists nested below it: after a level 0 item, a level 1 bullet
        // starts a new list instead of joining the one before that item. The level indexes the
        // array unchecked, so it must stay within 0 to 8.
        for (std::size_t deeper = level + 1; deeper < bullets.size(); ++deeper) {
            bullets[deeper] = nullptr;
        }
        const bool right_to_left = p->text.isRightToLeft();
        QTextBlockFormat block;
        block.setLayoutDirection(right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
        // Without AlignAbsolute, Qt would mirror left and right in a right-to-left block.
        block.setAlignment((right_to_left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute);
        block.setBottomMargin(PARAGRAPH_SPACING);
        const QString number = notes_write::number_label(*p) + u' ';
        if (p->list == ListKind::number) {
            // Qt's lists count from 1 alone: the number is written, hanging
            // where a list's number would stand, so a list may start at 3.
            block.setIndent(p->level + 1);
            // The negative indent pulls only the first line back by the width of the number and
            // its space, so the text after it starts where wrapped lines do. The number is
            // inserted below in the default font, the one measured here.
            block.setTextIndent(-metrics.horizontalAdvance(number));
        } else if (p->list == ListKind::none) {
            block.setIndent(p->level);
        }
        // Any other paragraph at this level ends its bulleted list too.
        if (p->list != ListKind::bullet) {
            bullets[level] = nullptr;
        }
        // A cleared document still holds one empty block. The first paragraph takes it over, as
        // inserting another would leave a blank line on top.
        if (first) {
            cursor.setBlockFormat(block);
        } else {
            cursor.insertBlock(block, QTextCharFormat());
        }
        first = false;
        if (p->list == ListKind::bullet) {
            if (p->list_start || bullets[level] == nullptr) {
                QTextListFormat list;
                list.setStyle(bullet_style(p->level));
                // A bullet's indent comes from its list, so the block itself gets none. Level 0
                // gives one step, matching a numbered item.
                list.setIndent(p->level + 1);
                bullets[level] = cursor.createList(list);
            } else {
                bullets[level]->add(cursor.block());
            }
        } else if (p->list == ListKind::number) {
            cursor.insertText(number, QTextCharFormat());
        }
        for (const ScriptSpan& span : p->spans) {
            if (span.line_break) {
                // A line separator stays inside the block, so the new line gets no bullet and no
                // paragraph spacing.
                cursor.insertText(QString(QChar::LineSeparator), QTextCharFormat());
            } else {
                cursor.insertText(span.text.toString(), format_of(span));
            }
        }
    }
}

}  // namespace notes_export
