// SPDX-License-Identifier: MIT
// End-to-end runs of the notes_write program on a small deck: the usage case,
// exports chosen by the output's extension, and failures, each checked by its
// standard output, standard error, exit status and the files left behind.

#include "byte_names.h"
#include "folder_listing.h"
#include "limit_decks.h"
#include "read_package.h"
#include "run_program.h"
#include "odd_files.h"
#include "storyboard_reader.h"
#include "syscall_stop.h"
#include "test_decks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// Runs the built notes_write program as a child process and compares its exit status, its two
// output streams and the contents of its working folder with what each data row expects. Qt Test
// calls init() before every row, so each run starts in a new temporary folder holding a new
// two-slide deck. Most tests add their fixtures, list the folder, run the program through
// run_write() and list the folder again. The two tests that send signals start their own QProcess,
// because they need the process id while the program is still running. The declaration here lets a
// data column hold the point at which such a run is held.
Q_DECLARE_METATYPE(test_support::SyscallStop::Point)

namespace {

using test_support::file_at_bytes;
using test_support::folder_listing;
using test_support::lines_of;
using test_support::Run;
using test_support::RunOptions;

// Relative names in args are resolved by the program against working_dir. The tests pass their
// temporary folder there, so a bare "notes.md" lands where tree() will list it. NOTES_WRITE_EXE
// must be a string literal defined by the build, since QStringLiteral works on literals alone.
Run run_write(const QStringList& args, const QString& working_dir, const RunOptions& options = {})
{
    return test_support::run_program(QStringLiteral(NOTES_WRITE_EXE), args, working_dir, options);
}

// How .txt and .md files end their lines: as the system's own text files do.
#ifdef Q_OS_WIN
const QByteArray LINE_END("\r\n");
#else
// exports_data() builds its expected bytes with this and text_lines() splits on it, so a file with
// the other kind of line end fails in both places.
const QByteArray LINE_END("\n");
#endif

// init() writes this deck anew for each row, so a test may overwrite it, as write_fails_midway()
// does, without affecting the next one.
const QString DECK = QStringLiteral("deck.pptx");

// What extraction prints for the deck that init() writes.
const QStringList EXTRACTION = {
    QStringLiteral("[notes_extract] Extracting notes from 2 slides..."),
    QStringLiteral("[notes_extract]   Slide 1: 11 chars"),
    QStringLiteral("[notes_extract]   Slide 2: (no notes)"),
    QStringLiteral("[notes_extract] Extracted notes from 1 of 2 slides"),
};

// A deck of three slides: one with notes, a hidden one with notes, one
// without notes.
const QString SESSION = QStringLiteral("session.pptx");

// What the program says about a command line it cannot follow.
QByteArray usage_error(const QString& message)
{
    // Both lines and the closing newline are included because refused_options() compares the whole
    // of standard error. For "--wpm needs a value" the bytes are "notes_write: --wpm needs a
    // value", the hint line, and nothing more.
    return (QStringLiteral("notes_write: ") + message + QStringLiteral("\nTry 'notes_write --help' for the options.\n"))
        .toUtf8();
}

// Unlike the first line of USAGE, this one shows [options]. It is what --help prints with status
// 0, while USAGE answers a command line with too few paths, with status 64.
const QString HELP_USAGE = QStringLiteral("Usage: notes_write [options] <deck.pptx> <output_file>");

// usage() compares this list with all the lines of standard output, so a line added to the
// program's message has to be added here too.
const QStringList USAGE = {
    QStringLiteral("Usage: notes_write <deck.pptx> <output_file>"),
    QStringLiteral("Output format is determined by the output file's extension (.docx/.txt/.md/.json)"),
};

// The key is the text after the last dot, without the dot: "archive.md.bak" is expected to be
// reported as 'bak'.
QString unknown_format(const QString& key)
{
    return QStringLiteral("Unknown format: %1. Use 'docx', 'txt', 'md', or 'json'.").arg(key);
}

// Both values go through one call of arg(), which fills the two places in a single pass, so a
// percent sign in the file name is not taken for a place marker. A "{dir}" inside the reason
// passes through untouched and is filled in later by failures().
QString cannot_write(const QString& output, const QString& reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(output), reason);
}

// A file that cannot be opened gives the same empty array as an empty file. failures() relies on
// this for rows whose deck is absent, where before and after are both empty, and the wait for the
// pid file relies on it while that file does not exist yet.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}



// Every file and folder under root, relative to it, sorted.
QStringList tree(const QString& root)
{
    QStringList found;
    const QDir base(root);
    // Folders still to be read wait in this queue, and each subfolder found is added at its end,
    // so the walk needs no recursion. The order of the walk does not matter because the result is
    // sorted.
    QList<QString> pending{root};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeFirst());
        // Hidden entries are listed so that a leftover temporary file whose name starts with a dot
        // is noticed. Without QDir::System, fifos and device files are left out of this list,
        // which is why failures() compares folder_listing() as well.
        for (const QFileInfo& info : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            found << base.relativeFilePath(info.filePath());
            // isDir() follows symbolic links, so a link to a folder would be walked like the
            // folder itself. The links made by these tests lead to files, a fifo and a device, so
            // the walk stays inside root.
            if (info.isDir()) {
                pending << info.filePath();
            }
        }
    }
    // Callers compare this list with one taken earlier or with one they sort themselves, so the
    // order must not depend on how the file system returns its entries.
    found.sort();
    return found;
}

}  // namespace

// Qt Test pairs the slots by name: the function ending in _data fills the table, and the one
// without the suffix runs once for each row. Renaming one of a pair without the other leaves the
// test without its data. init() is also found by its name.
class TestWriteDriver : public QObject {
    Q_OBJECT

private slots:
    void init();
    void usage_data();
    void usage();
    void help_and_version_data();
    void help_and_version();
    void exports_data();
    void exports();
    void failures_data();
    void failures();
    void output_named_by_its_bytes_data();
    void output_named_by_its_bytes();
    void standard_output_lost_data();
    void standard_output_lost();
    void write_fails_midway_data();
    void write_fails_midway();
    void stopped_by_signal_data();
    void stopped_by_signal();
    void options_data();
    void options();
    void paper_data();
    void paper();
    void refused_options_data();
    void refused_options();
    void damaged_deck_data();
    void damaged_deck();
    void past_limits_data();
    void past_limits();
    void storyboard_without_libreoffice_data();
    void storyboard_without_libreoffice();
    void storyboard_drawn_by_libreoffice_data();
    void storyboard_drawn_by_libreoffice();
    void storyboard_stopped_while_drawn_data();
    void storyboard_stopped_while_drawn();

private:
    // The optional lets init() replace the folder. emplace() destroys the previous QTemporaryDir,
    // which deletes that folder with all its contents, and then creates another. The last folder
    // goes when the test object is destroyed.
    std::optional<QTemporaryDir> dir_;
};

// Qt Test does not run the test function for a row when a check in here fails, so the tests may
// take a valid folder for granted.
void TestWriteDriver::init()
{
    dir_.emplace();
    QVERIFY(dir_->isValid());
    // The contents must agree with EXTRACTION: "Hello world" is the 11 characters reported for
    // slide 1, and the second slide, with no title and no notes page, gives "(no notes)". Change
    // the two together.
    test_decks::write_deck(dir_->filePath(DECK), {test_decks::slide(QStringLiteral("Intro"), QStringLiteral("Hello world")),
                                                  test_decks::SlideSpec{QString(), std::nullopt}});
}

// Two paths are the least the program needs, so the rows stop at none and one.
void TestWriteDriver::usage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("no arguments") << QStringList();
    QTest::newRow("only the deck") << QStringList{DECK};
}

// Too few paths print the usage on standard output and leave standard error empty. This is the
// reverse of refused_options(), where a faulty option gives the same status 64 but is reported on
// standard error.
void TestWriteDriver::usage()
{
    QFETCH(QStringList, args);
    const QStringList before = tree(dir_->path());
    const Run run = run_write(args, dir_->path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 64);
    QCOMPARE(lines_of(run.out), USAGE);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(tree(dir_->path()), before);
}

// The rows place the switch alone, before the paths and after them. Where paths are given, the
// unchanged folder listing shows that out.md was not written although the command line was
// otherwise complete.
void TestWriteDriver::help_and_version_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("first_line");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << HELP_USAGE;
    QTest::newRow("--help before paths") << QStringList{QStringLiteral("--help"), DECK, QStringLiteral("out.md")}
                                         << HELP_USAGE;
    QTest::newRow("--help after paths") << QStringList{DECK, QStringLiteral("out.md"), QStringLiteral("--help")}
                                        << HELP_USAGE;
    // The two adjacent literals, "notes_write " and the build's NOTES_VERSION, are joined by the
    // compiler into one, so NOTES_VERSION has to be a string literal as well.
    QTest::newRow("--version after an option")
        << QStringList{QStringLiteral("--skip-empty"), QStringLiteral("--version")}
        << QStringLiteral("notes_write " NOTES_VERSION);
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")}
                               << QStringLiteral("notes_write " NOTES_VERSION);
}

