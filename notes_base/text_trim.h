// SPDX-License-Identifier: MIT
#pragma once
// The one white-space set of the notes record, and trimming by it: every unit
// that trims text takes it from here.

#include <QString>
#include <QStringView>

namespace notes_base {

// True for the white-space code points that trimming removes: U+0009..U+000D,
// U+001C..U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029,
// U+202F, U+205F, U+3000. U+200B and U+FEFF are not white space.
bool is_trim_space(char16_t u);

// The text without its leading and trailing white space; the inside is untouched.
QStringView trimmed(QStringView text);

// The same for a QString; the text itself when there is nothing to remove.
QString trimmed(const QString& text);

}  // namespace notes_base
