// SPDX-License-Identifier: MIT
#include "course_script.h"

#include "display_text.h"

#include <course.h>

namespace notes_export {

QString write_course_script(const QList<std::shared_ptr<const LoadedDeck>>& decks, const QString& output_path,
                            const QString& format, const notes_write::ScriptOptions& options)
{
    QList<notes_write::CourseDeck> course;
    course.reserve(decks.size());
    for (const auto& deck : decks) {
        // Each part is headed by the deck's file name as the header lists it.
        course.append({display_name(deck->path), deck->notes});
    }
    return notes_write::write_course(course, output_path, format, options);
}

}  // namespace notes_export
