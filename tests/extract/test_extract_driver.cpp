// SPDX-License-Identifier: MIT
// End-to-end runs of the notes_extract program: decks that other programs
// wrote (LibreOffice Impress, pptxgenjs; tests/data, made by
// scripts/make_test_decks.sh), the usage case and failures, each checked by
// its exact standard output, standard error and exit status.

#include "byte_names.h"
#include "limit_decks.h"
#include "raw_zip.h"
#include "run_program.h"
#include "test_decks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>


namespace {

using test_support::lines_of;
using test_support::Run;
using test_support::RunOptions;

Run run_extract(const QStringList& args, const QString& working_dir, const RunOptions& options = {})
{
    return test_support::run_program(QStringLiteral(NOTES_EXTRACT_EXE), args, working_dir, options);
}

QString data_file(const QString& name)
{
    return QDir(QStringLiteral(NOTES_TEST_DATA)).filePath(name);
}

// libreoffice-impress.pptx, saved by Impress from
// scripts/decks/libreoffice-impress.fodp. Notes, as the notes slides hold them:
//   1 "Welcome everyone, and thank you for coming."                     43
//   2 "First, the results of the quarter." (34) LF
//     "Second, the plans for the summer:" (33) line break (LF)
//     "two launches and one hire." (26) LF "Third, your questions." (22)  118
//   3 no notes slide at all
//   4 "Close with the contact details."                                 31
// Slide 4 has no title placeholder; its only text box holds a slide-number
// field whose stored text is "<number>".
const QStringList IMPRESS_OUT = {
    QStringLiteral("[notes_extract] Extracting notes from 4 slides..."),
    QStringLiteral("[notes_extract]   Slide 1: 43 chars"),
    QStringLiteral("[notes_extract]   Slide 2: 118 chars"),
    QStringLiteral("[notes_extract]   Slide 3: (no notes)"),
    QStringLiteral("[notes_extract]   Slide 4: 31 chars"),
    QStringLiteral("[notes_extract] Extracted notes from 3 of 4 slides"),
    QStringLiteral("Slide 1: Quarterly Review — 43 chars"),
    QStringLiteral("Slide 2: Agenda — 118 chars"),
    QStringLiteral("Slide 3: Figures — 0 chars"),
    QStringLiteral("Slide 4: Thank you (slide 4) — 31 chars"),
};

// pptxgenjs-generated.pptx, written by scripts/decks/make_decks.js. Notes:
//   1 "Grüße an alle! Wir beginnen mit der Übersicht."                  46
//   2 "こんにちは、皆さん。🎤" CR LF "Let's begin 👋🏽 & say "hi" <now>."   44
//     (the CR LF reads as one line feed; 👋🏽 is two code points; & " < > '
//     are stored as entities)
//   3 "Read the long paragraph aloud, then pause.", stored between blank
//     lines and blanks that trimming removes                           42
//   4, 5 an empty notes placeholder
// Slide 3 has no title placeholder: its first text box (115 characters) is
// too long to be a title, the second, "Key takeaway", is the title. Slide 5
// holds only a 110-character text box and stays untitled.
const QStringList PPTXGENJS_OUT = {
    QStringLiteral("[notes_extract] Extracting notes from 5 slides..."),
    QStringLiteral("[notes_extract]   Slide 1: 46 chars"),
    QStringLiteral("[notes_extract]   Slide 2: 44 chars"),
    QStringLiteral("[notes_extract]   Slide 3: 42 chars"),
    QStringLiteral("[notes_extract]   Slide 4: (no notes)"),
    QStringLiteral("[notes_extract]   Slide 5: (no notes)"),
    QStringLiteral("[notes_extract] Extracted notes from 3 of 5 slides"),
    QStringLiteral("Slide 1: Café résumé: Überblick — 46 chars"),
    QStringLiteral("Slide 2: 日本語のスライド 🎉 — 44 chars"),
    QStringLiteral("Slide 3: Key takeaway — 42 chars"),
    QStringLiteral("Slide 4: Questions? — 0 chars"),
    QStringLiteral("Slide 5: (untitled) — 0 chars"),
};

// "Präsentation – ü 日本.pptx", pptxgenjs. Notes: "Äpfel, Birnen und Öl." (21)
// and "ありがとうございました。" (12).
const QStringList NON_ASCII_NAME_OUT = {
    QStringLiteral("[notes_extract] Extracting notes from 2 slides..."),
    QStringLiteral("[notes_extract]   Slide 1: 21 chars"),
    QStringLiteral("[notes_extract]   Slide 2: 12 chars"),
    QStringLiteral("[notes_extract] Extracted notes from 2 of 2 slides"),
    QStringLiteral("Slide 1: Überblick — 21 chars"),
    QStringLiteral("Slide 2: まとめ — 12 chars"),
};

// reordered-slides.pptx: Impress wrote slide1..4 (Alpha, Beta, Gamma, Delta)
// with notesSlide1..4; then the slide list was reordered to
// slide3, slide1, slide4, slide2 and the notes parts were renumbered:
//   part         title  notes part     notes
//   slide3.xml   Gamma  notesSlide2    "Gamma notes: the first slide shown."  35
//   slide1.xml   Alpha  notesSlide4    "Alpha notes."                         12
//   slide4.xml   Delta  notesSlide1    "Delta notes, the longest of the four, come third."  49
//   slide2.xml   Beta   notesSlide3    "Beta notes, a little longer."         28
// Sorting part names, or pairing notesSlideN with slideN or with the N-th
// slide shown, gives other titles or other lengths.
const QStringList REORDERED_OUT = {
    QStringLiteral("[notes_extract] Extracting notes from 4 slides..."),
    QStringLiteral("[notes_extract]   Slide 1: 35 chars"),
    QStringLiteral("[notes_extract]   Slide 2: 12 chars"),
    QStringLiteral("[notes_extract]   Slide 3: 49 chars"),
    QStringLiteral("[notes_extract]   Slide 4: 28 chars"),
    QStringLiteral("[notes_extract] Extracted notes from 4 of 4 slides"),
    QStringLiteral("Slide 1: Gamma — 35 chars"),
    QStringLiteral("Slide 2: Alpha — 12 chars"),
    QStringLiteral("Slide 3: Delta — 49 chars"),
    QStringLiteral("Slide 4: Beta — 28 chars"),
};

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

}  // namespace

