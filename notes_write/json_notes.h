// SPDX-License-Identifier: MIT
#pragma once
// The notes as JSON values, for the .json writer and for a course's file.

#include "script_plan.h"

#include <QJsonObject>

namespace notes_write {

// {"deck", "slides": [{"number", "title", "notes", "hidden", "words",
// "seconds"}], "total"} for the slides the options keep; a title or notes
// that could not be read is null, and its slide has "unreadable": true.
QJsonObject deck_json(const notes_extract::NotesList& notes, const ScriptOptions& options);

// {"slides", "with_notes", "words", "seconds"} of the slides the plan holds;
// the plan must count words (made with reading times on).
QJsonObject total_json(const ScriptPlan& plan, const ScriptOptions& options);

}  // namespace notes_write
