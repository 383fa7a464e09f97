// SPDX-License-Identifier: MIT
#pragma once
// Output formats: the table of what write_notes writes, how it reads a format
// key, and the one rule that tells which format a file name asks for (used by
// the export driver and by the window's save flow alike).

#include <QString>

#include <array>
#include <optional>

namespace notes_write {

// One output format: its key, which is also its file extension without the
// dot, and what it is called on screen.
struct OutputFormat {
    const char* key;
    const char* label;
};

// Every format write_notes writes, in the order they are offered.
inline constexpr std::array<OutputFormat, 4> OUTPUT_FORMATS{{
    {"docx", "Word Document"},
    {"txt", "Plain Text"},
    {"md", "Markdown"},
    {"json", "JSON"},
}};

// Unicode lower-casing, then every "." removed at both ends; nothing else
// (blanks and inner dots stay). ".DOCX" gives "docx", "..Md.." gives "md".
QString normalise_format_key(const QString& format);

// The normalised suffix of the path's final component (after the last "/",
// on Windows also "\\"): from its last "." on, provided a character other than
// "." comes before that dot. "a..md" gives "md", "archive.md.bak" "bak";
// "notes", ".md", "..md", "notes." and "export.old/notes" give "".
QString format_key_from_path(const QString& output_path);

// The format whose key is the path's suffix (format_key_from_path), in any
// letter case: "Notes.MD" and "a..md" are Markdown. No value when the suffix
// names no format or there is none: ".md" (a name, not a suffix), "notes",
// "notes.", "archive.md.bak".
std::optional<OutputFormat> format_of_path(const QString& path);

// The format path's name asks for (format_of_path). A name that gives no
// suffix to go by throws WriteError: EmptyName for "" or "folder/", EndsInDot
// for "notes." and "...", OnlyExtension for ".md" and "..md", NoExtension for
// "notes"; a suffix that names no format ("archive.md.bak") throws
// UnknownFormatError with unknown_format_message.
OutputFormat checked_format_of_path(const QString& path);

// "Unknown format: {key}. Use 'docx', 'txt', 'md', or 'json'."
QString unknown_format_message(const QString& key);

// Throws UnknownFormatError with unknown_format_message unless the normalised
// key is a key of OUTPUT_FORMATS; returns that key.
QString checked_format_key(const QString& format);

}  // namespace notes_write
