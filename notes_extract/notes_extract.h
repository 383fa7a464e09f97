// SPDX-License-Identifier: MIT
#pragma once
// Reading a .pptx deck into a notes list, and the quick slide count.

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

// The deck path names no regular file (missing, a directory, a dangling link).
class DeckNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file exists but cannot be read as a presentation package: not a ZIP, a
// damaged or truncated one, an encrypted or old binary deck, a part too large.
class DeckReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Extracts every slide's title and notes in presentation order, writing the
// progress lines to log_callback when given, else to log. Throws
// DeckNotFoundError ("PowerPoint file not found: {resolved path}") when the
// resolved path is no regular file, DeckReadError when the package is unreadable.
// A slide whose title or notes cannot be read gets empty text and, when
// warning_callback is given, one ReadWarning for it.
NotesList extract_notes(const QString& pptx_path, const LogCallback& log_callback = {},
                        const WarningCallback& warning_callback = {});

// Throws notes_write::WriteError "Cannot write {output_path}: it is the deck
// being read" when output_path names the deck's own file: the same path, a
// symbolic link to it, a hard link of it. Writing there would replace the deck
// with its notes. Reads and writes nothing; a missing deck or output passes.
void check_output_is_not_deck(const QString& pptx_path, const QString& output_path);

// Number of slides in the deck's slide list; reads no slide. The path is used
// unchanged; a missing or unreadable file throws DeckReadError.
int get_slide_count(const QString& pptx_path);

}  // namespace notes_extract
