// SPDX-License-Identifier: MIT
// The script options in every format: reading times and the total, slides
// without notes left out, hidden slides kept, marked or left out with their
// numbers, the paper, and counts in the window's digit grouping.

#include "docx_body.h"
#include "notes_write.h"
#include "read_package.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace notes_write;
using namespace notes_base;

namespace {

// One slide as the script shows it: its header, its reading-time line (empty
// for none) and its notes (empty: "[No notes]").
struct Shown {
    // The header as text, without the "## " that Markdown puts before it. A slide expected to be
    // marked carries its " (hidden)" here already.
    QString header;
    // Without the asterisks of Markdown; expected_md() adds them.
    QString reading;
    QString notes;
};
using Outline = QList<Shown>;

// A single rule stands under a slide's header and a double rule after its notes, both 50
// characters wide.
const QString SINGLE_RULE(50, QChar(0x2500));
const QString DOUBLE_RULE(50, QChar(0x2550));

// 35 sentences of four words: 140 words, one minute at the default rate.
const QString WELCOME = QStringLiteral("Read this aloud, slowly. ").repeated(35).trimmed();
// At 140 words a minute these take 5 / 140 * 60, about 2.1 seconds, shown as 0:02.
const QString BUDGET = QStringLiteral("Numbers we do not show.");  // 5 words
// The full stop at the end is not among the 11. In the totals each of these characters counts as a
// word: 140 + 5 + 11 gives the 156 of the whole session.
const QString TOKYO = QStringLiteral("今日は東京の話をします。");     // 11 characters

// A session of five slides: one of exactly 140 words, a hidden one, two
// without notes, one in Japanese.
notes_extract::NotesList session()
{
    // Slide 3 has neither title nor notes, so its header is the bare "Slide 3". Slide 5 has a
    // title and no notes, which shows that a title alone does not save a slide when empty ones are
    // left out.
    notes_extract::NotesList notes = {
        {1, QStringLiteral("Welcome"), WELCOME},
        {2, QStringLiteral("Budget"), BUDGET},
        {3, QString(), QString()},
        {4, QStringLiteral("東京"), TOKYO},
        {5, QStringLiteral("Questions"), QString()},
    };
    // Index 1 is slide 2, one of the three slides with notes. Leaving hidden slides out therefore
    // changes the words, the time and the count of slides with notes, not just the list of slides.
    notes[1].hidden = true;
    return notes;
}

// An unreadable file gives a marker instead of empty bytes, so it cannot pass for an empty script
// and shows plainly in the failure message.
QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Expected files are built with line feeds and compared as bytes, so the line endings are part of
// the test. On Windows each line feed becomes a carriage return and a line feed first.
QByteArray platform_bytes(QString text)
{
#ifdef Q_OS_WIN
    text.replace(u'\n', QStringLiteral("\r\n"));
#endif
    return text.toUtf8();
}

// The plain-text file of the outline: the total and a blank line first when
// there is one, then per slide its header, its reading line, the rule, the
// notes and the double rule.
QByteArray expected_txt(const QString& total, const Outline& outline)
{
    // The lines are joined with line feeds, so an empty entry is a blank line when something
    // follows it, and at the very end it just closes the last line.
    QStringList lines;
    if (!total.isEmpty()) {
        lines << total << QString();
    }
    for (const Shown& s : outline) {
        lines << s.header;
        if (!s.reading.isEmpty()) {
            lines << s.reading;
        }
        // The last empty entry serves twice: before another slide it is the blank line after the
        // double rule, and after the last slide it gives the file its final line feed.
        lines << SINGLE_RULE << QString() << (s.notes.isEmpty() ? QStringLiteral("[No notes]") : s.notes) << QString()
              << DOUBLE_RULE << QString();
    }
    return platform_bytes(lines.join(u'\n'));
}

// The Markdown file: the heading, the total under it, then per slide its
// heading, its reading line in italics, the notes and the rule.
QByteArray expected_md(const QString& total, const Outline& outline)
{
    // The heading comes even before the total, and it stays when the outline is empty.
    QStringList lines = {QStringLiteral("# Speaker Notes"), QString()};
    if (!total.isEmpty()) {
        lines << total << QString();
    }
    for (const Shown& s : outline) {
        lines << QStringLiteral("## ") + s.header << QString();
        if (!s.reading.isEmpty()) {
            lines << u'*' + s.reading + u'*' << QString();
        }
        // The placeholder for a slide without notes is in italics, while real notes stand as they
        // are. The session's texts hold no character that Markdown would need escaped, so they can
        // be compared unchanged.
        lines << (s.notes.isEmpty() ? QStringLiteral("*[No notes]*") : s.notes) << QString() << QStringLiteral("---")
              << QString();
    }
    return platform_bytes(lines.join(u'\n'));
}

// A small grey line that keeps with what follows.
QString grey_line(const QString& text, int after_twips)
{
    // The space after is in twentieths of a point: 480 is 24 points and 120 is 6. The size is in
    // half-points, so 22 is 11 points. The text is added after arg() has run, so a percent sign in
    // it could not be taken for a marker.
    return QStringLiteral("{keepNext spacing after=%1 line=240 lineRule=auto} (color=595959 sz=22)'").arg(after_twips)
        + text + u'\'';
}

// The Word body: the title block (the deck's name in bold, six points above
// the text, and the total) when there is a total, then per slide its header,
// its reading line, the rule, the notes and the spacer.
QStringList expected_docx(const QString& deck_name, const QString& total, const Outline& outline)
{
    // Gives the strings body_paragraphs() is expected to return, one for each paragraph, so the
    // two lists can be compared whole and a paragraph too many is noticed as well.
    QStringList paragraphs;
    if (!total.isEmpty()) {
        // A deck without a name leaves out the name's paragraph and keeps the total. Without a
        // total the name is not shown either, whatever deck_name holds.
        if (!deck_name.isEmpty()) {
            paragraphs << QStringLiteral("{keepNext spacing after=0} (b sz=40)'") + deck_name + u'\'';
        }
        // The total stands further from what follows than a slide's reading line does, 24 points
        // against 6, because it closes the title block.
        paragraphs << grey_line(total, 480);
    }
    for (const Shown& s : outline) {
        paragraphs << header(s.header);
        if (!s.reading.isEmpty()) {
            paragraphs << grey_line(s.reading, 120);
        }
        // The placeholder for no notes takes the place of the notes' paragraph, so each slide has
        // the separator, one text paragraph and the spacer in the same order.
        paragraphs << SEPARATOR << (s.notes.isEmpty() ? NO_NOTES : note(s.notes)) << SPACER;
    }
    return paragraphs;
}

// Sets the options the rows differ in and fixes the paper to A4, so the expected files do not
// depend on the region of the machine. number_locale is left alone; counts() sets it itself.
ScriptOptions options_of(bool reading_time, int wpm, bool skip_empty, HiddenSlides hidden,
                         const QString& deck_name = QStringLiteral("session.pptx"))
{
    ScriptOptions options;
    options.reading_time = reading_time;
    options.words_per_minute = wpm;
    options.skip_empty = skip_empty;
    options.hidden = hidden;
    options.paper = Paper::a4;
    options.deck_name = deck_name;
    return options;
}

}  // namespace

