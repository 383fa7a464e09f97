// SPDX-License-Identifier: MIT
#pragma once
// The per-slide notes record and the notes list: the one value that passes
// from extraction to the writers.

#include "notes_format.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>

namespace notes_extract {

// What a record says of one of its texts: there, none, or not known because
// the part that holds it could not be read. An unreadable text is never
// passed off as none.
enum class TextState { present, absent, unreadable };

// One slide's notes. Both texts are sanitised, then trimmed; an empty text is
// either none or unreadable, as the flags say.
struct SlideNotes {
    int slide_number = 0;  // position in presentation order, from 1, no gaps
    QString slide_title;   // best-effort title; may hold line feeds
    QString notes;         // speaker notes, paragraphs joined by line feeds
    bool hidden = false;   // the slide show skips this slide
    bool title_unreadable = false;  // the slide's part could not be read: slide_title is empty
    bool notes_unreadable = false;  // its notes page could not be read: notes is empty
    // What the slide shows as text (its title, then its shapes' text in
    // reading order), read only when asked for: a storyboard shows it where
    // it has no picture of the slide. Empty otherwise.
    QString screen_text = {};
    // How the notes were written beyond their words (emphasis, lists, links,
    // line breaks inside a paragraph), pointing into notes; null when they
    // are plain: then each line of notes is a paragraph of its own.
    std::shared_ptr<const NotesFormat> notes_format = {};

    TextState notes_state() const { return state_of(notes, notes_unreadable); }
    TextState title_state() const { return state_of(slide_title, title_unreadable); }
    // Title or notes could not be read.
    bool unreadable() const { return title_unreadable || notes_unreadable; }

private:
    static TextState state_of(const QString& text, bool unreadable)
    {
        return unreadable ? TextState::unreadable : text.isEmpty() ? TextState::absent : TextState::present;
    }
};

// One record per slide of the deck, in presentation order.
using NotesList = QList<SlideNotes>;

// The numbers of the slides whose title or notes could not be read, in order.
inline QList<int> unreadable_slides(const NotesList& notes)
{
    QList<int> numbers;
    for (const SlideNotes& n : notes) {
        if (n.unreadable()) {
            numbers.append(n.slide_number);
        }
    }
    return numbers;
}

// Number of records whose notes are non-empty: the "with notes" of every
// progress line, banner and status message.
inline qsizetype count_with_notes(const NotesList& notes)
{
    return std::count_if(notes.cbegin(), notes.cend(), [](const SlideNotes& n) { return !n.notes.isEmpty(); });
}

// Optional progress sink: given (non-empty), progress lines go to it, without
// prefix, instead of to the unit's log.
using LogCallback = std::function<void(const QString&)>;

// A slide's title or notes that could not be read and was taken as empty.
struct ReadWarning {
    enum class Field { Title, Notes };
    int slide_number = 0;  // as in the record, from 1
    Field field = Field::Notes;
    QString part_name;     // the part that failed, e.g. "ppt/notesSlides/notesSlide7.xml"
    QString reason;        // what went wrong, e.g. "CRC mismatch"
};

// Optional sink for absorbed failures: one call per slide and field whose
// reading failed, in slide order. Empty: the failures stay unreported.
using WarningCallback = std::function<void(const ReadWarning&)>;

// "slide 3: notes could not be read (ppt/notesSlides/notesSlide7.xml: CRC mismatch)"
inline QString describe(const ReadWarning& w)
{
    return QStringLiteral("slide %1: %2 could not be read (%3: %4)")
        .arg(QString::number(w.slide_number),
             w.field == ReadWarning::Field::Title ? QStringLiteral("title") : QStringLiteral("notes"),
             w.part_name, w.reason);
}

}  // namespace notes_extract
