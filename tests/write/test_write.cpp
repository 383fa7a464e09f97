// SPDX-License-Identifier: MIT
// The writer library: format keys, the text formats byte for byte, the Word
// package read back part by part, and failures that must not cost the user
// the file already on disk.

#include "byte_names.h"
#include "docx_body.h"
#include "docx_document.h"
#include "file_name.h"
#include "folder_listing.h"
#include "format_key.h"
#include "notes_write.h"
#include "read_package.h"
#include "odd_files.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/fsuid.h>
#include <unistd.h>
#endif

using namespace notes_write;
using namespace notes_base;
using test_support::folder_listing;
using test_support::undecodable;
using Reason = notes_write::WriteError::Reason;

// Checks a notes writer by exporting small record lists into a fresh temporary folder and
// comparing the result with expected bytes, XML properties, log lines or errors. Helpers at the
// top read and write files, look up style properties and take write permission from a folder. Qt
// Test pairs each slot with the slot of the same name ending in _data: that one fills a table, and
// the test runs once per row, fetching its columns by name. The failure tests photograph the
// folder before the write and compare it afterwards, so setup must be finished before the snapshot
// is taken. The column types declared here must be known to Qt's meta-type system, or the tables
// could not hold them.
Q_DECLARE_METATYPE(notes_write::SlideNotes)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(notes_write::WriteError::Reason)

namespace {

// Fifty box-drawing characters of three UTF-8 bytes each, so one rule takes 150 bytes in a file.
// The size checked in worked_example() depends on that.
const QString SINGLE_RULE(50, QChar(0x2500));
const QString DOUBLE_RULE(50, QChar(0x2550));

// The bytes a text writer produces for text whose lines end in line feeds.
QByteArray platform_bytes(QString text)
{
#ifdef Q_OS_WIN
    // Each line feed is replaced, including one that already follows a carriage return: "\r\n" in
    // the notes comes out as "\r\r\n". The text is passed by value, so the caller's copy stays as
    // it was.
    text.replace(u'\n', QStringLiteral("\r\n"));
#endif
    return text.toUtf8();
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    // The marker stands in for a file that cannot be opened, so that a missing file does not
    // compare equal to an expected empty one, as in the "txt, empty list" row.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Creates the file or cuts an existing one to nothing before writing. The checks inside return
// from this helper, not from the calling test, which is why it returns void.
void put_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// One property of a style as properties() writes it, looked up through the
// style's basedOn chain: pr is "w:pPr" or "w:rPr", name the child wanted.
// Empty when no style of the chain sets it.
QString style_property(const pugi::xml_node& styles, const QString& style_id, const char* pr, const char* name)
{
    QString id = style_id;
    // The depth limit ends the walk if styles are based on each other in a circle. Otherwise the
    // walk ends at a style without a parent, where the id becomes empty.
    for (int depth = 0; depth < 10 && !id.isEmpty(); ++depth) {
        // An unknown id gives pugixml's null node. Its children and attributes are null too and
        // read as empty strings, so a broken chain ends in the empty result without a separate
        // check.
        const pugi::xml_node style = styles.find_child_by_attribute("w:style", "w:styleId", id.toUtf8().constData());
        // The nearest style wins with its whole element: attributes are not merged with those of
        // the styles below it. If a style sets only the line spacing, the spacing after its parent
        // sets is not reported.
        if (const pugi::xml_node found = style.child(pr).child(name)) {
            return property_text(found);
        }
        id = QString::fromUtf8(style.child("w:basedOn").attribute("w:val").value());
    }
    return QString();
}

// Makes the folder refuse new files for the lifetime of this object, even to
// root: on Linux root's file access is checked as "nobody" meanwhile (the
// file-system user id is per thread and leaves the process's identity alone).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : path_(path)
    {
        // Write permission on a folder is what allows creating, renaming and removing entries in
        // it. Read and execute stay, so the files inside can still be listed and opened.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther
                                         | QFile::ReadGroup | QFile::ExeGroup);
#ifdef Q_OS_LINUX
        // Root passes permission checks whatever the mode bits say, so the bits alone would not
        // make the write fail. The permissions are changed first, while this thread may still
        // change them.
        if (geteuid() == 0) {
            // Moving the file-system user id away from 0 also takes root's right to override file
            // permissions from this thread until the id is set back.
            setfsuid(65534);
            as_nobody_ = true;
        }
#endif
    }
    ~ReadOnlyFolder()
    {
#ifdef Q_OS_LINUX
        // The user id has to come back before the permissions do: "nobody" does not own the folder
        // and could not change its mode.
        if (as_nobody_) {
            setfsuid(0);
        }
#endif
        // Sets a fixed owner-only mode, not the mode found at construction. The owner needs the
        // write bit back so that the temporary folder can be emptied and removed.
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A copy would restore the folder when the first of the two objects is destroyed, while the
    // other still counts on it being closed.
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    QString path_;
    // Remembers whether the constructor changed the user id, so the destructor resets it only
    // then. Nothing reads it outside Linux, hence the attribute.
    [[maybe_unused]] bool as_nobody_ = false;
};

// Keeps the tables short. The values are matched to the fields of SlideNotes by position.
SlideNotes record(int number, const QString& title, const QString& notes)
{
    return SlideNotes{number, title, notes};
}

// Record 1 "Introduction" with two lines of notes, record 2 untitled without notes.
const NotesList WORKED_EXAMPLE = {record(1, QStringLiteral("Introduction"), QStringLiteral("Welcome.\nSecond line")),
                                  record(2, QString(), QString())};

}  // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A slot ending in _data is not a test itself but is called to fill the table of its
// partner, so the two names must stay in step.
class TestWrite : public QObject {
    Q_OBJECT

private slots:
    // A name Qt Test knows: it is called before each test function and, for those with a table,
    // before each row.
    void init();

    void format_keys_data();
    void format_keys();
    void text_writers_ignore_font_settings();
    void suffix_rules_data();
    void suffix_rules();
    void odd_names_data();
    void odd_names();

    void worked_example();
    void text_formats_data();
    void text_formats();

    void docx_paragraphs_data();
    void docx_paragraphs();
    void docx_package_data();
    void docx_package();
    void docx_outline();
    void docx_run_directions_data();
    void docx_run_directions();
    void docx_is_deterministic();
    void docx_refuses_unwritable_font_size();

    void failures_data();
    void failures();
    void names_written_by_their_bytes_data();
    void names_written_by_their_bytes();
    void long_names_data();
    void long_names();

private:
    // Optional so that init() can replace it; a QTemporaryDir is not assignable. The folder of the
    // last row lives until this object is destroyed or the next test begins.
    std::optional<QTemporaryDir> dir_;
};

void TestWrite::init()
{
    // Destroys the previous folder with its contents before making the new one, so no row sees the
    // files of an earlier one. Tests can therefore reuse names such as "out" and check that
    // nothing else is in the folder.
    dir_.emplace();
    // When a check in init() fails, Qt Test does not run the test function that would follow.
    QVERIFY(dir_->isValid());
}