// Neither switch reads a deck or writes a file, and both succeed.
void TestWriteDriver::help_and_version()
{
    QFETCH(QStringList, args);
    QFETCH(QString, first_line);
    const QStringList before = tree(dir_->path());
    const Run run = run_write(args, dir_->path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QByteArray());
    // This comes before the next line because first() must not be called on an empty list.
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(lines_of(run.out).first(), first_line);
    QCOMPARE(tree(dir_->path()), before);
}

// Each row's args hold the deck first and the output second, since exports() reads the output from
// args.at(1). The mixed letter cases show that the extension is matched without regard to case
// while the file keeps the name as typed.
void TestWriteDriver::exports_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("writer_line");  // the writer's first progress line, without prefix
    QTest::addColumn<QByteArray>("start");     // how the written file begins

    // A .docx file is a zip archive, and these four bytes are the signature of a zip's first
    // entry. The text formats are recognised by their first line instead.
    const QByteArray docx("PK\x03\x04");
    const QByteArray txt("Slide 1: Intro" + LINE_END);
    const QByteArray md("# Speaker Notes" + LINE_END);
    QTest::newRow("notes.TXT") << QStringList{DECK, QStringLiteral("notes.TXT")}
                               << QStringLiteral("Creating text file: notes.TXT") << txt;
    QTest::newRow("Notes.Md") << QStringList{DECK, QStringLiteral("Notes.Md")}
                              << QStringLiteral("Creating Markdown file: Notes.Md") << md;
    QTest::newRow("notes.MD") << QStringList{DECK, QStringLiteral("notes.MD")}
                              << QStringLiteral("Creating Markdown file: notes.MD") << md;
    QTest::newRow("notes.DOCX") << QStringList{DECK, QStringLiteral("notes.DOCX")}
                                << QStringLiteral("Creating Word document: notes.DOCX") << docx;
    // The last dot decides: the extension is "md" and the name before it is "a.", which is not
    // empty, so this differs from the refused ".md" in failures_data().
    QTest::newRow("a..md") << QStringList{DECK, QStringLiteral("a..md")}
                           << QStringLiteral("Creating Markdown file: a..md") << md;
    // An argument after the output is ignored. The exact folder listing in exports() proves that
    // extra.md is not made.
    QTest::newRow("third argument") << QStringList{DECK, QStringLiteral("out.txt"), QStringLiteral("extra.md")}
                                    << QStringLiteral("Creating text file: out.txt") << txt;
    // One leading hyphen makes a path, not an option, whereas an unknown name with two hyphens is
    // refused, as "--fast" is in refused_options_data().
    QTest::newRow("leading hyphen") << QStringList{DECK, QStringLiteral("-v.md")}
                                    << QStringLiteral("Creating Markdown file: -v.md") << md;
    QTest::newRow("Unicode name") << QStringList{DECK, QStringLiteral("Präsentation – 日本.docx")}
                                  << QStringLiteral("Creating Word document: Präsentation – 日本.docx") << docx;
    // As long as a name may be on the common file systems.
    const QString longest = QString(251, u'n') + QStringLiteral(".txt");
    // The 251 letters and the four characters of ".txt" make 255 bytes, as each is one byte in
    // UTF-8. A writer that named its temporary file by adding to this name would pass the limit
    // and fail here.
    QTest::newRow("name of 255 bytes") << QStringList{DECK, longest} << QStringLiteral("Creating text file: ") + longest
                                       << txt;
}

void TestWriteDriver::exports()
{
    QFETCH(QStringList, args);
    QFETCH(QString, writer_line);
    QFETCH(QByteArray, start);

    const QString output = args.at(1);
    // The writer's summary gives the bare file name, while the closing "Created:" line repeats the
    // path as typed.
    const QString name = QFileInfo(output).fileName();
    const Run run = run_write(args, dir_->path());
    QVERIFY(run.finished);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    // This is the whole of standard output, eight lines with the blank one: four from extraction,
    // the writer's two, an empty line and the closing one. The count is of slides with notes, so
    // it is 1 for this deck of two, and the wording stays "1 slides".
    const QStringList expected_out = EXTRACTION
        + QStringList{QStringLiteral("[notes_write] ") + writer_line,
                      QStringLiteral("[notes_write] Exported 1 slides with notes to ") + name, QString(),
                      QStringLiteral("Created: ") + output};
    QCOMPARE(lines_of(run.out), expected_out);
    // Exactly the file named on the command line, in the letter case typed.
    QStringList files{DECK, output};
    // tree() returns a sorted list, and the output may belong on either side of the deck: "-v.md"
    // sorts before "deck.pptx" and "notes.TXT" after it.
    files.sort();
    QCOMPARE(tree(dir_->path()), files);
    QFile written(dir_->filePath(output));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.readAll().startsWith(start));
}

void TestWriteDriver::failures_data()
{
    // Qt Test fills this table before init() makes the folder for a row, so the folder's path is
    // not known here. Messages that contain it are written with "{dir}", which failures() replaces
    // once the folder exists.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QString>("error");  // the diagnostic's message, or the start of it

    // The output's format is settled before the deck is read: nothing is
    // printed. A name that gives none is told by what is wrong with it.
    const QList<std::pair<const char*, QString>> odd_names = {
        {"notes", QStringLiteral("its name has no extension: end it in .docx, .txt, .md or .json")},
        {"export.old/notes", QStringLiteral("its name has no extension: end it in .docx, .txt, .md or .json")},
        {".md", QStringLiteral("its name is only an extension, with nothing before the dot")},
        {".txt", QStringLiteral("its name is only an extension, with nothing before the dot")},
        {"notes.", QStringLiteral("its name ends in a dot, with no extension after it")},
    };
    // The row takes its name from the output, so the names in the list must differ for a failure
    // to be told apart.
    for (const auto& [output, reason] : odd_names) {
        QTest::newRow(output) << QStringList{DECK, QString::fromUtf8(output)} << QStringList()
                              << cannot_write(QString::fromUtf8(output), reason);
    }
    // There is no name to quote here, so the message has a form of its own and does not come from
    // cannot_write().
    QTest::newRow("empty output name") << QStringList{DECK, QString()} << QStringList()
                                       << QStringLiteral("Cannot write: the file name is empty");
    // The output's own problem comes first: a folder is no file of any format.
    for (const char* output : {"export.old", "folder.md"}) {
        // Without this order "export.old" would be reported as the unknown format 'old'.
        // "folder.md" has an accepted extension, so only the check for a folder can refuse it.
        QTest::newRow(output) << QStringList{DECK, QString::fromUtf8(output)} << QStringList()
                              << cannot_write(QString::fromUtf8(output), QStringLiteral("it is a folder, not a file"));
    }
    // Writing the deck's own file would replace the deck with its notes.
    const QString the_deck = QStringLiteral("it is the deck being read");
    // The extension pptx is no output format either, so this row also settles that the clash with
    // the deck is reported before the unknown format.
    QTest::newRow("the deck by its name") << QStringList{DECK, DECK} << QStringList() << cannot_write(DECK, the_deck);
    // talk.md is a copy of the deck made by failures() and is given as both paths. Its extension
    // is an accepted one, which leaves the comparison with the deck as the only ground for
    // refusal.
    QTest::newRow("the deck by its name, a format's extension")
        << QStringList{QStringLiteral("talk.md"), QStringLiteral("talk.md")} << QStringList()
        << cannot_write(QStringLiteral("talk.md"), the_deck);
    // The spelling leads back to the deck only because failures() creates export.old first.
    // Comparing the two arguments as text would miss it.
    QTest::newRow("the deck by another spelling")
        << QStringList{DECK, QStringLiteral("export.old/../deck.pptx")} << QStringList()
        << cannot_write(QStringLiteral("export.old/../deck.pptx"), the_deck);
    QTest::newRow("a symbolic link to the deck") << QStringList{DECK, QStringLiteral("link.md")} << QStringList()
                                                 << cannot_write(QStringLiteral("link.md"), the_deck);
    // A hard link has a path of its own that resolves to nothing else, so resolving paths cannot
    // reveal the deck. The two names have to be compared by the file they stand for.
    QTest::newRow("a hard link of the deck") << QStringList{DECK, QStringLiteral("hard.txt")} << QStringList()
                                             << cannot_write(QStringLiteral("hard.txt"), the_deck);
    QTest::newRow("archive.md.bak") << QStringList{DECK, QStringLiteral("archive.md.bak")} << QStringList()
                                    << unknown_format(QStringLiteral("bak"));
    // Both arguments are wrong here, and the expected message shows which is reported: the format,
    // before the deck is looked for.
    QTest::newRow("unknown format and missing deck")
        << QStringList{QStringLiteral("absent.pptx"), QStringLiteral("notes.pdf")} << QStringList()
        << unknown_format(QStringLiteral("pdf"));
    // Only the start of the message is given, as failures() tests how the diagnostic begins and
    // leaves the path after it unchecked.
    QTest::newRow("missing deck") << QStringList{QStringLiteral("absent.pptx"), QStringLiteral("notes.txt")}
                                  << QStringList() << QStringLiteral("PowerPoint file not found: ");
    // No file to replace, whatever leads to it: refused before the deck is
    // read, and left as it was.
    const QString not_regular = QStringLiteral("it is not a regular file");
    for (const char* output : {"null.txt", "pipe.md", "to_pipe.docx"}) {
        // failures() makes these three: a link to a character device, a fifo, and a link to that
        // fifo. Opening a fifo for writing normally waits until a reader comes, so a program that
        // opened pipe.md before looking at its type would hang rather than fail.
        QTest::addRow("%s", output) << QStringList{DECK, QString::fromUtf8(output)} << QStringList()
                                    << cannot_write(QString::fromUtf8(output), not_regular);
    }
    // In a folder anyone may write to, another user's link could lead anywhere.
    QTest::newRow("another user's link in a shared folder")
        << QStringList{DECK, QStringLiteral("shared/notes.txt")} << QStringList()
        << cannot_write(QStringLiteral("shared/notes.txt"),
                        QStringLiteral("it is a symbolic link owned by another user in the shared folder {dir}%1")
                            .arg(QDir::toNativeSeparators(QStringLiteral("/shared"))));
    // A folder of the system's own is found out only by trying: the deck is
    // read first. It has no free space, but no full disk either.
    QTest::newRow("a system folder")
        << QStringList{DECK, QStringLiteral("/proc/notes.txt")}
        << EXTRACTION + QStringList{QStringLiteral("[notes_write] Creating text file: notes.txt")}
        << cannot_write(QStringLiteral("/proc/notes.txt"), QStringLiteral("the folder /proc does not take new files"));
    // Refused before the deck is read: no extraction lines.
    QTest::newRow("missing output folder")
        << QStringList{DECK, QStringLiteral("missing/notes.md")} << QStringList()
        << QStringLiteral("Cannot write %1: the folder {dir}%2 does not exist")
               .arg(QDir::toNativeSeparators(QStringLiteral("missing/notes.md")),
                    QDir::toNativeSeparators(QStringLiteral("/missing")));
}