Q_DECLARE_METATYPE(test_decks::SlideSpec)

class TestExtractDriver : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void real_decks_data();
    void real_decks();

    void built_decks_data();
    void built_decks();

    void usage();

    void help_and_version_data();
    void help_and_version();
    void options_data();
    void options();
    void deck_after_options_end();

    void file_name_not_utf8();

    void not_found_data();
    void not_found();

    void not_a_deck_data();
    void not_a_deck();

    void past_limits_data();
    void past_limits();

    void standard_output_lost_data();
    void standard_output_lost();

private:
    QTemporaryDir tmp_;
    QString tmp_dir_;  // tmp_'s path with symbolic links resolved
};

void TestExtractDriver::initTestCase()
{
    QVERIFY(tmp_.isValid());
    QVERIFY(QDir(tmp_.path()).mkdir(QStringLiteral("talks")));
    tmp_dir_ = QDir(tmp_.path()).canonicalPath();
    QVERIFY2(QFile::exists(QStringLiteral(NOTES_EXTRACT_EXE)), NOTES_EXTRACT_EXE);
}

void TestExtractDriver::real_decks_data()
{
    QTest::addColumn<QString>("deck");         // file in tests/data
    QTest::addColumn<QString>("copy_as");      // run a copy of that name instead
    QTest::addColumn<bool>("relative");        // pass the bare file name, run in its folder
    QTest::addColumn<QStringList>("extra");    // arguments after the path
    QTest::addColumn<QStringList>("expected"); // standard output, line by line

    const QStringList none;
    QTest::newRow("LibreOffice Impress")
        << "libreoffice-impress.pptx" << QString() << false << none << IMPRESS_OUT;
    QTest::newRow("pptxgenjs, text beyond ASCII")
        << "pptxgenjs-generated.pptx" << QString() << false << none << PPTXGENJS_OUT;
    QTest::newRow("file name beyond ASCII, relative path")
        << QStringLiteral("Präsentation – ü 日本.pptx") << QString() << true << none << NON_ASCII_NAME_OUT;
    QTest::newRow("slides reordered in an editor")
        << "reordered-slides.pptx" << QString() << false << none << REORDERED_OUT;
    QTest::newRow("further arguments ignored")
        << "libreoffice-impress.pptx" << QString() << false
        << QStringList{QStringLiteral("other.pptx"), QStringLiteral("-v")} << IMPRESS_OUT;
    QTest::newRow("suffix not examined")
        << "reordered-slides.pptx" << "slides.backup" << false << none << REORDERED_OUT;
}

