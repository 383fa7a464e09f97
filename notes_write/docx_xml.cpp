// SPDX-License-Identifier: MIT
#include "docx_xml.h"

#include <QChar>

#include <algorithm>
#include <string_view>

namespace notes_write::docx {

namespace {

// One UTF-16 unit that is not half of a surrogate pair: may it appear in XML 1.0?
bool is_xml_char(char16_t u)
{
    if (u < 0x20) {
        return u == 0x09 || u == 0x0A || u == 0x0D;
    }
    return !QChar::isSurrogate(u) && u != 0xFFFE && u != 0xFFFF;
}

// Writes c as UTF-8 at p; returns the position after it.
char* put_utf8(char* p, char32_t c)
{
    if (c < 0x80) {
        *p++ = static_cast<char>(c);
    } else if (c < 0x800) {
        *p++ = static_cast<char>(0xC0 | (c >> 6));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *p++ = static_cast<char>(0xE0 | (c >> 12));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *p++ = static_cast<char>(0xF0 | (c >> 18));
        *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return p;
}

char* put(char* p, std::string_view text)
{
    return std::copy(text.begin(), text.end(), p);
}

// The longest that one UTF-16 unit becomes: "&quot;".
constexpr qsizetype MAX_BYTES_PER_UNIT = 6;

}  // namespace

void append_escaped(QByteArray& out, QStringView text, bool in_attribute)
{
    // Written through a pointer into room made beforehand: bench_write's
    // 10,000 records took 363-394 ms of CPU appending byte by byte, 225-306 ms so.
    const qsizetype start = out.size();
    const qsizetype n = text.size();
    out.resize(start + n * MAX_BYTES_PER_UNIT);
    char* p = out.data() + start;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            p = put_utf8(p, QChar::surrogateToUcs4(u, text[++i].unicode()));
            continue;
        }
        if (!is_xml_char(u)) {
            continue;
        }
        switch (u) {
        case u'&': p = put(p, "&amp;"); break;
        case u'<': p = put(p, "&lt;"); break;
        case u'>': p = put(p, "&gt;"); break;
        case u'"': p = put(p, in_attribute ? "&quot;" : "\""); break;
        // Attribute values have their white space normalised by every parser.
        case u'\t': p = put(p, in_attribute ? "&#9;" : "\t"); break;
        case u'\n': p = put(p, in_attribute ? "&#10;" : "\n"); break;
        // A bare CR would be read back as a line feed.
        case u'\r': p = put(p, "&#13;"); break;
        default: p = put_utf8(p, u);
        }
    }
    out.resize(p - out.constData());
}

void append_run_text(QByteArray& out, QStringView text)
{
    qsizetype start = 0;
    auto flush = [&](qsizetype end) {
        if (end <= start) {
            return;
        }
        const qsizetype mark = out.size();
        out += "<w:t xml:space=\"preserve\">";
        const qsizetype body = out.size();
        append_escaped(out, text.mid(start, end - start), false);
        if (out.size() == body) {
            out.truncate(mark);  // nothing but left-out code points
        } else {
            out += "</w:t>";
        }
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\t') {
            flush(i);
            out += "<w:tab/>";
            start = i + 1;
        } else if (u == u'\n' || u == u'\r') {
            flush(i);
            out += "<w:br/>";
            if (u == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    flush(n);
}

}  // namespace notes_write::docx
