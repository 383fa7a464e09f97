// SPDX-License-Identifier: MIT
// A course in one script: notes_write --combine and write_course. Each format
// is read back as its readers read it (the .docx by its heading styles, the
// .md by cmark, the .txt by its rules) into one outline, which must hold the
// decks in the order given, each deck's slides numbered within it, and the
// totals where they stand. The .json course is tested with the other JSON.

#include "commonmark_reading.h"
#include "course.h"
#include "docx_body.h"
#include "folder_listing.h"
#include "read_package.h"
#include "run_program.h"
#include "test_decks.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <pugixml.hpp>

#include <optional>

using test_support::lines_of;
using test_support::Run;

namespace {

const QString SINGLE_RULE(50, QChar(0x2500));
const QString DOUBLE_RULE(50, QChar(0x2550));
const QString HEAVY_RULE(50, QChar(0x2501));

// A name Markdown would read as markup were it not escaped.
const QString DRAFT = QStringLiteral("module_2 [draft].pptx");

Run run_write(const QStringList& args, const QString& working_dir)
{
    return test_support::run_program(QStringLiteral(NOTES_WRITE_EXE), args, working_dir);
}

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Three decks: two slides, one with notes; one slide without notes; a slide
// with notes and a hidden one with notes.
void write_course_decks(const QDir& dir)
{
    test_decks::write_deck(dir.filePath(DRAFT),
                           {test_decks::slide(QStringLiteral("Two intro"), QStringLiteral("Welcome to two.")),
                            test_decks::slide(QStringLiteral("Two end"), QString())});
    test_decks::write_deck(dir.filePath(QStringLiteral("quiet.pptx")),
                           {test_decks::slide(QStringLiteral("Quiet"), QString())});
    test_decks::SlideSpec backup = test_decks::slide(QStringLiteral("Backup"), QStringLiteral("Only if asked."));
    backup.slide_attributes = QStringLiteral(R"(show="0")");
    test_decks::write_deck(dir.filePath(QStringLiteral("module-1.pptx")),
                           {test_decks::slide(QStringLiteral("One"), QStringLiteral("First module notes here.")),
                            backup});
}

// What a script shows, one entry per line: "deck: {name}" and "slide:
// {heading}" for the headings of the two levels, "time: {line}" for a total
// or reading-time line, "notes: {text}" for notes or what stands in their
// place, "empty: {line}" for a part without slides, "title: {text}" for a
// document title; anything else as it is.
using Outline = QStringList;

// The Word script by its paragraphs' styles: Heading 1 is a deck, Heading 2 a
// slide; the small grey lines are times; an italic line saying there are no
// slides is an empty part; rules and spacers are left out.
std::optional<Outline> docx_outline(const QString& path)
{
    const QByteArray xml = read_package(path).value(QStringLiteral("word/document.xml"));
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()))) {
        return std::nullopt;
    }
    Outline outline;
    for (const pugi::xml_node& p : doc.child("w:document").child("w:body").children("w:p")) {
        const QString style = QString::fromUtf8(p.child("w:pPr").child("w:pStyle").attribute("w:val").value());
        QString text;
        bool grey = false;
        bool italic = false;
        for (const pugi::xml_node& r : p.children("w:r")) {
            text += QString::fromUtf8(r.child("w:t").text().get());
            grey = grey || QByteArrayView(r.child("w:rPr").child("w:color").attribute("w:val").value()) == "595959";
            italic = italic || r.child("w:rPr").child("w:i");
        }
        if (style == u"Heading1") {
            outline << QStringLiteral("deck: ") + text;
        } else if (style == u"Heading2") {
            outline << QStringLiteral("slide: ") + text;
        } else if (!style.isEmpty()) {
            outline << QStringLiteral("style %1: %2").arg(style, text);
        } else if (text.isEmpty() || text == SINGLE_RULE) {
            continue;
        } else if (grey) {
            outline << QStringLiteral("time: ") + text;
        } else if (italic && text.startsWith(u"[No slides")) {
            outline << QStringLiteral("empty: ") + text;
        } else {
            outline << QStringLiteral("notes: ") + text;
        }
    }
    return outline;
}

