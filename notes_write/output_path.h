// SPDX-License-Identifier: MIT
#pragma once
// The rules an output path must pass before a deck is read for it.

#include <QString>

namespace notes_write {

// Throws WriteError IsDeck, "Cannot write {output_path}: it is the deck being read",
// when output_path names the deck's own file: the same path, a symbolic link
// to it, a hard link of it. Writing there would replace the deck with its
// notes. Reads and writes nothing; a missing deck or output passes.
void check_output_is_not_deck(const QString& pptx_path, const QString& output_path);

// "{stem}_notes.{key}": the name a deck's script gets unless one is chosen,
// the stem being the deck's file name less its last suffix (a dot that is the
// name's first or last character starts none). "talk.pptx" gives
// "talk_notes.docx" for "docx".
QString notes_file_name(const QString& deck_path, const QString& key);

}  // namespace notes_write
