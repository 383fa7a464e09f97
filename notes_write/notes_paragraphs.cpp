// SPDX-License-Identifier: MIT
#include "notes_paragraphs.h"

#include "sanitize.h"
#include "script_paragraphs.h"

#include <array>

namespace notes_write {

namespace {

// A level's indent: what a list's level indents its text by, half an inch a level.
constexpr int LEVEL_INDENT_TWIPS = 720;

// The arabic case leaves the switch for the return below it, so decimal is also the answer for a
// value that matches no enumerator.
docx::NumberFormat format_of(Numeral numeral)
{
    switch (numeral) {
    case Numeral::lower_letter:
        return docx::NumberFormat::lower_letter;
    case Numeral::upper_letter:
        return docx::NumberFormat::upper_letter;
    case Numeral::lower_roman:
        return docx::NumberFormat::lower_roman;
    case Numeral::upper_roman:
        return docx::NumberFormat::upper_roman;
    case Numeral::arabic:
        break;
    }
    return docx::NumberFormat::decimal;
}

// Falls back as format_of does: period, and a value that matches no case, end at the last return.
docx::NumberText text_of(NumberPunctuation punctuation)
{
    switch (punctuation) {
    case NumberPunctuation::paren_right:
        return docx::NumberText::paren_right;
    case NumberPunctuation::parens:
        return docx::NumberText::parens;
    case NumberPunctuation::plain:
        return docx::NumberText::plain;
    case NumberPunctuation::period:
        break;
    }
    return docx::NumberText::period;
}

}  // namespace

int add_notes_paragraphs(docx::Document& document, docx::ParagraphSink& sink, const notes_extract::SlideNotes& slide)
{
    NotesParagraphs paragraphs(slide);
    // Zero marks a level that has no list yet. The level indexes this array unchecked, so it must
    // lie between 0 and 8.
    std::array<int, 9> numbered{};  // the list of the numbered items at each level
    int added = 0;
    while (const ScriptParagraph* p = paragraphs.next()) {
        docx::Paragraph& paragraph = sink.add_paragraph();
        paragraph.format.line_spacing = 1.5;
        // Read at the microphone, a paragraph is never split by a page turn.
        paragraph.format.keep_lines = true;
        paragraph.format.right_to_left = p->text.isRightToLeft();
        const auto level = static_cast<std::size_t>(p->level);
        switch (p->list) {
        case ListKind::bullet:
            paragraph.format.list = docx::ListItem{document.bullet_list(), p->level};
            break;
        case ListKind::number:
            // An item that starts no list joins the last one made at its level, even after deeper
            // items or plain paragraphs. Items 1 and 2 at level 0, a sub-list at level 1, then
            // item 3: the third reuses numbered[0] and the count runs on. The zero test gives a
            // list to an item that comes without a start.
            if (p->list_start || numbered[level] == 0) {
                numbered[level] =
                    document.add_numbered_list(format_of(p->numeral), text_of(p->punctuation), p->level, p->number);
            }
            paragraph.format.list = docx::ListItem{numbered[level], p->level};
            break;
        case ListKind::none:
            // Outside a list the indent is set here: level 2 gives 2 * 720 = 1440 twips, one inch.
            // Level 0 keeps the paragraph's default.
            if (p->level > 0) {
                // Under the item above it: where that item's text starts.
                paragraph.format.indent_twips = LEVEL_INDENT_TWIPS * p->level;
            }
            break;
        }
        for (const ScriptSpan& span : p->spans) {
            // A break becomes a run of its own holding just a line feed; the continue passes over
            // the styling and link meant for text.
            if (span.line_break) {
                paragraph.add_run(QStringLiteral("\n"));
                continue;
            }
            docx::Run& run = paragraph.add_run(notes_base::sanitize_text(span.text.toString()));
            run.format.bold = span.style.bold;
            run.format.italic = span.style.italic;
            run.format.underline = span.style.underline;
            run.format.strike = span.style.strike;
            if (!span.link.isEmpty()) {
                run.link = document.link(span.link.toString());
            }
        }
        ++added;
    }
    return added;
}

}  // namespace notes_write