// The plain-text script by its blocks between blank lines: a block over a
// heavy rule is a deck, over a thin rule a slide, the lines between the name
// and the rule its times; a double rule ends a slide.
Outline txt_outline(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).remove(u'\r').split(u'\n');
    Outline outline;
    QStringList block;
    const auto take = [&] {
        if (block.isEmpty() || block == QStringList{DOUBLE_RULE}) {
        } else if (block.last() == HEAVY_RULE || block.last() == SINGLE_RULE) {
            outline << (block.last() == HEAVY_RULE ? QStringLiteral("deck: ") : QStringLiteral("slide: ")) + block.first();
            for (qsizetype i = 1; i + 1 < block.size(); ++i) {
                outline << QStringLiteral("time: ") + block.at(i);
            }
        } else if (block.size() == 1 && block.first().startsWith(u"Total: ")) {
            outline << QStringLiteral("time: ") + block.first();
        } else if (block.size() == 1 && block.first().startsWith(u"[No slides")) {
            outline << QStringLiteral("empty: ") + block.first();
        } else {
            outline << QStringLiteral("notes: ") + block.join(u'\n');
        }
        block.clear();
    };
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            take();
        } else {
            block << line;
        }
    }
    take();
    return outline;
}

// The Markdown script as cmark reads it: the level-1 heading is the title,
// level 2 a deck, level 3 a slide; a paragraph in italics is a time, but for
// the lines standing for missing notes or slides; a paragraph beginning
// "Total: " is a time; rules are left out.
std::optional<Outline> md_outline(const QString& cmark, const QString& path)
{
    const std::optional<QStringList> read = read_commonmark(cmark, path);
    if (!read) {
        return std::nullopt;
    }
    Outline outline;
    const QString italic_begin = QStringLiteral("p: ⟨i⟩");
    for (const QString& line : *read) {
        if (line == u"hr") {
            continue;
        }
        if (line.startsWith(u"h1: ")) {
            outline << QStringLiteral("title: ") + line.mid(4);
        } else if (line.startsWith(u"h2: ")) {
            outline << QStringLiteral("deck: ") + line.mid(4);
        } else if (line.startsWith(u"h3: ")) {
            outline << QStringLiteral("slide: ") + line.mid(4);
        } else if (line.startsWith(italic_begin) && line.endsWith(u"⟨/i⟩")) {
            const QString text = line.mid(italic_begin.size()).chopped(4);
            outline << (text.startsWith(u"[No slides") ? QStringLiteral("empty: ")
                        : text.startsWith(u'[')         ? QStringLiteral("notes: ")
                                                        : QStringLiteral("time: "))
                           + text;
        } else if (line.startsWith(u"p: Total: ")) {
            outline << QStringLiteral("time: ") + line.mid(3);
        } else if (line.startsWith(u"p: ")) {
            outline << QStringLiteral("notes: ") + line.mid(3);
        } else {
            outline << line;
        }
    }
    return outline;
}

}  // namespace

Q_DECLARE_METATYPE(Outline)

class TestCourse : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void formats_data();
    void formats();
    void word_headings();
    void decks_that_cannot_be_read_data();
    void decks_that_cannot_be_read();
    void unreadable_slides_only();
    void refused_before_reading_data();
    void refused_before_reading();
    void write_course_refuses_data();
    void write_course_refuses();

private:
    QString cmark_;
};

void TestCourse::initTestCase()
{
    cmark_ = QStandardPaths::findExecutable(QStringLiteral("cmark"));
}