void TestWrite::format_keys_data()
{
    QTest::addColumn<std::optional<QString>>("key");  // no value: the default argument
    QTest::addColumn<QByteArray>("start");             // how the chosen writer's file begins
    QTest::addColumn<QString>("error");

    // The signature of a ZIP entry, with which a Word package begins. It tells the format apart
    // from the two text formats without opening the package.
    const QByteArray docx("PK\x03\x04");
    const QByteArray txt("Slide 1: Introduction");
    const QByteArray md("# Speaker Notes");
    // The message quotes the key after normalising, not as typed: ".PDF" is reported as "pdf".
    // Rows that expect an error give the normalised key here.
    const auto unknown = [](const QString& key) {
        return QStringLiteral("Unknown format: %1. Use 'docx', 'txt', 'md', or 'json'.").arg(key);
    };
    const auto key = [](const char16_t* text) { return std::optional<QString>(QString::fromUtf16(text)); };
    // The empty optional makes format_keys() call write_notes() with the path alone, so this row
    // pins the default format to Word.
    QTest::newRow("default") << std::optional<QString>() << docx << QString();
    QTest::newRow("DOCX") << key(u"DOCX") << docx << QString();
    QTest::newRow(".docx") << key(u".docx") << docx << QString();
    // Dots are taken off both ends, however many there are, and the rest is lower-cased: "..Md.."
    // becomes "md".
    QTest::newRow("..Md..") << key(u"..Md..") << md << QString();
    QTest::newRow("Txt") << key(u"Txt") << txt << QString();
    QTest::newRow(".TXT") << key(u".TXT") << txt << QString();
    // Blanks are not stripped as dots are, so a key with a blank at either end is unknown and is
    // quoted with its blank.
    QTest::newRow("blank before") << key(u" docx") << QByteArray() << unknown(QStringLiteral(" docx"));
    QTest::newRow("blank after") << key(u"md ") << QByteArray() << unknown(QStringLiteral("md "));
    QTest::newRow("text") << key(u"text") << QByteArray() << unknown(QStringLiteral("text"));
    QTest::newRow("doc") << key(u"doc") << QByteArray() << unknown(QStringLiteral("doc"));
    QTest::newRow("pdf") << key(u"pdf") << QByteArray() << unknown(QStringLiteral("pdf"));
    QTest::newRow(".PDF") << key(u".PDF") << QByteArray() << unknown(QStringLiteral("pdf"));
    // Only the outer dots go. ".T.xt." becomes "t.xt", which is no format although it would be
    // "txt" without the inner dot.
    QTest::newRow("inner dot") << key(u".T.xt.") << QByteArray() << unknown(QStringLiteral("t.xt"));
    QTest::newRow("empty") << key(u"") << QByteArray() << unknown(QString());
    // Nothing is left once the dots are gone, so this gives the same message as the empty key,
    // with nothing between the colon and the full stop.
    QTest::newRow("dots only") << key(u"...") << QByteArray() << unknown(QString());
    // Lower-casing is Unicode's: full-width letters stay full-width, only smaller.
    QTest::newRow("full-width MD") << key(u"\uFF2D\uFF24") << QByteArray() << unknown(QStringLiteral("\uFF4D\uFF44"));
}

void TestWrite::format_keys()
{
    QFETCH(std::optional<QString>, key);
    QFETCH(QByteArray, start);
    QFETCH(QString, error);

    // The name has no extension, so the format can come only from the key and not from the path.
    const QString path = dir_->filePath(QStringLiteral("out"));
    QStringList lines;
    try {
        // Two calls are needed because the default can be tested only by leaving the argument out.
        // The second call passes no callback either, so its log lines cannot arrive here.
        const QString returned = key ? write_notes(WORKED_EXAMPLE, path, *key, QStringLiteral("Calibri"), 14,
                                                   [&](const QString& line) { lines << line; })
                                     : write_notes(WORKED_EXAMPLE, path);
        // Reached only when nothing was thrown; a row that names an error must not get this far.
        QVERIFY2(error.isEmpty(), "expected a failure");
        QCOMPARE(returned, path);
        QVERIFY(read_file(path).startsWith(start));
        // A successful write logs two lines, one when it starts and one when it is done. The
        // default call had no callback, so its count is 0.
        QCOMPARE(lines.size(), key ? 2 : 0);
    } catch (const UnknownFormatError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
        // An unknown key is refused before anything is logged or created: not even the "Creating"
        // line appears, and no empty file is left behind.
        QVERIFY(lines.isEmpty());
        QVERIFY(!QFile::exists(path));
    }
}

void TestWrite::text_writers_ignore_font_settings()
{
    for (const QString& format : {QStringLiteral("txt"), QStringLiteral("md")}) {
        const QString plain = dir_->filePath(QStringLiteral("plain.") + format);
        const QString styled = dir_->filePath(QStringLiteral("styled.") + format);
        write_notes(WORKED_EXAMPLE, plain, format, QStringLiteral("Calibri"), 14, [](const QString&) {});
        // Both the font and the size differ from the first call, so a trace of either in the
        // output would break the byte comparison.
        write_notes(WORKED_EXAMPLE, styled, format, QStringLiteral("Georgia"), 40, [](const QString&) {});
        QCOMPARE(read_file(styled), read_file(plain));
    }
}

void TestWrite::suffix_rules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    // The two columns differ where a name has an extension that is no format: the key is then
    // filled and the format is empty.
    QTest::addColumn<QString>("format");  // the format the name asks for, empty for none

    QTest::newRow("notes.TXT") << QStringLiteral("notes.TXT") << QStringLiteral("txt") << QStringLiteral("txt");
    QTest::newRow("Notes.Md") << QStringLiteral("Notes.Md") << QStringLiteral("md") << QStringLiteral("md");
    QTest::newRow("notes.MD") << QStringLiteral("notes.MD") << QStringLiteral("md") << QStringLiteral("md");
    QTest::newRow("notes.DOCX") << QStringLiteral("notes.DOCX") << QStringLiteral("docx") << QStringLiteral("docx");
    QTest::newRow("notes") << QStringLiteral("notes") << QString() << QString();
    // A leading dot begins a hidden file's name, not an extension, so there is no key. The same
    // holds for several leading dots, but "a..md" has a name before them and gives "md".
    QTest::newRow(".md") << QStringLiteral(".md") << QString() << QString();
    QTest::newRow("..md") << QStringLiteral("..md") << QString() << QString();
    QTest::newRow("a..md") << QStringLiteral("a..md") << QStringLiteral("md") << QStringLiteral("md");
    QTest::newRow("notes.") << QStringLiteral("notes.") << QString() << QString();
    // Only the part after the last dot counts. The key is "bak", which names no format, and the
    // "md" before it is not tried.
    QTest::newRow("archive.md.bak") << QStringLiteral("archive.md.bak") << QStringLiteral("bak") << QString();
    // The dot belongs to the folder. Searching the whole path for the last dot would give
    // "old/notes" as the extension.
    QTest::newRow("export.old/notes") << QStringLiteral("export.old/notes") << QString() << QString();
    QTest::newRow("folder/.md") << QStringLiteral("out.v2/.md") << QString() << QString();
    QTest::newRow("absolute") << QStringLiteral("/home/ann/Script.Docx") << QStringLiteral("docx") << QStringLiteral("docx");
    QTest::newRow("relative") << QStringLiteral("../out/notes.txt") << QStringLiteral("txt") << QStringLiteral("txt");
    QTest::newRow("Unicode name") << QStringLiteral("Präsentation – 日本.MD") << QStringLiteral("md") << QStringLiteral("md");
#ifdef Q_OS_WIN
    // Here the backslash separates folders, so the dot in "ann.b" is in a folder's name and the
    // file "notes" has no extension.
    QTest::newRow("backslash") << QStringLiteral("C:\\Users\\ann.b\\notes") << QString() << QString();
    QTest::newRow("mixed") << QStringLiteral("C:/a.b\\notes.Txt") << QStringLiteral("txt") << QStringLiteral("txt");
#else
    // A backslash is an ordinary file-name character here.
    QTest::newRow("backslash") << QStringLiteral("ann.b\\notes") << QStringLiteral("b\\notes") << QString();
#endif
}

void TestWrite::suffix_rules()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QFETCH(QString, format);
    QCOMPARE(format_key_from_path(path), key);
    // No value means that the name asks for no known format. The comparison below turns that into
    // the empty string of the table.
    const std::optional<OutputFormat> named = format_of_path(path);
    QCOMPARE(named ? QString::fromLatin1(named->key) : QString(), format);
}

