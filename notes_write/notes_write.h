// SPDX-License-Identifier: MIT
#pragma once
// Writing a notes list as a Word voice-over script (.docx), plain text (.txt),
// Markdown (.md) or JSON (.json), and the control-character sanitiser.

#include "script_options.h"
#include "sanitize.h"
#include "slide_notes.h"
#include "write_error.h"

#include <QString>

#include <stdexcept>

namespace notes_write {

using notes_extract::LogCallback;
using notes_extract::NotesList;
using notes_extract::SlideNotes;
using notes_extract::count_with_notes;

// The document writer is compiled in, so it is always available.
inline constexpr bool HAS_DOCX = true;
inline constexpr const char* LOG_PREFIX = "[notes_write]";

// Prints "[notes_write] {msg}" and a line feed on standard output, flushed at once.
void log(const QString& msg);

using notes_base::sanitize_text;

// The format key names none of "docx", "txt", "md" after normalisation.
class UnknownFormatError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Writes the notes as a Word voice-over script shaped by options; returns
// output_path unchanged. A font_size outside 1..1636 points, or options that
// check_options refuses, throw std::invalid_argument before anything is
// logged or written.
QString export_to_docx(const NotesList& notes, const QString& output_path,
                       const QString& font_name = QStringLiteral("Calibri"), int font_size = 14,
                       const LogCallback& log_callback = {}, const ScriptOptions& options = {});

// Writes the notes as plain text shaped by options (the paper aside); returns
// output_path unchanged. Throws as export_to_docx for refused options.
QString export_to_txt(const NotesList& notes, const QString& output_path,
                      const LogCallback& log_callback = {}, const ScriptOptions& options = {});

// Writes the notes as Markdown shaped by options (the paper aside); returns
// output_path unchanged. Throws as export_to_docx for refused options.
QString export_to_md(const NotesList& notes, const QString& output_path,
                     const LogCallback& log_callback = {}, const ScriptOptions& options = {});

// Writes the notes as one UTF-8 JSON object for other programs: the deck's
// name, one object per slide written (number, title, notes, hidden, words,
// seconds at the options' reading rate) and the totals; returns output_path
// unchanged. Throws as export_to_docx for refused options.
QString export_to_json(const NotesList& notes, const QString& output_path,
                       const LogCallback& log_callback = {}, const ScriptOptions& options = {});

// Chooses the writer by format key: lower-cased, dots stripped at both ends,
// then "docx", "txt", "md" or "json"; any other key throws UnknownFormatError
// "Unknown format: {key}. Use 'docx', 'txt', 'md', or 'json'." before anything is written.
QString write_notes(const NotesList& notes, const QString& output_path,
                    const QString& format = QStringLiteral("docx"),
                    const QString& font_name = QStringLiteral("Calibri"), int font_size = 14,
                    const LogCallback& log_callback = {});

// write_notes with the script shaped by options, in the default font.
QString write_notes(const NotesList& notes, const QString& output_path, const QString& format,
                    const ScriptOptions& options, const LogCallback& log_callback = {});

}  // namespace notes_write