void TestCourse::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Outline>("outline");

    // A deck's entries: its name and, when given, its total.
    const auto deck = [](const QString& name, const QString& total = {}) {
        Outline entries{QStringLiteral("deck: ") + name};
        if (!total.isEmpty()) {
            entries << QStringLiteral("time: Total: ") + total;
        }
        return entries;
    };
    // A slide's entries: its heading, its reading time when given, its notes.
    const auto slide = [](const QString& heading, const QString& notes, const QString& time = {}) {
        Outline entries{QStringLiteral("slide: ") + heading};
        if (!time.isEmpty()) {
            entries << QStringLiteral("time: ") + time;
        }
        return entries << QStringLiteral("notes: ") + notes;
    };
    const QString quiet = QStringLiteral("quiet.pptx");
    const QString one = QStringLiteral("module-1.pptx");
    const QString no_notes = QStringLiteral("[No notes]");
    const QString welcome = QStringLiteral("Welcome to two.");
    const QString first = QStringLiteral("First module notes here.");
    const QString asked = QStringLiteral("Only if asked.");

    const Outline as_recorded = deck(DRAFT) + slide(QStringLiteral("Slide 1: Two intro"), welcome)
                                + slide(QStringLiteral("Slide 2: Two end"), no_notes) + deck(quiet)
                                + slide(QStringLiteral("Slide 1: Quiet"), no_notes) + deck(one)
                                + slide(QStringLiteral("Slide 1: One"), first)
                                + slide(QStringLiteral("Slide 2: Backup"), asked);
    // 3 words at 140 a minute take 1.3 s, 4 words 1.7 s, 7 words 3 s, 10 words 4.3 s.
    const Outline timed = Outline{QStringLiteral("time: Total: 5 slides, 10 words, about 0:04")}
                          + deck(DRAFT, QStringLiteral("2 slides, 3 words, about 0:01"))
                          + slide(QStringLiteral("Slide 1: Two intro"), welcome, QStringLiteral("3 words, about 0:01"))
                          + slide(QStringLiteral("Slide 2: Two end"), no_notes)
                          + deck(quiet, QStringLiteral("1 slide, 0 words, about 0:00"))
                          + slide(QStringLiteral("Slide 1: Quiet"), no_notes)
                          + deck(one, QStringLiteral("2 slides, 7 words, about 0:03"))
                          + slide(QStringLiteral("Slide 1: One"), first, QStringLiteral("4 words, about 0:02"))
                          + slide(QStringLiteral("Slide 2: Backup"), asked, QStringLiteral("3 words, about 0:01"));
    // The quiet deck keeps its place and says why it holds no slide.
    const Outline skipped_and_marked
        = Outline{QStringLiteral("time: Total: 3 slides, 10 words, about 0:04")}
          + deck(DRAFT, QStringLiteral("1 slide, 3 words, about 0:01"))
          + slide(QStringLiteral("Slide 1: Two intro"), welcome, QStringLiteral("3 words, about 0:01"))
          + deck(quiet, QStringLiteral("0 slides, 0 words, about 0:00"))
          + Outline{QStringLiteral("empty: [No slides: the deck has no speaker notes]")}
          + deck(one, QStringLiteral("2 slides, 7 words, about 0:03"))
          + slide(QStringLiteral("Slide 1: One"), first, QStringLiteral("4 words, about 0:02"))
          + slide(QStringLiteral("Slide 2: Backup (hidden)"), asked, QStringLiteral("3 words, about 0:01"));
    // At 80 words a minute: 3 words take 2.25 s, 4 words 3 s, 7 words 5.25 s.
    const Outline hidden_left_out_slowly
        = Outline{QStringLiteral("time: Total: 4 slides, 7 words, about 0:05")}
          + deck(DRAFT, QStringLiteral("2 slides, 3 words, about 0:02"))
          + slide(QStringLiteral("Slide 1: Two intro"), welcome, QStringLiteral("3 words, about 0:02"))
          + slide(QStringLiteral("Slide 2: Two end"), no_notes)
          + deck(quiet, QStringLiteral("1 slide, 0 words, about 0:00"))
          + slide(QStringLiteral("Slide 1: Quiet"), no_notes)
          + deck(one, QStringLiteral("1 slide, 4 words, about 0:03"))
          + slide(QStringLiteral("Slide 1: One"), first, QStringLiteral("4 words, about 0:03"));
    for (const QString& format : {QStringLiteral("docx"), QStringLiteral("txt"), QStringLiteral("md")}) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(format + QStringLiteral(": ") + QLatin1String(name))) << format;
        };
        row("as recorded") << QStringList{} << as_recorded;
        row("reading time") << QStringList{QStringLiteral("--reading-time")} << timed;
        row("skip empty, hidden marked") << QStringList{QStringLiteral("--reading-time"), QStringLiteral("--skip-empty"),
                                                        QStringLiteral("--hidden"), QStringLiteral("mark")}
                                         << skipped_and_marked;
        row("hidden left out, slowly") << QStringList{QStringLiteral("--reading-time"), QStringLiteral("--hidden=skip"),
                                                      QStringLiteral("--wpm"), QStringLiteral("80")}
                                       << hidden_left_out_slowly;
    }
}