// All the fixtures are made for every row, not just the one the row names. Both listings therefore
// cover them all, and each row also shows that the outputs it did not name were left alone. A
// fixture the system cannot make skips only the row that needs it.
void TestWriteDriver::failures()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, out);
    QFETCH(QString, error);
    // The path is put in with native separators, as the expected messages have them. QFETCH made
    // error a local copy, so the table keeps its "{dir}".
    error.replace(QStringLiteral("{dir}"), QDir::toNativeSeparators(dir_->path()));

    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("export.old")));
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("folder.md")));
    const std::filesystem::path deck = QFile::encodeName(dir_->filePath(DECK)).toStdString();
    const std::filesystem::path folder = QFile::encodeName(dir_->path()).toStdString();
    std::error_code ec;
    // The target is the bare name, which is resolved from the link's own folder and so reaches the
    // deck. Passing ec makes a refusal set an error code instead of throwing out of the test.
    std::filesystem::create_symlink(DECK.toStdString(), folder / "link.md", ec);
    if (ec && args.contains(QStringLiteral("link.md"))) {
        QSKIP("This system makes no symbolic links here");
    }
    // The call sets ec afresh, so an earlier failure to make the symbolic link does not carry over
    // into the check below.
    std::filesystem::create_hard_link(deck, folder / "hard.txt", ec);
    if (ec && args.contains(QStringLiteral("hard.txt"))) {
        QSKIP("This file system makes no hard links");
    }
    // This copy serves two rows: as deck and output in one, and as the target of the link in the
    // shared folder.
    QVERIFY(QFile::copy(dir_->filePath(DECK), dir_->filePath(QStringLiteral("talk.md"))));
#ifdef Q_OS_UNIX
    const std::filesystem::path device = QFile::encodeName(test_support::null_device(dir_->path())).toStdString();
    std::filesystem::create_symlink(device, folder / "null.txt", ec);
    QCOMPARE(::mkfifo((folder / "pipe.md").c_str(), 0644), 0);
    std::filesystem::create_symlink("pipe.md", folder / "to_pipe.docx", ec);
    QVERIFY(QDir(dir_->path()).mkpath(QStringLiteral("shared")));
    // The mode gives everyone write permission and sets the sticky bit, as on a system's shared
    // temporary folder. It is set with chmod() because the permissions of a newly made folder are
    // cut down by the umask.
    QCOMPARE(::chmod((folder / "shared").c_str(), 01777), 0);
    std::filesystem::create_symlink("../talk.md", folder / "shared" / "notes.txt", ec);
    // lchown() changes the owner of the link itself, where chown() would follow it and change
    // talk.md. Giving a file to another user needs privileges, so without them this one row is
    // skipped and the others go on.
    if (::lchown((folder / "shared" / "notes.txt").c_str(), 65534, 65534) != 0
        && args.contains(QStringLiteral("shared/notes.txt"))) {
        QSKIP("Only root gives a link to another user");
    }
#ifndef Q_OS_LINUX
    if (args.at(1).startsWith(QStringLiteral("/proc"))) {
        QSKIP("/proc is Linux's");
    }
#endif
#else
    if (args.at(1).contains(QStringLiteral("pipe")) || args.at(1).startsWith(QStringLiteral("null"))
        || args.at(1).startsWith(QStringLiteral("shared")) || args.at(1).startsWith(QStringLiteral("/proc"))) {
        QSKIP("Fifos, /dev/null, shared sticky folders and /proc are POSIX's");
    }
#endif
    // The three records are taken after all the fixtures are made and just before the run, so any
    // difference later is the program's doing. For the rows with an absent deck this is an empty
    // array.
    const QByteArray deck_before = file_bytes(dir_->filePath(args.at(0)));
    const QStringList before = tree(dir_->path());
    const QStringList listing_before = folder_listing(dir_->path());
    const Run run = run_write(args, dir_->path());
    QVERIFY(run.finished);
    // Status 1 stands for a run that produced nothing usable, apart from 64 for a command line
    // that cannot be followed and 2 for a script written with some notes unreadable.
    QCOMPARE(run.status, 1);
    QCOMPARE(lines_of(run.out), out);
    const QString diagnostic = QString::fromUtf8(run.err);
    // A matching start, a newline at the end and a count of exactly one newline together mean a
    // diagnostic of one line, with no second message before or after it.
    QVERIFY2(diagnostic.startsWith(QStringLiteral("notes_write: error: ") + error) && diagnostic.endsWith(u'\n')
                 && diagnostic.count(u'\n') == 1,
             qPrintable(diagnostic));
    QCOMPARE(tree(dir_->path()), before);
    // Every file, link, fifo and folder is what it was.
    QCOMPARE(folder_listing(dir_->path()), listing_before);
#ifdef Q_OS_UNIX
    std::error_code status_ec;
    // A write that replaced the link's target instead of refusing it would leave a regular file
    // where the device was. The listings of the test folder alone might not show that.
    QCOMPARE(std::filesystem::status(device, status_ec).type(), std::filesystem::file_type::character);
#endif
    // The deck keeps every byte, whatever the output named.
    QCOMPARE(file_bytes(dir_->filePath(args.at(0))), deck_before);
}

void TestWriteDriver::output_named_by_its_bytes_data()
{
    QTest::addColumn<QByteArray>("folder");  // made first; empty: none
    QTest::addColumn<QByteArray>("output");  // as typed in a shell

    // The byte 0xE9 opens a three-byte sequence in UTF-8, and the dot after it cannot continue
    // one, so the name is not valid UTF-8. A hex escape in C++ takes in all the hex digits that
    // follow it, which is why the next characters here, '.' and 'g', must not be hex digits.
    QTest::newRow("file name not UTF-8") << QByteArray() << QByteArray("caf\xe9.txt");
    QTest::newRow("into a folder whose name is not UTF-8") << QByteArray("Vortr\xe4ge")
                                                           << QByteArray("Vortr\xe4ge/notes.md");
}

