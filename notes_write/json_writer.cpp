// SPDX-License-Identifier: MIT
#include "course_writers.h"
#include "json_notes.h"
#include "notes_write.h"
#include "progress.h"
#include "save_file.h"
#include "script_plan.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace notes_write {

namespace {

// A text that could not be read is null, never "": a program reading the
// file must not take it for a slide without notes.
QJsonValue text_value(const QString& text, bool unreadable)
{
    return unreadable ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QJsonObject slide_object(const SlideNotes& slide, const WordCount& count, const ScriptOptions& options)
{
    QJsonObject object{
        {QStringLiteral("number"), slide.slide_number},
        {QStringLiteral("title"), text_value(slide.slide_title, slide.title_unreadable)},
        {QStringLiteral("notes"), text_value(slide.notes, slide.notes_unreadable)},
        {QStringLiteral("hidden"), slide.hidden},
        {QStringLiteral("words"), qint64(count.shown_words())},
        {QStringLiteral("seconds"), reading_seconds(count, options.words_per_minute)},
    };
    if (slide.unreadable()) {
        object.insert(QStringLiteral("unreadable"), true);
    }
    return object;
}

// {"deck", "slides", "total"} of plan, which counts words.
QJsonObject deck_object(const QString& name, const ScriptPlan& plan, const ScriptOptions& options)
{
    QJsonArray slides;
    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        slides.append(slide_object(plan.slides.at(i), plan.counts.at(i), options));
    }
    return QJsonObject{
        {QStringLiteral("deck"), name},
        {QStringLiteral("slides"), slides},
        {QStringLiteral("total"), total_json(plan, options)},
    };
}

// options with the words always counted: every JSON slide gives its words and seconds.
ScriptOptions counting(ScriptOptions options)
{
    options.reading_time = true;
    return options;
}

// What every JSON file is around its object: checks the options, logs
// "Creating JSON file: {name}", writes the object build() makes and logs the
// count of slides with notes from its "total".
template <typename Build>
QString write_json_file(const QString& output_path, const LogCallback& log_callback, const ScriptOptions& options,
                        const Build& build)
{
    check_options(options);
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating JSON file: %1").arg(name));
    const QJsonObject object = build();
    save_file(output_path, QJsonDocument(object).toJson(QJsonDocument::Indented));
    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2")
                           .arg(object.value(QStringLiteral("total")).toObject().value(QStringLiteral("with_notes")).toInteger())
                           .arg(name));
    return output_path;
}

}  // namespace

QJsonObject deck_json(const NotesList& notes, const ScriptOptions& options)
{
    return deck_object(options.deck_name, plan_script(notes, counting(options)), options);
}

QJsonObject total_json(const ScriptPlan& plan, const ScriptOptions& options)
{
    return QJsonObject{
        {QStringLiteral("slides"), qint64(plan.slides.size())},
        {QStringLiteral("with_notes"), qint64(count_with_notes(plan.slides))},
        {QStringLiteral("words"), qint64(plan.total.shown_words())},
        {QStringLiteral("seconds"), reading_seconds(plan.total, options.words_per_minute)},
    };
}

QString export_to_json(const NotesList& notes, const QString& output_path, const LogCallback& log_callback,
                       const ScriptOptions& options)
{
    return write_json_file(output_path, log_callback, options, [&] { return deck_json(notes, options); });
}

QString export_course_to_json(const QList<CourseDeck>& decks, const QString& output_path,
                              const ScriptOptions& options, const LogCallback& log_callback)
{
    return write_json_file(output_path, log_callback, options, [&] {
        const CoursePlan course = plan_course(decks, counting(options));
        QJsonArray parts;
        for (const CoursePart& part : course.parts) {
            parts.append(deck_object(part.name, part.plan, options));
        }
        return QJsonObject{
            {QStringLiteral("decks"), parts},
            {QStringLiteral("total"), total_json(course.whole, options)},
        };
    });
}

}  // namespace notes_write
