// SPDX-License-Identifier: MIT
// Notes as their author wrote them, from a deck through every format: the
// Word script's runs, hyperlinks and lists (read back part by part, and laid
// out by LibreOffice, which must number each list from its own start), the
// Markdown file as a CommonMark reader (cmark) reads it, and the plain text,
// which stays the notes' words alone.

#include "commonmark_reading.h"
#include "docx_body.h"
#include "notes_extract.h"
#include "notes_write.h"
#include "read_package.h"
#include "run_program.h"
#include "test_decks.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <pugixml.hpp>

#include <optional>

using namespace notes_write;
using namespace test_decks;
using notes_extract::NotesFormat;
using notes_extract::NotesParagraph;
using notes_extract::NotesRun;
using notes_extract::TextStyle;

// Makes a slide record usable as a column of a Qt Test table: markdown_emphasis_data() stores
// SlideNotes values and markdown_emphasis() fetches them again, which needs the type known to Qt's
// meta-type system. It stands outside the namespaces because the macro specialises a template of
// Qt's own.
Q_DECLARE_METATYPE(notes_write::SlideNotes)

namespace {

// The Arabic words are stored in logical order, the order they are read in. The deck uses
// ARABIC_WORD twice, once alone in an English line and once in the middle of a right-to-left line.
const QString ARABIC_WORD = QStringLiteral("\u0645\u0631\u062D\u0628\u0627");       // marhaban
const QString ARABIC_SAY = QStringLiteral("\u0642\u0644");                          // qul
const QString ARABIC_ALL = QStringLiteral("\u0644\u0644\u062C\u0645\u064A\u0639");  // lil-jami'
// The ampersand between the two query fields has to be escaped inside the XML parts and still come
// back as one plain character, both in the Word relationship's target and in the link cmark reads.
const QString LINK = QStringLiteral("https://example.com/notes?a=1&b=2");
// Every character that starts markup somewhere, written as plain words.
const QString MARKUP = QStringLiteral("Type \\ ` * _ [ ] < > # + - ! | as they are: 2*3*4, *stars*, <Enter>, "
                                      "[x](y), &amp; and a_b_c");

// Gives one bulleted paragraph at a list level counted from 0. The deck names the same round
// character at both levels used here, so the hollow bullet the Word tests expect at level 1 comes
// from the writer's own choice by level, not from the deck's character.
QString bullet(const QString& text, int level)
{
    return text_paragraph(text_run(text), QStringLiteral("<a:pPr lvl=\"%1\"><a:buChar char=\"&#8226;\"/></a:pPr>").arg(level));
}

// No level and no start number are given, so consecutive paragraphs of this kind are a top-level
// list that counts from 1. The list has no element of its own in the deck: two calls in a row are
// what makes it a list of two.
QString numbered(const QString& text)
{
    return text_paragraph(text_run(text), QStringLiteral("<a:pPr><a:buAutoNum type=\"arabicPeriod\"/></a:pPr>"));
}

// The deck: a first slide whose notes hold every kind of writing, a second
// with a numbered list of its own, a third without notes.
void write_rich_deck(const QString& path)
{
    // FIRST_PLAIN, the Word test's first_slide and the Markdown test's expected blocks repeat this
    // order, so a paragraph added or moved here must change in those three as well. The bulleted
    // items are followed directly by the numbered ones, with no plain paragraph between, so the
    // change of kind alone has to end one list and start the next.
    const QString first_notes =
        text_paragraph(text_run(QStringLiteral("Say ")) + text_run(QStringLiteral("this"), QStringLiteral("b=\"1\"")) + text_run(QStringLiteral(", "))
                  + text_run(QStringLiteral("that"), QStringLiteral("i=\"1\"")) + text_run(QStringLiteral(", "))
                  + text_run(QStringLiteral("underlined"), QStringLiteral("u=\"sng\"")) + text_run(QStringLiteral(", "))
                  + text_run(QStringLiteral("both"), QStringLiteral("b=\"1\" i=\"1\"")) + text_run(QStringLiteral(" and "))
                  + text_run(QStringLiteral("our site"), {}, QStringLiteral("<a:hlinkClick r:id=\"rId5\"/>")) + text_run(QStringLiteral(".")))
        + text_paragraph(text_run(QStringLiteral("First line")) + QStringLiteral("<a:br><a:rPr lang=\"en-US\"/></a:br>")
                    + text_run(QStringLiteral("second line")))
        + bullet(QStringLiteral("Point one"), 0) + bullet(QStringLiteral("Sub point"), 1)
        + bullet(QStringLiteral("Point two"), 0) + numbered(QStringLiteral("Step one")) + numbered(QStringLiteral("Step two"))
        + text_paragraph(text_run(QStringLiteral("Greet them with ")) + text_run(ARABIC_WORD, QStringLiteral("b=\"1\"")) + text_run(QStringLiteral(".")))
        + text_paragraph(text_run(ARABIC_SAY + u' ') + text_run(ARABIC_WORD, QStringLiteral("b=\"1\"")) + text_run(u' ' + ARABIC_ALL),
                    QStringLiteral("<a:pPr rtl=\"1\"/>"))
        + text_paragraph(text_run(MARKUP)) + text_paragraph(text_run(QStringLiteral("1. is no list here")))
        + text_paragraph(text_run(QStringLiteral("# no heading either"))) + text_paragraph(text_run(QStringLiteral("- nor a bullet")))
        + text_paragraph(text_run(QStringLiteral("dropped"), QStringLiteral("strike=\"sngStrike\"")) + text_run(QStringLiteral(" words")));
    // The record, the plain text and the Word heading keep the title's line break. The Markdown
    // heading shows it as a space, because a heading written with # signs ends with its line.
    SlideSpec first{title_shape(QStringLiteral("Welcome\nback")), notes_body_paragraphs(first_notes)};
    // The id must equal the one in the hlinkClick element of the "our site" run, which holds no
    // address itself.
    first.notes_relationships = link_relationship(QStringLiteral("rId5"), LINK);
    // This list is of the same kind as the first slide's numbered list, so a numbering carried
    // over between slides would show here as 3 and 4.
    const SlideSpec second{title_shape(QStringLiteral("Again")),
                           notes_body_paragraphs(numbered(QStringLiteral("Again one")) + numbered(QStringLiteral("Again two")))};
    write_deck(path, {first, second, slide(QStringLiteral("Last"), QString())});
}

// The plain notes of the first slide: what every summary and the .txt hold.
const QString FIRST_PLAIN = QStringLiteral("Say this, that, underlined, both and our site.\nFirst line\nsecond line\n"
                                           "Point one\nSub point\nPoint two\nStep one\nStep two\nGreet them with ")
    + ARABIC_WORD + QStringLiteral(".\n") + ARABIC_SAY + u' ' + ARABIC_WORD + u' ' + ARABIC_ALL + u'\n' + MARKUP
    + QStringLiteral("\n1. is no list here\n# no heading either\n- nor a bullet\ndropped words");

// A file that cannot be opened gives empty bytes; the comparison with the expected script then
// fails, so the caller needs no check of its own.
QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives the path of the LibreOffice program, or an empty string when none is found. PATH is
// searched first, under both names the program goes by, so an installation reachable there wins
// over the fixed folders.
QString find_soffice()
{
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return found;
        }
    }
    // With folders given, findExecutable() looks in those and not in PATH. They are the usual
    // places of an installation on macOS and Windows.
    return QStandardPaths::findExecutable(QStringLiteral("soffice"),
                                          {QStringLiteral("/Applications/LibreOffice.app/Contents/MacOS"),
                                           QStringLiteral("C:/Program Files/LibreOffice/program")});
}

