// SPDX-License-Identifier: MIT
#pragma once
// A slide's notes paragraphs in the Word script, wherever they go: each laid
// out by NotesParagraphs and set as the script sets notes.

#include "docx_document.h"
#include "slide_notes.h"

namespace notes_write {

// Appends the slide's notes paragraphs to sink, in order: each at one and a
// half lines, never split by a page turn, right to left when its text is;
// its runs bold, italic, underlined or struck through as written; a link as
// a hyperlink of document; a list item as an item of one of document's lists
// (a numbered list of its own from its start, the one bulleted list),
// another paragraph below the top level indented by its level. Returns how
// many paragraphs it appended: none for notes of blanks only.
int add_notes_paragraphs(docx::Document& document, docx::ParagraphSink& sink,
                         const notes_extract::SlideNotes& slide);

// add_notes_paragraphs into the document's body.
inline int add_notes_paragraphs(docx::Document& document, const notes_extract::SlideNotes& slide)
{
    return add_notes_paragraphs(document, document, slide);
}

}  // namespace notes_write
