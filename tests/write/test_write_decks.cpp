// SPDX-License-Identifier: MIT
// Runs of notes_write over several decks into one folder: every deck that
// can be read is written as a single export would write it, a deck that
// cannot is named, and the status says which of the two happened.

#include "folder_listing.h"
#include "run_program.h"
#include "storyboard_reader.h"
#include "test_decks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

using test_support::lines_of;
using test_support::Run;

// Runs the program with the test's temporary folder as its working directory. The tests can then
// pass short relative names such as module-1.pptx, and since messages quote the names as given,
// the expected strings hold no temporary path.
Run run_write(const QStringList& args, const QString& working_dir)
{
    return test_support::run_program(QStringLiteral(NOTES_WRITE_EXE), args, working_dir);
}

// Gives an empty array for a file that cannot be opened as well as for an empty one. Two missing
// files would therefore compare equal, so a caller has to check for content before it trusts a
// comparison.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three good modules, with different notes so a mix-up shows.
void write_modules(const QDir& dir)
{
    // Each deck has two slides: for i = 2 the first is titled "Module 2" with the notes "Notes of
    // module 2.", the second is "End" with no notes. The tests rely on these texts and on the
    // slide count, so a change here reaches their expected values.
    for (int i = 1; i <= 3; ++i) {
        test_decks::write_deck(dir.filePath(QStringLiteral("module-%1.pptx").arg(i)),
                               {test_decks::slide(QStringLiteral("Module %1").arg(i),
                                                  QStringLiteral("Notes of module %1.").arg(i)),
                                test_decks::slide(QStringLiteral("End"), QString())});
    }
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data fills the table
// for the test it is named after. The tests share no state: each makes its own temporary folder
// and writes its own decks there, so they can run alone or in another order.
class TestWriteDecks : public QObject {
    Q_OBJECT

private slots:
    void each_deck_as_alone_data();
    void each_deck_as_alone();
    void a_deck_that_fails();
    void unreadable_slides_only();
    void refused_before_reading_data();
    void refused_before_reading();
    void replaces_and_makes_the_folder();
    void storyboards_one_deck_at_a_time();
};

void TestWriteDecks::each_deck_as_alone_data()
{
    // The column names and types must match the QFETCH calls in each_deck_as_alone, which look
    // them up by name at run time.
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("extension");
    // An empty format means the option is left out of the arguments altogether, so this row
    // exercises the default.
    QTest::newRow("default is docx") << QString() << QStringLiteral("docx");
    QTest::newRow("txt") << QStringLiteral("txt") << QStringLiteral("txt");
    // The format may be given in capitals, but the file's extension is expected in lower case: MD
    // gives module-1_notes.md.
    QTest::newRow("md in capitals") << QStringLiteral("MD") << QStringLiteral("md");
    QTest::newRow("json") << QStringLiteral("json") << QStringLiteral("json");
}

// Each file equals what a single export of its deck writes, whichever
// thread read it, and the output reads deck by deck in the order given.
void TestWriteDecks::each_deck_as_alone()
{
    QFETCH(QString, format);
    QFETCH(QString, extension);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_modules(dir);
    // The single exports below also get --reading-time; both sides need the same options for their
    // bytes to be equal.
    QStringList args{QStringLiteral("--reading-time"), QStringLiteral("--out-dir"), QStringLiteral("out")};
    if (!format.isEmpty()) {
        args << QStringLiteral("--format=") + format;
    }
    // The order 3, 1, 2 is deliberately not sorted, so output sorted by name would fail the check
    // on the "Deck" lines.
    args << QStringLiteral("module-3.pptx") << QStringLiteral("module-1.pptx") << QStringLiteral("module-2.pptx");
    const Run run = run_write(args, tmp.path());
    QVERIFY2(run.finished && run.status == 0, run.err.constData());
    QVERIFY(run.err.isEmpty());

    QStringList decks_said;
    for (const QString& line : lines_of(run.out)) {
        if (line.startsWith(u"Deck ")) {
            decks_said << line;
        }
    }
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    QCOMPARE(decks_said, (QStringList{QStringLiteral("Deck 1 of 3: module-3.pptx"),
                                      QStringLiteral("Deck 2 of 3: module-1.pptx"),
                                      QStringLiteral("Deck 3 of 3: module-2.pptx")}));
    for (int i = 1; i <= 3; ++i) {
        // A single export takes its format from the extension of the output name. For i = 2 and
        // md, out/module-2_notes.md is compared with alone-2.md, which lies outside the out
        // folder.
        const QString alone = QStringLiteral("alone-%1.%2").arg(i).arg(extension);
        const Run single = run_write({QStringLiteral("--reading-time"), QStringLiteral("module-%1.pptx").arg(i), alone},
                                     tmp.path());
        QCOMPARE(single.status, 0);
        const QByteArray written = file_bytes(dir.filePath(QStringLiteral("out/module-%1_notes.%2").arg(i).arg(extension)));
        // Must come before the comparison: if neither file existed, both sides would be empty and
        // would pass as equal.
        QVERIFY(!written.isEmpty());
        QCOMPARE(written, file_bytes(dir.filePath(alone)));
        if (extension != u"docx") {  // a .docx holds its text deflated
            QVERIFY(written.contains(QStringLiteral("Notes of module %1.").arg(i).toUtf8()));
        }
    }
}

// A deck that cannot be read is named with its reason; the others are
// written all the same, and the run ends with status 1.
void TestWriteDecks::a_deck_that_fails()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_modules(dir);
    QFile plain(dir.filePath(QStringLiteral("module-2.pptx")));
    // Truncating drops the good deck written a moment ago, leaving a file that exists and opens
    // but holds only a line of text.
    QVERIFY(plain.open(QIODevice::WriteOnly | QIODevice::Truncate));
    plain.write("not a deck\n");
    // Closing flushes the buffered text to disk before the program opens the file.
    plain.close();
    // Two kinds of failure in one run: a file that is no deck and a file that does not exist. A
    // good deck follows the first bad one, which shows that the run goes on after a failure.
    const Run run = run_write({QStringLiteral("--out-dir"), QStringLiteral("out"), QStringLiteral("--format"),
                               QStringLiteral("txt"), QStringLiteral("module-1.pptx"), QStringLiteral("module-2.pptx"),
                               QStringLiteral("module-3.pptx"), QStringLiteral("missing.pptx")},
                              tmp.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    // The whole listing is compared, so an empty or partial file left behind for a failed deck
    // would also fail the test.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("module-1_notes.txt"), QStringLiteral("module-3_notes.txt")}));
    const QStringList err = lines_of(run.err);
    // One line for each of the two failed decks and one summary line. A mismatch leaves the test
    // here, which keeps the at() calls below within range.
    QCOMPARE(err.size(), 3);
    QVERIFY2(err.at(0).startsWith(u"notes_write: error: module-2.pptx: ") && err.at(0).contains(u"is not a PowerPoint deck"),
             qPrintable(err.at(0)));
    // Only the prefix is checked, so the wording of the reason for a missing file is left open.
    QVERIFY2(err.at(1).startsWith(u"notes_write: error: missing.pptx: "), qPrintable(err.at(1)));
    QCOMPARE(err.at(2), QStringLiteral("notes_write: 2 of 4 decks could not be exported"));
    QCOMPARE(lines_of(run.out).last(), QStringLiteral("Created 2 of 4 files in out"));
}

// Every deck written, but a slide of one could not be read: status 2, the
// slide named with its deck.
void TestWriteDecks::unreadable_slides_only()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_modules(dir);
    // The damaged part belongs to the second slide, so the message must count one slide and then
    // give its number: "1 slide could not be read: 2".
    test_decks::write_damaged_deck(dir.filePath(QStringLiteral("damaged.pptx")),
                                   {test_decks::slide(QStringLiteral("A"), QStringLiteral("Fine")),
                                    test_decks::slide(QStringLiteral("B"), QStringLiteral("Lost"))},
                                   {QStringLiteral("ppt/notesSlides/notesSlide2.xml")});
    const Run run = run_write({QStringLiteral("--out-dir"), QStringLiteral("out"), QStringLiteral("module-1.pptx"),
                               QStringLiteral("damaged.pptx")},
                              tmp.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("out/damaged_notes.docx"))));
    QVERIFY2(run.err.contains("damaged.pptx: 1 slide could not be read: 2"), run.err.constData());
}

