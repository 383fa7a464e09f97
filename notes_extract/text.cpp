#include "text.h"

namespace notes_extract {

bool is_trim_space(char16_t u)
{
    if (u <= 0x20) {
        return (u >= 0x09 && u <= 0x0D) || (u >= 0x1C && u <= 0x20);
    }
    switch (u) {
    case 0x0085: case 0x00A0: case 0x1680: case 0x2028: case 0x2029:
    case 0x202F: case 0x205F: case 0x3000:
        return true;
    default:
        return u >= 0x2000 && u <= 0x200A;
    }
}

QString trimmed(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && is_trim_space(text.at(begin).unicode())) {
        ++begin;
    }
    while (end > begin && is_trim_space(text.at(end - 1).unicode())) {
        --end;
    }
    if (begin == 0 && end == text.size()) {
        return text;
    }
    return text.mid(begin, end - begin);
}

qsizetype code_point_count(const QString& text)
{
    // Every UTF-16 unit is a code point except the low half of a surrogate
    // pair. A plain loop over the units, which the compiler can vectorise.
    const ushort* u = text.utf16();
    const qsizetype n = text.size();
    qsizetype pairs = 0;
    for (qsizetype i = 1; i < n; ++i) {
        pairs += ((u[i] & 0xFC00) == 0xDC00) & ((u[i - 1] & 0xFC00) == 0xD800);
    }
    return n - pairs;
}

}  // namespace notes_extract
