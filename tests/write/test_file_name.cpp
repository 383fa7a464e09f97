// SPDX-License-Identifier: MIT
// File names decoded from bytes and encoded back: valid UTF-8 reads as usual,
// every other byte survives the trip unchanged.

#include "file_name.h"

#include <QTest>

using notes_base::decode_file_name;
using notes_base::encode_file_name;

// Feeds each row's bytes to decode_file_name and compares the result with the expected name, then
// gives that name to encode_file_name and expects the same bytes back. One table thus pins both
// directions. A byte that is no part of valid UTF-8 is expected as a low surrogate of its own,
// built by escaped().
class TestFileName : public QObject {
    Q_OBJECT

private slots:
    void round_trip_data();
    void round_trip();
};

namespace {

// Gives the lone low surrogate for one byte: 0xE9 becomes U+DCE9. The rows pass bytes from 0x80
// up.
QString escaped(char16_t byte)
{
    return QString(QChar(static_cast<char16_t>(0xDC00 + byte)));
}

}  // namespace

void TestFileName::round_trip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    QTest::newRow("ASCII") << QByteArray("deck.pptx") << QStringLiteral("deck.pptx");
    QTest::newRow("UTF-8, two bytes") << QByteArray("caf\xc3\xa9") << QStringLiteral("café");
    QTest::newRow("UTF-8, three bytes") << QByteArray("\xe6\x97\xa5") << QStringLiteral("日");
    // U+1F4A9 is D83D DCA9: its low half lies in the escape range and must stay a character.
    QTest::newRow("UTF-8, four bytes, low half like an escape")
        << QByteArray("\xf0\x9f\x92\xa9") << QStringLiteral("\U0001F4A9");
    QTest::newRow("Latin-1 byte") << QByteArray("caf\xe9.pptx") << QStringLiteral("caf") + escaped(0xE9) + QStringLiteral(".pptx");
    QTest::newRow("lone continuation byte") << QByteArray("\x80") << escaped(0x80);
    QTest::newRow("truncated at the end") << QByteArray("a\xc3") << QStringLiteral("a") + escaped(0xC3);
    // An unfinished sequence is escaped byte by byte and the z stays a letter. The z also ends the
    // hex escape in the literal, which a letter from a to f would not.
    QTest::newRow("truncated before ASCII") << QByteArray("\xe6\x97z") << escaped(0xE6) + escaped(0x97) + QStringLiteral("z");
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << escaped(0xC0) + escaped(0xAF);
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << escaped(0xE0) + escaped(0x80) + escaped(0xAF);
    QTest::newRow("surrogate written as UTF-8") << QByteArray("\xed\xa0\x80") << escaped(0xED) + escaped(0xA0) + escaped(0x80);
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80")
                                     << escaped(0xF4) + escaped(0x90) + escaped(0x80) + escaped(0x80);
    QTest::newRow("invalid byte, then valid UTF-8") << QByteArray("\xff\xc3\xa9") << escaped(0xFF) + QStringLiteral("é");
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestFileName::round_trip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);

    QCOMPARE(decode_file_name(bytes), name);
    // Encodes the expected name, not the decoder's output, so both functions are held to the table
    // and not merely to each other.
    QCOMPARE(encode_file_name(name), bytes);
}

QTEST_APPLESS_MAIN(TestFileName)
#include "test_file_name.moc"
