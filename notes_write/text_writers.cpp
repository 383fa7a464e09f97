// SPDX-License-Identifier: MIT
#include "notes_write.h"
#include "progress.h"
#include "save_file.h"

namespace notes_write {

namespace {

constexpr int RULE_LENGTH = 50;

// Joins the elements with line feeds and writes them as UTF-8 without a
// byte-order mark, each line feed as the platform's line terminator.
void write_elements(const QStringList& elements, const QString& output_path)
{
    QString text = elements.join(u'\n');
#ifdef Q_OS_WIN
    text.replace(u'\n', QStringLiteral("\r\n"));
#endif
    save_file(output_path, text.toUtf8());
}

QString heading(const SlideNotes& slide)
{
    return slide.slide_title.isEmpty() ? QStringLiteral("Slide %1").arg(slide.slide_number)
                                       : QStringLiteral("Slide %1: ").arg(slide.slide_number) + slide.slide_title;
}

}  // namespace

QString export_to_txt(const NotesList& notes, const QString& output_path, const LogCallback& log_callback)
{
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating text file: %1").arg(name));
    const QString single_rule(RULE_LENGTH, QChar(0x2500));
    const QString double_rule(RULE_LENGTH, QChar(0x2550));
    QStringList elements;
    elements.reserve(notes.size() * 7);
    for (const SlideNotes& slide : notes) {
        elements << heading(slide) << single_rule << QString()
                 << (slide.notes.isEmpty() ? QStringLiteral("[No notes]") : slide.notes) << QString() << double_rule
                 << QString();
    }
    write_elements(elements, output_path);
    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2").arg(count_with_notes(notes)).arg(name));
    return output_path;
}

QString export_to_md(const NotesList& notes, const QString& output_path, const LogCallback& log_callback)
{
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating Markdown file: %1").arg(name));
    QStringList elements;
    elements.reserve(2 + notes.size() * 6);
    elements << QStringLiteral("# Speaker Notes") << QString();
    for (const SlideNotes& slide : notes) {
        elements << QStringLiteral("## ") + heading(slide) << QString()
                 << (slide.notes.isEmpty() ? QStringLiteral("*[No notes]*") : slide.notes) << QString()
                 << QStringLiteral("---") << QString();
    }
    write_elements(elements, output_path);
    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2").arg(count_with_notes(notes)).arg(name));
    return output_path;
}

}  // namespace notes_write