// Qt Test can hold a type as a table column once the meta-type system knows it. ScriptOptions and
// Outline are columns of formats_data(), and script_without_slides_data() passes lists of slide
// records.
Q_DECLARE_METATYPE(notes_extract::SlideNotes)
Q_DECLARE_METATYPE(ScriptOptions)
Q_DECLARE_METATYPE(Outline)

class TestScriptOptions : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a table, so each
    // row starts with an empty folder and cannot find a script that an earlier row wrote.
    void init();

    void formats_data();
    void formats();
    void everything_on_as_text();
    void refused_rate_data();
    void refused_rate();
    void paper_data();
    void paper();
    void paper_of_locale_data();
    void paper_of_locale();
    void counts_data();
    void counts();
    void unreadable_slides_data();
    void unreadable_slides();
    void script_without_slides_data();
    void script_without_slides();

private:
    // Optional so that init() can replace the folder for each row; a QTemporaryDir cannot be
    // assigned a new one.
    std::optional<QTemporaryDir> dir_;
};

void TestScriptOptions::init()
{
    // emplace() destroys the folder held so far, which deletes its files, before it makes the next
    // one.
    dir_.emplace();
    QVERIFY(dir_->isValid());
}

// Nine cases for each of three formats, 27 rows. A row says which slides are expected with which
// header and reading line, not how a format writes them; formats() turns that outline into the
// file of its format, so one table serves all three.
void TestScriptOptions::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<ScriptOptions>("options");
    QTest::addColumn<QString>("total");  // empty: none
    QTest::addColumn<Outline>("outline");
    QTest::addColumn<int>("with_notes");  // in the last progress line

    // The five slides as they look with the default options. The rows below pick from them and
    // change copies, so the reading lines and marks do not carry over from one row to the next.
    const Shown welcome{QStringLiteral("Slide 1: Welcome"), QString(), WELCOME};
    const Shown budget{QStringLiteral("Slide 2: Budget"), QString(), BUDGET};
    const Shown untitled{QStringLiteral("Slide 3"), QString(), QString()};
    const Shown tokyo{QStringLiteral("Slide 4: 東京"), QString(), TOKYO};
    const Shown questions{QStringLiteral("Slide 5: Questions"), QString(), QString()};
    // Takes the slide by value and returns the changed copy, so the calls can be nested, as in
    // timed(marked(budget), ...).
    const auto timed = [](Shown s, const char* reading) {
        s.reading = QString::fromUtf8(reading);
        return s;
    };
    const auto marked = [](Shown s) {
        s.header += QStringLiteral(" (hidden)");
        return s;
    };
    const auto keep = HiddenSlides::keep;

    for (const QString& format : {QStringLiteral("docx"), QStringLiteral("txt"), QStringLiteral("md")}) {
        // Opens the row and fills its first column with the format. The caller streams the other
        // five, and their order must be that of the addColumn() calls above.
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(format + QStringLiteral(": ") + QLatin1String(name))) << format;
        };
        // Without reading times there is no total, and so no title block in the Word script. The 3
        // are the slides with notes, Welcome, Budget and the Japanese one, though five slides are
        // written.
        row("defaults") << options_of(false, 140, false, keep) << QString()
                        << Outline{welcome, budget, untitled, tokyo, questions} << 3;
        // 145 words and 11 characters: 64.8 seconds.
        row("reading time") << options_of(true, 140, false, keep)
                            << QStringLiteral("Total: 5 slides, 156 words, about 1:05")
                            << Outline{timed(welcome, "140 words, about 1:00"), timed(budget, "5 words, about 0:02"),
                                       untitled, timed(tokyo, "11 words, about 0:03"), questions}
                            << 3;
        // At twice the rate each time is half as long, the Japanese slide's too: its characters
        // follow the words-per-minute setting. 64.8 seconds become 32.4, shown as 0:32.
        row("reading time at 280 words a minute")
            << options_of(true, 280, false, keep) << QStringLiteral("Total: 5 slides, 156 words, about 0:32")
            << Outline{timed(welcome, "140 words, about 0:30"), timed(budget, "5 words, about 0:01"), untitled,
                       timed(tokyo, "11 words, about 0:01"), questions}
            << 3;
        // Slides 3 and 5 go because they have no notes. The ones that stay keep their numbers, so
        // Slide 4 follows Slide 2 and still matches the deck.
        row("skip empty") << options_of(false, 140, true, keep) << QString() << Outline{welcome, budget, tokyo} << 3;
        row("hidden marked") << options_of(false, 140, false, HiddenSlides::mark) << QString()
                             << Outline{welcome, marked(budget), untitled, tokyo, questions} << 3;
        // The count in the last progress line covers the slides that were written, so it drops to
        // 2 when Budget is left out.
        row("hidden left out") << options_of(false, 140, false, HiddenSlides::skip) << QString()
                               << Outline{welcome, untitled, tokyo, questions} << 2;
        // The total counts what the script holds: 3 slides remain once the empty ones are gone.
        // The words and the time stay as they were, since empty slides add nothing to either.
        row("everything on") << options_of(true, 140, true, HiddenSlides::mark)
                             << QStringLiteral("Total: 3 slides, 156 words, about 1:05")
                             << Outline{timed(welcome, "140 words, about 1:00"),
                                        timed(marked(budget), "5 words, about 0:02"),
                                        timed(tokyo, "11 words, about 0:03")}
                             << 3;
        // 140 + 11 words are left, 151. The time is one minute for Welcome and a little under 3
        // seconds for the Japanese slide, about 1:03.
        row("everything left out") << options_of(true, 140, true, HiddenSlides::skip)
                                   << QStringLiteral("Total: 2 slides, 151 words, about 1:03")
                                   << Outline{timed(welcome, "140 words, about 1:00"),
                                              timed(tokyo, "11 words, about 0:03")}
                                   << 2;
        // Word is the format this case matters for: its title block then holds the total alone.
        // The text formats do not show the deck's name in any row.
        row("reading time without a deck name") << options_of(true, 140, true, keep, QString())
                                                << QStringLiteral("Total: 3 slides, 156 words, about 1:05")
                                                << Outline{timed(welcome, "140 words, about 1:00"),
                                                           timed(budget, "5 words, about 0:02"),
                                                           timed(tokyo, "11 words, about 0:03")}
                                                << 3;
    }
}

