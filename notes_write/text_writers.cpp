// SPDX-License-Identifier: MIT
#include "markdown.h"
#include "notes_write.h"
#include "progress.h"
#include "save_file.h"
#include "script_plan.h"

#include <stdexcept>

namespace notes_write {

namespace {

constexpr int RULE_LENGTH = 50;

// A text script: the plan laid out in one format, as UTF-8 without a
// byte-order mark, its lines ended by line feeds.
using LayOut = QByteArray (*)(const ScriptPlan& plan, const ScriptOptions& options);

// What every text format does around its lay-out: checks the options (a
// storyboard is refused: it is a Word document), logs "Creating {kind}:
// {name}", writes the text whole, each line feed as the platform's line
// terminator, and logs the count of slides with notes.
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
    QByteArray text = lay_out(plan, options);
#ifdef Q_OS_WIN
    text.replace('\n', "\r\n");
#endif
    save_file(output_path, text);
    _log(log_callback,
         QStringLiteral("Exported %1 slides with notes to %2").arg(count_with_notes(plan.slides)).arg(name));
    return output_path;
}

// Elements joined by line feeds, nothing after the last one.
QByteArray txt_text(const ScriptPlan& plan, const ScriptOptions& options)
{
    const QString single_rule(RULE_LENGTH, QChar(0x2500));
    const QString double_rule(RULE_LENGTH, QChar(0x2550));
    QStringList elements;
    elements.reserve(2 + plan.slides.size() * 8);
    if (options.reading_time) {
        elements << total_line(plan, options) << QString();
    }
    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        const ScriptSlide slide = script_slide(plan, i, options);
        elements << slide.heading;
        if (!slide.reading.isEmpty()) {
            elements << slide.reading;
        }
        // The notes as recorded: plain words, whatever they were written with.
        elements << single_rule << QString() << (slide.missing.isEmpty() ? slide.record.notes : slide.missing)
                 << QString() << double_rule << QString();
    }
    return elements.join(u'\n').toUtf8();
}

// Written into one text for the whole file, turned into UTF-8 once: the
// notes as Markdown are built for the file alone, and neither a copy per
// slide nor a list to join them (which took the export of 10,000 slides
// from 7 to 26 ms of CPU and 9 MB more memory) is kept on the way.
QByteArray md_text(const ScriptPlan& plan, const ScriptOptions& options)
{
    qsizetype notes_size = 0;
    for (const SlideNotes& slide : plan.slides) {
        notes_size += slide.notes.size();
    }
    QString out;
    out.reserve(notes_size + notes_size / 8 + 64 * plan.slides.size() + 64);
    out += QLatin1StringView("# Speaker Notes\n\n");
    if (options.reading_time) {
        out += total_line(plan, options);
        out += QLatin1StringView("\n\n");
    }
    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        const ScriptSlide slide = script_slide(plan, i, options);
        // The title escaped, the script's own words as they are.
        const QStringView heading(slide.heading);
        out += QLatin1StringView("## ");
        out += heading.first(slide.title_begin);
        append_markdown_heading(out, heading.sliced(slide.title_begin, slide.title_end - slide.title_begin));
        out += heading.sliced(slide.title_end);
        out += QLatin1StringView("\n\n");
        if (!slide.reading.isEmpty()) {
            out += u'*' + slide.reading + QLatin1StringView("*\n\n");
        }
        if (slide.missing.isEmpty()) {
            append_markdown_notes(out, slide.record);
        } else {
            out += u'*' + slide.missing + u'*';
        }
        out += QLatin1StringView("\n\n---\n\n");
    }
    out.chop(1);  // the blank line after the last element: one line feed ends the file
    return out.toUtf8();
}

}  // namespace

QString export_to_txt(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                      const ScriptOptions& options)
{
    return write_text_script(notes, output_path, log_callback, options, QStringLiteral("text file"), txt_text);
}

QString export_to_md(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                     const ScriptOptions& options)
{
    return write_text_script(notes, output_path, log_callback, options, QStringLiteral("Markdown file"), md_text);
}

}  // namespace notes_write
