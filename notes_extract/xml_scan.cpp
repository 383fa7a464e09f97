#include "xml_scan.h"

#include <bit>
#include <climits>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace notes_extract {

namespace {

// Character classes, as the full parser draws them for ASCII. Names with
// other bytes are left to the full parser.
constexpr unsigned char NAME_START = 1;
constexpr unsigned char NAME_CHAR = 2;
constexpr unsigned char SPACE = 4;
constexpr unsigned char VALUE_SPECIAL = 8;  // '&', tab, line feed, carriage return
constexpr unsigned char NOT_PLAIN = 16;     // '&' and the bytes below 0x0E

struct CharClasses {
    unsigned char table[256] = {};
    constexpr CharClasses()
    {
        for (int c = 'a'; c <= 'z'; ++c) table[c] = NAME_START | NAME_CHAR;
        for (int c = 'A'; c <= 'Z'; ++c) table[c] = NAME_START | NAME_CHAR;
        for (int c = '0'; c <= '9'; ++c) table[c] = NAME_CHAR;
        table[static_cast<unsigned char>('_')] = NAME_START | NAME_CHAR;
        table[static_cast<unsigned char>(':')] = NAME_START | NAME_CHAR;
        table[static_cast<unsigned char>('-')] = NAME_CHAR;
        table[static_cast<unsigned char>('.')] = NAME_CHAR;
        table[static_cast<unsigned char>(' ')] = SPACE;
        table[static_cast<unsigned char>('\t')] = SPACE | VALUE_SPECIAL;
        table[static_cast<unsigned char>('\n')] = SPACE | VALUE_SPECIAL;
        table[static_cast<unsigned char>('\r')] = SPACE | VALUE_SPECIAL;
        table[static_cast<unsigned char>('&')] = VALUE_SPECIAL;
        for (int c = 0; c < 0x0E; ++c) table[c] |= NOT_PLAIN;
        table[static_cast<unsigned char>('&')] |= NOT_PLAIN;
    }
};

constexpr CharClasses CLASSES;

inline bool is(char c, unsigned char cls)
{
    return (CLASSES.table[static_cast<unsigned char>(c)] & cls) != 0;
}

// The first quote in [p, end), or end. Clears plain when a byte that is not
// plain (NOT_PLAIN) comes before it. Values are read 16 bytes at a time where
// the processor allows: they make up most of a relationships part.
const char* find_value_end(const char* p, const char* end, char quote, bool& plain)
{
#if defined(__SSE2__)
    const __m128i quotes = _mm_set1_epi8(quote);
    const __m128i amps = _mm_set1_epi8('&');
    const __m128i low = _mm_set1_epi8(0x0D);
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto at_quote = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, quotes)));
        const __m128i below = _mm_cmpeq_epi8(_mm_min_epu8(v, low), v);  // bytes up to 0x0D
        const auto special = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, amps), below)));
        if (at_quote != 0) {
            const unsigned before = (at_quote & (0u - at_quote)) - 1;  // the bits below the first quote
            if ((special & before) != 0) {
                plain = false;
            }
            return p + std::countr_zero(at_quote);
        }
        if (special != 0) {
            plain = false;
        }
        p += 16;
    }
#endif
    for (; p < end; ++p) {
        if (*p == quote) {
            return p;
        }
        if (is(*p, NOT_PLAIN)) {
            plain = false;
        }
    }
    return end;
}

// The end of the name characters from p on: four at a time, since names are
// most of what is read outside attribute values. The zero byte after the
// document stops it.
inline const char* skip_name(const char* p)
{
    for (;;) {
        if (!is(p[0], NAME_CHAR)) return p;
        if (!is(p[1], NAME_CHAR)) return p + 1;
        if (!is(p[2], NAME_CHAR)) return p + 2;
        if (!is(p[3], NAME_CHAR)) return p + 3;
        p += 4;
    }
}

// The first '&' or carriage return in [p, end), or end: text is read 16
// bytes at a time where the processor allows.
const char* find_amp_or_cr(const char* p, const char* end)
{
#if defined(__SSE2__)
    const __m128i amps = _mm_set1_epi8('&');
    const __m128i crs = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto hits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, amps), _mm_cmpeq_epi8(v, crs))));
        if (hits != 0) {
            return p + std::countr_zero(hits);
        }
        p += 16;
    }
