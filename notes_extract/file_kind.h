// SPDX-License-Identifier: MIT
#pragma once
// Why a file is refused, in words for the user: what a file that is no .pptx
// deck really is (a locked or old PowerPoint file, another Office document,
// an OpenDocument or Keynote file, a PDF) and one step that works; a deck
// past the reader's limits; and the one sentence for every other file that
// cannot be read as a deck.

#include "read_error.h"
#include "read_only_file.h"
#include "zip_package.h"

#include <QString>

#include <string>
#include <string_view>

namespace notes_extract {

class OpcPackage;

// The path in single quotes, as every message names the file.
std::string quoted(const QString& path);

// "'{path}' is not a readable PowerPoint (.pptx) file ({why})."
std::string not_readable(const QString& path, std::string_view why);

// "'{path}' lists more than 100,000 slides; decks up to 100,000 slides are
// read", with MAX_SLIDES.
std::string too_many_slides(const QString& path);

// "'{path}' holds more than 64 MB of titles and notes; decks with up to 64 MB
// of text are read", with MAX_TEXT_BYTES.
std::string too_much_text(const QString& path);

// The message for a file the ZIP layer refused for that reason.
std::string unreadable_message(const QString& path, ZipError::Reason reason);

// Throws DeckReadError for a file the ZIP layer refused for that reason:
// unreadable_message, and as its detail what the reason alone does not say
// (the directory's limit for TooLarge; empty for the others).
[[noreturn]] void throw_unreadable(const QString& path, ZipError::Reason reason);

// The kind of an OLE compound file whose first bytes are head, judged by the
// names of the streams at its top level; Unknown when its directory cannot be
// followed.
FileKind kind_of_compound_file(ReadOnlyFile& file, std::string_view head);

// True when head, up to the first KiB of a file that is no ZIP archive,
// holds a PDF header: readers accept one after up to 1 KiB of other bytes.
bool is_pdf(std::string_view head);

// True when head, the first bytes of a file (up to 1 KiB), is text: UTF-16
// with its byte-order mark, or bytes of any 8-bit encoding (UTF-8, Latin-1)
// without NUL or control bytes beyond tab, line and page breaks and escape.
// False for no bytes at all.
bool is_plain_text(std::string_view head);

// The kind of a ZIP package that holds no presentation, judged by its entries
// and, when it has one, its main part: the part's name and the local name of
// its document element (both empty when it has no main part).
FileKind kind_of_package(OpcPackage& package, std::string_view main_part, std::string_view main_root);

// The message for a file of that kind at path: it names the kind and one step
// that works. Empty for Unknown.
std::string refusal_message(const QString& path, FileKind kind);

// Throws DeckReadError with refusal_message when kind is not Unknown.
void throw_if_recognised(const QString& path, FileKind kind);

}  // namespace notes_extract
