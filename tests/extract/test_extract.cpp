#include "notes_extract.h"
#include "test_decks.h"

#include <QTemporaryDir>
#include <QTest>

using namespace notes_extract;
using namespace test_decks;

class TestExtract : public QObject {
    Q_OBJECT

private slots:
    void worked_example();

private:
    QTemporaryDir dir_;
};

void TestExtract::worked_example()
{
    const QString path = dir_.filePath(QStringLiteral("two.pptx"));
    write_deck(path, {slide(QStringLiteral("Intro"), QStringLiteral("Hello world")),
                      SlideSpec{QString(), std::nullopt}});
    QStringList lines;
    const NotesList notes = extract_notes(path, [&](const QString& l) { lines << l; });
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes[0].slide_title, QStringLiteral("Intro"));
    QCOMPARE(notes[0].notes, QStringLiteral("Hello world"));
    QCOMPARE(notes[1].slide_title, QString());
    QCOMPARE(lines, QStringList({QStringLiteral("Extracting notes from 2 slides..."),
                                 QStringLiteral("  Slide 1: 11 chars"),
                                 QStringLiteral("  Slide 2: (no notes)"),
                                 QStringLiteral("Extracted notes from 1 of 2 slides")}));
}

QTEST_GUILESS_MAIN(TestExtract)
#include "test_extract.moc"
