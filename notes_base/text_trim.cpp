// SPDX-License-Identifier: MIT
#include "text_trim.h"

namespace notes_base {

// Tests single UTF-16 units against one fixed set; both trimming overloads walk inward from the
// ends with that test, the QString one by way of the view one.
bool is_trim_space(char16_t u)
{
    if (u <= 0x20) {
        return (u >= 0x09 && u <= 0x0D) || u >= 0x1C;
    }
    switch (u) {
    case 0x0085: case 0x00A0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return u >= 0x2000 && u <= 0x200A;
    }
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_trim_space(text[begin].unicode())) {
        ++begin;
    }
    // Bounded by begin, so a text of nothing but white space ends with begin == end and gives an
    // empty view.
    while (end > begin && is_trim_space(text[end - 1].unicode())) {
        --end;
    }
    return text.mid(begin, end - begin);
}

QString trimmed(const QString& text)
{
    const QStringView inner = trimmed(QStringView(text));
    return inner.size() == text.size() ? text : inner.toString();
}

}  // namespace notes_base