// Builds a slide numbered 1 and titled "T", so the Markdown made from it opens with the same two
// headings in each emphasis row. Without a second argument the record's format is null.
SlideNotes record(const QString& notes, std::shared_ptr<const NotesFormat> format = {})
{
    SlideNotes r{1, QStringLiteral("T"), notes};
    r.notes_format = std::move(format);
    return r;
}

// A format of one paragraph over all of text with the given runs: (begin,
// end, "b", "i", "bi" or a link's address).
std::shared_ptr<const NotesFormat> one_paragraph(const QString& text, const QList<std::tuple<int, int, QString>>& runs)
{
    auto format = std::make_shared<NotesFormat>();
    // Ends are exclusive: the paragraph covers 0 up to text.size(), and a run (1, 7) in "a bold
    // word" holds the six characters " bold ", blanks included.
    format->paragraphs.append(NotesParagraph{0, text.size()});
    for (const auto& [begin, end, look] : runs) {
        // A run starts out plain and with -1 for its link, which stands for no link, until the
        // look string says otherwise.
        NotesRun r{begin, end, {}, -1};
        if (look.contains(u':')) {
            // The index is taken before the address is appended, so the first link gets 0 and the
            // number matches the address's place in the list.
            r.link = static_cast<int>(format->links.size());
            format->links.append(look);
        } else {
            r.style.bold = look.contains(u'b');
            r.style.italic = look.contains(u'i');
        }
        format->runs.append(r);
    }
    return format;
}

}  // namespace

