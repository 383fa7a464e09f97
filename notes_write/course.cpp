// SPDX-License-Identifier: MIT
#include "course.h"

#include "format_key.h"
#include "json_notes.h"
#include "progress.h"
#include "save_file.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace notes_write {

namespace {

QString course_json(const Course& course, const QString& output_path, const ScriptOptions& options,
                    const LogCallback& log_callback)
{
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating JSON file: %1").arg(name));
    ScriptOptions counted = options;
    counted.reading_time = true;
    QJsonArray decks;
    ScriptPlan whole;
    for (const CourseDeck& deck : course) {
        counted.deck_name = deck.name;
        decks.append(deck_json(deck.notes, counted));
        const ScriptPlan plan = plan_script(deck.notes, counted);
        whole.slides += plan.slides;
        whole.total += plan.total;
    }
    save_file(output_path, QJsonDocument(QJsonObject{{QStringLiteral("decks"), decks},
                                                     {QStringLiteral("total"), total_json(whole, options)}})
                               .toJson(QJsonDocument::Indented));
    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2").arg(count_with_notes(whole.slides)).arg(name));
    return output_path;
}

}  // namespace

QString write_course(const Course& course, const QString& output_path, const QString& format,
                     const ScriptOptions& options, const LogCallback& log_callback)
{
    const QString key = checked_format_key(format);
    check_options(options);
    if (key == u"json") {
        return course_json(course, output_path, options, log_callback);
    }
    throw std::invalid_argument("a course is written as .json for now");
}

}  // namespace notes_write
