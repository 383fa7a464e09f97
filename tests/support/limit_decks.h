// SPDX-License-Identifier: MIT
#pragma once
// Decks at and past the reader's limits (MAX_SLIDES, MAX_TEXT_BYTES), small
// on disk, for the hostile-deck test and the tests of both programs.

#include "raw_zip.h"

#include <QByteArray>
#include <QList>

namespace limit_decks {

// One slide, titled "Again" with the notes "and again", that the slide list
// names `listings` times.
QList<raw_zip::RawEntry> slide_listed(int listings);

// `pages` slides titled "S1", "S2", ... whose notes pages each hold the
// notes text, as their XML writes it (a character reference stays as it is
// written): one deflated stream serves them all.
QList<raw_zip::RawEntry> long_notes(int pages, const QByteArray& notes);

}  // namespace limit_decks