#endif
    while (p < end && *p != '&' && *p != '\r') {
        ++p;
    }
    return p;
}

// Finds needle (2 or 3 bytes) in [p, end); null when absent.
const char* find(const char* p, const char* end, std::string_view needle)
{
    while (end - p >= static_cast<std::ptrdiff_t>(needle.size())) {
        const void* hit = std::memchr(p, needle[0], static_cast<size_t>(end - p));
        if (hit == nullptr) {
            return nullptr;
        }
        p = static_cast<const char*>(hit);
        if (end - p < static_cast<std::ptrdiff_t>(needle.size())) {
            return nullptr;
        }
        if (std::memcmp(p, needle.data(), needle.size()) == 0) {
            return p;
        }
        ++p;
    }
    return nullptr;
}

// The full parser reads the encoding from an XML declaration at the very
// start (no byte-order mark before it) and converts Latin-1 parts; this
// scanner reads only UTF-8. True when the document is UTF-8 for the parser:
// no declaration, no encoding in it, or one naming UTF-8.
bool declared_utf8(std::string_view xml)
{
    if (xml.size() < 6 || xml.compare(0, 5, "<?xml") != 0 || !is(xml[5], SPACE)) {
        return true;
    }
    for (size_t i = 6; i + 1 < xml.size(); ++i) {
        if (xml[i] == '?') {
            return true;
        }
        if (xml[i] == 'e' && xml[i + 1] == 'n') {
            // The parser takes this for the encoding field; when it is not
            // written the way it expects, the parser falls back to UTF-8.
            size_t at = i;
            if (xml.compare(at, 8, "encoding") != 0) {
                return true;
            }
            at += 8;
            while (at < xml.size() && is(xml[at], SPACE)) ++at;
            if (at >= xml.size() || xml[at] != '=') {
                return true;
            }
            ++at;
            while (at < xml.size() && is(xml[at], SPACE)) ++at;
            const char quote = at < xml.size() && xml[at] == '"' ? '"' : '\'';
            if (at >= xml.size() || xml[at] != quote) {
                return true;
            }
            ++at;
            const size_t begin = at;
            while (at < xml.size() && (is(xml[at], NAME_CHAR) || static_cast<unsigned char>(xml[at]) >= 0x80)) ++at;
            if (at >= xml.size() || xml[at] != quote) {
                return true;
            }
            const std::string_view name = xml.substr(begin, at - begin);
            if (name.size() != 5) {
                return false;
            }
            return (name[0] | ' ') == 'u' && (name[1] | ' ') == 't' && (name[2] | ' ') == 'f' &&
                   name[3] == '-' && name[4] == '8';
        }
    }
    return true;
}