// The decks in the order given, each under its name, its slides numbered
// within it, the totals where they stand; the run says the decks in that
// order and ends with the file it created.
void TestCourse::formats()
{
    QFETCH(QString, format);
    QFETCH(QStringList, options);
    QFETCH(Outline, outline);
    if (format == u"md" && cmark_.isEmpty()) {
        QSKIP("cmark is not installed; scripts/setup.sh --tests installs it");
    }
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_course_decks(dir);
    const QString output = QStringLiteral("course.") + format;
    const Run run = run_write(options + QStringList{QStringLiteral("--combine"), DRAFT, QStringLiteral("quiet.pptx"),
                                                    QStringLiteral("module-1.pptx"), output},
                              tmp.path());
    QVERIFY2(run.finished && run.status == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    const QStringList out = lines_of(run.out);
    QStringList decks_said;
    for (const QString& line : out) {
        if (line.startsWith(u"Deck ")) {
            decks_said << line;
        }
    }
    QCOMPARE(decks_said, (QStringList{QStringLiteral("Deck 1 of 3: ") + DRAFT, QStringLiteral("Deck 2 of 3: quiet.pptx"),
                                      QStringLiteral("Deck 3 of 3: module-1.pptx")}));
    QCOMPARE(out.last(), QStringLiteral("Created: ") + output);

    const QString path = dir.filePath(output);
    std::optional<Outline> read;
    if (format == u"docx") {
        read = docx_outline(path);
    } else if (format == u"txt") {
        read = txt_outline(file_bytes(path));
    } else {
        read = md_outline(cmark_, path);
        outline.prepend(QStringLiteral("title: Speaker Notes"));
    }
    QVERIFY2(read, "the script could not be read back");
    QCOMPARE(*read, outline);
}

// In Word the course is a tree of two levels, decks and their slides, by
// Word's own heading styles; each deck after the first starts a page, a
// right-to-left name reads right to left, and a deck without slides says so.
void TestCourse::word_headings()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString path = tmp.filePath(QStringLiteral("course.docx"));
    const QString arabic = QStringLiteral("مقدمة.pptx");
    const QList<notes_write::CourseDeck> decks{
        {QStringLiteral("module-1.pptx"), {{1, QStringLiteral("Intro"), QStringLiteral("Hello there.")}}},
        {arabic, {{1, QString(), QString()}}},
        {QStringLiteral("empty.pptx"), {}},
    };
    notes_write::ScriptOptions options;
    options.reading_time = true;
    QStringList logged;
    QCOMPARE(notes_write::write_course(decks, path, QStringLiteral("docx"), options,
                                       [&](const QString& line) { logged << line; }),
             path);
    QCOMPARE(logged, (QStringList{QStringLiteral("Creating Word document: course.docx"),
                                  QStringLiteral("Exported 1 slides with notes to course.docx")}));

    const QMap<QString, QByteArray> package = read_package(path);
    pugi::xml_document styles;
    const QByteArray styles_xml = package.value(QStringLiteral("word/styles.xml"));
    QVERIFY(styles.load_buffer(styles_xml.constData(), static_cast<size_t>(styles_xml.size())));
    QStringList headings;
    for (const pugi::xml_node& style : styles.child("w:styles").children("w:style")) {
        if (QByteArrayView(style.attribute("w:styleId").value()).startsWith("Heading")) {
            headings << QStringLiteral("%1 (%2, on %3): {%4} (%5)")
                            .arg(QString::fromUtf8(style.attribute("w:styleId").value()),
                                 QString::fromUtf8(style.child("w:name").attribute("w:val").value()),
                                 QString::fromUtf8(style.child("w:basedOn").attribute("w:val").value()),
                                 properties(style.child("w:pPr")), properties(style.child("w:rPr")));
        }
    }
    // Slides look as in a single deck's script; a deck's name as large as a
    // script's title.
    QCOMPARE(headings,
             (QStringList{QStringLiteral("Heading1 (heading 1, on Normal): {keepNext keepLines spacing after=120 "
                                         "outlineLvl=0} (b bCs sz=40 szCs=40)"),
                          QStringLiteral("Heading2 (heading 2, on Normal): {keepNext keepLines spacing before=360 "
                                         "after=120 outlineLvl=1} (b bCs sz=32 szCs=32)")}));

    const auto grey_line = [](const QString& text, int after_twips) {
        return QStringLiteral("{keepNext spacing after=%1 line=240 lineRule=auto} (color=595959 sz=22)'").arg(after_twips)
            + text + u'\'';
    };
    const std::optional<QStringList> body = body_paragraphs(package.value(QStringLiteral("word/document.xml")));
    QVERIFY(body);
    QCOMPARE(*body, (QStringList{
                        grey_line(QStringLiteral("Total: 2 slides, 2 words, about 0:01"), 480),
                        QStringLiteral("{pStyle=Heading1} ()'module-1.pptx'"),
                        grey_line(QStringLiteral("Total: 1 slide, 2 words, about 0:01"), 240),
                        QStringLiteral("{pStyle=Heading2} ()'Slide 1: Intro'"),
                        grey_line(QStringLiteral("2 words, about 0:01"), 120),
                        SEPARATOR,
                        note(QStringLiteral("Hello there.")),
                        SPACER,
                        QStringLiteral("{pStyle=Heading1 pageBreakBefore bidi} (rtl)'") + arabic + u'\'',
                        grey_line(QStringLiteral("Total: 1 slide, 0 words, about 0:00"), 240),
                        QStringLiteral("{pStyle=Heading2} ()'Slide 1'"),
                        SEPARATOR,
                        NO_NOTES,
                        SPACER,
                        QStringLiteral("{pStyle=Heading1 pageBreakBefore} ()'empty.pptx'"),
                        grey_line(QStringLiteral("Total: 0 slides, 0 words, about 0:00"), 240),
                        QStringLiteral("(i)'[No slides: the deck has no slides]'"),
                    }));
}

