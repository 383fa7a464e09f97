// SPDX-License-Identifier: MIT
#pragma once
// A course: several decks written as one script, a part per deck in the order
// given, each headed by the deck's file name, its slides numbered within it.

#include "notes_write.h"

#include <QList>
#include <QString>

namespace notes_write {

struct CourseDeck {
    QString name;     // the deck's file name, as a person reads it
    NotesList notes;  // its records, numbered within the deck
};

using Course = QList<CourseDeck>;

// Writes the course in the format key chooses ("docx", "txt", "md", "json",
// as write_notes reads keys), shaped by options as a single deck's script;
// with reading times the course's total opens it and each deck's total stands
// under its heading. options.deck_name is not used. Returns output_path
// unchanged; throws as write_notes.
QString write_course(const Course& course, const QString& output_path, const QString& format,
                     const ScriptOptions& options, const LogCallback& log_callback = {});

}  // namespace notes_write
