// SPDX-License-Identifier: MIT
#pragma once
// A course: several decks written as one script, a part per deck.

#include "notes_write.h"

#include <QList>
#include <QString>

namespace notes_write {

// One deck of a course, as read.
struct CourseDeck {
    QString name;                    // the deck's file name as a person reads it ("module-3.pptx")
    notes_extract::NotesList notes;  // its slides
};

// Writes one script for the course: a part per deck in the order given, headed by the deck's name, its slides
// numbered within their deck, shaped by options; returns output_path. Format key as write_notes takes it
// ("docx", "txt", "md", "json"). Throws as write_notes does (UnknownFormatError, std::invalid_argument for refused
// options, WriteError), and std::invalid_argument STORYBOARD_IS_ONE_DECK for the storyboard layout, and
// COURSE_WITHOUT_DECKS for a course of no deck; nothing is logged or written then.
// With reading times the course's total opens the script and each deck's own total stands under its name;
// a deck whose script would hold no slide says why under its name (empty_script_line). options.deck_name is
// not used: each part is named by its deck.
QString write_course(const QList<CourseDeck>& decks, const QString& output_path, const QString& format,
                     const ScriptOptions& options, const LogCallback& log_callback = {});
inline constexpr const char* STORYBOARD_IS_ONE_DECK = "A storyboard is written one deck at a time: export the decks to a folder";
inline constexpr const char* COURSE_WITHOUT_DECKS = "A course script needs at least one deck";

}  // namespace notes_write
