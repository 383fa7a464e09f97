// SPDX-License-Identifier: MIT
#pragma once
// Reading a .pptx deck into a notes list, and the quick slide count.

#include "read_error.h"
#include "slide_notes.h"

#include <QString>

#include <stdexcept>
#include <string>

namespace notes_extract {

// The presentation reader is compiled in, so it is always available.
inline constexpr bool HAS_PPTX = true;
inline constexpr const char* LOG_PREFIX = "[notes_extract]";

// Prints "[notes_extract] {msg}" and a line feed on standard output, flushed at once.
void log(const QString& msg);

// Prints "warning: {describe(w)}" and a line feed on standard error: how the
// command-line drivers report a slide whose title or notes could not be read.
void print_warning(const ReadWarning& w);

// "3 slides could not be read: 12, 13, 40" ("1 slide ..." for one): the
// closing line on standard error of a program whose output marks those
// slides as unreadable. Empty when every slide was read.
QString unreadable_summary(const NotesList& notes);

// Prints unreadable_summary and a line feed on standard error, when there is
// one; then returns 2, the status of a run that wrote its output but could
// not read some slide, unless status already says a failure. Else status.
int unreadable_exit_status(const NotesList& notes, int status);

// What a reading takes beyond each slide's title and notes.
struct ReadOptions {
    bool screen_text = false;  // each slide's on-screen text (SlideNotes::screen_text)
};

// Extracts every slide's title and notes in presentation order, writing the
// progress lines to log_callback when given, else to log. Throws
// DeckNotFoundError ("PowerPoint file not found: {resolved path}") when the
// resolved path is no regular file, DeckReadError when the package is unreadable.
// A slide whose title or notes cannot be read gets empty text marked
// unreadable in its record and, when warning_callback is given, one
// ReadWarning for it.
NotesList extract_notes(const QString& pptx_path, const LogCallback& log_callback = {},
                        const WarningCallback& warning_callback = {}, const ReadOptions& options = {});

// Number of slides in the deck's slide list; reads no slide. The path is used
// unchanged; a missing or unreadable file throws DeckReadError.
int get_slide_count(const QString& pptx_path);

}  // namespace notes_extract
