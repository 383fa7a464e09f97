// SPDX-License-Identifier: MIT
#pragma once
// What one reading of a deck gave: the notes, their counts and reading time,
// and the file as it was read. The header, the preview and the export all use
// the one reading made when the deck is loaded.

#include <notes_extract.h>
#include <reading_time.h>
#include <script_options.h>

#include <QList>
#include <QString>

#include <cstdint>
#include <filesystem>

namespace notes_export {

struct LoadedDeck {
    QString path;                          // as given, never rewritten
    bool found = false;                    // path named a regular file when it was read
    notes_extract::NotesList notes;        // one record per slide; empty when unreadable
    QList<notes_write::WordCount> words;   // each record's words, in the same order
    qsizetype with_notes = 0;              // records whose notes are non-empty
    qint64 reading_seconds = 0;            // all the notes read aloud at 140 words a minute
    QList<int> unreadable;                 // slides whose title or notes could not be read
    QString error;                         // why it cannot be exported, the file named by its file name; empty when read
    std::filesystem::file_time_type modified{};  // the file's time and size as read, to notice a later change
    std::uintmax_t size = 0;

    bool readable() const { return found && error.isEmpty(); }
    qsizetype total() const { return notes.size(); }

    // No regular file is at path any more (moved, renamed or deleted).
    bool gone() const;
    // The file at path is not the one that was read: its time or size differ.
    bool changed_on_disk() const;
};

// Reads the deck at path: every slide's notes and on-screen text (the
// reader's progress lines go to standard output), their words and time.
// Throws what the reader throws.
LoadedDeck extract_deck(const QString& path);

// extract_deck that never throws: a path that names no regular file, or a
// deck the reader refuses, comes back with its reason in error (and the
// refusal logged with the full path). Safe to run on any thread.
LoadedDeck read_deck(const QString& path);

// Seconds the notes of deck take to read aloud in a script shaped by
// options: hidden slides left out leave their time out, at the options' rate.
qint64 script_reading_seconds(const LoadedDeck& deck, const notes_write::ScriptOptions& options);

// "under 1 min" below a minute, "about {m} min" below an hour, "about {h} h
// {m} min" from one (rounded to the nearest minute), in the locale's digits,
// its spaces no-break spaces so that it stays on one line.
QString reading_time_text(qint64 seconds);

// "{total} slides · {with_notes} with notes · {reading time}" ("1 slide"),
// the reading time that of a script shaped by options, the counts in the
// locale's digits. Wraps only between its parts.
QString deck_summary(const LoadedDeck& deck, const notes_write::ScriptOptions& options = {});

// "1 slide", "0 slides", "2 slides" in the locale's digits.
QString slide_count_text(qsizetype count);

}  // namespace notes_export
