// SPDX-License-Identifier: MIT
#pragma once
// Decks at and past the reader's limits, small on disk, for the hostile-deck
// test and the tests of both programs.

#include "raw_zip.h"

#include <QList>

namespace limit_decks {

// One slide, titled "Again" with the notes "and again", that the slide list
// names `listings` times.
QList<raw_zip::RawEntry> slide_listed(int listings);

}  // namespace limit_decks
