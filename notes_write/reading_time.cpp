// SPDX-License-Identifier: MIT
#include "reading_time.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <charconv>

namespace notes_write {

namespace {

// Scripts whose words run together without spaces: their readers are timed
// by the character.
bool written_without_spaces(char32_t code_point)
{
    switch (QChar::script(code_point)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        return false;
    }
}

// Characters of scripts without spaces go at 250 a minute for 140 words.
constexpr qint64 CHARACTERS_PER_MINUTE_AT_DEFAULT = 250;

}  // namespace

WordCount count_words_by_finder(QStringView text)
{
    WordCount count;
    // A working buffer on the stack spares a short piece the finder's allocation.
    std::array<unsigned char, 512> buffer;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.data(), text.size(), buffer.data(),
                               static_cast<qsizetype>(buffer.size()));
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        qsizetype letters = 0;
        bool unspaced = false;
        for (qsizetype i = start; i < end; ++i) {
            char32_t c = text[i].unicode();
            if (QChar::isHighSurrogate(c) && i + 1 < end && text[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
                ++i;
            }
            if (QChar::isLetterOrNumber(c)) {
                ++letters;
                unspaced = unspaced || written_without_spaces(c);
            }
        }
        // A run such as "コンピューター" is one segment: its prolonged sound
        // mark belongs to no script, yet it is read like the letters around it.
        if (unspaced) {
            count.characters += letters;
        } else if (letters > 0) {
            ++count.words;
        }
        start = end;
    }
    return count;
}

namespace {

// What the boundary finder's word rules see in a character of the Latin,
// Greek and Cyrillic blocks or in common punctuation. Qt tailors Unicode's
// rules: a full stop or a colon between letters parts them.
enum class Kind : unsigned char {
    complex,     // anything else: the piece holding it goes to the finder
    blank,       // space, tab, line feed, carriage return: parts pieces
    other,       // parts words and holds none
    letter,
    digit,       // 0-9
    connector,   // "_": joins letters and digits on either side
    mid_letter,  // U+00B7, U+0387: join two letters
    mid_number,  // "." "," ";" U+037E: join two digits
    mid_both,    // "'" U+2018 U+2019 U+2024: join two letters or two digits
};

constexpr char32_t TABLE_END = 0x0530;  // Basic Latin to Cyrillic Supplement

std::array<Kind, TABLE_END> make_kinds()
{
    std::array<Kind, TABLE_END> kinds{};
    for (char32_t c = 0; c < TABLE_END; ++c) {
        const QChar::Category category = QChar::category(c);
        if (c < 128) {
            kinds[c] = Kind::other;
        } else if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
                   || category == QChar::Mark_Enclosing || category == QChar::Other_Format) {
            kinds[c] = Kind::complex;  // joins to what stands before it
        } else if (category == QChar::Symbol_Modifier) {
            kinds[c] = Kind::complex;  // some join letters ("a˂b" is one word), some do not
        } else if (QChar::isLetter(c)) {
            kinds[c] = Kind::letter;
        } else if (QChar::isNumber(c)) {
            kinds[c] = Kind::complex;  // "²" alone is a word of its own
        } else {
            kinds[c] = Kind::other;
        }
    }
    for (char32_t c = 'a'; c <= 'z'; ++c) {
        kinds[c] = Kind::letter;
        kinds[c - 'a' + 'A'] = Kind::letter;
    }
    for (char32_t c = '0'; c <= '9'; ++c) {
        kinds[c] = Kind::digit;
    }
    for (const char32_t c : {U' ', U'\t', U'\n', U'\r'}) {
        kinds[c] = Kind::blank;
    }
    kinds['_'] = Kind::connector;
    kinds[0x00B7] = kinds[0x0387] = Kind::mid_letter;
    kinds['.'] = kinds[','] = kinds[';'] = kinds[0x037E] = Kind::mid_number;
    kinds['\''] = Kind::mid_both;
    return kinds;
}

// Made once, when the program starts.
const std::array<Kind, TABLE_END> KINDS = make_kinds();

// Punctuation beyond the table that notes are full of.
Kind kind_beyond_table(char16_t c)
{
    switch (c) {
    case 0x2018:  // ‘
    case 0x2019:  // ’
    case 0x2024:  // one dot leader
        return Kind::mid_both;
    case 0x2013:  // –
    case 0x2014:  // —
    case 0x201C:  // “
    case 0x201D:  // ”
    case 0x2022:  // •
    case 0x2026:  // …
        return Kind::other;
    default:
        return Kind::complex;
    }
}