// Linux file names are bytes (older file systems, USB sticks): the notes go
// under exactly the bytes typed, and the closing line names them so.
void TestWriteDriver::output_named_by_its_bytes()
{
#ifndef Q_OS_UNIX
    QSKIP("File names are UTF-16 text on this system");
#else
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, output);
    const QByteArray root = QFile::encodeName(dir_->path()) + '/';
    test_support::ByteNamedPaths made;
    made.add(root + output);
    // Only the row with a folder can be skipped here. Its folder must exist before the run,
    // because the program refuses an output whose folder is missing.
    if (!folder.isEmpty() && !made.make_folder(root + folder)) {
        QSKIP("This file system takes only UTF-8 names");
    }
    QString typed;
    for (const char c : output) {
        // Where char is signed, the byte 0xE9 is -23 and would pass the test for being below 0x80.
        // The cast makes it 233, so it goes through undecodable() and not in as an ASCII letter.
        const auto byte = static_cast<unsigned char>(c);
        typed += byte < 0x80 ? QString(QLatin1Char(c)) : test_support::undecodable(byte);
    }

    const Run run = run_write({DECK, typed}, dir_->path());
    QVERIFY(run.finished);
    QCOMPARE(QString::fromUtf8(run.err), QString());
    QCOMPARE(run.status, 0);
    // The check works on raw bytes, since decoding the output as text would lose the very byte in
    // question. The newline in front makes sure the name starts a line of its own.
    QVERIFY2(run.out.endsWith("\nCreated: " + output + '\n'), run.out.constData());
    const std::optional<QByteArray> written = file_at_bytes(root + output);
    QVERIFY2(written, "nothing at the output's own bytes");
    // A plain newline is enough here instead of LINE_END, because this part is compiled for Unix
    // systems alone.
    QVERIFY(written->startsWith(output.endsWith(".md") ? QByteArray("# Speaker Notes\n")
                                                       : QByteArray("Slide 1: Intro\n")));
    // Nothing under a name with a replacement character beside the deck.
    QCOMPARE(tree(dir_->path()), QStringList{DECK});
#endif
}

void TestWriteDriver::standard_output_lost_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("writes");  // the output file is made all the same

    // The deck has been read and the notes written by the time the report proves lost, so the file
    // is expected although the run counts as failed.
    QTest::newRow("export") << QStringList{DECK, QStringLiteral("notes.md")} << true;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << false;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << false;
}

// A script that sends the report to a full disk must not take the run for a
// success: status 1 and one line that says why.
void TestWriteDriver::standard_output_lost()
{
#ifndef Q_OS_LINUX
    QSKIP("/dev/full is Linux's");
#else
    QFETCH(QStringList, args);
    QFETCH(bool, writes);
    RunOptions options;
    // Opening /dev/full succeeds and writing to it fails with "No space left on device". Output
    // kept in a buffer meets that error only when it is flushed, so the program has to check the
    // flush too, not just the single writes.
    options.stdout_file = QStringLiteral("/dev/full");
    const Run run = run_write(args, dir_->path(), options);
    QVERIFY(run.finished);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("notes_write: cannot write to standard output: No space left on device\n"));
    QCOMPARE(run.status, 1);
    // For --help and --version this expects that no notes.md exists, which holds because their
    // command lines name no output.
    QCOMPARE(QFile::exists(dir_->filePath(QStringLiteral("notes.md"))), writes);
#endif
}

void TestWriteDriver::write_fails_midway_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("lines");  // of notes
    QTest::addColumn<int>("limit");  // largest file the process may write, in bytes

    for (const char* output : {"script.docx", "script.txt", "script.md"}) {
        // Long notes fail in a write of their own; short ones fit a write
        // buffer and fail only when it is flushed.
        QTest::addRow("%s, long", output) << QString::fromLatin1(output) << 4000 << 16384;
        QTest::addRow("%s, short", output) << QString::fromLatin1(output) << 3 << 64;
    }
}

// The disk fills up (here: a file size limit) while the new file is written:
// the old file must survive whole and no temporary file may stay behind.
void TestWriteDriver::write_fails_midway()
{
#ifndef Q_OS_UNIX
    QSKIP("File size limits are set with setrlimit, which this platform lacks");
#else
    QFETCH(QString, output);
    QFETCH(int, lines);
    QFETCH(int, limit);
    // Notes long enough that every format outgrows the limit (varied text, so
    // the docx does not compress below it).
    QString notes;
    for (int i = 0; i < lines; ++i) {
        notes += QStringLiteral("Line %1 of the narration, %2 words to read.\n").arg(i).arg(i * 7919 % 1000);
    }
    test_decks::write_deck(dir_->filePath(DECK), {test_decks::slide(QStringLiteral("Long"), notes)});
    const QByteArray before(1000, 'o');
    {
        // The inner block closes the file before the program starts, so the old contents have left
        // the buffer and are on record when the run begins.
        QFile f(dir_->filePath(output));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(before);
    }
    const QStringList tree_before = tree(dir_->path());

    RunOptions options;
    // An ignored signal and a resource limit both outlast the start of another program, so
    // settings made in the child apply to notes_write and leave the test process as it was. The
    // limit concerns files, not pipes, so the program can still report its error.
    options.in_child = [limit] {
        // Writes beyond the limit fail with EFBIG instead of killing the process.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        setrlimit(RLIMIT_FSIZE, &size);
    };
    const Run run = run_write({DECK, output}, dir_->path(), options);
    QVERIFY(run.finished);
    const QString err = QString::fromUtf8(run.err);
    QCOMPARE(run.status, 1);
    QVERIFY2(err.contains(QStringLiteral("Cannot write ")), qPrintable(err));
    QVERIFY(!run.out.contains("Created:"));

    QFile f(dir_->filePath(output));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // tree() lists hidden entries too, so a temporary file with a leading dot would be found here.
    QCOMPARE(tree(dir_->path()), tree_before);
#endif
}

void TestWriteDriver::stopped_by_signal_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("signal");
    QTest::addColumn<test_support::SyscallStop::Point>("point");

#ifdef Q_OS_UNIX
    // One row is made for each pair of signal and point, six in all. The text row is held at the
    // sync and the Word row at the rename, so both writers are covered without doubling the table.
    const QList<std::pair<const char*, int>> signals_sent
        = {{"SIGINT", SIGINT}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};
    for (const auto& [name, signal] : signals_sent) {
        // The new file written whole, its bytes on their way to the disk.
        QTest::addRow("%s while the bytes go to disk", name)
            << QStringLiteral("script.txt") << signal << test_support::SyscallStop::Point::Sync;
        // The last step: the new file about to take the old one's name.
        QTest::addRow("%s as the new file takes the name", name)
            << QStringLiteral("script.docx") << signal << test_support::SyscallStop::Point::Rename;
    }
#endif
}

// Stopped while it writes, the program leaves the earlier file as it was and
// nothing beside it. The program is held at a known point of the write (no
// timing), signalled there, and must die by that very signal.
void TestWriteDriver::stopped_by_signal()
{
#ifndef Q_OS_UNIX
    QSKIP("These signals are POSIX's");
#else
    QFETCH(QString, output);
    QFETCH(int, signal);
    QFETCH(test_support::SyscallStop::Point, point);
    {
        // The block closes this file, and so writes its contents out, before the listing is taken.
        QFile earlier(dir_->filePath(output));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the script from last week\n");
    }
    const QStringList listing_before = folder_listing(dir_->path());

    // It is declared before the process because the child modifier refers to it. Locals are
    // destroyed in reverse order, so it outlives the process.
    test_support::SyscallStop stop(point);
    QProcess process;
    process.setWorkingDirectory(dir_->path());
    process.setChildProcessModifier([&stop] {
        // Whatever the test was started with (a shell's background job
        // ignores SIGINT), the program starts with the system's defaults.
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
            std::signal(s, SIG_DFL);
        }
        // A blocked signal is handed on to a started program just as an ignored one is. With one
        // of the three blocked, the signal would stay pending and the program would not die of it.
        sigset_t set;
        sigemptyset(&set);
        sigprocmask(SIG_SETMASK, &set, nullptr);
        // The hold comes last, when the dispositions and the mask are already in place for
        // whatever follows.
        stop.hold_in_child();
    });
    test_support::start_program(process, QStringLiteral(NOTES_WRITE_EXE), {DECK, output});
    process.closeWriteChannel();
    // When the point is not reached, the child is killed and waited for first, so no running
    // process is left behind. Then the two causes are told apart: a system that cannot hold a
    // program skips the row, and anything else fails with what the program said.
    if (!stop.wait_for_child()) {
        process.kill();
        process.waitForFinished();
        if (!stop.unavailable().isEmpty()) {
            QSKIP(qPrintable(stop.unavailable()));
        }
        QFAIL(qPrintable(QStringLiteral("the program never reached the point: ")
                         + QString::fromUtf8(process.readAllStandardError())));
    }
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished());
    // QProcess reports death by a signal as CrashExit, with the signal's number as the exit code.
    // For SIGINT that is 2. A program that caught the signal and called exit(130), the number a
    // shell would show, would count as a normal exit and fail here.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), signal);
    QCOMPARE(folder_listing(dir_->path()), listing_before);