void TestWrite::odd_names_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("message");

    // With no path to quote, the message has no path between "write" and the colon. That is why
    // odd_names() replaces the path in the message only when it is not empty.
    QTest::newRow("empty") << QString() << Reason::EmptyName
                           << QStringLiteral("Cannot write: the file name is empty");
    // Nothing follows the last slash, so the file name is empty although the path is not, and the
    // message can still quote the path.
    QTest::newRow("a folder's name") << QStringLiteral("out/") << Reason::EmptyName
                                     << QStringLiteral("Cannot write out/: the file name is empty");
    const QString only_extension = QStringLiteral("its name is only an extension, with nothing before the dot");
    QTest::newRow(".txt") << QStringLiteral(".txt") << Reason::OnlyExtension
                          << QStringLiteral("Cannot write .txt: ") + only_extension;
    // The folder has a dot and a name of its own, but only the last component is judged: in "..md"
    // nothing except dots stands before the extension.
    QTest::newRow("..md in a folder") << QStringLiteral("out.v2/..md") << Reason::OnlyExtension
                                      << QStringLiteral("Cannot write out.v2/..md: ") + only_extension;
    const QString ends_in_dot = QStringLiteral("its name ends in a dot, with no extension after it");
    QTest::newRow("out.") << QStringLiteral("out.") << Reason::EndsInDot
                          << QStringLiteral("Cannot write out.: ") + ends_in_dot;
    // Nothing but dots: it could also be taken for a name with nothing before the dot, but the
    // trailing dot decides the reason.
    QTest::newRow("...") << QStringLiteral("...") << Reason::EndsInDot
                         << QStringLiteral("Cannot write ...: ") + ends_in_dot;
    const QString no_extension = QStringLiteral("its name has no extension: end it in .docx, .txt, .md or .json");
    QTest::newRow("notes") << QStringLiteral("notes") << Reason::NoExtension
                           << QStringLiteral("Cannot write notes: ") + no_extension;
    QTest::newRow("export.old/notes") << QStringLiteral("export.old/notes") << Reason::NoExtension
                                      << QStringLiteral("Cannot write export.old/notes: ") + no_extension;
}

// A name that gives no format is told by what is wrong with it, not as an
// unknown format. The sentence is what() of the error, whose reason and path
// say the same as data.
void TestWrite::odd_names()
{
    QFETCH(QString, path);
    QFETCH(Reason, reason);
    QFETCH(QString, message);
    try {
        // Only the name is judged here. None of these paths is created first, and nothing is
        // written.
        checked_format_of_path(path);
        QFAIL("the name was taken");
    } catch (const WriteError& e) {
        QCOMPARE(e.reason(), reason);
        QCOMPARE(e.path(), path);
        // The sentence names the path as the system writes it.
        QCOMPARE(QString::fromUtf8(e.what()),
                 path.isEmpty() ? message : QString(message).replace(path, QDir::toNativeSeparators(path)));
    }
}

void TestWrite::worked_example()
{
    const QString txt_path = dir_->filePath(QStringLiteral("example.txt"));
    const QString md_path = dir_->filePath(QStringLiteral("example.md"));
    QStringList lines;
    const LogCallback sink = [&](const QString& line) { lines << line; };
    // The exporters return the path they were given, so a caller can pass the result on.
    QCOMPARE(export_to_txt(WORKED_EXAMPLE, txt_path, sink), txt_path);
    QCOMPARE(export_to_md(WORKED_EXAMPLE, md_path, sink), md_path);

    // Each record is a heading, a single rule, the notes and a double rule. An untitled record has
    // no colon after its number, and missing notes are replaced by a bracketed remark. The file
    // ends in one line feed.
    const QString txt = QStringLiteral("Slide 1: Introduction\n") + SINGLE_RULE
        + QStringLiteral("\n\nWelcome.\nSecond line\n\n") + DOUBLE_RULE + QStringLiteral("\n\nSlide 2\n")
        + SINGLE_RULE + QStringLiteral("\n\n[No notes]\n\n") + DOUBLE_RULE + u'\n';
    // Each line of the notes is a paragraph: in Markdown a blank line sets it apart.
    const QString md = QStringLiteral("# Speaker Notes\n\n## Slide 1: Introduction\n\nWelcome.\n\nSecond line\n\n---\n\n"
                                      "## Slide 2\n\n*[No notes]*\n\n---\n");
    QCOMPARE(read_file(txt_path), platform_bytes(txt));
    QCOMPARE(read_file(md_path), platform_bytes(md));
#ifndef Q_OS_WIN
    // Checks the total independently of how the expected string is built: the four rules take 4 x
    // 150 = 600 bytes and the remaining text 71. On Windows the extra carriage returns would
    // change both sizes, so they are not checked there.
    QCOMPARE(read_file(txt_path).size(), 671);
    QCOMPARE(read_file(md_path).size(), 101);
#endif
    // The count is of records with notes: two are written but only the first has any. The wording
    // stays "slides" for one. The lines name the file without its folder.
    QCOMPARE(lines, QStringList({QStringLiteral("Creating text file: example.txt"),
                                 QStringLiteral("Exported 1 slides with notes to example.txt"),
                                 QStringLiteral("Creating Markdown file: example.md"),
                                 QStringLiteral("Exported 1 slides with notes to example.md")}));
}

void TestWrite::text_formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<NotesList>("notes");
    QTest::addColumn<QString>("expected");  // with line feeds for line ends
    QTest::addColumn<int>("count");

    // An empty list still makes a file: zero bytes of plain text, but in Markdown the document's
    // heading, so the two formats differ here.
    QTest::newRow("txt, empty list") << QStringLiteral("txt") << NotesList() << QString() << 0;
    QTest::newRow("md, empty list") << QStringLiteral("md") << NotesList() << QStringLiteral("# Speaker Notes\n") << 0;

    // Plain text is written as recorded: no trimming, sanitising or escaping,
    // CR LF kept (and its LF made the platform's), a final line feed giving
    // one more blank line. Markdown writes each line as a paragraph of its
    // own, trimmed, its markup characters escaped, the title's too.
    const NotesList raw = {record(3, QStringLiteral("# Plan *now*\t\u0007"), QStringLiteral("a\tb\r\n  c\u0001\n---\n"))};
    // The notes already end in a line feed, and the writer adds its own two before the double
    // rule, so three stand there in a row.
    QTest::newRow("txt, text as recorded")
        << QStringLiteral("txt") << raw
        << QStringLiteral("Slide 3: # Plan *now*\t\u0007\n") + SINGLE_RULE
               + QStringLiteral("\n\na\tb\r\n  c\u0001\n---\n\n\n") + DOUBLE_RULE + u'\n'
        << 1;
    // Unescaped, the line "---" would be read as a horizontal rule like the one that closes each
    // record. One backslash before the first dash is enough to make it text.
    QTest::newRow("md, text escaped")
        << QStringLiteral("md") << raw
        << QStringLiteral("# Speaker Notes\n\n## Slide 3: \\# Plan \\*now\\*\t\u0007\n\na\tb\n\nc\n\n\\---\n\n---\n")
        << 1;
    // Record 9 comes before record 4 and stays there: the writer neither sorts nor renumbers. The
    // second record has a title but no notes, so the count is 1.
    QTest::newRow("md, numbers as they stand")
        << QStringLiteral("md") << NotesList{record(9, QString(), QStringLiteral("x")), record(4, QStringLiteral("T"), QString())}
        << QStringLiteral("# Speaker Notes\n\n## Slide 9\n\nx\n\n---\n\n## Slide 4: T\n\n*[No notes]*\n\n---\n") << 1;
}

void TestWrite::text_formats()
{
    QFETCH(QString, format);
    QFETCH(NotesList, notes);
    QFETCH(QString, expected);
    QFETCH(int, count);

    // A longer file already there is replaced whole, not appended to or overwritten in place.
    const QString path = dir_->filePath(QStringLiteral("notes.") + format);
    // Longer than any expected text in the table, so bytes left over from the old file would show
    // at the end.
    put_file(path, QByteArray(4096, 'x'));
    QStringList lines;
    write_notes(notes, path, format, QStringLiteral("Calibri"), 14, [&](const QString& line) { lines << line; });
    QCOMPARE(read_file(path), platform_bytes(expected));
    // value() gives an empty string when there is no second line, so a missing log line fails the
    // comparison instead of reading past the end of the list.
    QCOMPARE(lines.value(1), QStringLiteral("Exported %1 slides with notes to notes.%2").arg(count).arg(format));
}

