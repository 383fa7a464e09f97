// SPDX-License-Identifier: MIT
#include "reading_time.h"

#include <QTextBoundaryFinder>

#include <algorithm>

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

WordCount count_words(QStringView text)
{
    WordCount count;
    if (text.isEmpty()) {
        return count;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.data(), text.size());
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
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    const QString ss = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0) {
        return QStringLiteral("%1:%2").arg(minutes).arg(ss);
    }
    return QStringLiteral("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QLatin1Char('0')).arg(ss);
}

}  // namespace notes_write
