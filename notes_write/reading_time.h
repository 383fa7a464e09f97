// SPDX-License-Identifier: MIT
#pragma once
// How long notes take to read aloud. Words are counted at Unicode word
// boundaries; text of scripts written without spaces between words (Chinese,
// Japanese, Thai and their neighbours) is counted in characters instead.

#include "slide_notes.h"

#include <QString>
#include <QStringView>

namespace notes_write {

// Studios budget 130 to 150 words a minute for a voice-over.
inline constexpr int DEFAULT_WORDS_PER_MINUTE = 140;
inline constexpr int MIN_WORDS_PER_MINUTE = 80;
inline constexpr int MAX_WORDS_PER_MINUTE = 300;

// What a text gives a narrator to read.
struct WordCount {
    qsizetype words = 0;       // word segments holding a letter or digit, in scripts that space their words
    qsizetype characters = 0;  // letters and digits of scripts written without spaces

    // The count a script shows as its words: each character of a script
    // without spaces counts as one word, as word processors count them.
    qsizetype shown_words() const { return words + characters; }

    WordCount& operator+=(const WordCount& other)
    {
        words += other.words;
        characters += other.characters;
        return *this;
    }
};

// Counts the words and unspaced characters of text. "It's 3.5 e-mail" holds
// four words; "今日は" three characters; blanks and punctuation count nothing.
WordCount count_words(QStringView text);

// The notes of every record counted together.
WordCount count_words(const notes_extract::NotesList& notes);

// Seconds to read count aloud at words_per_minute, characters going at 250 a
// minute for 140 words (scaled with the rate); rounded to the nearest second,
// halves up. 140 words at 140 a minute are 60 seconds. words_per_minute must
// be positive.
qint64 reading_seconds(const WordCount& count, int words_per_minute = DEFAULT_WORDS_PER_MINUTE);

// "{m}:{ss}" below an hour, "{h}:{mm}:{ss}" from one hour on: "0:00", "1:05",
// "59:59", "1:00:00". Negative seconds are taken as 0.
QString format_duration(qint64 seconds);

}  // namespace notes_write