void TestWrite::docx_paragraphs_data()
{
    QTest::addColumn<NotesList>("notes");
    QTest::addColumn<int>("font_size");
    // Each string describes one body paragraph: its properties in braces, the run's properties in
    // round brackets, then the text in single quotes. The header, note and separator helpers build
    // the forms that recur.
    QTest::addColumn<QStringList>("paragraphs");
    QTest::addColumn<int>("count");

    // A document with no slides still gets one paragraph, in italics, that says so. The count
    // stays 0.
    QTest::newRow("empty list") << NotesList() << 14
                                << QStringList{QStringLiteral("(i)'[No slides: the deck has no slides]'")} << 0;
    QTest::newRow("empty title and notes")
        << NotesList{record(7, QString(), QString())} << 14
        << QStringList{header(QStringLiteral("Slide 7")), SEPARATOR, NO_NOTES, SPACER} << 0;
    // Notes are split into lines, and each line is trimmed of Unicode blanks too, here U+3000 and
    // U+00A0. Lines left empty make no paragraph, so five pieces of text become three notes.
    QTest::newRow("CR LF lines")
        << NotesList{record(1, QStringLiteral("Intro"), QStringLiteral("First one\r\n\r\n \u3000 Second one \u00A0\r\nThird\r\n"))}
        << 14
        << QStringList{header(QStringLiteral("Slide 1: Intro")), SEPARATOR, note(QStringLiteral("First one")),
                       note(QStringLiteral("Second one")), note(QStringLiteral("Third")), SPACER}
        << 1;
    // Notes made only of blanks are not the same as no notes: the "no notes" remark is left out,
    // and the record is still counted. The spacer that closes it also differs from the usual one.
    QTest::newRow("blank-only notes")
        << NotesList{record(2, QStringLiteral("T"), QStringLiteral(" \t\n  \n\t"))} << 14
        << QStringList{header(QStringLiteral("Slide 2: T")), SEPARATOR, SPACER_KEPT} << 1;
    // U+0001 cannot be written to XML 1.0 and is removed, which leaves nothing. The record is
    // treated like the blank-only one above, since its notes were not empty as recorded.
    QTest::newRow("notes of deleted characters")
        << NotesList{record(2, QStringLiteral("T"), QStringLiteral("\u0001"))} << 14
        << QStringList{header(QStringLiteral("Slide 2: T")), SEPARATOR, SPACER_KEPT} << 1;
    // Whether a title exists is decided before its characters are removed: the colon and blank
    // after "Slide 3" stay although nothing follows them. In record 4 the bell disappears and the
    // letters around it close up.
    QTest::newRow("control-character-only title")
        << NotesList{record(3, QStringLiteral("\u0007\u001B"), QString()),
                     record(4, QStringLiteral("Bell\u0007 rings"), QStringLiteral("a\u0007b"))}
        << 14
        << QStringList{header(QStringLiteral("Slide 3: ")), SEPARATOR, NO_NOTES, SPACER,
                       header(QStringLiteral("Slide 4: Bell rings")), SEPARATOR, note(QStringLiteral("ab")), SPACER}
        << 1;
    // The header is set two points larger than the notes: 22 for 20 here, and 16 for the 14 of the
    // other rows, which appears as sz=32 because the file counts half-points.
    QTest::newRow("font_size 20")
        << NotesList{record(5, QStringLiteral("Big"), QStringLiteral("Text"))} << 20
        << QStringList{header(QStringLiteral("Slide 5: Big"), 22), SEPARATOR, note(QStringLiteral("Text")), SPACER}
        << 1;
    // Tabs and line breaks inside a run become marks; what XML 1.0 cannot
    // hold (U+FFFE, U+FFFF, lone surrogates) is left out; a pair stays.
    QTest::newRow("marks and XML-forbidden code points")
        << NotesList{record(6, QStringLiteral("A\tB\r\nC\rD\nE"),
                            QStringLiteral("x\uFFFEy\uFFFFz ") + QChar(0xD800) + u'|' + QChar(0xDC00)
                                + QStringLiteral("| \U0001F600 <&>\"'"))}
        << 14
        << QStringList{header(QStringLiteral("Slide 6: A\tB\nC\nD\nE")), SEPARATOR,
                       note(QStringLiteral("xyz || \U0001F600 <&>\"'")), SPACER}
        << 1;
    // Direction follows each text's first strong character: the title decides
    // for its header, each line for its own paragraph.
    const QString arabic = QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645");
    // A second right-to-left script beside Arabic, so that direction cannot depend on one script's
    // character range.
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD");
    // The Latin "Slide 1: " in front of the title does not make the header left-to-right, since
    // only the title is asked. The digits and colon that open the second line have no strong
    // direction, so the Arabic after them decides.
    QTest::newRow("Arabic record")
        << NotesList{record(1, arabic, arabic + QStringLiteral(" 2024\n") + QStringLiteral("2024: ") + arabic)} << 14
        << QStringList{rtl_header(QStringLiteral("Slide 1: ") + arabic), SEPARATOR,
                       rtl_note(arabic + QStringLiteral(" 2024")), rtl_note(QStringLiteral("2024: ") + arabic), SPACER}
        << 1;
    // Direction is settled for each paragraph alone. The "no notes" remark stays left-to-right
    // under a Hebrew title, and the header "Slide 3" does so above Hebrew notes.
    QTest::newRow("Hebrew record, untitled, no notes")
        << NotesList{record(2, hebrew, QString()), record(3, QString(), hebrew)} << 14
        << QStringList{rtl_header(QStringLiteral("Slide 2: ") + hebrew), SEPARATOR, NO_NOTES, SPACER,
                       header(QStringLiteral("Slide 3")), SEPARATOR, rtl_note(hebrew), SPACER}
        << 1;
    // A left-to-right header holding Hebrew words sets the complex-script
    // bold and size too, which Word takes for those words.
    QTest::newRow("Latin text quoting right-to-left words")
        << NotesList{record(4, QStringLiteral("Say ") + hebrew, QStringLiteral("Say ") + arabic)} << 14
        << QStringList{QStringLiteral("{keepNext keepLines spacing before=360 after=120 outlineLvl=0} (b bCs sz=32 "
                                      "szCs=32)'Slide 4: Say ")
                           + hebrew + u'\'',
                       SEPARATOR, note(QStringLiteral("Say ") + arabic), SPACER}
        << 1;
    // Five lines make five paragraphs but add only one to the count, and the record without notes
    // adds none.
    QTest::newRow("count is per record")
        << NotesList{record(1, QString(), QStringLiteral("1\n2\n3\n4\n5")), record(2, QString(), QString())} << 14
        << QStringList{header(QStringLiteral("Slide 1")), SEPARATOR, note(QStringLiteral("1")), note(QStringLiteral("2")),
                       note(QStringLiteral("3")), note(QStringLiteral("4")), note(QStringLiteral("5")), SPACER,
                       header(QStringLiteral("Slide 2")), SEPARATOR, NO_NOTES, SPACER}
        << 1;
}