void TestCourse::decks_that_cannot_be_read_data()
{
    QTest::addColumn<QStringList>("decks");
    QTest::addColumn<QStringList>("written");  // the decks the script holds; empty: no script
    QTest::addColumn<QStringList>("errors");   // each line of standard error begins so

    QTest::newRow("two of four") << QStringList{QStringLiteral("module-1.pptx"), QStringLiteral("text.pptx"),
                                                QStringLiteral("quiet.pptx"), QStringLiteral("missing.pptx")}
                                 << QStringList{QStringLiteral("deck: module-1.pptx"), QStringLiteral("deck: quiet.pptx")}
                                 << QStringList{QStringLiteral("notes_write: error: text.pptx: "),
                                                QStringLiteral("notes_write: error: missing.pptx: "),
                                                QStringLiteral("notes_write: 2 of 4 decks could not be read; "
                                                               "course.txt holds the rest")};
    QTest::newRow("none") << QStringList{QStringLiteral("text.pptx"), QStringLiteral("missing.pptx")} << QStringList{}
                          << QStringList{QStringLiteral("notes_write: error: text.pptx: "),
                                         QStringLiteral("notes_write: error: missing.pptx: "),
                                         QStringLiteral("notes_write: no deck could be read; nothing was written")};
}

// A deck that cannot be read is named with its reason; the script holds the
// others, and the status says it is not the whole course. With no deck
// read, nothing is written.
void TestCourse::decks_that_cannot_be_read()
{
    QFETCH(QStringList, decks);
    QFETCH(QStringList, written);
    QFETCH(QStringList, errors);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_course_decks(dir);
    QFile text(dir.filePath(QStringLiteral("text.pptx")));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a deck\n");
    text.close();

    const Run run = run_write(QStringList{QStringLiteral("--combine")} + decks + QStringList{QStringLiteral("course.txt")},
                              tmp.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 1);
    const QStringList err = lines_of(run.err);
    QCOMPARE(err.size(), errors.size());
    for (qsizetype i = 0; i < errors.size(); ++i) {
        QVERIFY2(err.at(i).startsWith(errors.at(i)), qPrintable(err.at(i)));
    }
    QVERIFY2(err.first().contains(u"is not a PowerPoint deck"), qPrintable(err.first()));
    const QString script = dir.filePath(QStringLiteral("course.txt"));
    if (written.isEmpty()) {
        QVERIFY(!QFile::exists(script));
        QVERIFY(!run.out.contains("Created"));
        return;
    }
    QCOMPARE(lines_of(run.out).last(), QStringLiteral("Created: course.txt"));
    QStringList decks_written;
    for (const QString& entry : txt_outline(file_bytes(script))) {
        if (entry.startsWith(u"deck: ")) {
            decks_written << entry;
        }
    }
    QCOMPARE(decks_written, written);
}