void append_utf8(std::uint32_t c, std::string& out)
{
    // Code points from the surrogate range are written as three bytes, as the
    // full parser writes them.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

bool xml_value(const XmlScanAttribute& attribute, std::string& scratch, std::string_view& value)
{
    if (attribute.plain) {
        value = attribute.raw;
        return true;
    }
    scratch.clear();
    if (!append_xml_value(attribute.raw, scratch)) {
        return false;
    }
    value = scratch;
    return true;
}

bool append_xml_value(std::string_view raw, std::string& out)
{
    size_t i = 0;
    while (i < raw.size() && !is(raw[i], VALUE_SPECIAL)) ++i;
    out.append(raw.data(), i);
    while (i < raw.size()) {
        const char c = raw[i];
        if (c != '&') {
            if (is(c, VALUE_SPECIAL)) {
                return false;  // tab or line break: the parser makes it a blank
            }
            out.push_back(c);
            ++i;
            continue;
        }
        const std::string_view rest = raw.substr(i + 1);
        const size_t semicolon = rest.find(';');
        if (semicolon == std::string_view::npos || semicolon == 0) {
            return false;
        }
        const std::string_view entity = rest.substr(0, semicolon);
        if (entity == "lt") {
            out.push_back('<');
        } else if (entity == "gt") {
            out.push_back('>');
        } else if (entity == "amp") {
            out.push_back('&');
        } else if (entity == "apos") {
            out.push_back('\'');
        } else if (entity == "quot") {
            out.push_back('"');
        } else if (entity[0] == '#') {
            // Decimal, or hexadecimal after a lower-case x (as the parser has it).
            const bool hex = entity.size() > 1 && entity[1] == 'x';
            const std::string_view digits = entity.substr(hex ? 2 : 1);
            if (digits.empty()) {
                return false;
            }
            std::uint32_t value = 0;
            for (const char d : digits) {
                int v = -1;
                if (d >= '0' && d <= '9') {
                    v = d - '0';
                } else if (hex && (d | ' ') >= 'a' && (d | ' ') <= 'f') {
                    v = (d | ' ') - 'a' + 10;
                }
                if (v < 0) {
                    return false;
                }
                value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
                if (value > 0x10FFFF) {
                    return false;
                }
            }
            if (value == 0) {
                return false;  // the parser would end the value there
            }
            append_utf8(value, out);
        } else {
            return false;
        }
        i += 1 + semicolon + 1;
    }
    return true;
}

bool is_xml_blank(std::string_view raw)
{
    for (const char c : raw) {
        if (!is(c, SPACE)) {
            return false;
        }
    }
    return true;
}

bool append_xml_text(std::string_view raw, std::string& out)
{
    size_t i = 0;
    while (i < raw.size()) {
        // Runs without '&' or carriage return go over whole.
        const size_t j = static_cast<size_t>(find_amp_or_cr(raw.data() + i, raw.data() + raw.size()) - raw.data());
        out.append(raw.data() + i, j - i);
        if (j == raw.size()) {
            break;
        }
        if (raw[j] == '\r') {
            out.push_back('\n');
            i = j + 1 < raw.size() && raw[j + 1] == '\n' ? j + 2 : j + 1;
            continue;
        }
        const size_t semicolon = raw.find(';', j);
        if (semicolon == std::string_view::npos) {
            return false;
        }
        // The reference alone, resolved as in an attribute value.
        if (!append_xml_value(raw.substr(j, semicolon + 1 - j), out)) {
            return false;
        }
        i = semicolon + 1;
    }
    return true;
}

void append_xml_cdata(std::string_view raw, std::string& out)
{
    size_t i = 0;
    while (i < raw.size()) {
        const size_t cr = raw.find('\r', i);
        if (cr == std::string_view::npos) {
            out.append(raw.data() + i, raw.size() - i);
            return;
        }
        out.append(raw.data() + i, cr - i);
        out.push_back('\n');
        i = cr + 1 < raw.size() && raw[cr + 1] == '\n' ? cr + 2 : cr + 1;
    }
}

bool XmlScanner::scan_impl(std::string_view xml, int max_depth, XmlScanHandler& handler, bool everything)
{
    // A zero byte ends the document early for the full parser; byte-order
    // marks other than UTF-8's and non-UTF-8 declarations ask for conversion.
    if (xml.empty() || std::memchr(xml.data(), 0, xml.size()) != nullptr) {
        return false;
    }
    const auto first = static_cast<unsigned char>(xml[0]);
    if (first == 0xFE || first == 0xFF || !declared_utf8(xml)) {
        return false;
    }
    // The zero byte after the document is the only one: every loop over a
    // class of characters stops there without checking for the end.
    const char* p = xml.data();
    const char* const end = p + xml.size();
    if (xml.size() >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
        p += 3;
    }
    open_.clear();
    bool root_seen = false;
    int quiet_from = INT_MAX;  // nothing at this depth or deeper is reported

    while (p < end) {
        if (*p != '<') {
            if (open_.empty()) {
                // Outside the document element only white space is plain.
                while (is(*p, SPACE)) ++p;
                if (p < end && *p != '<') {
                    return false;
                }
                continue;
            }
            const void* lt = std::memchr(p, '<', static_cast<size_t>(end - p));
            if (lt == nullptr) {
                return false;  // the document ends inside an element
            }
            const char* text_end = static_cast<const char*>(lt);
            if (everything && static_cast<int>(open_.size()) < quiet_from) {
                XmlScanText text;
                text.raw = std::string_view(p, static_cast<size_t>(text_end - p));
                text.depth = static_cast<int>(open_.size());
                text.before_end = text_end[1] == '/';
                if (!handler.text(text)) {
                    return false;
                }
            }
            p = text_end;
        }
        // p is at '<'.
        const char c = *++p;
        if (is(c, NAME_START)) {
            if (open_.empty() && root_seen) {
                return false;  // a second top-level element
            }
            const char* name_begin = p;
            p = skip_name(p);
            const std::string_view name(name_begin, static_cast<size_t>(p - name_begin));
            attributes_.clear();
            bool empty_element = false;
            if (*p == '>') {
                ++p;
            } else if (*p == '/') {
                if (*++p != '>') {
                    return false;
                }
                ++p;
                empty_element = true;
            } else if (is(*p, SPACE)) {
                for (;;) {
                    while (is(*p, SPACE)) ++p;
                    if (is(*p, NAME_START)) {
                        const char* attr_begin = p;
                        p = skip_name(p);
                        const std::string_view attr_name(attr_begin, static_cast<size_t>(p - attr_begin));
                        while (is(*p, SPACE)) ++p;
                        if (*p != '=') {
                            return false;
                        }
                        ++p;
                        while (is(*p, SPACE)) ++p;
                        if (*p != '"' && *p != '\'') {
                            return false;
                        }
                        const char quote = *p++;
                        bool plain = true;
                        const char* value_end = find_value_end(p, end, quote, plain);
                        if (value_end == end) {
                            return false;
                        }
                        attributes_.push_back({attr_name, std::string_view(p, static_cast<size_t>(value_end - p)), plain});
                        p = value_end + 1;
                        // The next attribute must be set off by white space.
                        if (is(*p, NAME_START)) {
                            return false;
                        }
                    } else if (*p == '/') {
                        if (*++p != '>') {
                            return false;
                        }
                        ++p;
                        empty_element = true;
                        break;
                    } else if (*p == '>') {
                        ++p;
                        break;
                    } else {
                        return false;
                    }
                }
            } else {
                return false;
            }
            const int depth = static_cast<int>(open_.size());
            if (depth <= max_depth && depth < quiet_from) {
                const XmlScanTag tag{name, depth, attributes_.data(), attributes_.size()};
                const XmlScanNext next = handler.start(tag);
                if (next == XmlScanNext::stop) {
                    return false;
                }
                if (next == XmlScanNext::skip_inside && !empty_element) {
                    quiet_from = depth + 1;
                }
                if (empty_element && everything && !handler.end(depth)) {
                    return false;
                }
            }
            root_seen = true;
            if (!empty_element) {
                open_.push_back(name);
            }
        } else if (c == '/') {
            if (open_.empty()) {
                return false;
            }
            // The end tag must repeat the open element's name, and no more.
            const std::string_view open = open_.back();
            ++p;
            if (static_cast<size_t>(end - p) < open.size() || std::memcmp(p, open.data(), open.size()) != 0 ||
                is(p[open.size()], NAME_CHAR)) {
                return false;
            }
            p += open.size();
            while (is(*p, SPACE)) ++p;
            if (*p != '>') {
                return false;
            }
            ++p;
            open_.pop_back();
            const int depth = static_cast<int>(open_.size());
            if (everything && depth < quiet_from && !handler.end(depth)) {
                return false;
            }
            if (depth + 1 == quiet_from) {
                quiet_from = INT_MAX;  // the element whose inside went unreported is over
            }
        } else if (c == '?') {
            // A processing instruction (the XML declaration among them): a
            // target name, then anything up to "?>".
            if (!is(*++p, NAME_START)) {
                return false;
            }
            p = skip_name(p);
            const char* close = find(p, end, "?>");
            if (close == nullptr) {
                return false;
            }
            p = close + 2;
        } else if (c == '!') {
            const std::string_view rest(p, static_cast<size_t>(end - p));
            if (rest.substr(0, 3) == "!--") {
                const char* close = find(p + 3, end, "-->");
                if (close == nullptr) {
                    return false;
                }
                p = close + 3;
            } else if (rest.substr(0, 8) == "![CDATA[" && !open_.empty()) {
                const char* close = find(p + 8, end, "]]>");
                if (close == nullptr) {
                    return false;
                }
                if (everything && static_cast<int>(open_.size()) < quiet_from) {
                    XmlScanText text;
                    text.raw = std::string_view(p + 8, static_cast<size_t>(close - (p + 8)));
                    text.depth = static_cast<int>(open_.size());
                    text.cdata = true;
                    if (!handler.text(text)) {
                        return false;
                    }
                }
                p = close + 3;
            } else {
                return false;  // a document type declaration, or no markup at all
            }
        } else {
            return false;  // also the end of the document right after '<'
        }
    }
    return root_seen && open_.empty();
}

}  // namespace notes_extract