void TestWrite::docx_paragraphs()
{
    QFETCH(NotesList, notes);
    QFETCH(int, font_size);
    QFETCH(QStringList, paragraphs);
    QFETCH(int, count);

    const QString path = dir_->filePath(QStringLiteral("script.docx"));
    // Much longer than the package written over it. Old bytes left behind the new archive would
    // sit after its directory, where a ZIP reader looks first.
    put_file(path, QByteArray(100000, 'x'));
    QStringList lines;
    QCOMPARE(export_to_docx(notes, path, QStringLiteral("Calibri"), font_size,
                            [&](const QString& line) { lines << line; }),
             path);
    // The package is read back as a table from part name to unpacked bytes, so the checks do not
    // depend on how the archive was compressed.
    const auto parts = read_package(path);
    // A part that is not in the package is passed on as an empty array, which the next check then
    // reports together with XML that cannot be parsed.
    const std::optional<QStringList> body = body_paragraphs(parts.value(QStringLiteral("word/document.xml")));
    QVERIFY2(body, "word/document.xml is missing or not well-formed");
    QCOMPARE(*body, paragraphs);
    QCOMPARE(lines, QStringList({QStringLiteral("Creating Word document: script.docx"),
                                 QStringLiteral("Exported %1 slides with notes to script.docx").arg(count)}));
}

void TestWrite::docx_package_data()
{
    QTest::addColumn<QString>("font_name");
    QTest::addColumn<int>("font_size");

    QTest::newRow("defaults") << QStringLiteral("Calibri") << 14;
    // Quotes, an ampersand and angle brackets have to be escaped in attribute values. A writer
    // that copied the name as it is would make styles.xml malformed, and a wrong escape would
    // change the name read back.
    QTest::newRow("font_size 20, quoted name") << QStringLiteral("Noto \"Sans\" & <JP>") << 20;
}

void TestWrite::docx_package()
{
    QFETCH(QString, font_name);
    QFETCH(int, font_size);

    const QString path = dir_->filePath(QStringLiteral("script.docx"));
    export_to_docx(WORKED_EXAMPLE, path, font_name, font_size, [](const QString&) {});
    const auto parts = read_package(path);
    // The whole list is compared, in sorted order, so an additional part fails the test as a
    // missing one does. A part added to the writer has to be added here too.
    QCOMPARE(parts.keys(),
             QStringList({QStringLiteral("[Content_Types].xml"), QStringLiteral("_rels/.rels"),
                          QStringLiteral("docProps/app.xml"), QStringLiteral("docProps/core.xml"),
                          QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("word/document.xml"),
                          QStringLiteral("word/footer1.xml"), QStringLiteral("word/settings.xml"),
                          QStringLiteral("word/styles.xml")}));
    // Every part is well-formed XML.
    std::map<QString, pugi::xml_document> xml;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        // The subscript creates the document inside the map, because an xml_document cannot be
        // copied. Map entries do not move, so nodes taken from them later stay valid as long as
        // the map does.
        QVERIFY2(xml[it.key()].load_buffer(it.value().constData(), static_cast<size_t>(it.value().size())),
                 qPrintable(it.key()));
    }
    // A misspelt part name would add an empty document and give its null root. The values read
    // from it would be empty and fail in the comparisons.
    const auto root = [&](const char* part) { return xml[QString::fromUtf8(part)].document_element(); };
    // Finds a relationship by the last segment of its type, such as "styles", since the rest of
    // the type is the same for those asked for here.
    const auto relationship = [&](const char* part, const char* type) {
        return root(part).find_child_by_attribute(
            "Relationship", "Type",
            (QByteArray("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") + type).constData());
    };
    // Looks up the type declared for one part by name. Part names in [Content_Types].xml begin
    // with a slash, unlike the names of the archive's entries used above.
    const auto content_type = [&](const char* part) {
        return QString::fromUtf8(root("[Content_Types].xml")
                                     .find_child_by_attribute("Override", "PartName", part)
                                     .attribute("ContentType")
                                     .value());
    };
    const QString ml = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");

    // The package and the document point at their parts by the standard types.
    QCOMPARE(content_type("/word/document.xml"), ml + QStringLiteral("document.main+xml"));
    // Targets are relative to the folder of the part that owns the relationships: the package root
    // here, and word/ for the document below, hence "styles.xml" without a folder.
    QCOMPARE(QString::fromUtf8(relationship("_rels/.rels", "officeDocument").attribute("Target").value()),
             QStringLiteral("word/document.xml"));
    QCOMPARE(QString::fromUtf8(relationship("word/_rels/document.xml.rels", "styles").attribute("Target").value()),
             QStringLiteral("styles.xml"));

    // The Normal style: the default paragraph style, holding the font in all
    // four script slots, the size for every script, spacing after and line spacing.
    const pugi::xml_node styles = root("word/styles.xml");
    const pugi::xml_node normal = styles.find_child_by_attribute("w:style", "w:styleId", "Normal");
    QCOMPARE(QString::fromUtf8(normal.attribute("w:type").value()), QStringLiteral("paragraph"));
    QCOMPARE(QString::fromUtf8(normal.attribute("w:default").value()), QStringLiteral("1"));
    QCOMPARE(QString::fromUtf8(normal.child("w:name").attribute("w:val").value()), QStringLiteral("Normal"));
    // Spacing is in twentieths of a point, so 240 is 12 points. Line spacing with the rule "auto"
    // is in 240ths of a line, so 360 is one and a half lines.
    QCOMPARE(properties(normal.child("w:pPr")), QStringLiteral("spacing after=240 line=360 lineRule=auto"));
    // Sizes are in half-points: 14 becomes 28, and 20 becomes 40. The name is filled in before the
    // size, so a test font whose name holds "%2" would be changed by the second arg().
    QCOMPARE(
        properties(normal.child("w:rPr")),
        QStringLiteral("rFonts ascii=%1 hAnsi=%1 eastAsia=%1 cs=%1 sz=%2 szCs=%2").arg(font_name).arg(font_size * 2));
    // No body paragraph names a style, so every one takes Normal.
    QVERIFY(!QByteArrayView(parts[QStringLiteral("word/document.xml")]).contains("pStyle"));

    // The footer: reached from the section by its relationship, "Page {PAGE}
    // of {NUMPAGES}" as fields, centred, 9 points in the Normal font, single-spaced.
    const pugi::xml_node footer_rel = relationship("word/_rels/document.xml.rels", "footer");
    QCOMPARE(QString::fromUtf8(footer_rel.attribute("Target").value()), QStringLiteral("footer1.xml"));
    QCOMPARE(content_type("/word/footer1.xml"), ml + QStringLiteral("footer+xml"));
    const pugi::xml_node reference
        = root("word/document.xml").child("w:body").child("w:sectPr").child("w:footerReference");
    QCOMPARE(QString::fromUtf8(reference.attribute("w:type").value()), QStringLiteral("default"));
    // The section names the footer only by this id, so the id has to be the one in the document's
    // relationships. Otherwise the footer would be in the package but not on the page.
    QCOMPARE(QString::fromUtf8(reference.attribute("r:id").value()),
             QString::fromUtf8(footer_rel.attribute("Id").value()));
    const pugi::xml_node footer = root("word/footer1.xml");
    QCOMPARE(QString::fromUtf8(footer.name()), QStringLiteral("w:ftr"));
    QString footer_text;
    // Walks the paragraph's children in order, so that the literal words and the fields between
    // them are checked for sequence as well as content.
    for (const pugi::xml_node& node : footer.child("w:p").children()) {
        if (QByteArrayView(node.name()) == "w:r") {
            footer_text += QString::fromUtf8(node.child("w:t").text().get());
        } else if (QByteArrayView(node.name()) == "w:fldSimple") {
            // The instruction is trimmed because blanks around a field code have no meaning. The
            // braces keep a real field apart from literal text that happens to read "PAGE".
            footer_text += u'{' + QString::fromUtf8(node.attribute("w:instr").value()).trimmed() + u'}';
        }
    }
    QCOMPARE(footer_text, QStringLiteral("Page {PAGE} of {NUMPAGES}"));
    QVERIFY(footer.select_nodes(".//w:rPr").empty());  // so its look is the style's alone
    // The footer's look is read through its style, as the runs carry no properties of their own.
    // If the paragraph named no style, the lookups below would give empty strings and fail.
    const QString footer_style
        = QString::fromUtf8(footer.child("w:p").child("w:pPr").child("w:pStyle").attribute("w:val").value());
    QCOMPARE(style_property(styles, footer_style, "w:pPr", "w:jc"), QStringLiteral("jc=center"));
    // The footer must override what Normal sets: no space after, and 240 for a single line.
    // Inherited values would show here as after=240 and line=360.
    QCOMPARE(style_property(styles, footer_style, "w:pPr", "w:spacing"),
             QStringLiteral("spacing after=0 line=240 lineRule=auto"));
    // 18 half-points are 9 points, whatever size the notes have: the row with font size 20 expects
    // the same.
    QCOMPARE(style_property(styles, footer_style, "w:rPr", "w:sz"), QStringLiteral("sz=18"));
    QCOMPARE(style_property(styles, footer_style, "w:rPr", "w:rFonts"),
             QStringLiteral("rFonts ascii=%1 hAnsi=%1 eastAsia=%1 cs=%1").arg(font_name));

    // The properties say what the file is and what made it, and carry no
    // date, which would make two exports of the same notes differ. Word
    // refuses an AppVersion that is not "major.minor" with four digits of minor.
    const pugi::xml_node core = root("docProps/core.xml");
    QCOMPARE(QString::fromUtf8(core.child("dc:title").text().get()), QStringLiteral("Speaker Notes"));
    QVERIFY(!core.child("dcterms:created") && !core.child("dcterms:modified"));
    const pugi::xml_node app = root("docProps/app.xml");
    QCOMPARE(QString::fromUtf8(app.child("Application").text().get()), QStringLiteral("Podiary Notes Export"));
    const QString app_version = QString::fromUtf8(app.child("AppVersion").text().get());
    // One or two digits, a dot and exactly four digits: "1.0000" passes and "1.0" does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}\\.\\d{4}$")).match(app_version).hasMatch(),
             qPrintable(app_version));
}

