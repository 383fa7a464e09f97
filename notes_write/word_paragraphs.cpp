// SPDX-License-Identifier: MIT
#include "word_paragraphs.h"

#include "notes_paragraphs.h"
#include "notes_write.h"
#include "script_plan.h"
#include "text_trim.h"

#include <algorithm>

namespace notes_write::word {

namespace {

// The reading-time and total lines: small and grey (7:1 on white, so still
// easy to read), set apart from the text to be spoken.
constexpr int NOTE_LINE_SIZE_PT = 11;
const QByteArray NOTE_LINE_COLOR("595959");
// w:sz holds at most 3276 half-points.
constexpr int MAX_RUN_SIZE = 1638;

}  // namespace

void note_line(docx::Paragraph& paragraph, const QString& text, int space_after_pt)
{
    docx::Run& run = paragraph.add_run(text);
    run.format.size_pt = NOTE_LINE_SIZE_PT;
    run.format.color = NOTE_LINE_COLOR;
    paragraph.format.space_after_pt = space_after_pt;
    paragraph.format.line_spacing = 1.0;
    paragraph.format.right_to_left = text.isRightToLeft();
}

void add_title_block(docx::Document& doc, const QString& deck_name, const QString& total, int font_size)
{
    if (!deck_name.isEmpty()) {
        docx::Paragraph& title = doc.add_paragraph();
        docx::Run& run = title.add_run(sanitize_text(deck_name));
        run.format.bold = true;
        run.format.size_pt = std::min(font_size + 6, MAX_RUN_SIZE);
        title.format.space_after_pt = 0;
        title.format.keep_with_next = true;
        title.format.right_to_left = deck_name.isRightToLeft();
    }
    docx::Paragraph& line = doc.add_paragraph();
    note_line(line, total, 24);  // set apart from the first slide
    line.format.keep_with_next = true;
}

bool add_notes(docx::Document& doc, docx::ParagraphSink& sink, const notes_extract::SlideNotes& slide)
{
    if (slide.notes.isEmpty()) {
        docx::Paragraph& missing = sink.add_paragraph();
        missing.add_run(missing_notes_text(slide)).format.italic = true;
        return true;
    }
    return add_notes_paragraphs(doc, sink, slide) > 0;
}

}  // namespace notes_write::word