void TestScriptOptions::formats()
{
    QFETCH(QString, format);
    QFETCH(ScriptOptions, options);
    QFETCH(QString, total);
    QFETCH(Outline, outline);
    QFETCH(int, with_notes);

    // The file takes its ending from the format, and the last progress line below names the file
    // with that ending.
    const QString path = dir_->filePath(QStringLiteral("script.") + format);
    QStringList lines;
    // write_notes() returns the path it wrote to. The progress lines are collected because the
    // last of them is checked next.
    QCOMPARE(write_notes(session(), path, format, options, [&](const QString& line) { lines << line; }), path);
    QCOMPARE(lines.last(), QStringLiteral("Exported %1 slides with notes to script.%2").arg(with_notes).arg(format));
    if (format == u"docx") {
        const std::optional<QStringList> body
            = body_paragraphs(read_package(path).value(QStringLiteral("word/document.xml")));
        QVERIFY2(body, "word/document.xml is missing or not well-formed");
        // Comparing the complete list also proves that nothing stands before the first slide or
        // after the last spacer.
        QCOMPARE(*body, expected_docx(options.deck_name, total, outline));
    } else if (format == u"txt") {
        QCOMPARE(read_file(path), expected_txt(total, outline));
    } else {
        QCOMPARE(read_file(path), expected_md(total, outline));
    }
    // The same notes and options give the same bytes.
    const QString again = dir_->filePath(QStringLiteral("again.") + format);
    // A second export goes to another file and is compared byte for byte. A Word file is a zip
    // archive, so a time of writing or a changing order of its parts would show up here even when
    // the text is the same.
    write_notes(session(), again, format, options, [](const QString&) {});
    QCOMPARE(read_file(again), read_file(path));
}

