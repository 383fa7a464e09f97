// SPDX-License-Identifier: MIT
#pragma once
// How a script is shaped beyond the notes themselves: reading times, which
// slides it holds, how hidden slides show, the paper. One value for every
// caller; its defaults give the plain export.

#include "reading_time.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace notes_write {

// What becomes of a slide that the slide show skips.
enum class HiddenSlides {
    keep,  // written like any other
    mark,  // written, its header ending in " (hidden)"
    skip,  // left out
};

enum class Paper { a4, letter };

// How a Word document lays the slides out.
enum class Layout {
    script,      // a header and a rule per slide, its notes below
    storyboard,  // a table: each slide's picture (or its on-screen text) beside its notes
};

// "A storyboard is a Word document: name a .docx file": why a storyboard is
// refused for a text format.
inline constexpr const char* STORYBOARD_NEEDS_DOCX = "A storyboard is a Word document: name a .docx file";

// Letter where the locale follows the US measurement convention or is
// Canada's (which Qt reports as metric), A4 everywhere else.
Paper paper_for_locale(const QLocale& locale);

// paper_for_locale of the system's locale (its measurement setting).
Paper system_paper();

struct ScriptOptions {
    // A "{words} words, about {m}:{ss}" line under the header of each slide
    // with notes, and a "Total: ..." line opening the script.
    bool reading_time = false;
    int words_per_minute = DEFAULT_WORDS_PER_MINUTE;  // MIN_ to MAX_WORDS_PER_MINUTE
    bool skip_empty = false;  // leave out the slides without notes; numbers are kept
    HiddenSlides hidden = HiddenSlides::keep;
    Paper paper = system_paper();  // the .docx page
    // Of a .docx; the text formats have only the script, and refuse the
    // storyboard (STORYBOARD_NEEDS_DOCX).
    Layout layout = Layout::script;
    // The deck's file name, shown above the total in the .docx title block;
    // empty: the block holds the total alone. The writers know no decks.
    QString deck_name;
    // Counts of words and slides written with this locale's digit grouping
    // (digits stay 0 to 9); no value: plain digits, as on the command line.
    std::optional<QLocale> number_locale;
};

// Throws std::invalid_argument, before anything is written, when
// words_per_minute is out of its range.
void check_options(const ScriptOptions& options);

}  // namespace notes_write
