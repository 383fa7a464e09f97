// SPDX-License-Identifier: MIT
#pragma once
// How a slide's notes were written beyond their words: the paragraphs with
// their level and list, the stretches set in bold, italic, underline or
// strike, and the links. It rides beside the record's plain notes text and
// points into it, so the text is held once and plain notes cost nothing more.

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace notes_extract {

// A stretch of text's emphasis as its author set it.
struct TextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;  // any kind of underline
    bool strike = false;     // single or double strike-through

    bool plain() const { return !bold && !italic && !underline && !strike; }
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// What a paragraph is in a list.
enum class ListKind : std::uint8_t { none, bullet, number };

// How a numbered paragraph writes its number: the numerals ...
enum class Numeral : std::uint8_t { arabic, lower_letter, upper_letter, lower_roman, upper_roman };
// ... and what surrounds them: "1.", "1)", "(1)", "1".
enum class NumberPunctuation : std::uint8_t { period, paren_right, parens, plain };

// One paragraph of the notes. Offsets count UTF-16 units of the record's
// notes; the paragraph's text is [begin, end), and a line feed inside it is a
// line break of the paragraph, not the start of another.
struct NotesParagraph {
    qsizetype begin = 0;
    qsizetype end = 0;
    std::uint8_t level = 0;  // 0 is the top level, 8 the deepest
    ListKind list = ListKind::none;
    Numeral numeral = Numeral::arabic;                        // of a numbered paragraph
    NumberPunctuation punctuation = NumberPunctuation::period;  // of a numbered paragraph
    int start_at = 1;                                         // the number its list starts from
};

// A stretch of the notes with a style or a link: [begin, end) of the notes.
struct NotesRun {
    qsizetype begin = 0;
    qsizetype end = 0;
    TextStyle style;
    int link = -1;  // index into NotesFormat::links; -1 for none
};

// The shape of one slide's notes. Paragraphs cover the notes in order, one
// per paragraph of the notes page (some may be empty); runs are the styled
// or linked stretches only, in order and not overlapping.
struct NotesFormat {
    QList<NotesParagraph> paragraphs;
    QList<NotesRun> runs;
    QStringList links;  // addresses, as the notes page's relationships give them
};

}  // namespace notes_extract