void TestWrite::docx_outline()
{
    // What a navigation pane lists: each body paragraph's outline level, from
    // its own properties or else through its style chain (the default style
    // for a paragraph without one); level 9 is body text.
    const NotesList notes = {record(1, QStringLiteral("Introduction"), QStringLiteral("Welcome.\nSecond line")),
                             record(2, QString(), QString()),
                             record(3, QStringLiteral("\u0645\u0631\u062D\u0628\u0627"), QStringLiteral("x"))};
    const QString path = dir_->filePath(QStringLiteral("script.docx"));
    export_to_docx(notes, path, QStringLiteral("Calibri"), 14, [](const QString&) {});
    const auto parts = read_package(path);
    pugi::xml_document document;
    pugi::xml_document styles;
    // load_string() reads up to the terminating zero, which QByteArray keeps behind its data.
    // pugixml parses a copy of its own, so the array may go away afterwards.
    QVERIFY(document.load_string(parts[QStringLiteral("word/document.xml")].constData()));
    QVERIFY(styles.load_string(parts[QStringLiteral("word/styles.xml")].constData()));

    QStringList outline;
    // Takes only paragraphs directly in the body; one nested in a table would not be visited.
    for (const pugi::xml_node& p : document.child("w:document").child("w:body").children("w:p")) {
        QString level = property_text(p.child("w:pPr").child("w:outlineLvl"));
        if (level.isEmpty()) {
            QString style = QString::fromUtf8(p.child("w:pPr").child("w:pStyle").attribute("w:val").value());
            if (style.isEmpty()) {
                // This takes the first style marked as default, so in styles.xml the default
                // paragraph style has to come before a default style of another type.
                style = QString::fromUtf8(styles.child("w:styles")
                                              .find_child_by_attribute("w:style", "w:default", "1")
                                              .attribute("w:styleId")
                                              .value());
            }
            level = style_property(styles.child("w:styles"), style, "w:pPr", "w:outlineLvl");
        }
        // Level 9 is dropped like no level at all, so a note that sets it explicitly stays out of
        // the outline too.
        if (!level.isEmpty() && level != u"outlineLvl=9") {
            QString text;
            // The text of a paragraph may be spread over several runs, so all its text elements
            // are joined in document order.
            for (const pugi::xpath_node& t : p.select_nodes(".//w:t")) {
                text += QString::fromUtf8(t.node().text().get());
            }
            outline << level + u' ' + text;
        }
    }
    // Only the three headers are listed, each at level 0, the topmost. Welcome, x and the remark
    // for missing notes must not appear, and the right-to-left header must not lose its level.
    QCOMPARE(outline,
             QStringList({QStringLiteral("outlineLvl=0 Slide 1: Introduction"), QStringLiteral("outlineLvl=0 Slide 2"),
                          QStringLiteral("outlineLvl=0 Slide 3: \u0645\u0631\u062D\u0628\u0627")}));
}

void TestWrite::docx_run_directions_data()
{
    QTest::addColumn<bool>("right_to_left");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("paragraph");

    // The six points set in the test appear as 120 twentieths. A plain left-to-right run has no
    // properties, so its brackets are empty.
    QTest::newRow("left to right, plain") << false << false << false << QStringLiteral("{spacing after=120} ()'x'");
    QTest::newRow("left to right, bold italic")
        << false << true << true << QStringLiteral("{spacing after=120} (b i sz=20)'x'");
    // A right-to-left paragraph needs two marks: bidi on the paragraph for its layout and rtl on
    // the run for its text. The second is expected even when the run has no other formatting.
    QTest::newRow("right to left, plain")
        << true << false << false << QStringLiteral("{bidi spacing after=120} (rtl)'x'");
    // Word formats right-to-left runs by the complex-script properties, so bold, italic and size
    // each appear a second time with the ending Cs. The 10 points give 20 in both size entries.
    QTest::newRow("right to left, bold italic")
        << true << true << true << QStringLiteral("{bidi spacing after=120} (b bCs i iCs sz=20 szCs=20 rtl)'x'");
}

void TestWrite::docx_run_directions()
{
    QFETCH(bool, right_to_left);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, paragraph);

    // The document layer directly: the script itself has no italic
    // right-to-left run, but the complex-script italic must follow the same rule.
    docx::Document document;
    docx::Paragraph& p = document.add_paragraph(QStringLiteral("x"));
    // The paragraph is changed through the reference after it was added, so all formatting has to
    // be set before save() below.
    p.format.right_to_left = right_to_left;
    p.format.space_after_pt = 6;
    docx::Run& run = p.runs.first();
    run.format.bold = bold;
    run.format.italic = italic;
    // The size is left unset in the plain rows, which therefore expect no sz. The row would
    // otherwise not show a run without formatting.
    if (bold || italic) {
        run.format.size_pt = 10;
    }
    const QString path = dir_->filePath(QStringLiteral("one.docx"));
    document.save(path);
    const std::optional<QStringList> body
        = body_paragraphs(read_package(path).value(QStringLiteral("word/document.xml")));
    QVERIFY(body);
    QCOMPARE(*body, QStringList{paragraph});
    // Saving closes the document: a paragraph added afterwards could not reach the file any more,
    // so the call must throw instead of being lost.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, document.add_paragraph());
}

void TestWrite::docx_is_deterministic()
{
    // One record with notes and one right-to-left record without, so that both kinds of paragraph
    // are part of the comparison.
    const NotesList notes = {record(1, QStringLiteral("Same"), QStringLiteral("Bytes\nevery time")),
                             record(2, QStringLiteral("\u05E9\u05DC\u05D5\u05DD"), QString())};
    const QString first = dir_->filePath(QStringLiteral("first.docx"));
    const QString second = dir_->filePath(QStringLiteral("second.docx"));
    export_to_docx(notes, first, QStringLiteral("Calibri"), 14, [](const QString&) {});
    // ZIP times count in two-second steps: a time taken from the clock would now differ.
    QTest::qWait(2100);
    export_to_docx(notes, second, QStringLiteral("Calibri"), 14, [](const QString&) {});
    // The two files have different names as well as different times, so neither may find its way
    // into the package.
    QCOMPARE(read_file(first), read_file(second));
}