void TestExtractDriver::real_decks()
{
    QFETCH(QString, deck);
    QFETCH(QString, copy_as);
    QFETCH(bool, relative);
    QFETCH(QStringList, extra);
    QFETCH(QStringList, expected);

    QString path = data_file(deck);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    if (!copy_as.isEmpty()) {
        const QString copy = QDir(tmp_dir_).filePath(copy_as);
        QFile::remove(copy);
        QVERIFY(QFile::copy(path, copy));
        path = copy;
    }
    const QString working_dir = relative ? QFileInfo(path).absolutePath() : tmp_dir_;
    const Run run = run_extract(QStringList{relative ? QFileInfo(path).fileName() : path} + extra, working_dir);

    QVERIFY(run.finished);
    QCOMPARE(QString::fromUtf8(run.err), QString());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.endsWith('\n'), run.out.constData());
    QVERIFY(!run.out.contains('\r'));
    QVERIFY(!run.bare_line_feed);
    QCOMPARE(lines_of(run.out), expected);
}

void TestExtractDriver::built_decks_data()
{
    QTest::addColumn<QList<test_decks::SlideSpec>>("slides");
    QTest::addColumn<QString>("damaged");  // the entry whose checksum is spoiled; empty: none
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");

    // Titles are user text: markers like %1 and line feeds must come out
    // unchanged, and the summary counts the sanitised notes while progress
    // counts the raw ones.
    QTest::newRow("titles printed as written")
        << QList<test_decks::SlideSpec>{test_decks::slide(QStringLiteral("Growth 5%1 vs %2"), QStringLiteral("Up 100%")),
                                        test_decks::slide(QStringLiteral("Two\nlines"), QStringLiteral("\u0001"))}
        << QString()
        << QStringList({
               QStringLiteral("[notes_extract] Extracting notes from 2 slides..."),
               QStringLiteral("[notes_extract]   Slide 1: 7 chars"),
               QStringLiteral("[notes_extract]   Slide 2: (no notes)"),
               QStringLiteral("[notes_extract] Extracted notes from 1 of 2 slides"),
               QStringLiteral("Slide 1: Growth 5%1 vs %2 \u2014 7 chars"),
               QStringLiteral("Slide 2: Two"),
               QStringLiteral("lines \u2014 0 chars"),
           })
        << QString() << 0;
    // A notes page that cannot be read is never passed off as none: the
    // lines say so, standard error names the slide, and the status is 2.
    QTest::newRow("damaged notes page warns")
        << QList<test_decks::SlideSpec>{test_decks::slide(QStringLiteral("Intro"), QStringLiteral("Hello world")),
                                        test_decks::slide(QStringLiteral("Lost"), QStringLiteral("gone"))}
        << QStringLiteral("ppt/notesSlides/notesSlide2.xml")
        << QStringList({
               QStringLiteral("[notes_extract] Extracting notes from 2 slides..."),
               QStringLiteral("[notes_extract]   Slide 1: 11 chars"),
               QStringLiteral("[notes_extract]   Slide 2: (notes could not be read)"),
               QStringLiteral("[notes_extract] Extracted notes from 1 of 2 slides"),
               QStringLiteral("Slide 1: Intro \u2014 11 chars"),
               QStringLiteral("Slide 2: Lost \u2014 notes could not be read"),
           })
        << QStringLiteral("warning: slide 2: notes could not be read (ppt/notesSlides/notesSlide2.xml: CRC mismatch)\n"
                          "1 slide could not be read: 2\n")
        << 2;
}

