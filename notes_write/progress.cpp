// SPDX-License-Identifier: MIT
#include "progress.h"

#include <QFileInfo>

#include <algorithm>

namespace notes_write {

QString _base_name(const QString& output_path)
{
    return QFileInfo(output_path).fileName();
}

qsizetype _count_with_notes(const NotesList& notes)
{
    return std::count_if(notes.cbegin(), notes.cend(), [](const SlideNotes& n) { return !n.notes.isEmpty(); });
}

}  // namespace notes_write