void TestWrite::docx_refuses_unwritable_font_size()
{
    const QString path = dir_->filePath(QStringLiteral("script.docx"));
    // Zero, a negative size and one that is too large: the range is checked at both ends.
    for (int size : {0, -3, 1637}) {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 export_to_docx(WORKED_EXAMPLE, path, QStringLiteral("Calibri"), size));
        // The size is refused before the output is created, so not even an empty file may be
        // there.
        QVERIFY(!QFile::exists(path));
    }
}

void TestWrite::failures_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Reason>("reason");
    QTest::addColumn<QString>("text");  // after "Cannot write {path}: "; %1 is the folder out/

    // Each kind is both a row of the table and a name that failures() compares to prepare the
    // folder. A kind renamed here has to be renamed there too, or it would get another kind's
    // setup.
    struct Kind {
        const char* name;
        Reason reason;
        QString text;
    };
    const QString not_regular = QStringLiteral("it is not a regular file");
    // The %1 is left open here, because the test's folder does not exist yet when the table is
    // filled. failures() puts in the path of out/.
    const QString unsafe_link = QStringLiteral("it is a symbolic link owned by another user in the shared folder %1");
    const QList<Kind> kinds = {
        {"unwritable folder", Reason::NoPermission, QStringLiteral("no permission to write in the folder %1")},
        {"path is a folder", Reason::IsFolder, QStringLiteral("it is a folder, not a file")},
        {"missing folder", Reason::FolderMissing, QStringLiteral("the folder %1/missing does not exist")},
        {"folder is a file", Reason::FolderIsFile, QStringLiteral("%1/notes.txt is a file, not a folder")},
        // Named by its own bytes, not by a replacement character.
        {"missing folder not UTF-8", Reason::FolderMissing,
         QStringLiteral("the folder %1/caf") + undecodable(0xE9) + QStringLiteral(" does not exist")},
        // Never written into nor replaced, whatever leads to them.
        {"link to a device", Reason::NotRegularFile, not_regular},
        {"fifo", Reason::NotRegularFile, not_regular},
        {"link to a fifo", Reason::NotRegularFile, not_regular},
        {"socket", Reason::NotRegularFile, not_regular},
        // In a folder anyone may write to, another user's link could lead anywhere.
        {"another user's link in a shared folder", Reason::UnsafeLink, unsafe_link},
        {"another user's link to a folder in a shared folder", Reason::UnsafeLink, unsafe_link},
        {"empty name", Reason::EmptyName, QStringLiteral("the file name is empty")},
        // Makes no file whatever its permissions say, and has no free space to speak of.
        {"system folder", Reason::RefusesFiles, QStringLiteral("the folder /proc does not take new files")},
    };
    // Combines each of the 13 kinds with each of the three formats, 39 rows in all: the exporters
    // must fail alike, whatever they write.
    for (const char* format : {"docx", "txt", "md"}) {
        for (const Kind& kind : kinds) {
            QTest::addRow("%s, %s", format, kind.name)
                << QString::fromLatin1(format) << QString::fromLatin1(kind.name) << kind.reason << kind.text;
        }
    }
}



void TestWrite::failures()
{
    QFETCH(QString, format);
    QFETCH(QString, kind);
    QFETCH(Reason, reason);
    QFETCH(QString, text);

    const QString folder = dir_->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(folder));
    // The path the writer is given unless a kind replaces it below. Kinds that keep it put
    // something at this very place first.
    QString path = folder + QStringLiteral("/notes.") + format;
    QString device;  // what a link to a device leads to
    const QByteArray before("the script from last week\n");
    if (kind == u"path is a folder") {
        // Makes a folder under the name of the output file. The file inside shows afterwards that
        // the folder was neither emptied nor replaced.
        QVERIFY(QDir().mkpath(path));
        put_file(path + QStringLiteral("/inside.txt"), before);
    } else if (kind == u"missing folder") {
        // The folder is deliberately not created. The check at the end makes sure that the writer
        // did not create it either.
        path = folder + QStringLiteral("/missing/notes.") + format;
    } else if (kind == u"missing folder not UTF-8") {
#ifdef Q_OS_WIN
        QSKIP("File names are UTF-16 text on Windows");
#endif
        // undecodable() gives the form in which a byte that is not valid UTF-8 is carried in a
        // QString, so the path and the expected message can both hold it.
        path = folder + QStringLiteral("/caf") + undecodable(0xE9) + QStringLiteral("/notes.") + format;
    } else if (kind == u"folder is a file") {
        // A file stands where the path needs a folder. For the txt format the output has the same
        // name as that file, one level further down.
        put_file(folder + QStringLiteral("/notes.txt"), before);
        path = folder + QStringLiteral("/notes.txt/notes.") + format;
    } else if (kind == u"empty name") {
        path.clear();
    } else if (kind != u"unwritable folder") {
#ifndef Q_OS_UNIX
        QSKIP("Devices, fifos, sockets and shared sticky folders are POSIX's");
#else
        const std::filesystem::path native = native_path(path);
        // Collects the result of creating a link in the branches below; each makes at most one, so
        // the single check after them is enough.
        std::error_code ec;
        if (kind == u"link to a device") {
            device = test_support::null_device(dir_->path());
            std::filesystem::create_symlink(native_path(device), native, ec);
        } else if (kind == u"fifo") {
            // Opening a fifo to write waits until someone reads from it. A writer that opened the
            // path without looking at its type first would hang here instead of failing.
            QCOMPARE(::mkfifo(native.c_str(), 0644), 0);
        } else if (kind == u"link to a fifo") {
            QCOMPARE(::mkfifo(native_path(folder + QStringLiteral("/pipe")).c_str(), 0644), 0);
            // The target of a relative link is looked up from the folder of the link, so "pipe" is
            // the fifo beside it.
            std::filesystem::create_symlink("pipe", native, ec);
        } else if (kind == u"socket") {
            QVERIFY(test_support::make_socket(path));
        } else if (kind.startsWith(u"another user's link")) {
            // The sticky bit with write permission for everyone, as /tmp has it: anyone may create
            // entries, but only the owner of an entry, the owner of the folder or root may remove
            // it.
            QCOMPARE(::chmod(native_path(folder).c_str(), 01777), 0);
            std::filesystem::path link = native;
            if (kind.contains(u"to a folder")) {
                QVERIFY(QDir().mkpath(dir_->filePath(QStringLiteral("real"))));
                link = native_path(folder + QStringLiteral("/to"));
                // The link stands for a folder in the middle of the path, not for the output
                // itself. This shows that the links on the way are examined too.
                std::filesystem::create_symlink("../real", link, ec);
                path = folder + QStringLiteral("/to/notes.") + format;
            } else {
                // The target lies outside out/ but inside the test's folder, so the listing taken
                // below covers it as well.
                put_file(dir_->filePath(QStringLiteral("victim.txt")), before);
                std::filesystem::create_symlink("../victim.txt", link, ec);
            }
            // lchown() changes the owner of the link itself, where chown() would follow it to the
            // target. Without root this fails and the row is skipped, since a link of one's own is
            // not the case to test.
            if (!ec && ::lchown(link.c_str(), 65534, 65534) != 0) {
                QSKIP("Only root gives a link to another user");
            }
        } else if (kind == u"system folder") {
#ifndef Q_OS_LINUX
            QSKIP("/proc is Linux's");
#endif
            path = QStringLiteral("/proc/notes.") + format;
        }
        QVERIFY2(!ec, ec.message().c_str());
#endif
    } else {
        // The file itself stays writable: only the folder refuses new files,
        // so writing in place would succeed, and must not be done.
        put_file(path, before);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    }
    // Hidden and system entries are included: a temporary file with a leading dot, a broken link
    // or a fifo would not appear in a plain listing.
    const QStringList entries_before = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    // Covers the whole test folder, so a change to the target of a link outside out/ is noticed as
    // well. Both snapshots come after the setup and before the write.
    const QStringList listing_before = folder_listing(dir_->path());

    QStringList lines;
    std::optional<QString> message;
    std::optional<WriteError> error;
    {
#ifdef Q_OS_WIN
        if (kind == u"unwritable folder") {
            QSKIP("Folder permissions cannot be taken away with Qt's permission flags on Windows");
        }
#endif
        // The block around it ends its life before the checks begin, so that out/ can be read
        // normally and removed again. Optional because only one kind needs it.
        std::optional<ReadOnlyFolder> read_only;
        if (kind == u"unwritable folder") {
            // Others may pass through the test's folder, so only out/ refuses them.
            QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                            | QFile::ReadGroup | QFile::ExeGroup
                                                            | QFile::ReadOther | QFile::ExeOther));
            read_only.emplace(folder);
            QFile probe(folder + QStringLiteral("/probe"));
            // Success here means that permissions do not bind this process, and the write under
            // test would then succeed too. The probe is removed, and the folder gets its
            // permissions back when the skip leaves the block.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("This process writes into folders whatever their permissions");
            }
        }
        try {
            write_notes(WORKED_EXAMPLE, path, format, QStringLiteral("Calibri"), 14,
                        [&](const QString& line) { lines << line; });
        } catch (const WriteError& e) {
            // The message can hold bytes of a file name that are not UTF-8. Decoding it as a file
            // name keeps them comparable with undecodable(), where fromUtf8() would put
            // replacement characters.
            message = decode_file_name(QByteArray(e.what()));
            // Copied so that the reason and the path can be checked after the handler has ended.
            error = e;
        }
    }

    QVERIFY2(message, "the write did not fail");
    // The message names the file and says why in plain words; the error says
    // the same as data.
    const QString said = QDir::toNativeSeparators(QString(text).replace(QStringLiteral("%1"), folder));
    QCOMPARE(*message, path.isEmpty() ? QStringLiteral("Cannot write: ") + said
                                      : QStringLiteral("Cannot write %1: ").arg(QDir::toNativeSeparators(path)) + said);
    QCOMPARE(error->reason(), reason);
    QCOMPARE(error->path(), path);
    QCOMPARE(lines.size(), 1);  // "Creating ...", never "Exported ..."
    // What was there is still there, and nothing else: no temporary file, and
    // every fifo, socket and link what it was.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System), entries_before);
    QCOMPARE(folder_listing(dir_->path()), listing_before);
    if (kind == u"path is a folder") {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(read_file(path + QStringLiteral("/inside.txt")), before);
    } else if (kind == u"unwritable folder") {
        QCOMPARE(read_file(path), before);
    } else if (kind == u"folder is a file") {
        QCOMPARE(read_file(folder + QStringLiteral("/notes.txt")), before);
    } else if (kind == u"link to a device") {
        std::error_code ec;
        // The device itself must still be a character device: a writer that followed the link and
        // renamed its own file over the target would have left a regular file.
        QCOMPARE(std::filesystem::status(native_path(device), ec).type(), std::filesystem::file_type::character);
    } else if (kind == u"system folder") {
        QVERIFY(!QFileInfo::exists(path));
    } else if (kind.startsWith(u"missing folder")) {
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/missing")));
    }
}

