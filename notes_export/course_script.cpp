// SPDX-License-Identifier: MIT
#include "course_script.h"

#include <stdexcept>

namespace notes_export {

QString write_course_script(const QList<std::shared_ptr<const LoadedDeck>>& decks, const QString& output_path,
                            const QString& format, const notes_write::ScriptOptions& options)
{
    Q_UNUSED(decks);
    Q_UNUSED(output_path);
    Q_UNUSED(format);
    Q_UNUSED(options);
    // notes_write's course writer is not in this build yet.
    throw std::logic_error("one script for several decks is not available in this build");
}

}  // namespace notes_export