void TestExtractDriver::built_decks()
{
    QFETCH(QList<test_decks::SlideSpec>, slides);
    QFETCH(QString, damaged);
    QFETCH(QStringList, lines);
    QFETCH(QString, err);
    QFETCH(int, status);
    const QString path = QDir(tmp_dir_).filePath(QStringLiteral("built.pptx"));
    test_decks::write_damaged_deck(path, slides, damaged.isEmpty() ? QStringList() : QStringList{damaged});

    const Run run = run_extract({path}, tmp_dir_);
    QVERIFY(run.finished);
    QCOMPARE(run.status, status);
    QCOMPARE(lines_of(run.out), lines);
    QCOMPARE(QString::fromUtf8(run.err), err);
}

void TestExtractDriver::usage()
{
    const Run run = run_extract({}, tmp_dir_);

    QVERIFY(run.finished);
    QCOMPARE(run.status, 64);
    QCOMPARE(QString::fromUtf8(run.err), QString());
    const QStringList lines = lines_of(run.out);
    QCOMPARE(lines.size(), 1);
    const QRegularExpression usage(QStringLiteral("^Usage: \\S*notes_extract\\S* <deck\\.pptx>$"));
    QVERIFY2(usage.match(lines.first()).hasMatch(), qPrintable(lines.first()));
}

void TestExtractDriver::help_and_version_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("first_line");
    const QString usage = QStringLiteral("Usage: notes_extract <deck.pptx>");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << usage;
    QTest::newRow("--help before a path") << QStringList{QStringLiteral("--help"), QStringLiteral("absent.pptx")}
                                          << usage;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                               << QStringLiteral("notes_extract " NOTES_VERSION);
    QTest::newRow("--help after a path") << QStringList{QStringLiteral("absent.pptx"), QStringLiteral("--help")}
                                         << usage;
}

// Options are read as notes_write reads its own: "--" ends them, an unknown
// one is a usage error said before any deck is looked for.
void TestExtractDriver::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");  // a part of standard error

    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << 64
                                    << QStringLiteral("notes_extract: unknown option '--bogus'");
    QTest::newRow("unknown option after a path")
        << QStringList{QStringLiteral("absent.pptx"), QStringLiteral("--verbose")} << 64
        << QStringLiteral("unknown option '--verbose'");
    QTest::newRow("near-switch") << QStringList{QStringLiteral("--help=all")} << 64
                                 << QStringLiteral("unknown option '--help=all'");
    QTest::newRow("-- then a path like a switch") << QStringList{QStringLiteral("--"), QStringLiteral("--help")} << 1
                                                  << QStringLiteral("PowerPoint file not found: ");
    QTest::newRow("-- alone is no deck") << QStringList{QStringLiteral("--")} << 64 << QString();
}

void TestExtractDriver::options()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, err);

    const Run run = run_extract(args, tmp_dir_);

    QVERIFY(run.finished);
    QCOMPARE(run.status, status);
    QVERIFY2(QString::fromUtf8(run.err).contains(err), run.err.constData());
    QVERIFY2(!run.out.contains("Extracting"), run.out.constData());
}

void TestExtractDriver::deck_after_options_end()
{
    const QString path = QDir(tmp_dir_).filePath(QStringLiteral("--deck.pptx"));
    test_decks::write_deck(path, {test_decks::slide(QStringLiteral("Intro"), QStringLiteral("Hello world"))});
    const Run run = run_extract({QStringLiteral("--"), QStringLiteral("--deck.pptx")}, tmp_dir_);
    QVERIFY(run.finished);
    QCOMPARE(run.status, 0);
    QCOMPARE(lines_of(run.out).last(), QStringLiteral("Slide 1: Intro \u2014 11 chars"));
}