#endif
}

namespace {

// The notes hold two words on slide 1 and three on slide 2, which gives the totals of 5 in
// options_data(). The attribute show="0" hides slide 2, and slide 3 has a title but no notes page.
void write_session(const QString& folder)
{
    test_decks::SlideSpec budget = test_decks::slide(QStringLiteral("Budget"), QStringLiteral("Secret numbers here"));
    budget.slide_attributes = QStringLiteral("show=\"0\"");
    test_decks::write_deck(QDir(folder).filePath(SESSION),
                           {test_decks::slide(QStringLiteral("Intro"), QStringLiteral("Hello world")), budget,
                            test_decks::SlideSpec{test_decks::title_shape(QStringLiteral("End")), std::nullopt}});
}

// The lines of a text file that are neither blank nor rules.
QStringList text_lines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        // The marker makes the comparison in options() fail with a visible cause, where an empty
        // list would look like a file without text.
        return {QStringLiteral("<unreadable>")};
    }
    QStringList lines;
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QString::fromLatin1(LINE_END))) {
        // The two characters are the light and the double horizontal box-drawing lines. A line of
        // notes that began with one of them would be dropped as well, so the test decks must not
        // use them.
        if (!line.isEmpty() && !line.startsWith(QChar(0x2500)) && !line.startsWith(QChar(0x2550))) {
            lines << line;
        }
    }
    return lines;
}

}  // namespace

void TestWriteDriver::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("with_notes");  // in the writer's last progress line
    QTest::addColumn<QStringList>("lines");

    const QString out = QStringLiteral("out.txt");
    // Two lines belong to each slide, so first(4) further down is the same script without the
    // slide that has no notes.
    const QStringList plain = {QStringLiteral("Slide 1: Intro"), QStringLiteral("Hello world"),
                               QStringLiteral("Slide 2: Budget"), QStringLiteral("Secret numbers here"),
                               QStringLiteral("Slide 3: End"), QStringLiteral("[No notes]")};
    QTest::newRow("no options") << QStringList{SESSION, out} << out << 2 << plain;
    // The option adds a total ahead of the slides and one line under the title of each slide that
    // has notes. Slide 3 gets no time line.
    QTest::newRow("reading time") << QStringList{QStringLiteral("--reading-time"), SESSION, out} << out << 2
                                  << QStringList{QStringLiteral("Total: 3 slides, 5 words, about 0:02"),
                                                 QStringLiteral("Slide 1: Intro"), QStringLiteral("2 words, about 0:01"),
                                                 QStringLiteral("Hello world"), QStringLiteral("Slide 2: Budget"),
                                                 QStringLiteral("3 words, about 0:01"),
                                                 QStringLiteral("Secret numbers here"), QStringLiteral("Slide 3: End"),
                                                 QStringLiteral("[No notes]")};
    // At 80 words a minute two words take 1.5 seconds, three take 2.25 and all five take 3.75.
    // Rounded to whole seconds these are the 0:02, 0:02 and 0:04 expected here.
    QTest::newRow("slowest rate")
        << QStringList{QStringLiteral("--reading-time"), QStringLiteral("--wpm"), QStringLiteral("80"), SESSION, out}
        << out << 2
        << QStringList{QStringLiteral("Total: 3 slides, 5 words, about 0:04"), QStringLiteral("Slide 1: Intro"),
                       QStringLiteral("2 words, about 0:02"), QStringLiteral("Hello world"),
                       QStringLiteral("Slide 2: Budget"), QStringLiteral("3 words, about 0:02"),
                       QStringLiteral("Secret numbers here"), QStringLiteral("Slide 3: End"),
                       QStringLiteral("[No notes]")};
    // At 300 words a minute two words take 0.4 seconds and are shown as 0:00, three take 0.6 and
    // are shown as 0:01, and all five take exactly one second.
    QTest::newRow("fastest rate after =, options after the paths")
        << QStringList{SESSION, out, QStringLiteral("--wpm=300"), QStringLiteral("--reading-time")} << out << 2
        << QStringList{QStringLiteral("Total: 3 slides, 5 words, about 0:01"), QStringLiteral("Slide 1: Intro"),
                       QStringLiteral("2 words, about 0:00"), QStringLiteral("Hello world"),
                       QStringLiteral("Slide 2: Budget"), QStringLiteral("3 words, about 0:01"),
                       QStringLiteral("Secret numbers here"), QStringLiteral("Slide 3: End"),
                       QStringLiteral("[No notes]")};
    // The count stays at 2, since it tells how many slides have notes and the slide left out has
    // none.
    QTest::newRow("skip empty") << QStringList{QStringLiteral("--skip-empty"), SESSION, out} << out << 2
                                << plain.first(4);
    // The result equals that of the row without options, so keeping hidden slides is the default.
    QTest::newRow("hidden kept") << QStringList{QStringLiteral("--hidden"), QStringLiteral("keep"), SESSION, out}
                                 << out << 2 << plain;
    QTest::newRow("hidden marked") << QStringList{QStringLiteral("--hidden"), QStringLiteral("mark"), SESSION, out}
                                   << out << 2
                                   << QStringList{QStringLiteral("Slide 1: Intro"), QStringLiteral("Hello world"),
                                                  QStringLiteral("Slide 2: Budget (hidden)"),
                                                  QStringLiteral("Secret numbers here"), QStringLiteral("Slide 3: End"),
                                                  QStringLiteral("[No notes]")};
    // Leaving out the hidden slide lowers the count to 1, as that slide had notes. The last slide
    // is still called Slide 3: numbers follow the deck and are not closed up. The value is
    // accepted in any letter case, though option names are not.
    QTest::newRow("hidden left out, in capitals")
        << QStringList{QStringLiteral("--hidden=SKIP"), SESSION, out} << out << 1
        << QStringList{QStringLiteral("Slide 1: Intro"), QStringLiteral("Hello world"), QStringLiteral("Slide 3: End"),
                       QStringLiteral("[No notes]")};
    QTest::newRow("after --, a path like an option")
        << QStringList{QStringLiteral("--skip-empty"), QStringLiteral("--"), SESSION, QStringLiteral("--out.txt")}
        << QStringLiteral("--out.txt") << 2 << plain.first(4);
    QTest::newRow("an option given twice: the last counts")
        << QStringList{QStringLiteral("--hidden"), QStringLiteral("skip"), QStringLiteral("--hidden"),
                       QStringLiteral("mark"), SESSION, out}
        << out << 2
        << QStringList{QStringLiteral("Slide 1: Intro"), QStringLiteral("Hello world"),
                       QStringLiteral("Slide 2: Budget (hidden)"), QStringLiteral("Secret numbers here"),
                       QStringLiteral("Slide 3: End"), QStringLiteral("[No notes]")};
}

void TestWriteDriver::options()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    QFETCH(int, with_notes);
    QFETCH(QStringList, lines);
    write_session(dir_->path());
    const Run run = run_write(args, dir_->path());
    QVERIFY(run.finished);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.status, 0);
    const QStringList out = lines_of(run.out);
    // The next check counts back from the end, where the summary, a blank line and the closing
    // line stand, so there must be at least three lines before at() is called.
    QVERIFY(out.size() >= 3);
    QCOMPARE(out.at(out.size() - 3),
             QStringLiteral("[notes_write] Exported %1 slides with notes to %2").arg(with_notes).arg(output));
    QCOMPARE(out.last(), QStringLiteral("Created: ") + output);
    QCOMPARE(text_lines(dir_->filePath(output)), lines);
}

void TestWriteDriver::paper_data()
{
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QString>("size");
    // Word measures pages in twentieths of a point, 1440 to the inch. A4 is 210 by 297 mm, which
    // gives 11906 by 16838 after rounding, and Letter is 8.5 by 11 inches, which gives 12240 by
    // 15840.
    QTest::newRow("a4") << QStringLiteral("a4") << QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>");
    QTest::newRow("A4") << QStringLiteral("A4") << QStringLiteral("<w:pgSz w:w=\"11906\" w:h=\"16838\"/>");
    QTest::newRow("letter") << QStringLiteral("letter") << QStringLiteral("<w:pgSz w:w=\"12240\" w:h=\"15840\"/>");
}

void TestWriteDriver::paper()
{
    QFETCH(QString, paper);
    QFETCH(QString, size);
    write_session(dir_->path());
    const Run run = run_write({QStringLiteral("--paper"), paper, SESSION, QStringLiteral("out.docx")}, dir_->path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 0);
    const QByteArray document = read_package(dir_->filePath(QStringLiteral("out.docx")))
                                    .value(QStringLiteral("word/document.xml"));
    // The page size belongs to the section properties at the end of the document body, so a
    // failure prints the last 400 bytes, where the size actually written can be seen.
    QVERIFY2(document.contains(size.toUtf8()), document.right(400).constData());
}