// The expected files of formats(), written out once in full.
void TestScriptOptions::everything_on_as_text()
{
    // Spells the expected files out without expected_txt() and expected_md(), so a mistake in
    // those two cannot agree with the same mistake in the writer.
    const ScriptOptions options = options_of(true, 140, true, HiddenSlides::mark);
    const QString txt = dir_->filePath(QStringLiteral("script.txt"));
    const QString md = dir_->filePath(QStringLiteral("script.md"));
    write_notes(session(), txt, QStringLiteral("txt"), options, [](const QString&) {});
    write_notes(session(), md, QStringLiteral("md"), options, [](const QString&) {});
    // Budget is marked and kept, slides 3 and 5 are gone, and the Japanese slide is still number
    // 4. The total comes before the first header with one blank line between.
    QCOMPARE(read_file(txt),
             platform_bytes(QStringList{QStringLiteral("Total: 3 slides, 156 words, about 1:05"), QString(),
                                        QStringLiteral("Slide 1: Welcome"), QStringLiteral("140 words, about 1:00"),
                                        SINGLE_RULE, QString(), WELCOME, QString(), DOUBLE_RULE, QString(),
                                        QStringLiteral("Slide 2: Budget (hidden)"),
                                        QStringLiteral("5 words, about 0:02"), SINGLE_RULE, QString(), BUDGET,
                                        QString(), DOUBLE_RULE, QString(), QStringLiteral("Slide 4: 東京"),
                                        QStringLiteral("11 words, about 0:03"), SINGLE_RULE, QString(), TOKYO,
                                        QString(), DOUBLE_RULE, QString()}
                                .join(u'\n')));
    // In Markdown each piece is a block with a blank line after it. Without the blank line before
    // the rule, the dashes would turn the notes above them into a heading.
    QCOMPARE(read_file(md),
             platform_bytes(QStringList{QStringLiteral("# Speaker Notes"), QString(),
                                        QStringLiteral("Total: 3 slides, 156 words, about 1:05"), QString(),
                                        QStringLiteral("## Slide 1: Welcome"), QString(),
                                        QStringLiteral("*140 words, about 1:00*"), QString(), WELCOME, QString(),
                                        QStringLiteral("---"), QString(), QStringLiteral("## Slide 2: Budget (hidden)"),
                                        QString(), QStringLiteral("*5 words, about 0:02*"), QString(), BUDGET,
                                        QString(), QStringLiteral("---"), QString(), QStringLiteral("## Slide 4: 東京"),
                                        QString(), QStringLiteral("*11 words, about 0:03*"), QString(), TOKYO,
                                        QString(), QStringLiteral("---"), QString()}
                                .join(u'\n')));
}

