#pragma once
// Text helpers shared by the reader and extraction: one white-space set, and
// lengths in code points.

#include <QString>

namespace notes_extract {

// True for the white-space code points that trimming removes.
bool is_trim_space(char16_t u);

// Removes leading and trailing white space (is_trim_space); the inside is untouched.
QString trimmed(const QString& text);

// Number of Unicode code points: a surrogate pair counts once, a lone surrogate once.
qsizetype code_point_count(const QString& text);

}  // namespace notes_extract
