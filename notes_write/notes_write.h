// SPDX-License-Identifier: MIT
#pragma once
// Writing a notes list as a Word voice-over script (.docx), plain text (.txt),
// Markdown (.md) or JSON (.json), and the control-character sanitiser.

#include "image.h"
#include "script_options.h"
#include "sanitize.h"
#include "slide_notes.h"
#include "write_error.h"

#include <QString>

#include <functional>
#include <optional>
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

// A storyboard's picture of the slide with this number, or no value to show
// the slide's on-screen text in its place. Asked once for each slide the
// storyboard holds, in order, as its row is written; the picture is let go of
// once the row is. What it throws ends the export, nothing written.
using SlidePictures = std::function<std::optional<Image>(int slide_number)>;

// Writes the notes as a Word voice-over script shaped by options, or, for the
// storyboard layout, as a table of each slide's picture from pictures (none
// given: its on-screen text) beside its notes; returns output_path unchanged.
// A font_size outside 1..1636 points, or options that check_options refuses,
// throw std::invalid_argument before anything is logged or written.
QString export_to_docx(const NotesList& notes, const QString& output_path,
                       const QString& font_name = QStringLiteral("Calibri"), int font_size = 14,
                       const LogCallback& log_callback = {}, const ScriptOptions& options = {},
                       const SlidePictures& pictures = {});

// Writes the notes as plain text shaped by options (the paper aside); returns
// output_path unchanged. Throws as export_to_docx for refused options, and
// std::invalid_argument STORYBOARD_NEEDS_DOCX for the storyboard layout.
QString export_to_txt(const NotesList& notes, const QString& output_path,
                      const LogCallback& log_callback = {}, const ScriptOptions& options = {});

// Writes the notes as Markdown shaped by options (the paper aside); returns
// output_path unchanged. Throws as export_to_txt does.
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

// write_notes with the script shaped by options, in the default font; a
// storyboard's pictures come from pictures.
QString write_notes(const NotesList& notes, const QString& output_path, const QString& format,
                    const ScriptOptions& options, const LogCallback& log_callback = {},
                    const SlidePictures& pictures = {});

}  // namespace notes_write
