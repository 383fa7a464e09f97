// SPDX-License-Identifier: MIT
// Reading time: what counts as a word in spaced and unspaced scripts, the
// rate and its rounding, and how a duration is written.

#include "reading_time.h"

#include <QRandomGenerator>
#include <QTest>

using namespace notes_write;

class TestReadingTime : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void ascii_rules_data();
    void ascii_rules();
    void agrees_with_boundary_finder();
    void every_tabled_character_agrees();
    void whole_notes_list();
    void seconds_data();
    void seconds();
    void duration_data();
    void duration();
};

void TestReadingTime::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("words");
    QTest::addColumn<qsizetype>("characters");

    QTest::newRow("empty") << QString() << qsizetype(0) << qsizetype(0);
    QTest::newRow("punctuation and blanks only") << QStringLiteral(" — … ! ? \t\n") << qsizetype(0) << qsizetype(0);
    QTest::newRow("words between punctuation") << QStringLiteral("Hello, world!") << qsizetype(2) << qsizetype(0);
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
    // The boundary finder gives "ー 　-　! " one segment, its Thai rules
    // running over the blanks; words never span a blank here.
    QTest::newRow("sound mark before Thai, blanks between")
        << QStringLiteral("ー 　-　! ก") << qsizetype(1) << qsizetype(1);
    QTest::newRow("digits and a Latin word in Chinese text")
        << QStringLiteral("2024年 Excel") << qsizetype(2) << qsizetype(1);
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

void TestReadingTime::ascii_rules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("words");

    // Qt's tailoring: a full stop or colon between letters parts them.
    QTest::newRow("dots between letters") << QStringLiteral("e.g. U.S.A.") << qsizetype(5);
    QTest::newRow("dots between digits") << QStringLiteral("1.2.3 1..2") << qsizetype(3);
    QTest::newRow("colon parts letters and digits") << QStringLiteral("a:b 1:2") << qsizetype(4);
    QTest::newRow("comma joins digits") << QStringLiteral("1,000,000") << qsizetype(1);
    QTest::newRow("comma parts letters") << QStringLiteral("x,y") << qsizetype(2);
    QTest::newRow("semicolon joins digits") << QStringLiteral("1;2") << qsizetype(1);
    QTest::newRow("dot between letter and digit") << QStringLiteral("a.1 1.a") << qsizetype(4);
    QTest::newRow("letters and digits run together") << QStringLiteral("a1 1a mp3") << qsizetype(3);
    QTest::newRow("underscore joins") << QStringLiteral("snake_case _x y_ 1_2") << qsizetype(4);
    QTest::newRow("underscores alone") << QStringLiteral("___ _") << qsizetype(0);
    QTest::newRow("apostrophe at either end") << QStringLiteral("'quoted' rock'n'roll 1'000") << qsizetype(3);
    QTest::newRow("trailing full stop") << QStringLiteral("3.5. .5") << qsizetype(2);
    QTest::newRow("hyphen, slash, at sign") << QStringLiteral("e-mail and/or me@example.com") << qsizetype(7);
    QTest::newRow("tab and CR LF") << QStringLiteral("one\ttwo\r\nthree") << qsizetype(3);
}

void TestReadingTime::ascii_rules()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, words);
    QCOMPARE(count_words(text).words, words);
    QCOMPARE(count_words_by_finder(text).words, words);
}

