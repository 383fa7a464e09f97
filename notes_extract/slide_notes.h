#pragma once
// The per-slide notes record and the notes list: the one value that passes
// from extraction to the writers.

#include <QList>
#include <QString>

#include <functional>

namespace notes_extract {

// One slide's notes. Both texts are trimmed, then sanitised; empty means "none".
struct SlideNotes {
    int slide_number = 0;  // position in presentation order, from 1, no gaps
    QString slide_title;   // best-effort title; may hold line feeds
    QString notes;         // speaker notes, paragraphs joined by line feeds
};

// One record per slide of the deck, in presentation order.
using NotesList = QList<SlideNotes>;

// Optional progress sink: given (non-empty), progress lines go to it, without
// prefix, instead of to the unit's log.
using LogCallback = std::function<void(const QString&)>;

}  // namespace notes_extract
