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
    qsizetype count = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            ++i;
        }
        ++count;
    }
    return count;
}

}  // namespace notes_extract