// 79 and 301 lie just beyond the two ends of the range the writer takes, and 0 would give no
// finite reading time at all.
void TestScriptOptions::refused_rate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("wpm");
    for (const QString& format : {QStringLiteral("docx"), QStringLiteral("txt"), QStringLiteral("md")}) {
        QTest::newRow(qPrintable(format + QStringLiteral(": 79"))) << format << 79;
        QTest::newRow(qPrintable(format + QStringLiteral(": 301"))) << format << 301;
        QTest::newRow(qPrintable(format + QStringLiteral(": 0"))) << format << 0;
    }
}

// A rate out of range is refused before anything is logged or written, even
// with reading times off.
void TestScriptOptions::refused_rate()
{
    QFETCH(QString, format);
    QFETCH(int, wpm);
    const QString path = dir_->filePath(QStringLiteral("script.") + format);
    QStringList lines;
    // The options have reading_time off, so the rate would not be used for anything in the script.
    // It is still checked, and the exception has to come out of write_notes() itself.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             write_notes(session(), path, format, options_of(false, wpm, false, HiddenSlides::keep),
                                         [&](const QString& line) { lines << line; }));
    // The checks after the throw show when the rate was refused: no progress line had been sent
    // and no file had been made, so a caller has nothing to clean up.
    QVERIFY(lines.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// Sizes are in twentieths of a point, 1440 to the inch. Letter is 8.5 by 11 inches: 8.5 * 1440 =
// 12240 and 11 * 1440 = 15840. A4 is 210 by 297 millimetres, rounded to whole units.
void TestScriptOptions::paper_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<QString>("size");
    QTest::newRow("A4") << Paper::a4 << QStringLiteral("pgSz w=11906 h=16838");
    QTest::newRow("Letter") << Paper::letter << QStringLiteral("pgSz w=12240 h=15840");
}

// The page takes the paper; the margins stay one inch whatever it is.
void TestScriptOptions::paper()
{
    QFETCH(Paper, paper);
    QFETCH(QString, size);
    ScriptOptions options = options_of(false, 140, false, HiddenSlides::keep);
    // Replaces the A4 that options_of() sets, so the Letter row really tests the option.
    options.paper = paper;
    const QString path = dir_->filePath(QStringLiteral("script.docx"));
    write_notes(session(), path, QStringLiteral("docx"), options, [](const QString&) {});
    const QByteArray xml = read_package(path).value(QStringLiteral("word/document.xml"));
    pugi::xml_document doc;
    // A part that is not in the package gives an empty buffer, which does not parse, so the test
    // stops here and not at a confusing comparison of sizes.
    QVERIFY(doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size())));
    // The page's size and margins are properties of the section, and the last section's properties
    // stand directly in the body.
    const pugi::xml_node section = doc.child("w:document").child("w:body").child("w:sectPr");
    QCOMPARE(property_text(section.child("w:pgSz")), size);
    // 1440 is one inch on each side, and the header and footer start half an inch from the edge.
    // These are the same in both rows, so a change of paper moves only the room for the text.
    QCOMPARE(property_text(section.child("w:pgMar")),
             QStringLiteral("pgMar top=1440 right=1440 bottom=1440 left=1440 header=720 footer=720 gutter=0"));
}

void TestScriptOptions::paper_of_locale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Paper>("paper");
    // The two rows for the United States differ in language and agree in paper, as the two for
    // Canada do: the territory decides, not the language.
    QTest::newRow("en_US") << QStringLiteral("en_US") << Paper::letter;
    QTest::newRow("es_US") << QStringLiteral("es_US") << Paper::letter;
    // Qt reports Canada's measurement system as metric; its paper is Letter.
    QTest::newRow("en_CA") << QStringLiteral("en_CA") << Paper::letter;
    QTest::newRow("fr_CA") << QStringLiteral("fr_CA") << Paper::letter;
    // Britain measures partly in imperial units and Qt gives it a measurement system of its own,
    // but its paper is A4. The measurement system alone would not settle the paper here either.
    QTest::newRow("en_GB") << QStringLiteral("en_GB") << Paper::a4;
    QTest::newRow("de_DE") << QStringLiteral("de_DE") << Paper::a4;
    QTest::newRow("ja_JP") << QStringLiteral("ja_JP") << Paper::a4;
    // The C locale stands for no particular country and gets A4.
    QTest::newRow("C") << QStringLiteral("C") << Paper::a4;
}

