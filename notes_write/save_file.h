// SPDX-License-Identifier: MIT
#pragma once
// Replacing a file whole: the one way every writer of this unit puts bytes on disk.

#include "notes_write.h"

#include <QByteArray>
#include <QString>

namespace notes_write {

// WriteError "Cannot write {path}: {reason}", the path in native separators
// and by its own bytes (message_bytes): how every refusal to write reads.
WriteError write_error(const QString& path, const QString& reason);

// Writes bytes to a temporary file beside path and renames it over path once
// everything is on disk; path is opened by its own bytes (native_path), and a
// symbolic link at path keeps leading to the file it replaces. On failure
// throws WriteError naming the path and the reason in plain words (the folder
// is missing or refuses writing, the disk is full, the path is a folder),
// else the system's reason; the file that was at path stays as it was and no
// temporary file remains.
void save_file(const QString& path, const QByteArray& bytes);

// Throws WriteError, worded as save_file's, when path can be written in no
// case: its folder is missing or is a file, or path names a folder. Lets a
// caller refuse before doing the work whose result would be written.
void check_output_path(const QString& path);

}  // namespace notes_write