void TestWriteDecks::refused_before_reading_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // The output name comes from the deck's base name without its folder, so a/module-1.pptx and
    // module-1.pptx both lead to out/module-1_notes.docx.
    QTest::newRow("two decks, one name") << QStringList{QStringLiteral("--out-dir"), QStringLiteral("out"),
                                                        QStringLiteral("a/module-1.pptx"), QStringLiteral("module-1.pptx")}
                                         << QStringLiteral("'a/module-1.pptx' and 'module-1.pptx' would both be written to "
                                                           "'out/module-1_notes.docx'; export them to different folders");
    QTest::newRow("a deck twice") << QStringList{QStringLiteral("--out-dir=out"), QStringLiteral("module-1.pptx"),
                                                 QStringLiteral("module-1.pptx")}
                                  << QStringLiteral("'module-1.pptx' and 'module-1.pptx' would both be written to "
                                                    "'out/module-1_notes.docx'; export them to different folders");
    QTest::newRow("no deck") << QStringList{QStringLiteral("--out-dir"), QStringLiteral("out")}
                             << QStringLiteral("--out-dir needs at least one deck");
    // Here md even agrees with x.md; the option is refused merely because --out-dir is absent.
    QTest::newRow("format alone") << QStringList{QStringLiteral("--format"), QStringLiteral("md"),
                                                 QStringLiteral("module-1.pptx"), QStringLiteral("x.md")}
                                  << QStringLiteral("--format goes with --out-dir; a single output's extension chooses "
                                                    "its format");
    QTest::newRow("unknown format") << QStringList{QStringLiteral("--out-dir"), QStringLiteral("out"),
                                                   QStringLiteral("--format"), QStringLiteral("pdf"),
                                                   QStringLiteral("module-1.pptx")}
                                    << QStringLiteral("--format takes docx, txt, md or json, not 'pdf'");
    QTest::newRow("storyboard as text") << QStringList{QStringLiteral("--out-dir"), QStringLiteral("out"),
                                                       QStringLiteral("--layout"), QStringLiteral("storyboard"),
                                                       QStringLiteral("--format"), QStringLiteral("md"),
                                                       QStringLiteral("module-1.pptx")}
                                        << QStringLiteral("A storyboard is a Word document: name a .docx file");
}

