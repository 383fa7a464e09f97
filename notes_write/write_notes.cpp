// SPDX-License-Identifier: MIT
#include "format_key.h"
#include "notes_write.h"

namespace notes_write {

namespace {

// Both write_notes overloads end here, where the checked format key picks one exporter and its
// result is returned unchanged. The font and the pictures reach only the Word exporter; the script
// options reach all four.
QString dispatch(const NotesList& notes, const QString& output_path, const QString& format,
                 const QString& font_name, int font_size, const LogCallback& log_callback,
                 const ScriptOptions& options, const SlidePictures& pictures)
{
    const QString key = checked_format_key(format);
    if (key == u"docx") {
        return export_to_docx(notes, output_path, font_name, font_size, log_callback, options, pictures);
    }
    if (key == u"txt") {
        return export_to_txt(notes, output_path, log_callback, options);
    }
    if (key == u"md") {
        return export_to_md(notes, output_path, log_callback, options);
    }
    // Any key not matched above is written as JSON, so a new format needs its own branch before
    // this line.
    return export_to_json(notes, output_path, log_callback, options);
}

}  // namespace

QString write_notes(const NotesList& notes, const QString& output_path, const QString& format,
                    const QString& font_name, int font_size, const LogCallback& log_callback)
{
    // This overload takes a font but passes default script options and no pictures.
    return dispatch(notes, output_path, format, font_name, font_size, log_callback, ScriptOptions{}, {});
}

QString write_notes(const NotesList& notes, const QString& output_path, const QString& format,
                    const ScriptOptions& options, const LogCallback& log_callback, const SlidePictures& pictures)
{
    // The fixed font and size matter only for "docx".
    return dispatch(notes, output_path, format, QStringLiteral("Calibri"), 14, log_callback, options, pictures);
}

}  // namespace notes_write
