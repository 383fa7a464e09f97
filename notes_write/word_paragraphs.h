// SPDX-License-Identifier: MIT
#pragma once
// The paragraphs the script and the storyboard share: the slide's notes as
// they are read aloud, the small grey reading-time and total lines, and the
// title block. One place for each, whichever layout places them.

#include "docx_document.h"
#include "slide_notes.h"

#include <QString>


namespace notes_write::word {

// Makes paragraph the small grey line text, single-spaced, with space_after_pt
// below it; right to left when text is.
void note_line(docx::Paragraph& paragraph, const QString& text, int space_after_pt);

// The deck's name in bold (when it has one) above the total line, set apart
// from what follows and kept with it, as the document opens.
void add_title_block(docx::Document& doc, const QString& deck_name, const QString& total, int font_size);

// The slide's notes as they are read aloud, appended to sink (the document's
// body or a table cell of doc) as add_notes_paragraphs writes them; for a
// slide without notes its missing-notes text ("[No notes]", "[Notes could not
// be read]") in italics. False when the notes held only blanks, so no
// paragraph was added.
bool add_notes(docx::Document& doc, docx::ParagraphSink& sink, const notes_extract::SlideNotes& slide);

}  // namespace notes_write::word