// Reads the deck once in initTestCase(), then lets the tests of whole scripts export the same
// notes to each format and read the result back. Qt Test runs the slots in the order of their
// declaration and fills a test's table from the slot of the same name ending in _data. The tests
// share notes_ without changing it and write to file names of their own, so none needs the output
// of another. Those that need cmark, LibreOffice or pdftotext are skipped where the program is not
// installed.
class TestRichNotes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void reader_keeps_plain_notes();
    void docx_runs_links_and_lists();
    void libreoffice_numbers_each_list_from_its_start();
    void markdown_as_commonmark_reads_it();
    void plain_text_unchanged();
    void markdown_escapes_markup_data();
    void markdown_escapes_markup();
    void markdown_emphasis_data();
    void markdown_emphasis();

private:
    // Holds the deck, the exported scripts and LibreOffice's profile. The folder is deleted with
    // the test object.
    QTemporaryDir dir_;
    NotesList notes_;
    // Empty when cmark is not installed; the Markdown tests look at this before they write a file.
    QString cmark_;
};

// Qt Test runs no test function after a failed initTestCase(). That is why the tests can index
// notes_[0] to notes_[2] without checking the size again.
void TestRichNotes::initTestCase()
{
    QVERIFY(dir_.isValid());
    const QString deck = dir_.filePath(QStringLiteral("rich.pptx"));
    write_rich_deck(deck);
    notes_ = notes_extract::extract_notes(deck, [](const QString&) {});
    QCOMPARE(notes_.size(), 3);
    // Not finding cmark is no failure here: the tests of the Word and plain-text scripts can run
    // without it.
    cmark_ = QStandardPaths::findExecutable(QStringLiteral("cmark"));
}

// Whatever they were written with, the notes in the record are the words
// alone, their paragraphs and line breaks as line feeds: every summary and
// count stays what it was.
void TestRichNotes::reader_keeps_plain_notes()
{
    QCOMPARE(notes_[0].slide_title, QStringLiteral("Welcome\nback"));
    QCOMPARE(notes_[0].notes, FIRST_PLAIN);
    QCOMPARE(notes_[1].notes, QStringLiteral("Again one\nAgain two"));
    // Slides with notes carry a format beside the words, with their runs, lists and links. The
    // third slide has no notes and its format pointer is null, so code that reads the format has
    // to test it first.
    QVERIFY(notes_[0].notes_format && notes_[1].notes_format);
    QVERIFY(!notes_[2].notes_format);
    QCOMPARE(notes_extract::count_with_notes(notes_), 2);
}