void TestWriteDriver::refused_options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");

    const QString out = QStringLiteral("out.txt");
    // The value is quoted just as it was typed, even when it is empty or no number. The bounds are
    // inclusive: 79 and 301 are refused below, while options_data() has 80 and 300 accepted.
    const auto rate = [](const char* value) {
        return QStringLiteral("--wpm takes a whole number of words a minute from 80 to 300, not '%1'")
            .arg(QString::fromUtf8(value));
    };
    QTest::newRow("--wpm without a value") << QStringList{SESSION, out, QStringLiteral("--wpm")}
                                           << QStringLiteral("--wpm needs a value");
    // There are no paths here either, and the missing value is still what is reported, not the
    // usage text of USAGE.
    QTest::newRow("--hidden without a value") << QStringList{QStringLiteral("--hidden")}
                                              << QStringLiteral("--hidden needs a value");
    QTest::newRow("--paper without a value") << QStringList{SESSION, QStringLiteral("out.docx"), QStringLiteral("--paper")}
                                             << QStringLiteral("--paper needs a value");
    QTest::newRow("--wpm 79") << QStringList{QStringLiteral("--wpm"), QStringLiteral("79"), SESSION, out} << rate("79");
    QTest::newRow("--wpm 301") << QStringList{QStringLiteral("--wpm"), QStringLiteral("301"), SESSION, out}
                               << rate("301");
    QTest::newRow("--wpm=0") << QStringList{QStringLiteral("--wpm=0"), SESSION, out} << rate("0");
    // An equals sign with nothing after it counts as an empty value and is refused as a bad rate,
    // unlike an option at the end of the line, which "needs a value".
    QTest::newRow("--wpm= (empty)") << QStringList{QStringLiteral("--wpm="), SESSION, out} << rate("");
    QTest::newRow("--wpm 150.5") << QStringList{QStringLiteral("--wpm"), QStringLiteral("150.5"), SESSION, out}
                                 << rate("150.5");
    // The argument after --wpm is its value even when it starts with a hyphen, so this is a bad
    // rate and not an unknown option.
    QTest::newRow("--wpm -150") << QStringList{QStringLiteral("--wpm"), QStringLiteral("-150"), SESSION, out}
                                << rate("-150");
    QTest::newRow("--wpm fast") << QStringList{QStringLiteral("--wpm"), QStringLiteral("fast"), SESSION, out}
                                << rate("fast");
    // The value is taken whatever it is: a path there is no rate.
    QTest::newRow("--wpm before the paths, value forgotten")
        << QStringList{QStringLiteral("--wpm"), SESSION, out} << rate("session.pptx");
    QTest::newRow("--hidden show") << QStringList{QStringLiteral("--hidden"), QStringLiteral("show"), SESSION, out}
                                   << QStringLiteral("--hidden takes keep, mark or skip, not 'show'");
    QTest::newRow("--paper a5") << QStringList{QStringLiteral("--paper=a5"), SESSION, QStringLiteral("out.docx")}
                                << QStringLiteral("--paper takes a4 or letter, not 'a5'");
    QTest::newRow("--layout without a value") << QStringList{SESSION, QStringLiteral("out.docx"), QStringLiteral("--layout")}
                                              << QStringLiteral("--layout needs a value");
    QTest::newRow("--layout board") << QStringList{QStringLiteral("--layout=board"), SESSION, QStringLiteral("out.docx")}
                                    << QStringLiteral("--layout takes script or storyboard, not 'board'");
    // A storyboard is a Word document, whatever the deck: said before it is read.
    const QString storyboard_needs_docx = QStringLiteral("A storyboard is a Word document: name a .docx file");
    QTest::newRow("storyboard as text") << QStringList{QStringLiteral("--layout"), QStringLiteral("storyboard"), SESSION, out}
                                        << storyboard_needs_docx;
    // The deck is absent too, and the message about the format comes first. The mixed case shows
    // that "Storyboard" is understood as a layout and that "MD" is still no Word file.
    QTest::newRow("storyboard as Markdown, missing deck")
        << QStringList{QStringLiteral("--layout=Storyboard"), QStringLiteral("absent.pptx"), QStringLiteral("out.MD")}
        << storyboard_needs_docx;
    // With the default layout a name without an extension is a failure with status 1. Asking for a
    // storyboard turns it into a refused command line with status 64.
    QTest::newRow("storyboard without an extension")
        << QStringList{SESSION, QStringLiteral("storyboard"), QStringLiteral("--layout"), QStringLiteral("storyboard")}
        << storyboard_needs_docx;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--fast"), SESSION, out}
                                    << QStringLiteral("unknown option '--fast'");
    QTest::newRow("option names keep their case") << QStringList{QStringLiteral("--Reading-Time"), SESSION, out}
                                                  << QStringLiteral("unknown option '--Reading-Time'");
    QTest::newRow("a switch given a value") << QStringList{QStringLiteral("--reading-time=yes"), SESSION, out}
                                            << QStringLiteral("--reading-time takes no value");
    // Said before the deck is read: a missing deck is never reported.
    QTest::newRow("bad rate, missing deck")
        << QStringList{QStringLiteral("absent.pptx"), out, QStringLiteral("--wpm"), QStringLiteral("500")}
        << rate("500");
    // A faulty option is reported ahead of the missing paths, so this does not end in the usage
    // text either.
    QTest::newRow("bad rate, no paths") << QStringList{QStringLiteral("--wpm"), QStringLiteral("500")} << rate("500");
}

// Status 64, one message and a hint on standard error, nothing on standard
// output, nothing written.
void TestWriteDriver::refused_options()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // The deck named in most rows really exists, so their refusal can come only from the options.
    write_session(dir_->path());
    const QStringList before = tree(dir_->path());
    const Run run = run_write(args, dir_->path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 64);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, usage_error(message));
    QCOMPARE(tree(dir_->path()), before);
}

// A deck whose notes pages fail their checks (a bad download): the script is
// written, says "[Notes could not be read]" where those notes belong, keeps
// those slides when empty ones are left out, and the status is 2 with the
// slides named on standard error.
void TestWriteDriver::damaged_deck_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("skip_empty");
    for (const char* format : {"docx", "txt", "md"}) {
        // Three formats, each with and without the option, make six rows. In both cases the
        // unreadable slides have to appear.
        for (const bool skip : {false, true}) {
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(format),
                                                                skip ? QStringLiteral(", --skip-empty") : QString())))
                << QStringLiteral("out.") + QLatin1String(format) << skip;
        }
    }
}

void TestWriteDriver::damaged_deck()
{
    QFETCH(QString, output);
    QFETCH(bool, skip_empty);
    const QString folder = dir_->path();
    // Slides 2 and 4 get damaged notes pages. Slide 3 has an intact page with empty text, so it
    // can be told apart from them: it is empty, they are unreadable.
    test_decks::write_damaged_deck(QDir(folder).filePath(QStringLiteral("damaged.pptx")),
                                   {test_decks::slide(QStringLiteral("Intro"), QStringLiteral("Hello world")),
                                    test_decks::slide(QStringLiteral("Lost"), QStringLiteral("gone")),
                                    test_decks::slide(QStringLiteral("Empty"), QString()),
                                    test_decks::slide(QStringLiteral("Also lost"), QStringLiteral("gone too"))},
                                   {QStringLiteral("ppt/notesSlides/notesSlide2.xml"),
                                    QStringLiteral("ppt/notesSlides/notesSlide4.xml")});
    QStringList args{QStringLiteral("damaged.pptx"), output};
    if (skip_empty) {
        args.prepend(QStringLiteral("--skip-empty"));
    }
    const Run run = run_write(args, folder);

    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    // Only the end is compared, which leaves room for other diagnostics before the summary of
    // slides.
    QVERIFY2(run.err.endsWith("2 slides could not be read: 2, 4\n"), run.err.constData());
    QCOMPARE(lines_of(run.out).last(), QStringLiteral("Created: ") + output);
    QString text;
    if (output.endsWith(u"docx")) {
        // The paragraphs' text, one a line.
        const QByteArray xml = read_package(QDir(folder).filePath(output))
                                   .value(QStringLiteral("word/document.xml"));
        // The paragraph ends have to become newlines before the tags are removed, or all the text
        // would run together. Removing the tags also joins text that is split over several runs,
        // so "Slide 2: Lost" is found however the title is divided.
        text = QString::fromUtf8(xml).replace(QStringLiteral("</w:p>"), QStringLiteral("\n"))
                   .remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    } else {
        text = QString::fromUtf8(file_bytes(QDir(folder).filePath(output)));
    }
    // The count must be exactly two with --skip-empty as well, since a slide whose notes could not
    // be read is not treated as one without notes.
    QCOMPARE(text.count(QStringLiteral("[Notes could not be read]")), 2);
    QVERIFY(text.contains(QStringLiteral("Slide 2: Lost")));
    QVERIFY(text.contains(QStringLiteral("Slide 4: Also lost")));
    QVERIFY(text.contains(QStringLiteral("Hello world")));
    // Only the slide that has no notes is left out.
    QCOMPARE(text.contains(QStringLiteral("Slide 3: Empty")), !skip_empty);
}

