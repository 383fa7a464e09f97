#pragma once
// Replacing a file whole: the one way every writer of this unit puts bytes on disk.

#include <QByteArray>
#include <QString>

namespace notes_write {

// Writes bytes to a temporary file beside path and renames it over path once
// everything is on disk. On failure throws WriteError naming the path and the
// system's reason; the file that was at path stays as it was and no temporary
// file remains.
void save_file(const QString& path, const QByteArray& bytes);

}  // namespace notes_write
