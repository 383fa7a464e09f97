// SPDX-License-Identifier: MIT
#include "course.h"

#include "course_writers.h"
#include "format_key.h"

#include <QRegularExpression>

#include <stdexcept>

namespace notes_write {

namespace {

// A part's heading is one line in every format, whatever the file system let
// the deck's name hold.
QString one_line(const QString& name)
{
    // The pair comes first in the pattern, so "a\r\nb" becomes "a b" with one blank rather than
    // two.
    static const QRegularExpression line_break(QStringLiteral("\r\n|[\r\n]"));
    QString line = name;
    return line.replace(line_break, QStringLiteral(" "));
}

}  // namespace

CoursePlan plan_course(const QList<CourseDeck>& decks, const ScriptOptions& options)
{
    CoursePlan course;
    course.parts.reserve(decks.size());
    for (const CourseDeck& deck : decks) {
        ScriptPlan plan = plan_script(deck.notes, options);
        // The three sums are kept in step here, so that whole describes the same slides as the
        // parts do together.
        course.whole.slides += plan.slides;
        course.whole.counts += plan.counts;
        course.whole.total += plan.total;
        // Worked out before the next line moves plan into the part, because why_empty still reads
        // it.
        const QString empty_line = empty_script_line(why_empty(deck.notes, plan, options));
        course.parts.append(CoursePart{deck.name, one_line(deck.name), std::move(plan), empty_line});
    }
    return course;
}

QString write_course(const QList<CourseDeck>& decks, const QString& output_path, const QString& format,
                     const ScriptOptions& options, const LogCallback& log_callback)
{
    // Checked before the layout and the decks, so an unknown format is the error reported even
    // when those would be refused too.
    const QString key = checked_format_key(format);
    if (options.layout == Layout::storyboard) {
        throw std::invalid_argument(STORYBOARD_IS_ONE_DECK);
    }
    if (decks.isEmpty()) {
        throw std::invalid_argument(COURSE_WITHOUT_DECKS);
    }
    if (key == u"docx") {
        return export_course_to_docx(decks, output_path, options, log_callback);
    }
    if (key == u"txt") {
        return export_course_to_txt(decks, output_path, options, log_callback);
    }
    if (key == u"md") {
        return export_course_to_md(decks, output_path, options, log_callback);
    }
    // Whatever key is left is written as JSON, so a newly accepted format needs its own branch
    // above.
    return export_course_to_json(decks, output_path, options, log_callback);
}

}  // namespace notes_write