// Reads the Word file back as strings. Each paragraph becomes one string: its properties in
// braces, then for each run its properties in parentheses and its text in quotes, so a plain run
// shows as () and a bold one as (b). The later steps open the other parts of the package and check
// that the ids used in the body lead to a numbering, a relationship and a style that exist.
void TestRichNotes::docx_runs_links_and_lists()
{
    const QString path = dir_.filePath(QStringLiteral("rich.docx"));
    export_to_docx(notes_, path, QStringLiteral("Calibri"), 14, [](const QString&) {});
    const QMap<QString, QByteArray> parts = read_package(path);
    const std::optional<QStringList> body = body_paragraphs(parts.value(QStringLiteral("word/document.xml")));
    QVERIFY(body);

    // The bulleted list is the document's first list, the two numbered lists
    // each one of their own, whatever slide they are on.
    const QString note = QStringLiteral("{keepLines spacing line=360 lineRule=auto} ");
    // The place markers are crossed because the reading names the level before the list: the first
    // arg() fills %1 with the list and the second fills %2 with the level. item(1, 1) gives
    // numPr(ilvl=1 numId=1), the sub point of the first list.
    const auto item = [](int list, int level) {
        return QStringLiteral("{keepLines numPr(ilvl=%2 numId=%1) spacing line=360 lineRule=auto} ").arg(list).arg(level);
    };
    // One entry for each paragraph of the first slide's notes, in the deck's order. A line break
    // is a run of its own that holds a line feed, so it stays inside its paragraph. The hyperlink
    // element wraps the linked run and names the relationship rIdLink1, which is looked up further
    // down.
    const QString first_slide[] = {
        note + QStringLiteral("()'Say ' (b)'this' ()', ' (i)'that' ()', ' (u=single)'underlined' ()', ' (b i)'both' ()' and ' "
                              "<hyperlink id=rIdLink1 history=1> (rStyle=Hyperlink)'our site' </hyperlink> ()'.'"),
        note + QStringLiteral("()'First line' ()'\n' ()'second line'"),
        item(1, 0) + QStringLiteral("()'Point one'"),
        item(1, 1) + QStringLiteral("()'Sub point'"),
        item(1, 0) + QStringLiteral("()'Point two'"),
        item(2, 0) + QStringLiteral("()'Step one'"),
        item(2, 0) + QStringLiteral("()'Step two'"),
        // A bold Arabic word carries the complex-script bold Word shows it
        // with, in a left-to-right paragraph and in a right-to-left one.
        note + QStringLiteral("()'Greet them with ' (b bCs)'") + ARABIC_WORD + QStringLiteral("' ()'.'"),
        QStringLiteral("{keepLines bidi spacing line=360 lineRule=auto} (rtl)'") + ARABIC_SAY + QStringLiteral(" ' (b bCs rtl)'")
            + ARABIC_WORD + QStringLiteral("' (rtl)' ") + ARABIC_ALL + u'\'',
        note + QStringLiteral("()'") + MARKUP + u'\'',
        note + QStringLiteral("()'1. is no list here'"),
        note + QStringLiteral("()'# no heading either'"),
        note + QStringLiteral("()'- nor a bullet'"),
        note + QStringLiteral("(strike)'dropped' ()' words'"),
    };
    // The slide is found by its heading, so whatever stands above it does not matter to this test.
    // Word gives sizes in half-points: 32 is 16 points.
    const qsizetype first = body->indexOf(QStringLiteral(
        "{keepNext keepLines spacing before=360 after=120 outlineLvl=0} (b sz=32)'Slide 1: Welcome\nback'"));
    QVERIFY(first >= 0);
    // The notes begin two entries after the heading because the separator paragraph stands between
    // them. value() gives an empty string past the end, so a body that is too short fails the
    // comparison instead of reading outside the list.
    for (qsizetype i = 0; i < qsizetype(std::size(first_slide)); ++i) {
        QCOMPARE(body->value(first + 2 + i), first_slide[i]);
    }
    // The second slide's items must name list 3. If they were put in the first slide's numbered
    // list, the reading would show numId=2 and these strings would not be found.
    QVERIFY(body->contains(item(3, 0) + QStringLiteral("()'Again one'")));
    QVERIFY(body->contains(item(3, 0) + QStringLiteral("()'Again two'")));

    pugi::xml_document numbering;
    QVERIFY(numbering.load_string(parts.value(QStringLiteral("word/numbering.xml")).constData()));
    const pugi::xml_node root = numbering.child("w:numbering");
    const auto num = [&](int id) {
        return root.find_child_by_attribute("w:num", "w:numId", QByteArray::number(id).constData());
    };
    // A list id in the body names a w:num, which points on to a w:abstractNum, where the levels
    // stand. Both steps are followed here: list 2, level 0 goes from numId 2 through its
    // w:abstractNumId to the w:lvl with ilvl 0. pugixml gives an empty node for a lookup that
    // finds nothing, so a broken chain can be followed to its end without a crash.
    const auto level_of = [&](int id, int level) {
        const pugi::xml_node abstract = root.find_child_by_attribute(
            "w:abstractNum", "w:abstractNumId", num(id).child("w:abstractNumId").attribute("w:val").value());
        return abstract.find_child_by_attribute("w:lvl", "w:ilvl", QByteArray::number(level).constData());
    };
    // The first three fields are compared, which are the start, the number format and the text;
    // whatever follows them in the level is left open.
    QCOMPARE(properties(level_of(1, 0)).section(u' ', 0, 2),
             QStringLiteral("start=1 numFmt=bullet lvlText=\u2022"));
    QCOMPARE(properties(level_of(1, 1)).section(u' ', 0, 2),
             QStringLiteral("start=1 numFmt=bullet lvlText=\u25E6"));
    // Here %1 is Word's own placeholder for the number at the first level, so the item is drawn as
    // "1."; it is no marker for arg().
    QCOMPARE(properties(level_of(2, 0)).section(u' ', 0, 2), QStringLiteral("start=1 numFmt=decimal lvlText=%1."));
    // Each numbered list restarts from its own start, or Word would go on
    // from where the last list of its kind stopped.
    for (const int list : {2, 3}) {
        // The first field is cut off and the rest is compared whole, so an override for a second
        // level would fail the test as well.
        QCOMPARE(properties(num(list)).section(u' ', 1),
                 QStringLiteral("lvlOverride ilvl=0(startOverride=1)"));
    }
    // A bullet has no number to restart, so the bulleted list carries no override.
    QVERIFY(!num(1).child("w:lvlOverride"));

    // The link's relationship is external, to the address the deck gave,
    // and its runs take Word's hyperlink style.
    pugi::xml_document rels;
    QVERIFY(rels.load_string(parts.value(QStringLiteral("word/_rels/document.xml.rels")).constData()));
    const pugi::xml_node link = rels.child("Relationships").find_child_by_attribute("Relationship", "Id", "rIdLink1");
    // pugixml turns the escaped ampersand back into a plain one when it parses the attribute, so
    // the target can be compared with LINK as it stands.
    QCOMPARE(QString::fromUtf8(link.attribute("Target").value()), LINK);
    // Without this mode the target would be taken for a part inside the package.
    QCOMPARE(QString::fromUtf8(link.attribute("TargetMode").value()), QStringLiteral("External"));
    QVERIFY(QByteArrayView(link.attribute("Type").value()).endsWith("/hyperlink"));
    // This relationship is found by its type, since nothing in the body refers to its id. Word
    // reaches the numbering part through it; without it the list ids in the body would lead
    // nowhere.
    const pugi::xml_node numbering_rel = rels.child("Relationships").find_child_by_attribute(
        "Relationship", "Type", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering");
    QCOMPARE(QString::fromUtf8(numbering_rel.attribute("Target").value()), QStringLiteral("numbering.xml"));
    // This searches the raw bytes, so the order of the two attributes and the single space between
    // them count too.
    QVERIFY(parts.value(QStringLiteral("[Content_Types].xml"))
                .contains("PartName=\"/word/numbering.xml\" ContentType=\"application/"
                          "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\""));
    pugi::xml_document styles;
    QVERIFY(styles.load_string(parts.value(QStringLiteral("word/styles.xml")).constData()));
    // The rStyle=Hyperlink of the linked run refers to this style by its id. It has to be a
    // character style, because rStyle does not apply a paragraph style to a run.
    const pugi::xml_node hyperlink
        = styles.child("w:styles").find_child_by_attribute("w:style", "w:styleId", "Hyperlink");
    QCOMPARE(QString::fromUtf8(hyperlink.attribute("w:type").value()), QStringLiteral("character"));
    QCOMPARE(properties(hyperlink.child("w:rPr")), QStringLiteral("color=0563C1 u=single"));
}

// LibreOffice lays the script out with the bullets and numbers Word would
// draw: the list on the second slide starts at 1 again.
void TestRichNotes::libreoffice_numbers_each_list_from_its_start()
{
    // The Word file holds list properties, not the numbers themselves; those come into being when
    // the document is laid out. So the script goes to PDF and from there to text, and the drawn
    // numbers are read from that text.
    const QString soffice = find_soffice();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty()) {
        QSKIP("LibreOffice or pdftotext (poppler-utils) is missing; scripts/setup.sh --tests installs them");
    }
    const QString docx = dir_.filePath(QStringLiteral("laid-out.docx"));
    export_to_docx(notes_, docx, QStringLiteral("Calibri"), 14, [](const QString&) {});
    test_support::RunOptions options;
    // Four minutes, because a first start with an empty profile has to build that profile before
    // it converts anything.
    options.timeout_ms = 240000;
    // The profile of its own keeps this run apart from the user's settings and from a LibreOffice
    // that is already open, which could otherwise take over the job. The option wants a URL, hence
    // fromLocalFile(). The PDF lands in dir_ under the document's base name, laid-out.pdf, and the
    // next step relies on that name.
    const test_support::Run converted = test_support::run_program(
        soffice,
        {QStringLiteral("--headless"),
         QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir_.filePath(QStringLiteral("profile"))).toString(),
         QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"), dir_.path(), docx},
        QString(), options);
    QVERIFY2(converted.finished && converted.status == 0, converted.out + converted.err);
    // The dash as output name sends the text to standard output. UTF-8 is asked for because the
    // bullets lie outside ASCII.
    const test_support::Run text = test_support::run_program(
        pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), dir_.filePath(QStringLiteral("laid-out.pdf")),
                    QStringLiteral("-")},
        QString());
    QVERIFY(text.finished && text.status == 0);
    QStringList lines;
    // The layout leaves a gap of varying width between a number and its words; simplified() makes
    // one blank of it, so "1.    Step one" becomes "1. Step one".
    for (const QString& line : QString::fromUtf8(text.out).split(u'\n')) {
        if (!line.trimmed().isEmpty()) {
            lines << line.simplified();
        }
    }
    // A line is looked up by its ending, so that whatever the layout drew before the words comes
    // back with them. The first match wins; no match gives an empty string, which fails the
    // comparison.
    const auto line_of = [&](const QString& words) {
        for (const QString& line : lines) {
            if (line.endsWith(words)) {
                return line;
            }
        }
        return QString();
    };
    QCOMPARE(line_of(QStringLiteral("Step one")), QStringLiteral("1. Step one"));
    QCOMPARE(line_of(QStringLiteral("Step two")), QStringLiteral("2. Step two"));
    // A numbering that ran on from the first slide would give "3. Again one" here.
    QCOMPARE(line_of(QStringLiteral("Again one")), QStringLiteral("1. Again one"));
    QCOMPARE(line_of(QStringLiteral("Again two")), QStringLiteral("2. Again two"));
    QCOMPARE(line_of(QStringLiteral("Point one")), QStringLiteral("• Point one"));
    QCOMPARE(line_of(QStringLiteral("Sub point")), QStringLiteral("◦ Sub point"));
    // The notes' own "1." is text, not a number LibreOffice makes.
    QCOMPARE(line_of(QStringLiteral("is no list here")), QStringLiteral("1. is no list here"));
}