void TestScriptOptions::paper_of_locale()
{
    QFETCH(QString, locale);
    QFETCH(Paper, paper);
    QCOMPARE(paper_for_locale(QLocale(locale)), paper);
}

void TestScriptOptions::counts_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<std::optional<QLocale>>("locale");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("reading");

    // 1400 words at 140 a minute are exactly ten minutes, so no rounding enters the expected time,
    // and the count has four digits, enough for a group separator to appear.
    const QString long_notes = QStringLiteral("word ").repeated(1400).trimmed();
    // An empty optional means no grouping at all: the digits run together whatever the system's
    // region is.
    QTest::newRow("plain digits") << long_notes << std::optional<QLocale>()
                                  << QStringLiteral("Total: 1 slide, 1400 words, about 10:00")
                                  << QStringLiteral("1400 words, about 10:00");
    // The locale changes how counts are written and nothing else; the words around them and the
    // time stay the same in each row.
    QTest::newRow("en_US") << long_notes << std::optional<QLocale>(QLocale(QStringLiteral("en_US")))
                           << QStringLiteral("Total: 1 slide, 1,400 words, about 10:00")
                           << QStringLiteral("1,400 words, about 10:00");
    QTest::newRow("de_DE") << long_notes << std::optional<QLocale>(QLocale(QStringLiteral("de_DE")))
                           << QStringLiteral("Total: 1 slide, 1.400 words, about 10:00")
                           << QStringLiteral("1.400 words, about 10:00");
    // The grouping of Egyptian Arabic, in the digits the slide numbers use.
    QTest::newRow("ar_EG") << long_notes << std::optional<QLocale>(QLocale(QStringLiteral("ar_EG")))
                           << QStringLiteral("Total: 1 slide, 1\u066C400 words, about 10:00")
                           << QStringLiteral("1\u066C400 words, about 10:00");
    // One word takes 60 / 140, about 0.4 seconds, which rounds to 0:00. Both "slide" and "word"
    // are in the singular.
    QTest::newRow("one word") << QStringLiteral("Hello.") << std::optional<QLocale>()
                              << QStringLiteral("Total: 1 slide, 1 word, about 0:00")
                              << QStringLiteral("1 word, about 0:00");
    // 8470 / 140 is 60.5 minutes. From an hour on the time has three parts and the minutes two
    // digits, so this is 1:00:30 and not 60:30.
    QTest::newRow("hours") << QStringLiteral("word ").repeated(8470).trimmed() << std::optional<QLocale>()
                           << QStringLiteral("Total: 1 slide, 8470 words, about 1:00:30")
                           << QStringLiteral("8470 words, about 1:00:30");
}

void TestScriptOptions::counts()
{
    QFETCH(QString, notes);
    QFETCH(std::optional<QLocale>, locale);
    QFETCH(QString, total);
    QFETCH(QString, reading);
    ScriptOptions options = options_of(true, 140, false, HiddenSlides::keep);
    // Set here and not through options_of(), since this is the one test that varies it.
    options.number_locale = locale;
    const QString path = dir_->filePath(QStringLiteral("script.txt"));
    write_notes({{1, QStringLiteral("Only"), notes}}, path, QStringLiteral("txt"), options, [](const QString&) {});
    // With a total the text file starts with the total, a blank line, the slide's header and its
    // reading line, so the two lines wanted are entries 0 and 3. trimmed() takes off the carriage
    // return that Windows leaves after the split.
    const QStringList lines = QString::fromUtf8(read_file(path)).split(u'\n');
    QCOMPARE(lines.value(0).trimmed(), total);
    QCOMPARE(lines.value(3).trimmed(), reading);
}


