// SPDX-License-Identifier: MIT
#pragma once
// Replacing a file whole: the one way every writer of this unit puts bytes on disk.

#include "write_error.h"

#include <QByteArray>
#include <QString>

namespace notes_write {

// Writes bytes to a temporary file beside path and renames it over path once
// everything is on disk; path is opened by its own bytes (native_path), and a
// symbolic link at path keeps leading to the file it replaces. On failure
// throws WriteError naming the path and the reason in plain words (the folder
// is missing or refuses writing, the disk is full, the path is a folder),
// else the system's reason; the file that was at path stays as it was and no
// temporary file remains. The error's reason says which (WriteError::Reason).
void save_file(const QString& path, const QByteArray& bytes);

// Throws WriteError, worded as save_file's, when path can be written in no
// case: the name is empty, its folder is missing or is a file, or path names
// a folder. Lets a
// caller refuse before doing the work whose result would be written.
void check_output_path(const QString& path);

}  // namespace notes_write
