// SPDX-License-Identifier: MIT
#pragma once
// The export driver's runs over several decks: each written into one folder,
// or all into one script.

#include "script_options.h"

#include <QString>
#include <QStringList>

namespace notes_write {

// Writes "{stem}_notes.{key}" for each deck into out_dir (made when missing),
// reading the decks on every core. Standard output gets, deck by deck in the
// order given, "Deck {i} of {n}: {name}", that deck's progress lines and
// "Created: {path}"; a deck that cannot be read or written is named on
// standard error with its reason and the others are still written. Returns
// the exit status: 64 when two decks would be written to one file (before any
// is read), 1 when any deck failed, 2 when all were written but some slide
// could not be read, else 0.
int export_decks(const QStringList& decks, const QString& out_dir, const QString& key, const ScriptOptions& options);

// Writes one script for the course of decks to output (write_course), its
// format chosen by the output's extension. The output is refused as a single
// export refuses it (a deck among them included) before any deck is read;
// the decks are read on every core and said deck by deck as export_decks says
// them. A deck that cannot be read is named on standard error with its reason
// and the script is written with the others. Returns the exit status: 1 when
// a deck could not be read (nothing written when none could) or on any
// failure, 2 when written whole but some slide could not be read, else 0.
int combine_decks(const QStringList& decks, const QString& output, const ScriptOptions& options);

}  // namespace notes_write
