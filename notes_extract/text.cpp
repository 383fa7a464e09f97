// SPDX-License-Identifier: MIT
#include "text.h"

namespace notes_extract {

QString text_from_utf8(std::string_view utf8)
{
    // QString::fromUtf8 drops a byte-order mark at the start, so it is put back.
    constexpr std::string_view BOM = "\xEF\xBB\xBF";
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (utf8.starts_with(BOM)) {
        text.prepend(QChar(0xFEFF));
    }
    return text;
}

qsizetype code_point_count(QStringView text)
{
    // Every UTF-16 unit is a code point except the low half of a surrogate pair.
    const char16_t* u = text.utf16();
    const qsizetype n = text.size();
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < n; ++i) {
        pairs += ((u[i] & 0xFC00) == 0xDC00) & ((u[i - 1] & 0xFC00) == 0xD800);
    }
    return n - pairs;
}

}  // namespace notes_extract
