// SPDX-License-Identifier: MIT
#pragma once
// Text helpers of the reader and extraction: decoding a part's text, and
// lengths in code points.

#include <QString>
#include <QStringView>

#include <string_view>

namespace notes_extract {

// The UTF-8 text as a QString. A leading U+FEFF is kept: inside a part's text
// it is the text's own character, not a byte-order mark.
QString text_from_utf8(std::string_view utf8);

// Number of Unicode code points: a surrogate pair counts once, a lone surrogate once.
qsizetype code_point_count(QStringView text);

}  // namespace notes_extract
