// SPDX-License-Identifier: MIT
#pragma once
// Several decks loaded at once, a course of modules: each deck's one reading,
// what they hold together, and how a course's decks are found in a folder and
// put in order.

#include "loaded_deck.h"

#include <script_options.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace notes_export {

// File-name endings of the package kinds the reader reads (compared in lower
// case): what a drop, a folder and the open dialog take for a deck.
inline constexpr std::array<const char*, 6> DECK_EXTENSIONS{".pptx", ".pptm", ".ppsx", ".ppsm", ".potx", ".potm"};

struct LoadedCourse {
    // In the course's order, each its own reading; a deck that cannot be
    // read is kept, with its reason in error.
    QList<std::shared_ptr<const LoadedDeck>> decks;

    // Decks read whole, that an export writes.
    qsizetype readable() const;
    // Slides, and slides with notes, of those decks.
    qsizetype total() const;
    qsizetype with_notes() const;
};

// Reads every deck (read_deck), several at once on a machine with several
// cores; the decks keep the order of paths. Safe to run on any thread.
LoadedCourse read_course(const QStringList& paths);

// True when path's file name ends in a DECK_EXTENSIONS entry, in any case.
bool is_deck_name(const QString& path);

// The deck files right inside folder, not those of its subfolders, in name
// order (sort_by_name). Hidden files and the owner files PowerPoint leaves
// beside an open deck ("~$talk.pptx") are no decks. Empty for a folder that
// cannot be listed.
QStringList decks_in_folder(const QString& folder);

// Puts paths in the order a person expects of names: by the locale's
// collation, numbers by their value, so module-2 comes before module-10.
void sort_by_name(QStringList& paths);

// What a course of the decks at paths is called: the name of the folder
// that holds them all, else "{n} decks".
QString course_title(const QStringList& paths);

// "{n} decks · {slides} slides · {with_notes} with notes · {reading time}"
// of the readable decks, the reading time that of scripts shaped by options,
// in the words of deck_summary.
QString course_summary(const LoadedCourse& course, const notes_write::ScriptOptions& options = {});

// "1 deck", "12 decks" in the locale's digits.
QString deck_count_text(qsizetype count);

}  // namespace notes_export
