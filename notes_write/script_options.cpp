// SPDX-License-Identifier: MIT
#include "script_options.h"

#include <stdexcept>

namespace notes_write {

// Picks the default page size from a locale, the system's own when none is handed in, and rejects
// a reading rate outside its bounds by throwing, so a caller learns of it before a script is laid
// out.
Paper paper_for_locale(const QLocale& locale)
{
    return locale.measurementSystem() == QLocale::ImperialUSSystem || locale.territory() == QLocale::Canada
        ? Paper::letter
        : Paper::a4;
}

Paper system_paper()
{
    return paper_for_locale(QLocale::system());
}

void check_options(const ScriptOptions& options)
{
    // Both bounds are themselves allowed.
    if (options.words_per_minute < MIN_WORDS_PER_MINUTE || options.words_per_minute > MAX_WORDS_PER_MINUTE) {
        throw std::invalid_argument(QStringLiteral("The reading rate must be %1 to %2 words a minute, not %3")
                                        .arg(MIN_WORDS_PER_MINUTE)
                                        .arg(MAX_WORDS_PER_MINUTE)
                                        .arg(options.words_per_minute)
                                        .toStdString());
    }
}

}  // namespace notes_write