// Lets cmark judge the script instead of comparing the file's characters: how the writer escapes
// is left open, as long as a CommonMark reader gets back the same words, emphasis and structure.
void TestRichNotes::markdown_as_commonmark_reads_it()
{
    if (cmark_.isEmpty()) {
        QSKIP("cmark is not installed; scripts/setup.sh --tests installs it");
    }
    const QString path = dir_.filePath(QStringLiteral("rich.md"));
    // CommonMark has no mark for underline or strike-through, so "underlined" and "dropped words"
    // are expected back as plain words.
    export_to_md(notes_, path, [](const QString&) {});
    // Each string is one block: the elements around it, then its text. "ul/li/ul/li/p: Sub point"
    // is a paragraph in a list within a list item. The angle marks stand for inline elements and ⏎
    // for a line break inside a paragraph.
    const std::optional<QStringList> read = read_commonmark(cmark_, path);
    QVERIFY(read);
    // Every paragraph its own, with the words of the notes; the emphasis,
    // link, line break and lists as written; the title's line break a space.
    QCOMPARE(*read,
             QStringList({QStringLiteral("h1: Speaker Notes"), QStringLiteral("h2: Slide 1: Welcome back"),
                          QStringLiteral("p: Say ⟨b⟩this⟨/b⟩, ⟨i⟩that⟨/i⟩, underlined, ⟨i⟩⟨b⟩both⟨/b⟩⟨/i⟩ and ⟨a ")
                              + LINK + QStringLiteral("⟩our site⟨/a⟩."),
                          QStringLiteral("p: First line⏎second line"), QStringLiteral("ul/li/p: Point one"),
                          QStringLiteral("ul/li/ul/li/p: Sub point"), QStringLiteral("ul/li/p: Point two"),
                          QStringLiteral("ol1/li/p: Step one"), QStringLiteral("ol1/li/p: Step two"),
                          QStringLiteral("p: Greet them with ⟨b⟩") + ARABIC_WORD + QStringLiteral("⟨/b⟩."),
                          QStringLiteral("p: ") + ARABIC_SAY + QStringLiteral(" ⟨b⟩") + ARABIC_WORD + QStringLiteral("⟨/b⟩ ")
                              + ARABIC_ALL,
                          QStringLiteral("p: ") + MARKUP, QStringLiteral("p: 1. is no list here"),
                          QStringLiteral("p: # no heading either"), QStringLiteral("p: - nor a bullet"),
                          QStringLiteral("p: dropped words"), QStringLiteral("hr"), QStringLiteral("h2: Slide 2: Again"),
                          QStringLiteral("ol1/li/p: Again one"), QStringLiteral("ol1/li/p: Again two"), QStringLiteral("hr"),
                          QStringLiteral("h2: Slide 3: Last"), QStringLiteral("p: ⟨i⟩[No notes]⟨/i⟩"), QStringLiteral("hr")}));
}