// Notes or a title that could not be read are said in every format, in the
// place of the text, and a script without empty slides still holds them: a
// narrator must see what is missing, never take it for a slide without notes.
void TestScriptOptions::unreadable_slides_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("skip_empty");
    QTest::addColumn<QStringList>("expected");  // each in the file, in this order
    QTest::addColumn<QStringList>("absent");    // none of them in the file

    // This differs from "[No notes]", so a reader of the script can tell lost notes from a slide
    // that has none.
    const QString lost_notes = QStringLiteral("[Notes could not be read]");
    const QStringList absent_when_skipped = {QStringLiteral("Slide 3"), QStringLiteral("[No notes]")};
    // Both settings expect the same two slides with the same texts; leaving empty slides out may
    // remove the third slide and nothing else.
    for (const bool skip : {false, true}) {
        const auto row = [&](const char* format) -> QTestData& {
            return QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(QLatin1String(format),
                                                                        skip ? QStringLiteral(", skip empty") : QString())))
                << QString::fromLatin1(format) << skip;
        };
        // The absent texts are looked for only when empty slides are skipped. Otherwise slide 3
        // belongs in the script, with its placeholder.
        const QStringList skipped_absent = skip ? absent_when_skipped : QStringList();
        // The line feed at the end of a header is part of what is searched for, so it also proves
        // that nothing follows the title on that line. The placeholder for lost notes is listed
        // twice, once for each slide.
        row("txt") << QStringList{QStringLiteral("Slide 1: Intro\n"), lost_notes,
                                 QStringLiteral("Slide 2: [Title could not be read]\n"), lost_notes}
                   << skipped_absent;
        row("md") << QStringList{QStringLiteral("## Slide 1: Intro\n"), u'*' + lost_notes + u'*',
                                QStringLiteral("## Slide 2: [Title could not be read]\n"), u'*' + lost_notes + u'*'}
                  << skipped_absent;
        // In Word the header is compared as a whole paragraph and the lost notes as an italic run.
        // "Slide 3" is searched for inside its quotes, as the complete text of a run.
        row("docx") << QStringList{header(QStringLiteral("Slide 1: Intro")), QStringLiteral("(i)'") + lost_notes + u'\'',
                                  header(QStringLiteral("Slide 2: [Title could not be read]")),
                                  QStringLiteral("(i)'") + lost_notes + u'\''}
                    << (skip ? QStringList{QStringLiteral("'Slide 3'"), NO_NOTES} : QStringList());
    }
}

