// SPDX-License-Identifier: MIT
#include "progress.h"

#include <QFileInfo>

namespace notes_write {

// Empty when output_path ends in a slash; the disk isn't consulted.
QString _base_name(const QString& output_path)
{
    return QFileInfo(output_path).fileName();
}

}  // namespace notes_write
