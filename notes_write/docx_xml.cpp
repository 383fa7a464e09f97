// SPDX-License-Identifier: MIT
#include "docx_xml.h"

#include <QChar>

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

void append_utf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

void append_escaped(QByteArray& out, QStringView text, bool in_attribute)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            append_utf8(out, QChar::surrogateToUcs4(u, text[++i].unicode()));
            continue;
        }
        if (!is_xml_char(u)) {
            continue;
        }
        switch (u) {
        case u'&': out += "&amp;"; break;
        case u'<': out += "&lt;"; break;
        case u'>': out += "&gt;"; break;
        case u'"': out += in_attribute ? "&quot;" : "\""; break;
        // Attribute values have their white space normalised by every parser.
        case u'\t': out += in_attribute ? "&#9;" : "\t"; break;
        case u'\n': out += in_attribute ? "&#10;" : "\n"; break;
        // A bare CR would be read back as a line feed.
        case u'\r': out += "&#13;"; break;
        default: append_utf8(out, u);
        }
    }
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