// Random texts of ASCII punctuation, letters, digits and blanks mixed with
// accented letters, combining marks, joiners, Japanese, Arabic and emoji: the
// counts with the ASCII shortcut are the boundary finder's on the whole text.
// (Not with Thai: there the finder lets a segment run over blanks, see words().)
void TestReadingTime::agrees_with_boundary_finder()
{
    const QStringList alphabet = {
        QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("_"),
        QStringLiteral(":"), QStringLiteral("."), QStringLiteral(","), QStringLiteral(";"), QStringLiteral("'"),
        QStringLiteral("\""), QStringLiteral("-"), QStringLiteral("!"), QStringLiteral("@"), QStringLiteral("/"),
        QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral("\t"),
        QStringLiteral("é"), QStringLiteral("–"), QStringLiteral("’"), QStringLiteral("日"), QStringLiteral("ー"),
        QStringLiteral("ア"), QStringLiteral("\u0301"), QStringLiteral("\u00A0"), QStringLiteral("\u200D"),
        QStringLiteral("\u3000"), QStringLiteral("👍"), QStringLiteral("\U00020000"),
        QStringLiteral("٣"), QStringLiteral("ب"), QStringLiteral("ü"), QStringLiteral("ł"), QStringLiteral("ж"),
        QStringLiteral("λ"), QStringLiteral("·"), QStringLiteral("\u00AD"), QStringLiteral("²"), QStringLiteral("\u0085"),
        QStringLiteral("‘"), QStringLiteral("“"), QStringLiteral("…"), QStringLiteral("\u0483"), QStringLiteral(";"),
    };
    QRandomGenerator random(20240521);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(24);
        for (int i = 0; i < length; ++i) {
            text += alphabet.at(random.bounded(alphabet.size()));
        }
        const WordCount fast = count_words(text);
        const WordCount reference = count_words_by_finder(text);
        QVERIFY2(fast.words == reference.words && fast.characters == reference.characters,
                 qPrintable(QStringLiteral("\"%1\": %2 words and %3 characters, the finder %4 and %5")
                                .arg(text)
                                .arg(fast.words)
                                .arg(fast.characters)
                                .arg(reference.words)
                                .arg(reference.characters)));
    }
}

// Each character that count_words classes itself (the Latin, Greek and
// Cyrillic blocks and some punctuation), alone, between letters, between
// digits and beside each: counted as the boundary finder counts it.
void TestReadingTime::every_tabled_character_agrees()
{
    QList<char32_t> characters;
    for (char32_t c = 0; c < 0x0530; ++c) {
        characters << c;
    }
    characters << 0x2013 << 0x2014 << 0x2018 << 0x2019 << 0x201C << 0x201D << 0x2022 << 0x2024 << 0x2026;
    for (const char32_t c : characters) {
        const QString x = QString::fromUcs4(&c, 1);
        for (const QString& text : {x, x + u'a', u'a' + x, QStringLiteral("a") + x + u'b', QStringLiteral("1") + x + u'2',
                                    QStringLiteral("a") + x + u'1', QStringLiteral("1") + x + u'a',
                                    QStringLiteral("_") + x + u'_', x + x + u'a'}) {
            const WordCount fast = count_words(text);
            const WordCount reference = count_words_by_finder(text);
            QVERIFY2(fast.words == reference.words && fast.characters == reference.characters,
                     qPrintable(QStringLiteral("U+%1 in \"%2\": %3 words, the finder %4")
                                    .arg(uint(c), 4, 16, QLatin1Char('0'))
                                    .arg(text)
                                    .arg(fast.words)
                                    .arg(reference.words)));
        }
    }
}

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
    QTest::newRow("words and characters add up") << qsizetype(70) << qsizetype(125) << 140 << qint64(60);
    QTest::newRow("one word rounds down") << qsizetype(1) << qsizetype(0) << 140 << qint64(0);
    QTest::newRow("two words round up") << qsizetype(2) << qsizetype(0) << 140 << qint64(1);
    QTest::newRow("half a second rounds up") << qsizetype(7) << qsizetype(0) << 120 << qint64(4);
    QTest::newRow("140 words at 280") << qsizetype(140) << qsizetype(0) << 280 << qint64(30);
    QTest::newRow("280 words at 80") << qsizetype(280) << qsizetype(0) << 80 << qint64(210);
    QTest::newRow("characters scale with the rate") << qsizetype(0) << qsizetype(300) << 300 << qint64(34);
    QTest::newRow("an hour") << qsizetype(8400) << qsizetype(0) << 140 << qint64(3600);
}

void TestReadingTime::seconds()
{
    QFETCH(qsizetype, words);
    QFETCH(qsizetype, characters);
    QFETCH(int, wpm);
    QFETCH(qint64, seconds);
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
    QTest::newRow("minutes padded after hours") << qint64(3661) << QStringLiteral("1:01:01");
    QTest::newRow("ten hours") << qint64(36000) << QStringLiteral("10:00:00");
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
