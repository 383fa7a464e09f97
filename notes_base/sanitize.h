// SPDX-License-Identifier: MIT
#pragma once
// The control-character sanitiser, and the one way a title or notes text is
// cleaned for the record.

#include <QString>

namespace notes_base {

// Deletes U+0000..U+0008, U+000B, U+000C, U+000E..U+001F and U+007F; every
// other code point (tab, LF, CR, C1 controls, surrogates) is kept in order.
QString sanitize_text(const QString& text);

// True for the UTF-16 units sanitize_text deletes.
bool is_sanitized_away(char16_t u);

// Sanitised, then trimmed: a control character at either end must not shield
// the white space beside it from trimming. A text of its own (moved in) is
// cleaned where it lies, without a copy.
QString cleaned_text(QString text);

}  // namespace notes_base
