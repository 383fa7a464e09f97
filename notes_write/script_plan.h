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

// What a script says in place of notes that could not be read, and of a title
// that could not be read: never the same as a slide that has none.
inline constexpr const char* UNREADABLE_NOTES = "[Notes could not be read]";
inline constexpr const char* UNREADABLE_TITLE = "[Title could not be read]";

// One slide as every format writes it: the texts the script shows for it,
// made here alone. Its notes are laid out by NotesParagraphs (script_paragraphs.h).
struct ScriptSlide {
    const notes_extract::SlideNotes& record;
    QString heading;  // slide_header: "Slide 3: Budget", as recorded (not sanitised)
    // Where the slide's own title stands in heading, [title_begin,
    // title_end): the author's words among the script's; empty for none.
    qsizetype title_begin = 0;
    qsizetype title_end = 0;
    QString reading;  // reading_line when reading times are shown and it has notes; else empty
    QString missing;  // missing_notes_text when it has no notes; else empty
};

// The plan's slide i as the script shows it.
ScriptSlide script_slide(const ScriptPlan& plan, qsizetype i, const ScriptOptions& options);

// Leaves out what the options leave out (a slide whose notes could not be
// read is never left out as empty) and, for reading times, counts
// every slide once.
ScriptPlan plan_script(const notes_extract::NotesList& notes, const ScriptOptions& options);

// Why a script holds no slide at all.
enum class EmptyScript {
    holds_slides,      // it holds one or more
    no_slides,         // the deck has none
    no_notes,          // slides without notes are left out, and no slide has notes
    all_hidden,        // hidden slides are left out, and every slide is hidden
    notes_all_hidden,  // both are left out, and every slide with notes is hidden
};

// Why plan, made of notes under options, holds no slide; holds_slides when it
// holds one.
EmptyScript why_empty(const notes_extract::NotesList& notes, const ScriptPlan& plan, const ScriptOptions& options);

// The line a script that holds no slide shows instead, so it is never a blank
// page: "[No slides: the deck has no speaker notes]" and the like. Empty for
// holds_slides.
QString empty_script_line(EmptyScript why);

// "Slide {n}: {title}", "Slide {n}" without a title, "Slide {n}: [Title could
// not be read]", each followed by hidden_mark.
QString slide_header(const notes_extract::SlideNotes& slide, const ScriptOptions& options);

// What stands for the notes of a slide without them: "[No notes]", or
// UNREADABLE_NOTES when they could not be read.
QString missing_notes_text(const notes_extract::SlideNotes& slide);

// " (hidden)" for a hidden slide when hidden slides are marked; else empty.
QString hidden_mark(const notes_extract::SlideNotes& slide, const ScriptOptions& options);

// "{words} words, about {m}:{ss}" ("1 word, ..." for one).
QString reading_line(const WordCount& count, const ScriptOptions& options);

// The reading line of the plan's slide i: empty when reading times are not
// shown or the slide has no notes.
QString slide_reading_line(const ScriptPlan& plan, qsizetype i, const ScriptOptions& options);

// "Total: {slides} slides, {words} words, about {duration}" for the slides
// written ("1 slide", "1 word" for one).
QString total_line(const ScriptPlan& plan, const ScriptOptions& options);

}  // namespace notes_write
