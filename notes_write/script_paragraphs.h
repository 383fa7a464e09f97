// SPDX-License-Identifier: MIT
#pragma once
// A slide's notes as every format lays them out: paragraph by paragraph, each
// with its level and list, numbered as the notes page numbers it, its text in
// stretches of one look with its line breaks between them. The Word script,
// the Markdown file and the window's preview all take their paragraphs from
// here; the plain-text file writes the notes as recorded.

#include "slide_notes.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <array>

namespace notes_write {

using notes_extract::ListKind;
using notes_extract::NumberPunctuation;
using notes_extract::Numeral;
using notes_extract::TextStyle;

// A stretch of a notes paragraph with one look, or a line break.
struct ScriptSpan {
    QStringView text;         // never empty and never holding a line break, except for a line break
    TextStyle style = {};
    QStringView link = {};    // the address it links to; empty for none
    bool line_break = false;  // a line break inside the paragraph: text, style and link are empty
};

// One notes paragraph as the script writes it.
struct ScriptParagraph {
    QStringView text;  // the paragraph trimmed, line breaks as in the notes (direction and plain uses)
    int level = 0;     // 0 is the top level, 8 the deepest
    ListKind list = ListKind::none;
    Numeral numeral = Numeral::arabic;                          // of a numbered item
    NumberPunctuation punctuation = NumberPunctuation::period;  // of a numbered item
    // The first item of its list: a numbered item whose list starts anew
    // here, or a bullet after anything but a bullet of its level.
    bool list_start = false;
    int number = 0;          // a numbered item's number in its list
    QList<ScriptSpan> spans;  // the text in order; white space around each line break left out
};

// A numbered item's number as its notes page shows it: "3.", "c)", "(iv)",
// "7"; letters go on after z as aa, bb, ...; Roman numerals past 3999 are
// written as Arabic ones. Empty for a paragraph that is no numbered item.
QString number_label(const ScriptParagraph& paragraph);

// Walks a slide's notes paragraphs: one per paragraph of its notes page
// (each line of plain notes is one) that is not blank once trimmed. A
// numbered item continues the list of the item before it at its level when
// its numbers and start are the same and no item of a shallower level, nor
// other paragraph of its level, stands between them; blank paragraphs are
// passed over. Lists never go on from one slide to the next.
class NotesParagraphs {
public:
    // The record must outlive the walk: paragraphs view into it.
    explicit NotesParagraphs(const notes_extract::SlideNotes& slide);

    // The next paragraph, or null after the last; valid until the next call.
    const ScriptParagraph* next();

private:
    // Where a paragraph of the notes is, before trimming: [begin, end).
    struct Range {
        qsizetype begin = 0;
        qsizetype end = 0;
    };
    void lay_out(Range range);
    void add_spans(qsizetype begin, qsizetype end);
    void number(const notes_extract::NotesParagraph& source);

    // A level's list so far: the kind of its last paragraph, and for
    // numbers how they are written and the next one.
    struct LevelState {
        ListKind list = ListKind::none;
        Numeral numeral = Numeral::arabic;
        NumberPunctuation punctuation = NumberPunctuation::period;
        int start_at = 1;
        int next = 1;
    };

    const QString& notes_;
    const notes_extract::NotesFormat* format_;
    qsizetype position_ = 0;   // plain notes: where the next line starts
    qsizetype paragraph_ = 0;  // formatted notes: the next paragraph's index
    qsizetype run_ = 0;        // formatted notes: the first run that may reach the next text
    std::array<LevelState, 9> levels_;
    int deepest_ = 0;  // no level deeper than this holds a list
    ScriptParagraph current_;
};

}  // namespace notes_write
