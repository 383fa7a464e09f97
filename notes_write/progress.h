// SPDX-License-Identifier: MIT
#pragma once
// Routing of the writers' progress lines.

#include "notes_write.h"

namespace notes_write {

// Sends a progress line to log_callback when one is given (non-empty),
// otherwise to log, which adds the unit's prefix.
inline void _log(const LogCallback& log_callback, const QString& line)
{
    if (log_callback) {
        log_callback(line);
    } else {
        log(line);
    }
}

// The final path component of output_path, as the progress lines name it.
QString _base_name(const QString& output_path);

}  // namespace notes_write
