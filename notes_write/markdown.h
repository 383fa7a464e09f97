// SPDX-License-Identifier: MIT
#pragma once
// Notes written as CommonMark reads them: the text escaped wherever a
// character would otherwise start markup, so a viewer shows the notes' words
// exactly, and the emphasis, links and lists the notes were written with.

#include "slide_notes.h"

#include <QString>
#include <QStringView>

namespace notes_write {

// The escaping, everywhere in what follows: every character that would
// start markup where it stands is escaped with a backslash: \, `, *, _, [,
// ], <, | everywhere, & before what reads as an entity, ! before [ or a link;
// at the start of a line also #, >, -, +, =, ~ and the dot or parenthesis
// after a leading number.

// Appends a heading's text: its line breaks (line feeds, carriage returns,
// both together) each one space, escaped, # included, so that no closing
// sequence is taken off its end.
void append_markdown_heading(QString& out, QStringView text);

// Appends the slide's notes as CommonMark blocks: each paragraph its own, a
// blank line between blocks (none between the items of one list), a line
// break inside a paragraph as a hard break; **bold**, *italic*, ***both***,
// [text](address); bullets "- " and numbers "1. ", each level indented
// under its parent item. Underline and strike-through have no CommonMark
// form and stay plain. Lines end in line feeds; nothing after the last line.
void append_markdown_notes(QString& out, const notes_extract::SlideNotes& slide);

}  // namespace notes_write
