// SPDX-License-Identifier: MIT
#include "reading_time.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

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

Kind kind_of(char16_t c)
{
    static const std::array<Kind, TABLE_END> kinds = make_kinds();
    if (c < TABLE_END) {
        return kinds[c];
    }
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
    // up, the table 10 to 15: with the finder alone, reading times added 43 %
    // to a .txt export of the 10,000-slide benchmark deck, and 25 % to a
    // .docx one (callgrind). Words never span a blank, so the text is taken
    // piece by piece between blanks; a piece with a character outside the
    // table goes to the finder. tests/write/test_reading_time.cpp checks that
    // both count alike.
    WordCount count;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && kind_of(text[i].unicode()) == Kind::blank) {
            ++i;
        }
        const qsizetype start = i;
        qsizetype words = 0;
        bool joined = false;  // the next letter, digit or "_" continues the current segment
        bool alnum = false;   // the current segment holds a letter or digit
        Kind last = Kind::other;
        bool complex = false;
        for (; i < n; ++i) {
            const Kind k = kind_of(text[i].unicode());
            if (k == Kind::blank) {
                break;
            }
            if (k == Kind::complex) {
                complex = true;
                break;
            }
            if (k == Kind::letter || k == Kind::digit || k == Kind::connector) {
                if (!joined) {
                    words += alnum ? 1 : 0;
                    alnum = false;
                }
                alnum = alnum || k != Kind::connector;
                joined = true;
                last = k;
            } else {
                joined = joined && i + 1 < n && joins_across(last, k, kind_of(text[i + 1].unicode()));
                last = Kind::other;
            }
        }
        if (complex) {
            while (i < n && kind_of(text[i].unicode()) != Kind::blank) {
                ++i;
            }
            count += count_words_by_finder(text.sliced(start, i - start));
        } else {
            count.words += words + (alnum ? 1 : 0);
        }
    }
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
    seconds = std::max<qint64>(seconds, 0);
    const auto two_digits = [](qint64 n) { return (n < 10 ? QStringLiteral("0") : QString()) + QString::number(n); };
    const qint64 hours = seconds / 3600;
    const QString minutes_and_seconds = u':' + two_digits(seconds % 60);
    if (hours == 0) {
        return QString::number(seconds / 60) + minutes_and_seconds;
    }
    return QString::number(hours) + u':' + two_digits(seconds / 60 % 60) + minutes_and_seconds;
}

}  // namespace notes_write
