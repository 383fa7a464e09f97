// SPDX-License-Identifier: MIT
#pragma once
// Format keys: how write_notes reads them, and how the export driver derives
// one from an output path.

#include <QString>

namespace notes_write {

// Unicode lower-casing, then every "." removed at both ends; nothing else
// (blanks and inner dots stay). ".DOCX" gives "docx", "..Md.." gives "md".
QString normalise_format_key(const QString& format);

// The normalised suffix of the path's final component (after the last "/",
// on Windows also "\\"): from its last "." on, provided a character other than
// "." comes before that dot. "a..md" gives "md", "archive.md.bak" "bak";
// "notes", ".md", "..md", "notes." and "export.old/notes" give "".
QString format_key_from_path(const QString& output_path);

// Throws UnknownFormatError "Unknown format: {key}. Use 'docx', 'txt', or
// 'md'." unless the normalised key is one of those three; returns that key.
QString checked_format_key(const QString& format);

}  // namespace notes_write