void TestExtractDriver::help_and_version()
{
    QFETCH(QStringList, args);
    QFETCH(QString, first_line);

    const Run run = run_extract(args, tmp_dir_);

    QVERIFY(run.finished);
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.err), QString());
    const QStringList lines = lines_of(run.out);
    QVERIFY(!lines.isEmpty());
    QCOMPARE(lines.first(), first_line);
}

// Linux file names are bytes: one that is not UTF-8 (here Latin-1 "café") must
// reach the reader as those bytes, not as a replacement character.
void TestExtractDriver::file_name_not_utf8()
{
#ifndef Q_OS_UNIX
    QSKIP("file names are Unicode text on this system");
#else
    const QString utf8_name = QDir(tmp_dir_).filePath(QStringLiteral("latin1.pptx"));
    test_decks::write_deck(utf8_name, {test_decks::slide(QStringLiteral("Intro"), QStringLiteral("Hello world"))});
    test_support::ByteNamedPaths made;
    if (!made.rename_to(utf8_name, QFile::encodeName(tmp_dir_) + "/caf\xe9.pptx")) {
        QSKIP("this file system takes only UTF-8 names");
    }
    // "caf\xe9.pptx" as a shell passes it.
    const Run run = run_extract({QStringLiteral("caf") + test_support::undecodable(0xE9) + QStringLiteral(".pptx")},
                                tmp_dir_);
    QVERIFY(run.finished);
    QCOMPARE(QString::fromUtf8(run.err), QString());
    QCOMPARE(run.status, 0);
    QCOMPARE(lines_of(run.out),
             QStringList({QStringLiteral("[notes_extract] Extracting notes from 1 slides..."),
                          QStringLiteral("[notes_extract]   Slide 1: 11 chars"),
                          QStringLiteral("[notes_extract] Extracted notes from 1 of 1 slides"),
                          QStringLiteral("Slide 1: Intro \u2014 11 chars")}));
#endif
}

void TestExtractDriver::not_found_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("resolved");  // relative to the working folder

    QTest::newRow("missing, absolute") << QDir(tmp_dir_).filePath(QStringLiteral("absent.pptx"))
                                       << "absent.pptx";
    QTest::newRow("missing, relative with dot segments") << "talks/./../absent.pptx" << "absent.pptx";
    QTest::newRow("directory") << "talks" << "talks";
    QTest::newRow("directory with trailing slash") << "talks/" << "talks";
    QTest::newRow("short switch taken as a path") << "-h" << "-h";
    QTest::newRow("empty argument is the working folder") << "" << "";
}

void TestExtractDriver::not_found()
{
    QFETCH(QString, arg);
    QFETCH(QString, resolved);

    const Run run = run_extract({arg}, tmp_dir_);

    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.out), QString());
    const QString expected_path =
        QDir::toNativeSeparators(resolved.isEmpty() ? tmp_dir_ : QDir(tmp_dir_).filePath(resolved));
    const QStringList err = lines_of(run.err);
    QCOMPARE(err.size(), 1);
    QVERIFY2(err.first().endsWith(QStringLiteral("PowerPoint file not found: ") + expected_path),
             qPrintable(err.first()));
}

