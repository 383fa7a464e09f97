// SPDX-License-Identifier: MIT
#pragma once
// A slide's notes as a rich-text document, for the preview: laid out as the
// script lays them out (notes_write's NotesParagraphs), written as the author
// wrote them.

#include <slide_notes.h>

class QTextDocument;

namespace notes_export {

// Replaces what document holds with the slide's notes: a block per
// paragraph, laid out right to left and aligned right when its text reads
// right to left; bold, italic, underlined and struck-through text as
// written; a link as an anchor to its address, in the link colour and
// underlined; bullets as lists indented by their level; a numbered item's
// number as its notes page shows it, hanging before its text; a line break
// inside a paragraph as a line separator. Empty for notes that are none.
void write_notes_document(QTextDocument& document, const notes_extract::SlideNotes& slide);

}  // namespace notes_export