// Every deck read, but a slide of one could not be: the script says so in
// its place, standard error names it with its deck, status 2.
void TestCourse::unreadable_slides_only()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_course_decks(dir);
    test_decks::write_damaged_deck(dir.filePath(QStringLiteral("damaged.pptx")),
                                   {test_decks::slide(QStringLiteral("A"), QStringLiteral("Fine")),
                                    test_decks::slide(QStringLiteral("B"), QStringLiteral("Lost"))},
                                   {QStringLiteral("ppt/notesSlides/notesSlide2.xml")});
    const Run run = run_write({QStringLiteral("--combine"), QStringLiteral("damaged.pptx"), QStringLiteral("quiet.pptx"),
                               QStringLiteral("course.txt")},
                              tmp.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, 2);
    const QStringList err = lines_of(run.err);
    QCOMPARE(err.size(), 2);
    QVERIFY2(err.first().startsWith(u"warning: damaged.pptx: slide 2: notes could not be read"), qPrintable(err.first()));
    QCOMPARE(err.last(), QStringLiteral("damaged.pptx: 1 slide could not be read: 2"));
    const Outline read = txt_outline(file_bytes(dir.filePath(QStringLiteral("course.txt"))));
    QCOMPARE(read.mid(0, 5), (Outline{QStringLiteral("deck: damaged.pptx"), QStringLiteral("slide: Slide 1: A"),
                                      QStringLiteral("notes: Fine"), QStringLiteral("slide: Slide 2: B"),
                                      QStringLiteral("notes: [Notes could not be read]")}));
}

void TestCourse::refused_before_reading_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");  // how the first line of standard error begins

    const QString one = QStringLiteral("module-1.pptx");
    const QString combine = QStringLiteral("--combine");
    QTest::newRow("storyboard") << QStringList{QStringLiteral("--layout"), QStringLiteral("storyboard"), combine, one,
                                               QStringLiteral("quiet.pptx"), QStringLiteral("course.docx")}
                                << 64
                                << QStringLiteral("notes_write: A storyboard is written one deck at a time: export the "
                                                  "decks to a folder");
    QTest::newRow("with --out-dir") << QStringList{combine, QStringLiteral("--out-dir"), QStringLiteral("out"), one,
                                                   QStringLiteral("course.docx")}
                                    << 64
                                    << QStringLiteral("notes_write: --out-dir writes a file per deck and --combine one "
                                                      "file for them all: choose one");
    QTest::newRow("no deck") << QStringList{combine, QStringLiteral("course.docx")} << 64
                             << QStringLiteral("notes_write: --combine needs the decks and then the output file");
    QTest::newRow("with a value") << QStringList{QStringLiteral("--combine=all"), one, QStringLiteral("course.docx")}
                                  << 64 << QStringLiteral("notes_write: --combine takes no value");
    // The output forgotten: the last deck is taken for it, and names no format.
    QTest::newRow("output forgotten") << QStringList{combine, one, QStringLiteral("quiet.pptx")} << 1
                                      << QStringLiteral("notes_write: error: Unknown format: pptx. Use 'docx', 'txt', "
                                                        "'md', or 'json'.");
    QTest::newRow("output is a deck") << QStringList{combine, one, QStringLiteral("quiet.pptx"), one} << 1
                                      << QStringLiteral("notes_write: error: Cannot write module-1.pptx: it is the deck "
                                                        "being read");