void TestExtractDriver::not_a_deck_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("says");  // part of the diagnostic besides the path

    const QString unreadable = QStringLiteral("not a readable PowerPoint (.pptx) file");
    QTest::newRow("plain text") << "notes.pptx" << QByteArray("These are not slides.\n")
                                << QStringLiteral("it is not a PowerPoint deck (.pptx): notes.pptx holds plain text");
    QTest::newRow("empty file") << "empty.pptx" << QByteArray() << unreadable;

    const QByteArray deck = file_bytes(data_file(QStringLiteral("libreoffice-impress.pptx")));
    QVERIFY(!deck.isEmpty());
    QTest::newRow("truncated package") << "cut.pptx" << deck.left(deck.size() / 2) << unreadable;

    const QString zip_path = QDir(tmp_dir_).filePath(QStringLiteral("made.zip"));
    test_decks::write_zip(zip_path, {{QStringLiteral("readme.txt"), QByteArray("no slides here\n")}});
    QTest::newRow("ZIP without presentation") << "archive.pptx" << file_bytes(zip_path) << unreadable;

    // Password-protected decks and old binary decks are both OLE compound files.
    QByteArray ole("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    ole.append(504, '\0');
    QTest::newRow("OLE compound file") << "locked.pptx" << ole << QStringLiteral("password-protected");
}

void TestExtractDriver::not_a_deck()
{
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    QFETCH(QString, says);

    const QString path = QDir(tmp_dir_).filePath(file_name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();

    const Run run = run_extract({path}, tmp_dir_);

    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.out), QString());
    const QStringList err = lines_of(run.err);
    QCOMPARE(err.size(), 1);
    QVERIFY2(err.first().contains(QDir::toNativeSeparators(path)), qPrintable(err.first()));
    QVERIFY2(err.first().contains(says), qPrintable(err.first()));
}

void TestExtractDriver::past_limits_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");  // standard output
    QTest::addColumn<QString>("says");       // the diagnostic after the quoted path

    QTest::newRow("slides listed 100,001 times")
        << raw_zip::build(limit_decks::slide_listed(100001)) << QStringList()
        << QStringLiteral(" lists more than 100,000 slides; decks up to 100,000 slides are read");
    // Refused at the second page, before its text is read: reading all six
    // would take 500 MB.
    QTest::newRow("six notes pages of 40 MB")
        << raw_zip::build(limit_decks::long_notes(6, QByteArray(40 << 20, 'w')))
        << QStringList{QStringLiteral("[notes_extract] Extracting notes from 6 slides..."),
                       QStringLiteral("[notes_extract]   Slide 1: 41943040 chars")}
        << QStringLiteral(" holds more than 64 MB of titles and notes; decks with up to 64 MB of text are read");
}

// A deck past the reader's limits is refused with the limit named, as soon as
// it is passed: the program's peak memory stays far below 512 MB.
void TestExtractDriver::past_limits()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, lines);
    QFETCH(QString, says);

    const QString path = QDir(tmp_dir_).filePath(QStringLiteral("large.pptx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();

    const Run run = run_extract({path}, tmp_dir_);

    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QCOMPARE(lines_of(run.out), lines);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("notes_extract: error: '%1'%2\n").arg(QDir::toNativeSeparators(path), says));
    const long peak_kib = test_support::children_peak_memory_kib();
    if (peak_kib >= 0) {
        QVERIFY2(peak_kib < 512 * 1024, qPrintable(QStringLiteral("peak memory %1 KiB").arg(peak_kib)));
    }
}

void TestExtractDriver::standard_output_lost_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("what");

    QTest::newRow("summary") << QStringList{data_file(QStringLiteral("libreoffice-impress.pptx"))}
                             << QStringLiteral("the summary");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringLiteral("to standard output");
    QTest::newRow("usage") << QStringList() << QStringLiteral("to standard output");
}

// A script that pipes the summary into a full disk must not take it for
// written: status 1 and one line that says why.
void TestExtractDriver::standard_output_lost()
{
#ifndef Q_OS_LINUX
    QSKIP("/dev/full is Linux's");
#else
    QFETCH(QStringList, args);
    QFETCH(QString, what);
    RunOptions options;
    options.stdout_file = QStringLiteral("/dev/full");
    const Run run = run_extract(args, tmp_dir_, options);
    QVERIFY(run.finished);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("notes_extract: cannot write %1: No space left on device\n").arg(what));
    QCOMPARE(run.status, 1);
#endif
}

QTEST_GUILESS_MAIN(TestExtractDriver)
#include "test_extract_driver.moc"