// The plain text holds the notes' words exactly as the record does.
void TestRichNotes::plain_text_unchanged()
{
    const QString path = dir_.filePath(QStringLiteral("rich.txt"));
    export_to_txt(notes_, path, [](const QString&) {});
    QString text = QString::fromUtf8(read_file(path));
    // Removing the carriage returns lets one expected text serve both kinds of line ending.
    text.remove(u'\r');
    const QString rule(50, QChar(0x2500));
    const QString double_rule(50, QChar(0x2550));
    // Unlike the Markdown heading, the header here keeps the title's line break. The file ends
    // with a single line feed after the last double rule.
    QCOMPARE(text, QStringLiteral("Slide 1: Welcome\nback\n") + rule + QStringLiteral("\n\n") + FIRST_PLAIN + QStringLiteral("\n\n")
                       + double_rule + QStringLiteral("\n\nSlide 2: Again\n") + rule
                       + QStringLiteral("\n\nAgain one\nAgain two\n\n") + double_rule + QStringLiteral("\n\nSlide 3: Last\n")
                       + rule + QStringLiteral("\n\n[No notes]\n\n") + double_rule + u'\n');
}

// The lines fall into two kinds: some mean markup at the start of a line ("# Heading", "1. one",
// "---"), others anywhere in it ("*stars*", "`code`", "&amp;"). Escaping that looks at the first
// characters alone would pass the first kind and fail the second.
void TestRichNotes::markdown_escapes_markup_data()
{
    QTest::addColumn<QString>("line");

    // Each is a notes line of plain words; CommonMark must show each as it is.
    for (const char* line :
         {"# Heading", "## Slide 7: Not a slide", "###### six", "- dash", "+ plus", "* star", "> quote", "1. one",
          "1) one", "2024. A year", "---", "***", "___", "- - -", "===", "~~~", "```", "<div>", "<Enter> and <number>",
          "<https://example.com>", "2*3*4", "*stars*", "**strong**", "_under_", "snake_case_name", "`code`",
          "[link](target)", "![image](x.png)", "[ref]", "a | b | c", "back\\slash", "ends with \\", "&amp; &copy; &#35; &#x41;",
          "AT&T & co", "!", "wow!", "tab\tinside", "C:\\path\\*.txt", "~strike~ ~~twice~~", "=", "+", "#"}) {
        // The line is also the row's name, so a failure shows which text broke.
        QTest::newRow(line) << QString::fromUtf8(line);
    }
}

