// SPDX-License-Identifier: MIT
#include "course_writers.h"
#include "markdown.h"
#include "notes_write.h"
#include "progress.h"
#include "save_file.h"
#include "script_plan.h"

#include <stdexcept>

namespace notes_write {

namespace {

constexpr int RULE_LENGTH = 50;

// A text script laid out: UTF-8 without a byte-order mark, its lines ended by
// line feeds, and the count of slides with notes it holds.
struct TextScript {
    QByteArray text;
    qsizetype with_notes = 0;
};

// What every text format does around its lay-out: checks the options (a
// storyboard is refused: it is a Word document), logs "Creating {kind}:
// {name}", lays the script out, writes the text whole, each line feed as the
// platform's line terminator, and logs the count of slides with notes.
template <typename LayOut>
QString write_text_script(const QString& output_path, const LogCallback& log_callback, const ScriptOptions& options,
                          const QString& kind, const LayOut& lay_out)
{
    check_options(options);
    if (options.layout == Layout::storyboard) {
        throw std::invalid_argument(STORYBOARD_NEEDS_DOCX);
    }
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating %1: %2").arg(kind, name));
    TextScript script = lay_out();
#ifdef Q_OS_WIN
    script.text.replace('\n', "\r\n");
#endif
    save_file(output_path, script.text);
    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2").arg(script.with_notes).arg(name));
    return output_path;
}

// The plain-text slides of plan, each ending in a double rule and an empty element.
void append_txt_slides(QStringList& elements, const ScriptPlan& plan, const ScriptOptions& options)
{
    const QString single_rule(RULE_LENGTH, QChar(0x2500));
    const QString double_rule(RULE_LENGTH, QChar(0x2550));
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
}

// Elements joined by line feeds, nothing after the last one.
QByteArray txt_text(const ScriptPlan& plan, const ScriptOptions& options)
{
    QStringList elements;
    elements.reserve(2 + plan.slides.size() * 8);
    if (options.reading_time) {
        elements << total_line(plan, options) << QString();
    }
    append_txt_slides(elements, plan, options);
    return elements.join(u'\n').toUtf8();
}

// Each deck's part as a slide is written, one weight heavier: its name (and
// its total) over a heavy rule, then its slides or the line saying why it has
// none.
QByteArray txt_course_text(const CoursePlan& course, const ScriptOptions& options)
{
    const QString heavy_rule(RULE_LENGTH, QChar(0x2501));
    QStringList elements;
    elements.reserve(2 + course.parts.size() * 6 + course.whole.slides.size() * 8);
    if (options.reading_time) {
        elements << total_line(course.whole, options) << QString();
    }
    for (const CoursePart& part : course.parts) {
        elements << part.heading;
        if (options.reading_time) {
            elements << total_line(part.plan, options);
        }
        elements << heavy_rule << QString();
        if (part.empty_line.isEmpty()) {
            append_txt_slides(elements, part.plan, options);
        } else {
            elements << part.empty_line << QString();
        }
    }
    return elements.join(u'\n').toUtf8();
}

// Room for a Markdown file of plan's slides: their notes and an eighth more
// for escapes, and the headings and rules.
qsizetype md_size(const ScriptPlan& plan)
{
    qsizetype notes_size = 0;
    for (const SlideNotes& slide : plan.slides) {
        notes_size += slide.notes.size();
    }
    return notes_size + notes_size / 8 + 64 * plan.slides.size() + 64;
}

// The Markdown slides of plan, each heading behind heading_mark ("## "),
// each slide ending in a rule and a blank line.
void append_md_slides(QString& out, const ScriptPlan& plan, const ScriptOptions& options,
                      QLatin1StringView heading_mark)
{
    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        const ScriptSlide slide = script_slide(plan, i, options);
        // The title escaped, the script's own words as they are.
        const QStringView heading(slide.heading);
        out += heading_mark;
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
}

// The title and, with reading times, the total under it.
void append_md_title(QString& out, const ScriptPlan& plan, const ScriptOptions& options)
{
    out += QLatin1StringView("# Speaker Notes\n\n");
    if (options.reading_time) {
        out += total_line(plan, options);
        out += QLatin1StringView("\n\n");
    }
}

// Written into one text for the whole file, turned into UTF-8 once: the
// notes as Markdown are built for the file alone, and neither a copy per
// slide nor a list to join them (which took the export of 10,000 slides
// from 7 to 26 ms of CPU and 9 MB more memory) is kept on the way.
QByteArray md_text(const ScriptPlan& plan, const ScriptOptions& options)
{
    QString out;
    out.reserve(md_size(plan));
    append_md_title(out, plan, options);
    append_md_slides(out, plan, options, QLatin1StringView("## "));
    out.chop(1);  // the blank line after the last element: one line feed ends the file
    return out.toUtf8();
}

// Under the title, a section per deck (its name a level-2 heading, its total
// under it) holding its slides one level down, or the line saying why it has
// none.
QByteArray md_course_text(const CoursePlan& course, const ScriptOptions& options)
{
    QString out;
    out.reserve(md_size(course.whole) + 64 * course.parts.size());
    append_md_title(out, course.whole, options);
    for (const CoursePart& part : course.parts) {
        out += QLatin1StringView("## ");
        append_markdown_heading(out, part.heading);
        out += QLatin1StringView("\n\n");
        if (options.reading_time) {
            out += total_line(part.plan, options);
            out += QLatin1StringView("\n\n");
        }
        if (part.empty_line.isEmpty()) {
            append_md_slides(out, part.plan, options, QLatin1StringView("### "));
        } else {
            out += u'*' + part.empty_line + QLatin1StringView("*\n\n");
        }
    }
    out.chop(1);
    return out.toUtf8();
}

}  // namespace

QString export_to_txt(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                      const ScriptOptions& options)
{
    return write_text_script(output_path, log_callback, options, QStringLiteral("text file"), [&] {
        const ScriptPlan plan = plan_script(notes, options);
        return TextScript{txt_text(plan, options), count_with_notes(plan.slides)};
    });
}

QString export_to_md(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                     const ScriptOptions& options)
{
    return write_text_script(output_path, log_callback, options, QStringLiteral("Markdown file"), [&] {
        const ScriptPlan plan = plan_script(notes, options);
        return TextScript{md_text(plan, options), count_with_notes(plan.slides)};
    });
}

QString export_course_to_txt(const QList<CourseDeck>& decks, const QString& output_path,
                             const ScriptOptions& options, const LogCallback& log_callback)
{
    return write_text_script(output_path, log_callback, options, QStringLiteral("text file"), [&] {
        const CoursePlan course = plan_course(decks, options);
        return TextScript{txt_course_text(course, options), count_with_notes(course.whole.slides)};
    });
}

QString export_course_to_md(const QList<CourseDeck>& decks, const QString& output_path,
                            const ScriptOptions& options, const LogCallback& log_callback)
{
    return write_text_script(output_path, log_callback, options, QStringLiteral("Markdown file"), [&] {
        const CoursePlan course = plan_course(decks, options);
        return TextScript{md_course_text(course, options), count_with_notes(course.whole.slides)};
    });
}

}  // namespace notes_write
