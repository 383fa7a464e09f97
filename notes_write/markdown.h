// SPDX-License-Identifier: MIT
#pragma once
// Notes written as CommonMark reads them: the text escaped wherever a
// character would otherwise start markup, so a viewer shows the notes' words
// exactly, and the emphasis, links and lists the notes were written with.

#include "slide_notes.h"

#include <QString>
#include <QStringView>

namespace notes_write {

// Appends text so that CommonMark shows it as it is, inline: backslash, `,
// *, _, [, ], <, | everywhere, & before what reads as an entity, ! before [;
// at the start of a line (start_of_line) also #, >, -, +, =, ~ and the dot
// or parenthesis after a leading number. Line feeds and carriage returns are
// passed on: the caller lays out lines.
void append_markdown_text(QString& out, QStringView text, bool start_of_line);

// A heading's text: its line breaks (line feeds, carriage returns, both
// together) each one space, escaped as inline text, # included, so that no
// closing sequence is taken off its end.
QString markdown_heading(QStringView text);

// Appends the slide's notes as CommonMark blocks: each paragraph its own, a
// blank line between blocks (none between the items of one list at one
// level), a line break inside a paragraph as a hard break; **bold**,
// *italic*, ***both***, [text](address); bullets "- " and numbers "1. ",
// each level indented under its parent item. Underline and strike-through
// have no CommonMark form and stay plain. Nothing after the last line.
void append_markdown_notes(QString& out, const notes_extract::SlideNotes& slide);

}  // namespace notes_write
