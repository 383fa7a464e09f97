// SPDX-License-Identifier: MIT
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

}  // namespace

QJsonObject deck_json(const NotesList& notes, const ScriptOptions& options)
{
    ScriptOptions counted = options;
    counted.reading_time = true;  // the words and seconds are always given
    const ScriptPlan plan = plan_script(notes, counted);
    QJsonArray slides;
    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        slides.append(slide_object(plan.slides.at(i), plan.counts.at(i), options));
    }
    return QJsonObject{
        {QStringLiteral("deck"), options.deck_name},
        {QStringLiteral("slides"), slides},
        {QStringLiteral("total"), total_json(plan, options)},
    };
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
    check_options(options);
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating JSON file: %1").arg(name));
    const QJsonObject deck = deck_json(notes, options);
    save_file(output_path, QJsonDocument(deck).toJson(QJsonDocument::Indented));
    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2")
                           .arg(deck.value(QStringLiteral("total")).toObject().value(QStringLiteral("with_notes")).toInteger())
                           .arg(name));
    return output_path;
}

}  // namespace notes_write