#ifndef Q_OS_WIN
    QTest::newRow("output links to a deck")
        << QStringList{combine, one, QStringLiteral("quiet.pptx"), QStringLiteral("link.md")} << 1
        << QStringLiteral("notes_write: error: Cannot write link.md: it is the deck being read");
#endif
    QTest::newRow("output names no format") << QStringList{combine, one, QStringLiteral("course.pdf")} << 1
                                            << QStringLiteral("notes_write: error: Unknown format: pdf. Use 'docx', "
                                                              "'txt', 'md', or 'json'.");
    QTest::newRow("output in a missing folder")
        << QStringList{combine, one, QStringLiteral("scripts/course.md")} << 1
        << QStringLiteral("notes_write: error: Cannot write %1: the folder ")
               .arg(QDir::toNativeSeparators(QStringLiteral("scripts/course.md")));
}

// What rules a course out is said before any deck is read, and nothing is
// written.
void TestCourse::refused_before_reading()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir dir(tmp.path());
    write_course_decks(dir);
#ifndef Q_OS_WIN
    QVERIFY(QFile::link(QStringLiteral("module-1.pptx"), dir.filePath(QStringLiteral("link.md"))));
#endif
    const QStringList before = test_support::folder_listing(tmp.path());
    const Run run = run_write(args, tmp.path());
    QVERIFY(run.finished);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, QByteArray());
    QVERIFY(!run.err.isEmpty());
    QVERIFY2(lines_of(run.err).first().startsWith(message), run.err.constData());
    QCOMPARE(test_support::folder_listing(tmp.path()), before);
}

void TestCourse::write_course_refuses_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("storyboard");
    QTest::addColumn<int>("wpm");
    QTest::addColumn<bool>("no_decks");
    QTest::addColumn<bool>("unknown_format");  // UnknownFormatError rather than another std::invalid_argument
    QTest::addColumn<QString>("message");

    QTest::newRow("storyboard") << QStringLiteral("docx") << true << 140 << false << false
                                << QString::fromLatin1(notes_write::STORYBOARD_IS_ONE_DECK);
    QTest::newRow("unknown format") << QStringLiteral("pdf") << false << 140 << false << true
                                    << QStringLiteral("Unknown format: pdf. Use 'docx', 'txt', 'md', or 'json'.");
    QTest::newRow("no deck") << QStringLiteral("md") << false << 140 << true << false
                             << QString::fromLatin1(notes_write::COURSE_WITHOUT_DECKS);
    QTest::newRow("reading rate") << QStringLiteral("json") << false << 79 << false << false
                                  << QStringLiteral("The reading rate must be 80 to 300 words a minute, not 79");
}

// The window's call refuses as the program does: before a progress line or a file.
void TestCourse::write_course_refuses()
{
    QFETCH(QString, format);
    QFETCH(bool, storyboard);
    QFETCH(int, wpm);
    QFETCH(bool, no_decks);
    QFETCH(bool, unknown_format);
    QFETCH(QString, message);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString path = tmp.filePath(QStringLiteral("course.") + format);
    QList<notes_write::CourseDeck> decks;
    if (!no_decks) {
        decks.append({QStringLiteral("module-1.pptx"), {{1, QStringLiteral("Intro"), QStringLiteral("Hello.")}}});
    }
    notes_write::ScriptOptions options;
    options.layout = storyboard ? notes_write::Layout::storyboard : notes_write::Layout::script;
    options.words_per_minute = wpm;
    QStringList logged;
    QString thrown;
    bool was_unknown_format = false;
    try {
        notes_write::write_course(decks, path, format, options, [&](const QString& line) { logged << line; });
    } catch (const notes_write::UnknownFormatError& e) {
        thrown = QString::fromUtf8(e.what());
        was_unknown_format = true;
    } catch (const std::invalid_argument& e) {
        thrown = QString::fromUtf8(e.what());
    }
    QCOMPARE(thrown, message);
    QCOMPARE(was_unknown_format, unknown_format);
    QCOMPARE(logged, QStringList());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestCourse)
#include "test_course.moc"