void TestScriptOptions::unreadable_slides()
{
    QFETCH(QString, format);
    QFETCH(bool, skip_empty);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    // Slide 1 lost its notes, slide 2 its title and its notes, and slide 3 really is empty. Slides
    // 2 and 3 hold the same empty strings, so the flags set below are the one thing that tells
    // them apart.
    notes_extract::NotesList notes = {
        {1, QStringLiteral("Intro"), QString()},
        {2, QString(), QString()},
        {3, QString(), QString()},
    };
    notes[0].notes_unreadable = true;
    notes[1].title_unreadable = true;
    notes[1].notes_unreadable = true;
    const QString path = dir_->filePath(QStringLiteral("script.") + format);
    QStringList lines;
    write_notes(notes, path, format, options_of(false, 140, skip_empty, HiddenSlides::keep),
                [&](const QString& line) { lines << line; });
    // Notes that could not be read are not notes: the count leaves them out.
    QCOMPARE(lines.last(), QStringLiteral("Exported 0 slides with notes to script.") + format);
    QString text;
    if (format == u"docx") {
        const std::optional<QStringList> body
            = body_paragraphs(read_package(path).value(QStringLiteral("word/document.xml")));
        QVERIFY(body);
        // The Word paragraphs are joined to one text with a line feed after each, so the search
        // below works on all the formats alike.
        text = body->join(u'\n') + u'\n';
    } else {
        // The expected headers end in a plain line feed, so the line endings of Windows are
        // brought to that form first.
        text = QString::fromUtf8(read_file(path)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    // Each search starts where the last match ended, which checks the order. It also keeps the
    // second "[Notes could not be read]" from being found in the first one's place.
    qsizetype from = 0;
    for (const QString& part : expected) {
        const qsizetype at = text.indexOf(part, from);
        QVERIFY2(at >= 0, qPrintable(QStringLiteral("%1 not found after %2 in:\n%3").arg(part).arg(from).arg(text)));
        from = at + part.size();
    }
    for (const QString& part : absent) {
        QVERIFY2(!text.contains(part), qPrintable(part + QStringLiteral(" found in:\n") + text));
    }
}

void TestScriptOptions::script_without_slides_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<notes_extract::NotesList>("notes");
    QTest::addColumn<ScriptOptions>("options");
    QTest::addColumn<QString>("line");  // what stands for the slides

    // Two visible slides with titles and no notes, so the script becomes empty only when slides
    // without notes are left out.
    notes_extract::NotesList silent = {{1, QStringLiteral("A"), QString()}, {2, QStringLiteral("B"), QString()}};
    // Here the slides keep their notes and are hidden without exception, so what empties the
    // script is the hiding.
    notes_extract::NotesList all_hidden = session();
    for (notes_extract::SlideNotes& slide : all_hidden) {
        slide.hidden = true;
    }
    // Slide 2, the hidden one, is the one of the session with notes.
    notes_extract::NotesList notes_hidden = session();
    // Slides 1 and 4 lose their notes, which leaves Budget as the only slide with any. Slides
    // without notes are then dropped for being empty and Budget for being hidden: neither option
    // alone would empty the script.
    notes_hidden[0].notes.clear();
    notes_hidden[3].notes.clear();
    const auto keep = HiddenSlides::keep;
    const auto skip = HiddenSlides::skip;
    // The text formats keep their plain empty file (the heading alone in
    // Markdown): the Word script is the one that would show a blank page.
    for (const QString& format : {QStringLiteral("docx")}) {
        const auto row = [&](const char* name) -> QTestData& {
            return QTest::newRow(qPrintable(format + QStringLiteral(": ") + QLatin1String(name))) << format;
        };
        row("no slides") << notes_extract::NotesList() << options_of(false, 140, false, keep)
                         << QStringLiteral("[No slides: the deck has no slides]");
        // With reading times on, the title block with its total of 0 slides still comes first, and
        // the reason stands below it.
        row("no slides, reading time") << notes_extract::NotesList() << options_of(true, 140, false, keep)
                                       << QStringLiteral("[No slides: the deck has no slides]");
        row("no notes, skipped") << silent << options_of(false, 140, true, keep)
                                 << QStringLiteral("[No slides: the deck has no speaker notes]");
        // None of these slides is hidden, so leaving hidden ones out plays no part and the reason
        // stays the lack of notes.
        row("no notes, skipped, hidden left out") << silent << options_of(true, 140, true, skip)
                                                  << QStringLiteral("[No slides: the deck has no speaker notes]");
        row("all hidden, left out") << all_hidden << options_of(false, 140, false, skip)
                                    << QStringLiteral("[No slides: the deck's slides are all hidden]");
        // Both options would drop slides here, and three of the hidden slides have notes. The
        // reason given is that the slides are all hidden, which is true of the whole deck.
        row("all hidden, both left out") << all_hidden << options_of(false, 140, true, skip)
                                         << QStringLiteral("[No slides: the deck's slides are all hidden]");
        // The deck has notes and it has visible slides, so neither of the other reasons would be
        // true; this one names the two conditions together.
        row("notes only on hidden slides") << notes_hidden << options_of(false, 140, true, skip)
                                           << QStringLiteral("[No slides: the deck's slides with notes are all hidden]");
    }
}

// A script that holds no slide says why in a line of its own, in italics
// where the format has them, instead of a blank page; above it only what
// every script opens with.
void TestScriptOptions::script_without_slides()
{
    QFETCH(QString, format);
    QFETCH(notes_extract::NotesList, notes);
    QFETCH(ScriptOptions, options);
    QFETCH(QString, line);

    const QString path = dir_->filePath(QStringLiteral("script.") + format);
    write_notes(notes, path, format, options, [](const QString&) {});
    // The counts of zero take the plural, and the time is still written out as 0:00.
    const QString total = QStringLiteral("Total: 0 slides, 0 words, about 0:00");
    if (format == u"docx") {
        const std::optional<QStringList> body
            = body_paragraphs(read_package(path).value(QStringLiteral("word/document.xml")));
        QVERIFY(body);
        // With an empty outline expected_docx() gives just the title block, and nothing at all
        // when reading times are off, even though deck_name is set. The reason is then the first
        // and only paragraph.
        QStringList expected = expected_docx(options.deck_name, options.reading_time ? total : QString(), {});
        // The paragraph has no properties of its own, so its reading has no braces, just the one
        // italic run.
        expected << QStringLiteral("(i)'") + line + u'\'';
        QCOMPARE(*body, expected);
        return;
    }
    QStringList lines;
    if (format == u"md") {
        lines << QStringLiteral("# Speaker Notes") << QString();
    }
    if (options.reading_time) {
        lines << total << QString();
    }
    lines << (format == u"md" ? u'*' + line + u'*' : line) << QString();
    QCOMPARE(read_file(path), platform_bytes(lines.join(u'\n')));
}

// Makes the main function with a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestScriptOptions)
#include "test_script_options.moc"