void TestRichNotes::markdown_escapes_markup()
{
    QFETCH(QString, line);
    if (cmark_.isEmpty()) {
        QSKIP("cmark is not installed; scripts/setup.sh --tests installs it");
    }
    // The line alone, the line after another one, and as a title.
    const NotesList notes = {SlideNotes{1, line, line + QStringLiteral("\nsecond ") + line}};
    // Each row writes over the same file. The record has no format, so the line feed in its notes
    // starts a new paragraph; in the deck's "First line" the format says that the break lies
    // inside one.
    const QString path = dir_.filePath(QStringLiteral("escaped.md"));
    export_to_md(notes, path, [](const QString&) {});
    const std::optional<QStringList> read = read_commonmark(cmark_, path);
    QVERIFY(read);
    // The title brings cases of its own: in "## Slide 1: #" an unescaped last # would be read as
    // the closing mark of the heading and vanish.
    QCOMPARE(*read, QStringList({QStringLiteral("h1: Speaker Notes"), QStringLiteral("h2: Slide 1: ") + line,
                                 QStringLiteral("p: ") + line, QStringLiteral("p: second ") + line, QStringLiteral("hr")}));
}

// Run positions count from 0 and their ends are exclusive, as in one_paragraph(). The rows hold
// the places where simply putting asterisks around a run would be read as something else.
void TestRichNotes::markdown_emphasis_data()
{
    QTest::addColumn<SlideNotes>("slide");
    QTest::addColumn<QString>("read");  // the paragraph as cmark reads it

    // Builds the record from the text and its runs, and puts "p: " before the expected reading,
    // since the notes come back as a plain paragraph in each row.
    const auto row = [](const char* name, const QString& text, const QList<std::tuple<int, int, QString>>& runs,
                        const QString& read) {
        QTest::newRow(name) << record(text, one_paragraph(text, runs)) << QStringLiteral("p: ") + read;
    };
    // White space at an emphasis's edge is left outside it, where CommonMark needs it.
    row("blank inside the edges", QStringLiteral("a bold word"), {{1, 7, QStringLiteral("b")}},
        QStringLiteral("a ⟨b⟩bold⟨/b⟩ word"));
    // Characters 2 to 7 are "believ". CommonMark does not read underscores inside a word as
    // emphasis, so this needs asterisks.
    row("inside a word", QStringLiteral("unbelievable"), {{2, 8, QStringLiteral("i")}},
        QStringLiteral("un⟨i⟩believ⟨/i⟩able"));
    // The asterisks and underscores in the words are text and must not pair with the marks that
    // make the whole line bold.
    row("markup characters inside", QStringLiteral("x *y* _z_"), {{0, 9, QStringLiteral("b")}},
        QStringLiteral("⟨b⟩x *y* _z_⟨/b⟩"));
    // The bold run ends at 4, where the italic one begins, so closing and opening marks meet with
    // no character between them.
    row("bold then italic, touching", QStringLiteral("boldItalic"), {{0, 4, QStringLiteral("b")}, {4, 10, QStringLiteral("i")}},
        QStringLiteral("⟨b⟩bold⟨/b⟩⟨i⟩Italic⟨/i⟩"));
    // Bold runs through all three parts, 0 to 4, 4 to 6 and 6 to 9. It is expected as one bold
    // stretch with the italic inside it, not as three pieces side by side.
    row("italic inside bold", QStringLiteral("all of it"), {{0, 4, QStringLiteral("b")}, {4, 6, QStringLiteral("bi")}, {6, 9, QStringLiteral("b")}},
        QStringLiteral("⟨b⟩all ⟨i⟩of⟨/i⟩ it⟨/b⟩"));
    // Bold covers 0 to 7 and italic 4 to 13, which cannot be nested as they are. The italic is
    // closed with the bold after "two" and opened again for "three", and the blank at 7 stays
    // outside both.
    row("bold and italic overlapping", QStringLiteral("one two three"),
        {{0, 4, QStringLiteral("b")}, {4, 7, QStringLiteral("bi")}, {7, 13, QStringLiteral("i")}},
        QStringLiteral("⟨b⟩one ⟨i⟩two⟨/i⟩⟨/b⟩ ⟨i⟩three⟨/i⟩"));
    row("punctuation at the edges", QStringLiteral("(note): see"), {{0, 7, QStringLiteral("b")}},
        QStringLiteral("⟨b⟩(note):⟨/b⟩ see"));
    // The underscore and the parentheses in the address must reach the reader unchanged, although
    // parentheses also enclose a link's address in Markdown.
    row("emphasis in a link", QStringLiteral("see the site"),
        {{4, 12, QStringLiteral("http://x.org/a_(b)")}}, QStringLiteral("see ⟨a http://x.org/a_(b)⟩the site⟨/a⟩"));
    // An exclamation mark directly before a link's opening bracket would turn the link into an
    // image, so it has to be kept apart as text.
    row("an exclamation mark before a link", QStringLiteral("Wow!site"), {{4, 8, QStringLiteral("http://x.org")}},
        QStringLiteral("Wow!⟨a http://x.org⟩site⟨/a⟩"));
    // Asterisks that CommonMark could not read as emphasis cost the
    // punctuation mark inside the word its emphasis, never a word.
    row("punctuation starting it inside a word", QStringLiteral("v:p"), {{1, 3, QStringLiteral("b")}},
        QStringLiteral("v:⟨b⟩p⟨/b⟩"));
}

void TestRichNotes::markdown_emphasis()
{
    QFETCH(SlideNotes, slide);
    QFETCH(QString, read);
    if (cmark_.isEmpty()) {
        QSKIP("cmark is not installed; scripts/setup.sh --tests installs it");
    }
    const QString path = dir_.filePath(QStringLiteral("emphasis.md"));
    export_to_md({slide}, path, [](const QString&) {});
    const std::optional<QStringList> lines = read_commonmark(cmark_, path);
    QVERIFY(lines);
    // Entries 0 and 1 are the script's heading and the slide's heading, so the notes' paragraph is
    // entry 2. A shorter reading gives an empty string here and fails.
    QCOMPARE(lines->value(2), read);
}

// The guiless main makes a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestRichNotes)
#include "test_rich_notes.moc"