// Usage errors are said before any deck is read, and nothing is written.
void TestWriteDecks::refused_before_reading()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_modules(dir);
    // The first row names a/module-1.pptx, so a real deck is put there; the refusal then has to
    // come from the name clash and not from a missing file.
    QVERIFY(dir.mkdir(QStringLiteral("a")));
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("module-2.pptx")), dir.filePath(QStringLiteral("a/module-1.pptx"))));
    // Taken once the decks are in place, so any difference afterwards comes from the run itself.
    const QStringList before = test_support::folder_listing(tmp.path());
    const Run run = run_write(args, tmp.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 64);
    QVERIFY(run.out.isEmpty());
    // Only the first line is fixed; more text may follow it on the error output.
    QCOMPARE(lines_of(run.err).first(), QStringLiteral("notes_write: ") + message);
    QCOMPARE(test_support::folder_listing(tmp.path()), before);
}

// A missing folder is made; a script already there is replaced whole.
void TestWriteDecks::replaces_and_makes_the_folder()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_modules(dir);
    QVERIFY(dir.mkpath(QStringLiteral("course/scripts")));
    QFile old(dir.filePath(QStringLiteral("course/scripts/module-1_notes.md")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The 5000 bytes far outrun the new script, so writing over them without truncating would
    // leave a tail of x. The check below works only while neither the deck's text nor the script's
    // own wording contains that letter.
    old.write(QByteArray(5000, 'x'));
    old.close();
    Run run = run_write({QStringLiteral("--out-dir"), QStringLiteral("course/scripts"), QStringLiteral("--format"),
                         QStringLiteral("md"), QStringLiteral("module-1.pptx")},
                        tmp.path());
    QCOMPARE(run.status, 0);
    const QByteArray replaced = file_bytes(dir.filePath(QStringLiteral("course/scripts/module-1_notes.md")));
    QVERIFY(replaced.startsWith("# Speaker Notes"));
    QVERIFY(!replaced.contains('x'));
    // Neither new nor new/deeper exists yet, so both levels have to be made. With no --format the
    // file is a .docx.
    run = run_write({QStringLiteral("--out-dir"), QStringLiteral("new/deeper"), QStringLiteral("module-2.pptx")},
                    tmp.path());
    QCOMPARE(run.status, 0);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("new/deeper/module-2_notes.docx"))));
}