// Each row passes its limit by a small step. The first lists one slide more than the 100,000
// allowed and is refused before any extraction line. In the second a page is 40 << 20 = 41,943,040
// characters, the number reported for slide 1, and two such pages make 80 MB against a limit of
// 64.
void TestWriteDriver::past_limits_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("out");   // standard output: the extraction's lines
    QTest::addColumn<QString>("says");      // the diagnostic after the quoted path

    QTest::newRow("slides listed 100,001 times")
        << raw_zip::build(limit_decks::slide_listed(100001)) << QStringList()
        << QStringLiteral(" lists more than 100,000 slides; decks up to 100,000 slides are read");
    // Refused at the second page, before its text is read: reading all six
    // would take 500 MB, and writing them more.
    QTest::newRow("six notes pages of 40 MB")
        << raw_zip::build(limit_decks::long_notes(6, QByteArray(40 << 20, 'w')))
        << QStringList{QStringLiteral("[notes_extract] Extracting notes from 6 slides..."),
                       QStringLiteral("[notes_extract]   Slide 1: 41943040 chars")}
        << QStringLiteral(" holds more than 64 MB of titles and notes; decks with up to 64 MB of text are read");
}

// A deck past the reader's limits is refused with the limit named and nothing
// written, its memory taken only up to the limit: the program's peak stays
// far below 512 MB.
void TestWriteDriver::past_limits()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, out);
    QFETCH(QString, says);

    // The diagnostic is expected to show the resolved path. The temporary folder may itself be
    // reached through a symbolic link, so its canonical form is used to build the same text.
    const QString deck = QDir(dir_->path()).canonicalPath() + QStringLiteral("/large.pptx");
    QFile file(deck);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A short write, as on a full disk, would leave a broken deck that is refused for some other
    // reason, so the length is checked here.
    QCOMPARE(file.write(content), content.size());
    file.close();
    const QStringList before = tree(dir_->path());

    const Run run = run_write({QStringLiteral("large.pptx"), QStringLiteral("notes.txt")}, dir_->path());

    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    QCOMPARE(lines_of(run.out), out);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("notes_write: error: '%1'%2\n").arg(QDir::toNativeSeparators(deck), says));
    QCOMPARE(tree(dir_->path()), before);
    const long peak_kib = test_support::children_peak_memory_kib();
    // A negative figure means that no measurement is to be had, and the check is left out.
    // Otherwise the bound is 512 * 1024 = 524,288 KiB.
    if (peak_kib >= 0) {
        QVERIFY2(peak_kib < 512 * 1024, qPrintable(QStringLiteral("peak memory %1 KiB").arg(peak_kib)));
    }
}

namespace {

// Three slides whose on-screen text comes from every kind of shape: a text
// box and a group, a table (the hidden slide), a picture's description.
void write_board(const QString& path)
{
    using namespace test_decks;
    // The order of shapes and table cells is part of the fixture:
    // storyboard_without_libreoffice_data() expects the title first, then the table row by row as
    // Q1, Q2, 10, 12, and the texts of a group in sequence.
    SlideSpec budget{title_shape(QStringLiteral("Budget"))
                         + table_shape({{QStringLiteral("Q1"), QStringLiteral("Q2")},
                                        {QStringLiteral("10"), QStringLiteral("12")}}),
                     notes_body(QStringLiteral("Secret numbers.")), QStringLiteral("show=\"0\"")};
    write_deck(path, {SlideSpec{title_shape(QStringLiteral("Welcome")) + text_box(QStringLiteral("Good morning"))
                                    + group_shape(text_box(QStringLiteral("Left")) + text_box(QStringLiteral("Right"))),
                                notes_body(QStringLiteral("Hello everyone."))},
                      budget,
                      SlideSpec{title_shape(QStringLiteral("Harbour")) + picture_shape(QStringLiteral("A harbour at dawn")),
                                std::nullopt}});
}

// Sets an environment variable for the programs a test runs, and puts it
// back as it was.
class ScopedEnvironment {
public:
    // The old state is read in the initialiser list, before the body overwrites the variable.
    // Whether it was set is kept apart from its value, because qgetenv() gives an empty array both
    // for an unset variable and for an empty one.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    // The Qt Test macros leave a test function by returning when a check fails, and the destructor
    // then still runs, so a failed row does not pass its setting on to the next.
    ~ScopedEnvironment()
    {
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }
    // A copy would restore the variable a second time, possibly after a later change, so copying
    // is ruled out.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Just the pointer is kept, so the name must outlive the object. The callers pass string
    // literals.
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Each channel may differ by up to 16 of 255. The three colours used in the drawing test differ by
// at least 144 in some channel, so the tolerance cannot confuse them. An invalid colour is refused
// outright, since its channels would otherwise read as black.
bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16
        && std::abs(a.blue() - b.blue()) <= 16;
}

// Both program names are looked for on the PATH first and then one fixed folder is tried. An empty
// result means not found, on which the caller skips its test.
QString find_soffice()
{
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return QStandardPaths::findExecutable(QStringLiteral("soffice"), {QStringLiteral("/usr/lib/libreoffice/program")});
}

}  // namespace

void TestWriteDriver::storyboard_without_libreoffice_data()
{
    // The last three columns run in parallel: entry i of the headers, the screen texts and the
    // narrations describes the same row of the storyboard, so the three lists must have equal
    // lengths.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("screen_texts");
    QTest::addColumn<QList<QStringList>>("narrations");

    const QStringList welcome{QStringLiteral("Welcome"), QStringLiteral("Good morning"), QStringLiteral("Left"),
                              QStringLiteral("Right")};
    const QStringList budget{QStringLiteral("Budget"), QStringLiteral("Q1"), QStringLiteral("Q2"), QStringLiteral("10"),
                             QStringLiteral("12")};
    const QStringList harbour{QStringLiteral("Harbour"), QStringLiteral("A harbour at dawn")};
    const QStringList hello{QStringLiteral("Hello everyone.")};
    const QStringList secret{QStringLiteral("Secret numbers.")};
    const QStringList none{QStringLiteral("[No notes]")};
    QTest::newRow("every slide") << QStringList{}
                                 << QStringList{QStringLiteral("Slide 1: Welcome"), QStringLiteral("Slide 2: Budget"),
                                                QStringLiteral("Slide 3: Harbour")}
                                 << QList<QStringList>{welcome, budget, harbour} << QList<QStringList>{hello, secret, none};
    // The hidden slide takes its screen text and its notes out with it, and the last slide keeps
    // the number 3.
    QTest::newRow("hidden left out") << QStringList{QStringLiteral("--hidden"), QStringLiteral("skip")}
                                     << QStringList{QStringLiteral("Slide 1: Welcome"), QStringLiteral("Slide 3: Harbour")}
                                     << QList<QStringList>{welcome, harbour} << QList<QStringList>{hello, none};
    QTest::newRow("hidden marked") << QStringList{QStringLiteral("--hidden=mark")}
                                   << QStringList{QStringLiteral("Slide 1: Welcome"),
                                                  QStringLiteral("Slide 2: Budget (hidden)"),
                                                  QStringLiteral("Slide 3: Harbour")}
                                   << QList<QStringList>{welcome, budget, harbour}
                                   << QList<QStringList>{hello, secret, none};
    // The third slide goes although it has text on screen: what counts as empty is the notes.
    QTest::newRow("skip empty") << QStringList{QStringLiteral("--skip-empty")}
                                << QStringList{QStringLiteral("Slide 1: Welcome"), QStringLiteral("Slide 2: Budget")}
                                << QList<QStringList>{welcome, budget} << QList<QStringList>{hello, secret};
}

