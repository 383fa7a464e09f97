// SPDX-License-Identifier: MIT
#pragma once
// What the three writers share once the options are applied: the slides the
// script holds, their word counts, and the texts the options add.

#include "script_options.h"
#include "slide_notes.h"

#include <QList>
#include <QString>

namespace notes_write {

struct ScriptPlan {
    notes_extract::NotesList slides;  // the records written, in order, numbers unchanged
    QList<WordCount> counts;          // one per slide when reading times are shown, else none
    WordCount total;                  // of every slide written, when reading times are shown
};

// Leaves out what the options leave out and, for reading times, counts
// every slide once.
ScriptPlan plan_script(const notes_extract::NotesList& notes, const ScriptOptions& options);

// " (hidden)" for a hidden slide when hidden slides are marked; else empty.
QString hidden_mark(const notes_extract::SlideNotes& slide, const ScriptOptions& options);

// "{words} words, about {m}:{ss}" ("1 word, ..." for one).
QString reading_line(const WordCount& count, const ScriptOptions& options);

// "Total: {slides} slides, {words} words, about {duration}" for the slides
// written ("1 slide", "1 word" for one).
QString total_line(const ScriptPlan& plan, const ScriptOptions& options);

}  // namespace notes_write
