// SPDX-License-Identifier: MIT
// Reading time: what counts as a word in spaced and unspaced scripts, the
// rate and its rounding, and how a duration is written.

#include "reading_time.h"

#include <QTest>

using namespace notes_write;

// Checks the way from notes to a written time in three separate steps: count_words splits a text
// into words and single characters, reading_seconds turns those counts and a rate into seconds,
// and format_duration writes the seconds out. The tables feed each step directly, with no result
// handed on from the one before, so a failure points at one function. A further test counts a
// whole notes list.
class TestReadingTime : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void whole_notes_list();
    void seconds_data();
    void seconds();
    void duration_data();
    void duration();
};

void TestReadingTime::words_data()
{
    QTest::addColumn<QString>("text");
    // The counts in the rows are wrapped in qsizetype because QTest wants the exact type of the
    // column; a plain 2 is an int and would stop the test.
    QTest::addColumn<qsizetype>("words");
    QTest::addColumn<qsizetype>("characters");

    QTest::newRow("empty") << QString() << qsizetype(0) << qsizetype(0);
    QTest::newRow("punctuation and blanks only") << QStringLiteral(" — … ! ? \t\n") << qsizetype(0) << qsizetype(0);
    QTest::newRow("words between punctuation") << QStringLiteral("Hello, world!") << qsizetype(2) << qsizetype(0);
    // The apostrophe and the decimal point stay inside a word, while the hyphen splits one: It's,
    // 3.5, e and mail make 4.
    QTest::newRow("apostrophe, decimal point, hyphen")
        << QStringLiteral("It's 3.5 e-mail") << qsizetype(4) << qsizetype(0);
    QTest::newRow("paragraphs") << QStringLiteral("one\ntwo\n\nthree") << qsizetype(3) << qsizetype(0);
    QTest::newRow("Korean spaces its words") << QStringLiteral("안녕하세요 여러분") << qsizetype(2) << qsizetype(0);
    QTest::newRow("Arabic") << QStringLiteral("مرحبا بالعالم") << qsizetype(2) << qsizetype(0);
    QTest::newRow("emoji is no word") << QStringLiteral("👍 ok") << qsizetype(1) << qsizetype(0);
    QTest::newRow("Chinese, full stop not counted")
        << QStringLiteral("我们今天学习中文。") << qsizetype(0) << qsizetype(8);
    // 今日は 3, コンピューター 7 (the prolonged sound mark too), を 1, 使う 2.
    QTest::newRow("Japanese") << QStringLiteral("今日はコンピューターを使う。") << qsizetype(0) << qsizetype(13);
    // Letters only: the two vowel marks above the line are not counted.
    QTest::newRow("Thai") << QStringLiteral("สวัสดีครับ") << qsizetype(0) << qsizetype(7);
    // 2024 and Excel are words and 年 is a character; the change of script ends the number without
    // a blank.
    QTest::newRow("digits and a Latin word in Chinese text")
        << QStringLiteral("2024年 Excel") << qsizetype(2) << qsizetype(1);
    // Each ideograph takes two UTF-16 units, so a count by QChar would give 4 instead of 2.
    QTest::newRow("ideograph beyond the BMP") << QStringLiteral("\U00020000\U00020001") << qsizetype(0)
                                              << qsizetype(2);
}

void TestReadingTime::words()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, words);
    QFETCH(qsizetype, characters);
    const WordCount count = count_words(text);
    QCOMPARE(count.words, words);
    QCOMPARE(count.characters, characters);
    QCOMPARE(count.shown_words(), words + characters);
}

// Sums the notes of all slides and leaves the titles out: 2 + 0 + 2 words, plus the two characters
// of 中文. With the titles A, B and C there would be 7 words.
void TestReadingTime::whole_notes_list()
{
    const notes_extract::NotesList notes = {
        {1, QStringLiteral("A"), QStringLiteral("two words")},
        {2, QStringLiteral("B"), QString()},
        {3, QStringLiteral("C"), QStringLiteral("中文 and more")},
    };
    const WordCount total = count_words(notes);
    QCOMPARE(total.words, 4);
    QCOMPARE(total.characters, 2);
}

void TestReadingTime::seconds_data()
{
    QTest::addColumn<qsizetype>("words");
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<int>("wpm");
    QTest::addColumn<qint64>("seconds");

    QTest::newRow("nothing") << qsizetype(0) << qsizetype(0) << 140 << qint64(0);
    QTest::newRow("140 words at 140") << qsizetype(140) << qsizetype(0) << 140 << qint64(60);
    QTest::newRow("250 characters at 140") << qsizetype(0) << qsizetype(250) << 140 << qint64(60);
    // Each half takes 30 seconds: 70 words at 140 a minute and 125 characters at 250 a minute.
    QTest::newRow("words and characters add up") << qsizetype(70) << qsizetype(125) << 140 << qint64(60);
    // 60 / 140 is 0.43 seconds, which rounds to 0; two words take 0.86 and round to 1.
    QTest::newRow("one word rounds down") << qsizetype(1) << qsizetype(0) << 140 << qint64(0);
    QTest::newRow("two words round up") << qsizetype(2) << qsizetype(0) << 140 << qint64(1);
    // 7 words at 120 a minute take exactly 3.5 seconds.
    QTest::newRow("half a second rounds up") << qsizetype(7) << qsizetype(0) << 120 << qint64(4);
    QTest::newRow("140 words at 280") << qsizetype(140) << qsizetype(0) << 280 << qint64(30);
    QTest::newRow("280 words at 80") << qsizetype(280) << qsizetype(0) << 80 << qint64(210);
    // The character rate grows with the word rate: 250 * 300 / 140 is about 536 a minute, so 300
    // characters take 33.6 seconds.
    QTest::newRow("characters scale with the rate") << qsizetype(0) << qsizetype(300) << 300 << qint64(34);
    QTest::newRow("an hour") << qsizetype(8400) << qsizetype(0) << 140 << qint64(3600);
}

void TestReadingTime::seconds()
{
    QFETCH(qsizetype, words);
    QFETCH(qsizetype, characters);
    QFETCH(int, wpm);
    QFETCH(qint64, seconds);
    // The braces fill the members by position, and both have the same type, so swapped counts
    // would still compile.
    QCOMPARE(reading_seconds(WordCount{words, characters}, wpm), seconds);
}

void TestReadingTime::duration_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << qint64(0) << QStringLiteral("0:00");
    QTest::newRow("seconds padded") << qint64(5) << QStringLiteral("0:05");
    QTest::newRow("a minute") << qint64(60) << QStringLiteral("1:00");
    QTest::newRow("minutes unpadded") << qint64(599) << QStringLiteral("9:59");
    QTest::newRow("last before the hour") << qint64(3599) << QStringLiteral("59:59");
    QTest::newRow("an hour") << qint64(3600) << QStringLiteral("1:00:00");
    // 3661 is 3600 + 60 + 1. Minutes get a leading zero only once hours stand before them.
    QTest::newRow("minutes padded after hours") << qint64(3661) << QStringLiteral("1:01:01");
    QTest::newRow("ten hours") << qint64(36000) << QStringLiteral("10:00:00");
    // A duration below zero is written as zero, without a sign.
    QTest::newRow("negative") << qint64(-5) << QStringLiteral("0:00");
}

void TestReadingTime::duration()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QCOMPARE(format_duration(seconds), text);
}

QTEST_GUILESS_MAIN(TestReadingTime)
#include "test_reading_time.moc"