// Each deck of a course laid out as a storyboard is one, its own slides in
// its rows; without LibreOffice every deck says why it shows text instead.
void TestWriteDecks::storyboards_one_deck_at_a_time()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_modules(dir);
    QVERIFY(dir.mkdir(QStringLiteral("no-office")));
    // qgetenv gives an empty array both for an unset variable and for one set to nothing; was_set
    // keeps the two apart so that the restore is exact.
    const QByteArray before = qgetenv("PODIARY_LIBREOFFICE_PATH");
    const bool was_set = qEnvironmentVariableIsSet("PODIARY_LIBREOFFICE_PATH");
    // Pointing the variable at an empty folder gives the same result on machines with and without
    // LibreOffice.
    qputenv("PODIARY_LIBREOFFICE_PATH", QFile::encodeName(dir.filePath(QStringLiteral("no-office"))));
    const Run run = run_write({QStringLiteral("--out-dir"), QStringLiteral("out"), QStringLiteral("--layout"),
                               QStringLiteral("storyboard"), QStringLiteral("module-1.pptx"),
                               QStringLiteral("module-2.pptx")},
                              tmp.path());
    // The variable is restored before the first check on the run, because a failing QVERIFY or
    // QCOMPARE returns from the function at once and would leave the changed value for later
    // tests.
    if (was_set) {
        qputenv("PODIARY_LIBREOFFICE_PATH", before);
    } else {
        qunsetenv("PODIARY_LIBREOFFICE_PATH");
    }
    QVERIFY(run.finished);
    // Falling back to text is only a warning, so the status stays 0.
    QCOMPARE(run.status, 0);
    const QString why = QStringLiteral("LibreOffice was not found: the storyboard shows each slide's text. "
                                       "Install LibreOffice for pictures.");
    QCOMPARE(lines_of(run.err), (QStringList{QStringLiteral("warning: module-1.pptx: ") + why,
                                             QStringLiteral("warning: module-2.pptx: ") + why}));
    for (int i = 1; i <= 2; ++i) {
        const std::optional<storyboard_reader::Storyboard> board = storyboard_reader::read_storyboard(
            dir.filePath(QStringLiteral("out/module-%1_notes.docx").arg(i)));
        // Guards the dereferences below: an empty optional ends the test here.
        QVERIFY(board);
        QCOMPARE(board->rows.size(), 3);  // the header row and the deck's two slides
        // Row 0 is the header, so row 1 holds the first slide; for i = 2 its left cell must begin
        // with "Slide 1: Module 2". The slide number starts again in each deck.
        QCOMPARE(board->rows.at(1).left.first(), QStringLiteral("Slide 1: Module %1").arg(i));
        QVERIFY(board->rows.at(1).right.contains(QStringLiteral("Notes of module %1.").arg(i)));
    }
}

// Supplies main with a QCoreApplication, so the tests need no display. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWriteDecks)
#include "test_write_decks.moc"