// Where LibreOffice is not found (the search pointed at an empty folder),
// the storyboard is written all the same, each slide's on-screen text in
// place of its picture, and standard error says why.
void TestWriteDriver::storyboard_without_libreoffice()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, screen_texts);
    QFETCH(QList<QStringList>, narrations);

    write_board(dir_->filePath(QStringLiteral("board.pptx")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("no-office")));
    // The object needs a name, as an unnamed one would be destroyed at the end of this line and
    // put the variable back before the run. With the variable set to an empty folder, a
    // LibreOffice installed on the machine is not picked up either.
    const ScopedEnvironment nowhere("PODIARY_LIBREOFFICE_PATH", QFile::encodeName(dir_->filePath(QStringLiteral("no-office"))));
    const Run run = run_write(QStringList{QStringLiteral("--layout"), QStringLiteral("storyboard")} + options
                                  + QStringList{QStringLiteral("board.pptx"), QStringLiteral("board.docx")},
                              dir_->path());
    QVERIFY(run.finished);
    // Falling back to text is not a failure: the warning goes to standard error and the status
    // stays 0.
    QCOMPARE(run.status, 0);
    QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("warning: LibreOffice was not found: the storyboard shows each "
                                                        "slide's text. Install LibreOffice for pictures.\n"));
    QCOMPARE(lines_of(run.out).last(), QStringLiteral("Created: board.docx"));

    const std::optional<storyboard_reader::Storyboard> board
        = storyboard_reader::read_storyboard(dir_->filePath(QStringLiteral("board.docx")));
    QVERIFY(board);
    // The storyboard has one row more than there are slides, ahead of them. That is why slide i is
    // read from row i + 1 below.
    QCOMPARE(board->rows.size(), headers.size() + 1);
    for (qsizetype i = 0; i < headers.size(); ++i) {
        const storyboard_reader::Row& row = board->rows.at(i + 1);
        QCOMPARE(row.pictures, 0);
        QCOMPARE(row.left, QStringList{headers.at(i)} + screen_texts.at(i));
        QCOMPARE(row.right, narrations.at(i));
    }
}

void TestWriteDriver::storyboard_drawn_by_libreoffice_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<int>>("slides");  // the slides of the rows, in order
    QTest::newRow("every slide") << QStringList{} << QList<int>{1, 2, 3};
    // The hidden slide's picture is left out with it: no row shows another's.
    QTest::newRow("hidden left out") << QStringList{QStringLiteral("--hidden"), QStringLiteral("skip")}
                                     << QList<int>{1, 3};
}

// LibreOffice draws the deck, hidden slide included, and each row shows its
// own slide's picture, told by the slide's colour.
void TestWriteDriver::storyboard_drawn_by_libreoffice()
{
    // Each slide is filled with its own colour, so a picture put in the wrong row can be
    // recognised.
    QFETCH(QStringList, options);
    QFETCH(QList<int>, slides);
    const QString soffice = find_soffice();
    if (soffice.isEmpty()) {
        QSKIP("LibreOffice is not installed");
    }
    const ScopedEnvironment found("PODIARY_LIBREOFFICE_PATH", QFile::encodeName(soffice));
    const QString colours[] = {QStringLiteral("C00000"), QStringLiteral("00A050"), QStringLiteral("2040E0")};
    QList<test_decks::SlideSpec> deck;
    for (const QString& rgb : colours) {
        deck.append({test_decks::filled_slide(rgb), test_decks::notes_body(QStringLiteral("Notes on ") + rgb)});
    }
    // The second slide is hidden. With hidden slides left out, the rows are slides 1 and 3, and
    // the second row must show 2040E0. Had the pictures been matched by row number, it would show
    // 00A050.
    deck[1].slide_attributes = QStringLiteral("show=\"0\"");
    test_decks::write_deck(dir_->filePath(QStringLiteral("colours.pptx")), deck);

    RunOptions run_options;
    // This allows four minutes, as LibreOffice has to start up and draw the whole deck within the
    // run.
    run_options.timeout_ms = 240000;
    const Run run = run_write(QStringList{QStringLiteral("--layout"), QStringLiteral("storyboard")} + options
                                  + QStringList{QStringLiteral("colours.pptx"), QStringLiteral("colours.docx")},
                              dir_->path(), run_options);
    QVERIFY(run.finished);
    // An empty standard error is part of the check, because a fallback to text would also end with
    // status 0 and give itself away only by its warning.
    QVERIFY2(run.status == 0 && run.err.isEmpty(), run.err.constData());
    const std::optional<storyboard_reader::Storyboard> board
        = storyboard_reader::read_storyboard(dir_->filePath(QStringLiteral("colours.docx")));
    QVERIFY(board);
    QCOMPARE(board->rows.size(), slides.size() + 1);
    for (qsizetype i = 0; i < slides.size(); ++i) {
        const storyboard_reader::Row& row = board->rows.at(i + 1);
        const int slide = slides.at(i);
        // value(0) yields an empty string when the column has no lines, so the comparison fails in
        // the ordinary way where at(0) would assert. The slides have no titles, so the header is
        // the number alone.
        QCOMPARE(row.left.value(0), QStringLiteral("Slide %1").arg(slide));
        QVERIFY2(row.picture, qPrintable(QStringLiteral("slide %1 has no picture").arg(slide)));
        const QColor shown = storyboard_reader::colour_of(*row.picture);
        QVERIFY2(near(shown, QColor(u'#' + colours[slide - 1])),
                 qPrintable(QStringLiteral("slide %1 shows %2").arg(slide).arg(shown.name())));
    }
}

void TestWriteDriver::storyboard_stopped_while_drawn_data()
{
    QTest::addColumn<int>("signal");
#ifdef Q_OS_UNIX
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
#endif
}

// Stopped while LibreOffice (a stand-in that never answers) draws the
// slides, the program stops it, leaves none of the drawing's files in the
// temporary folder and the earlier file as it was, and ends by that signal.
void TestWriteDriver::storyboard_stopped_while_drawn()
{
#ifndef Q_OS_UNIX
    QSKIP("These signals and the stand-in are POSIX's");
#else
    QFETCH(int, signal);
    write_board(dir_->filePath(QStringLiteral("board.pptx")));
    {
        QFile earlier(dir_->filePath(QStringLiteral("board.docx")));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("the storyboard from last week\n");
    }
    // The program gets a temporary folder of its own, so whatever is found there afterwards was
    // left by this run. The script and its pid file live in another folder and are not counted.
    QTemporaryDir temp;
    QTemporaryDir stand_in_folder;
    QVERIFY(temp.isValid() && stand_in_folder.isValid());
    const QString pid_file = stand_in_folder.filePath(QStringLiteral("pid"));
    const QString stand_in = stand_in_folder.filePath(QStringLiteral("soffice"));
    {
        QFile script(stand_in);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The shell writes its process id and then exec turns it into sleep under the same id, so
        // the number in the file belongs to the process that has to be stopped. Without exec,
        // sleep would be a separate process that could go on after the shell was killed.
        script.write("#!/bin/sh\necho $$ > '" + QFile::encodeName(pid_file) + "'\nexec sleep 600\n");
        // The file must be closed before it is run: a system may refuse to execute a file that is
        // still open for writing, and the text might not have left the buffer.
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    }
    const QStringList listing_before = folder_listing(dir_->path());

    QProcess process;
    process.setWorkingDirectory(dir_->path());
    // These settings go into a copy of the environment handed to this one process, so nothing has
    // to be restored in the test itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PODIARY_LIBREOFFICE_PATH"), stand_in);
    environment.insert(QStringLiteral("TMPDIR"), temp.path());
    process.setProcessEnvironment(environment);
    // There is no hold at a system call in this test. The pid file shows that the drawing has
    // begun, and the script's long sleep keeps the program waiting there.
    process.setChildProcessModifier([] {
        // Whatever the test was started with, the program starts with the
        // system's defaults.
        for (const int s : {SIGINT, SIGTERM, SIGHUP}) {
            std::signal(s, SIG_DFL);
        }
        sigset_t set;
        sigemptyset(&set);
        sigprocmask(SIG_SETMASK, &set, nullptr);
    });
    test_support::start_program(process,  QStringLiteral(NOTES_WRITE_EXE),
                                {QStringLiteral("--layout"), QStringLiteral("storyboard"), QStringLiteral("board.pptx"),
                                 QStringLiteral("board.docx")});
    process.closeWriteChannel();
    // The shell creates the file before echo writes to it, so the wait is for contents and not for
    // the file's existence. An empty reading would give the process id 0.
    QTRY_VERIFY_WITH_TIMEOUT(!file_bytes(pid_file).trimmed().isEmpty(), 20000);
    // The id is kept for the later call of kill() with signal 0, which sends nothing and only asks
    // whether the process exists. A process that has ended still exists in that sense until it is
    // reaped, hence the repeated tries there.
    const pid_t stand_in_pid = file_bytes(pid_file).trimmed().toInt();

    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    // The limit is far below the script's 600 seconds, so a program that waited for the drawing to
    // end before stopping would fail here.
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(process.exitCode(), signal);
    // The stand-in is gone (reaped by init once its parent ended).
    QTRY_VERIFY(::kill(stand_in_pid, 0) != 0);
    QCOMPARE(tree(temp.path()), QStringList());
    QCOMPARE(folder_listing(dir_->path()), listing_before);
    QCOMPARE(file_bytes(dir_->filePath(QStringLiteral("board.docx"))), QByteArray("the storyboard from last week\n"));
#endif
}

// This main function sets up a QCoreApplication without a window system, so the tests run on
// machines with no display. The .moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWriteDriver)
#include "test_write_driver.moc"
