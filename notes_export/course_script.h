// SPDX-License-Identifier: MIT
#pragma once
// One script for several decks: the one place the window hands a course to
// notes_write's course writer.

#include "loaded_deck.h"

#include <script_options.h>

#include <QList>
#include <QString>

#include <memory>

namespace notes_export {

// Writes the decks' notes as one script at output_path in format (a format
// key), a part per deck in the order given, each headed by the deck's file
// name; returns the path written. Throws what the writer throws.
QString write_course_script(const QList<std::shared_ptr<const LoadedDeck>>& decks, const QString& output_path,
                            const QString& format, const notes_write::ScriptOptions& options);

}  // namespace notes_export