inline Kind kind_of(char16_t c)
{
    return c < TABLE_END ? KINDS[c] : kind_beyond_table(c);
}

bool joins_across(Kind before, Kind mid, Kind after)
{
    const bool letters = before == Kind::letter && after == Kind::letter
        && (mid == Kind::mid_letter || mid == Kind::mid_both);
    const bool digits = before == Kind::digit && after == Kind::digit
        && (mid == Kind::mid_number || mid == Kind::mid_both);
    return letters || digits;
}

}  // namespace

WordCount count_words(QStringView text)
{
    // Most notes are in scripts of the table above. The boundary finder costs
    // some 90 instructions a character, two thirds of them in setting itself
    // up, the table about 15: with the finder alone, reading times added 43 %
    // to a .txt export of the 10,000-slide benchmark deck, and 25 % to a
    // .docx one (callgrind). Words never span a blank, so a piece between
    // blanks that holds a character outside the table goes to the finder
    // whole. tests/write/test_reading_time.cpp checks that both count alike.
    WordCount count;
    const qsizetype n = text.size();
    const char16_t* const s = text.utf16();
    qsizetype piece_start = 0;  // where the piece after the last blank begins
    qsizetype piece_words = 0;  // the words before it
    qsizetype words = 0;        // the words of the segments ended so far
    bool joined = false;        // the next letter, digit or "_" continues the current segment
    bool alnum = false;         // the current segment holds a letter or digit
    Kind last = Kind::other;    // of the character before, when it is a letter, digit or "_"
    for (qsizetype i = 0; i < n; ++i) {
        const Kind k = kind_of(s[i]);
        switch (k) {
        case Kind::letter:
        case Kind::digit:
        case Kind::connector:
            if (!joined) {
                words += alnum ? 1 : 0;
                alnum = false;
            }
            alnum = alnum || k != Kind::connector;
            joined = true;
            last = k;
            break;
        case Kind::blank:
            words += alnum ? 1 : 0;
            alnum = false;
            joined = false;
            piece_start = i + 1;
            piece_words = words;
            break;
        case Kind::complex: {
            qsizetype end = i + 1;
            while (end < n && kind_of(s[end]) != Kind::blank) {
                ++end;
            }
            count += count_words_by_finder(text.sliced(piece_start, end - piece_start));
            words = piece_words;
            alnum = false;
            joined = false;
            i = end - 1;  // the blank after the piece comes next
            break;
        }
        default:  // punctuation: joins across itself or parts
            joined = joined && i + 1 < n && joins_across(last, k, kind_of(s[i + 1]));
            last = Kind::other;
            break;
        }
    }
    count.words += words + (alnum ? 1 : 0);
    return count;
}

WordCount count_words(const notes_extract::NotesList& notes)
{
    WordCount total;
    for (const notes_extract::SlideNotes& slide : notes) {
        total += count_words(slide.notes);
    }
    return total;
}

qint64 reading_seconds(const WordCount& count, int words_per_minute)
{
    // In whole numbers, so every platform rounds alike: a word takes 60/wpm
    // seconds, a character 60 * 140 / (250 * wpm).
    const qint64 numerator = 60 * CHARACTERS_PER_MINUTE_AT_DEFAULT * qint64(count.words)
        + 60 * DEFAULT_WORDS_PER_MINUTE * qint64(count.characters);
    const qint64 denominator = CHARACTERS_PER_MINUTE_AT_DEFAULT * qint64(words_per_minute);
    return (2 * numerator + denominator) / (2 * denominator);
}

QString format_duration(qint64 seconds)
{
    // Written into a few bytes: a script has one of these per slide.
    seconds = std::max<qint64>(seconds, 0);
    std::array<char, 48> buffer{};
    char* out = buffer.data();
    const auto put = [&out](qint64 value, std::ptrdiff_t width) {
        std::array<char, 20> digits{};
        char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        for (std::ptrdiff_t pad = width - (end - digits.data()); pad > 0; --pad) {
            *out++ = '0';
        }
        out = std::copy(digits.data(), end, out);
    };
    const qint64 hours = seconds / 3600;
    if (hours > 0) {
        put(hours, 1);
        *out++ = ':';
    }
    put(seconds / 60 % 60, hours > 0 ? 2 : 1);
    *out++ = ':';
    put(seconds % 60, 2);
    return QString::fromLatin1(buffer.data(), out - buffer.data());
}

}  // namespace notes_write
