// SPDX-License-Identifier: MIT
#include "notes_write.h"
#include "progress.h"
#include "save_file.h"
#include "script_plan.h"

#include <stdexcept>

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

// The lines of a text script: the plan laid out in one format; empty_line
// stands for the slides of a plan that holds none.
using LayOut = QStringList (*)(const ScriptPlan& plan, const ScriptOptions& options, const QString& empty_line);

// What every text format does around its lay-out: checks the options (a
// storyboard is refused: it is a Word document), logs
// "Creating {kind}: {name}", writes the lines whole and logs the count of
// slides with notes.
QString write_text_script(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                          const ScriptOptions& options, const QString& kind, LayOut lay_out)
{
    check_options(options);
    if (options.layout == Layout::storyboard) {
        throw std::invalid_argument(STORYBOARD_NEEDS_DOCX);
    }
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating %1: %2").arg(kind, name));
    const ScriptPlan plan = plan_script(notes, options);
    write_elements(lay_out(plan, options, empty_script_line(why_empty(notes, plan, options))), output_path);
    _log(log_callback,
         QStringLiteral("Exported %1 slides with notes to %2").arg(count_with_notes(plan.slides)).arg(name));
    return output_path;
}

QStringList txt_elements(const ScriptPlan& plan, const ScriptOptions& options, const QString& empty_line)
{
    const QString single_rule(RULE_LENGTH, QChar(0x2500));
    const QString double_rule(RULE_LENGTH, QChar(0x2550));
    QStringList elements;
    elements.reserve(2 + plan.slides.size() * 8);
    if (options.reading_time) {
        elements << total_line(plan, options) << QString();
    }
    if (!empty_line.isEmpty()) {
        elements << empty_line << QString();
    }
    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        const SlideNotes& slide = plan.slides.at(i);
        elements << slide_header(slide, options);
        if (const QString line = slide_reading_line(plan, i, options); !line.isEmpty()) {
            elements << line;
        }
        elements << single_rule << QString()
                 << (slide.notes.isEmpty() ? missing_notes_text(slide) : slide.notes) << QString() << double_rule
                 << QString();
    }
    return elements;
}

QStringList md_elements(const ScriptPlan& plan, const ScriptOptions& options, const QString& empty_line)
{
    QStringList elements;
    elements.reserve(4 + plan.slides.size() * 8);
    elements << QStringLiteral("# Speaker Notes") << QString();
    if (options.reading_time) {
        elements << total_line(plan, options) << QString();
    }
    if (!empty_line.isEmpty()) {
        elements << u'*' + empty_line + u'*' << QString();
    }
    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        const SlideNotes& slide = plan.slides.at(i);
        elements << QStringLiteral("## ") + slide_header(slide, options) << QString();
        if (const QString line = slide_reading_line(plan, i, options); !line.isEmpty()) {
            elements << u'*' + line + u'*' << QString();
        }
        elements << (slide.notes.isEmpty() ? u'*' + missing_notes_text(slide) + u'*' : slide.notes) << QString()
                 << QStringLiteral("---") << QString();
    }
    return elements;
}

}  // namespace

QString export_to_txt(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                      const ScriptOptions& options)
{
    return write_text_script(notes, output_path, log_callback, options, QStringLiteral("text file"), txt_elements);
}

QString export_to_md(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                     const ScriptOptions& options)
{
    return write_text_script(notes, output_path, log_callback, options, QStringLiteral("Markdown file"),
                             md_elements);
}

}  // namespace notes_write