void TestWrite::names_written_by_their_bytes_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("folder");  // made first, under the test's folder; empty: none
    QTest::addColumn<QByteArray>("name");    // the output, under the test's folder
    QTest::addColumn<QByteArray>("start");   // how the written file begins

    const QList<std::pair<const char*, QByteArray>> formats = {
        {"docx", QByteArray("PK\x03\x04")}, {"txt", QByteArray("Slide 1: Introduction")}, {"md", QByteArray("# Speaker Notes")}};
    for (const auto& [format, start] : formats) {
        const QByteArray ext = QByteArray(".") + format;
        // The byte E9 would begin a three-byte UTF-8 sequence, but a dot follows it, so the name
        // cannot be decoded as UTF-8.
        QTest::addRow("%s, file name not UTF-8", format)
            << QString::fromLatin1(format) << QByteArray() << "caf\xe9" + ext << start;
        // The hexadecimal escape ends before the "g", which is no hexadecimal digit. A letter from
        // a to f in that place would be read as part of the number.
        QTest::addRow("%s, folder name not UTF-8", format)
            << QString::fromLatin1(format) << QByteArray("Vortr\xe4ge") << "Vortr\xe4ge/notes" + ext << start;
    }
}

// A Linux file name is bytes: the output is written under exactly the bytes
// it was given, never under a name with a replacement character.
void TestWrite::names_written_by_their_bytes()
{
#ifndef Q_OS_UNIX
    QSKIP("File names are UTF-16 text on this system");
#else
    QFETCH(QString, format);
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, start);
    // The path is put together as bytes, because the names in the table have no exact form as
    // ordinary text. The writer gets the decoded form of these same bytes.
    const QByteArray root = QFile::encodeName(dir_->path()) + '/';
    test_support::ByteNamedPaths made;
    made.add(root + name);
    // Some file systems refuse names that are not UTF-8; the row is then skipped, as the name
    // cannot exist there.
    if (!folder.isEmpty() && !made.make_folder(root + folder)) {
        QSKIP("This file system takes only UTF-8 names");
    }
    const QString path = decode_file_name(root + name);

    QStringList lines;
    try {
        QCOMPARE(write_notes(WORKED_EXAMPLE, path, format, QStringLiteral("Calibri"), 14,
                             [&](const QString& line) { lines << line; }),
                 path);
    } catch (const WriteError& e) {
        QFAIL(e.what());
    }

    // Looked up by its bytes, not through QDir: the listing below is expected to be empty although
    // the file exists, since Qt leaves out names it cannot decode.
    const std::optional<QByteArray> written = test_support::file_at_bytes(root + name);
    QVERIFY2(written, "nothing at the name's own bytes");
    QVERIFY(written->startsWith(start));
    // The file and nothing else: no file of a mangled name beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(lines.size(), 2);
#endif
}

void TestWrite::long_names_data()
{
    QTest::addColumn<QString>("name");

    for (const char* format : {"docx", "txt", "md"}) {
        const QString ext = QStringLiteral(".") + QLatin1String(format);
        // About 80 CJK characters: a deck's name and "_notes" reach it.
        const qsizetype cjk = (250 - ext.size()) / 3;
        // The limit is in bytes, and this character takes three in UTF-8. For docx, (250 - 5) / 3
        // gives 81 characters or 243 bytes, two letters fill the gap, and the extension brings the
        // name to 250.
        QTest::addRow("%s, 250 bytes of CJK", format)
            << QString(cjk, QChar(0x65E5)) + QString(250 - ext.size() - cjk * 3, u'n') + ext;
        // As long as a name may be on the common file systems.
        QTest::addRow("%s, 255 bytes", format) << QString(255 - ext.size(), u'n') + ext;
    }
}

// Any name the file system takes is written: nothing the writer adds to the
// name for its own work may make it too long.
void TestWrite::long_names()
{
    QFETCH(QString, name);
    const QString path = dir_->filePath(name);
    // The extension decides the format, so the table needs only the name.
    const QString format = QFileInfo(name).suffix();
    try {
        QCOMPARE(write_notes(WORKED_EXAMPLE, path, format, QStringLiteral("Calibri"), 14, [](const QString&) {}),
                 path);
    } catch (const WriteError& e) {
        QFAIL(e.what());
    }
    QVERIFY(read_file(path).size() > 0);
    // Exactly one entry, under the full name: the name was not shortened, and no working file was
    // left beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList{name});
}

// Runs the tests under a QCoreApplication, so no display is needed. The include after it is
// required because a class with Q_OBJECT in a source file has its meta-object code compiled into
// that file.
QTEST_GUILESS_MAIN(TestWrite)
#include "test_write.moc"
