// SPDX-License-Identifier: MIT
// Extraction from small decks built in the test: title stages, notes
// placeholders, text assembly, relationships, failures and progress lines.

#include "limit_decks.h"
#include "notes_extract.h"
#include "raw_zip.h"
#include "std_capture.h"
#include "test_decks.h"
#include "text.h"
#include "text_trim.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>


using namespace notes_extract;
using namespace test_decks;

// Qt Test keeps each table cell in a QVariant, so a type used with addColumn and QFETCH has to be
// known to the meta-type system. The macro specialises a template and must stand at global scope,
// before the first use, which is why it is not inside the anonymous namespace below.
Q_DECLARE_METATYPE(std::optional<QString>)

using Edit = std::function<void(QList<Entry>&)>;
// A table column can hold an Edit, so a row carries its own change to the deck. The function works
// on the entry list in place and returns nothing; the test calls it between building the entries
// and writing the file.
Q_DECLARE_METATYPE(Edit)

namespace {

// The two sides of the length limit for a fallback title: 99 code points still qualify, 100 do
// not. Both letters take one UTF-16 unit, so here the string length and the code point count are
// the same number.
const QString LONG_100 = QString(100, u'x');
const QString LONG_99 = QString(99, u'y');

// Builds a single shape from raw XML. Neither argument is escaped, which lets rows pass
// references, CDATA, comments and raw control characters through to the reader; a row that wants a
// literal "<" has to write &lt; itself. Both arguments go into one arg() call, which fills the
// markers in a single pass, so a "%1" inside the first argument would not be taken for a marker.
QString sp_with_body(const QString& nv_pr, const QString& body_xml)
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"s\"/><p:cNvSpPr/><p:nvPr>%1</p:nvPr>"
                          "</p:nvSpPr><p:spPr/><p:txBody><a:bodyPr/>%2</p:txBody></p:sp>")
        .arg(nv_pr, body_xml);
}

// Overwrites the first entry of exactly this name where it stands, so the order of the parts in
// the package is kept; a name not found is appended at the end. Names are compared with their
// letter case. The same list is returned, for chaining.
QList<Entry>& replace(QList<Entry>& entries, const QString& name, const QByteArray& bytes)
{
    for (Entry& e : entries) {
        if (e.first == name) {
            e.second = bytes;
            return entries;
        }
    }
    entries.append({name, bytes});
    return entries;
}

// Drops the entries of this exact name and keeps the others in their order; a name that is not
// there leaves the list as it was.
QList<Entry>& remove(QList<Entry>& entries, const QString& name)
{
    // remove_if only moves the kept entries to the front and returns the new end; the erase cuts
    // off what is left behind it.
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.first == name; }),
                  entries.end());
    return entries;
}

// Returns a copy of the first match, so callers can change the bytes freely but must hand them
// back through replace(). A name not found gives an empty array, the same as a part without
// content.
QByteArray entry(const QList<Entry>& entries, const QString& name)
{
    for (const Entry& e : entries) {
        if (e.first == name) return e.second;
    }
    return {};
}

// What the process writes to standard output while fn runs.
QByteArray capture_stdout(const std::function<void()>& fn)
{
    return test_support::capture_std_streams(fn).out;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. Where a slot has a partner ending
// in _data, the partner fills a table first and the slot then runs once per row, reading its cells
// with QFETCH. The tests write their decks into one shared folder under a file name of their own,
// so no test reads what another left; the rows of one test overwrite the same file.
class TestExtract : public QObject {
    Q_OBJECT

private slots:
    void trimming_data();
    void trimming();
    void code_points();

    void title_data();
    void title();
    void notes_data();
    void notes();
    void notes_format_data();
    void notes_format();

    void presentation_order_not_part_order();
    void relationships_data();
    void relationships();
    void part_names_by_letter_case_data();
    void part_names_by_letter_case();
    void package_markup_data();
    void package_markup();
    void strict_and_unprefixed_markup();
    void repeated_slide_part();
    void slide_number_fields();
    void screen_text_data();
    void screen_text();
    void malformed_slide_keeps_notes();
    void hidden_slides_data();
    void hidden_slides();

    void failures_data();
    void failures();
    void refusals_past_limits_data();
    void refusals_past_limits();
    void deck_not_found_paths();
    void deck_shrinking_while_read();
    void deck_rewritten_while_read();
    void entries_in_any_order_data();
    void entries_in_any_order();
    void slide_count_data();
    void slide_count();

    void progress_lines();
    void progress_sink_routing();
    void failing_sink_stops_extraction();

private:
    // Only joins the name to the folder and creates nothing, so the same call also gives the paths
    // of files that are meant to be missing.
    QString deck_path(const QString& name) { return dir_.filePath(name); }
    // Lives as long as the test object and takes the decks with it when it is destroyed. No test
    // writes missing.pptx here, which deck_not_found_paths() relies on.
    QTemporaryDir dir_;
};

void TestExtract::trimming_data()
{
    // Columns are declared before the first row, and the values streamed into a row must follow
    // their order and types; a plain literal in place of a QString would be refused at run time.
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // A null QString equals an empty one in a comparison, so this row does not tell the two apart.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("ascii blanks") << QStringLiteral(" \t\r\n a b \n") << QStringLiteral("a b");
    // U+001C to U+001F count as white space here. Qt's own QString::trimmed() leaves them in
    // place, so putting it in for notes_base::trimmed would fail this row.
    QTest::newRow("vt ff fs..us") << QStringLiteral("\u000B\u000C\u001C\u001D\u001E\u001Fx\u001F")
                                  << QStringLiteral("x");
    QTest::newRow("nel nbsp") << QStringLiteral("\u0085\u00A0x\u00A0") << QStringLiteral("x");
    // U+200A is the last of the spaces from U+2000 on, and U+200B right after it is not one. The
    // "200B boundary" row below puts one at each end to hold that edge from both sides.
    QTest::newRow("unicode spaces")
        << QStringLiteral("\u1680\u2000\u2005\u200A\u2028\u2029\u202F\u205F\u3000x\u3000")
        << QStringLiteral("x");
    // Only the two ends are cut: the blanks around the text go, while the no-break space and the
    // em space between the letters stay as they are and are not turned into plain blanks.
    QTest::newRow("inside untouched") << QStringLiteral(" a\u00A0\u2003b ") << QStringLiteral("a\u00A0\u2003b");
    // Neither zero-width space nor BOM nor control U+0001 is white space.
    QTest::newRow("zwsp kept") << QStringLiteral("\u200Bx") << QStringLiteral("\u200Bx");
    QTest::newRow("bom kept") << QStringLiteral("\uFEFFx") << QStringLiteral("\uFEFFx");
    // Trimming stops at the first character that is no white space. U+0001 is such a character, so
    // the blank behind it stays. Removing control characters is a separate step, and the notes
    // table below shows that it has to come first.
    QTest::newRow("soh kept") << QStringLiteral("\u0001 x") << QStringLiteral("\u0001 x");
    QTest::newRow("200B boundary") << QStringLiteral("\u200Ax\u200B") << QStringLiteral("x\u200B");
}

void TestExtract::trimming()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    // The same table is checked with a string and with a view as the argument, so that both ways
    // of calling give the same text.
    QCOMPARE(notes_base::trimmed(in), out);
    QCOMPARE(notes_base::trimmed(QStringView(in)), QStringView(out));
}

void TestExtract::code_points()
{
    QCOMPARE(code_point_count(QString()), 0);
    QCOMPARE(code_point_count(QStringLiteral("h\u00E9")), 2);
    // Two emoji take four UTF-16 units, because each is a surrogate pair; a count of units would
    // give 4 here instead of 2.
    QCOMPARE(code_point_count(QStringLiteral("\U0001F600\U0001F600")), 2);
    QString lone;
    lone.append(QChar(0xD800));
    lone.append(u'a');
    QCOMPARE(code_point_count(lone), 2);
    // A high half before a pair, a low half alone: each counts once.
    const QString odd = QString(QChar(0xD800)) + QString(QChar(0xD800)) + QString(QChar(0xDC00)) +
                        QString(QChar(0xDC00)) + u'b';
    // The five units read as follows: a high half with no low half after it (1), a high and a low
    // half that make a pair (2), a low half left over (3), the letter b (4).
    QCOMPARE(code_point_count(odd), 4);
}

// Taken together the rows pin the choice of a title. A title or ctrTitle placeholder with text
// that is not blank wins wherever it stands and whatever its length. Without one, the first
// top-level shape whose text is under 100 code points is taken, slide number, date and footer
// placeholders aside. If nothing qualifies the title is empty; it is not made by cutting a long
// text.
void TestExtract::title_data()
{
    QTest::addColumn<QString>("shapes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("title placeholder") << title_shape(QStringLiteral("  Intro  ")) << QStringLiteral("Intro");
    QTest::newRow("centred title") << text_box(QStringLiteral("box")) + title_shape(QStringLiteral("Centre"), QStringLiteral("ctrTitle"))
                                   << QStringLiteral("Centre");
    // The length limit is for the fallback only. These 150 characters would be passed over in a
    // plain text box, but a title placeholder keeps them whole.
    QTest::newRow("long placeholder kept whole") << title_shape(QString(150, u't')) << QString(150, u't');
    QTest::newRow("first short text box") << text_box(QString(120, u'z')) + text_box(QStringLiteral("Word"))
                                          << QStringLiteral("Word");
    QTest::newRow("99 code points qualify") << text_box(LONG_99) << LONG_99;
    QTest::newRow("100 code points passed over") << text_box(LONG_100) + text_box(QStringLiteral("next"))
                                                 << QStringLiteral("next");
    // Both boxes are over the limit, so there is no title at all: neither the shorter one nor the
    // beginning of one is used.
    QTest::newRow("every text too long") << text_box(LONG_100) + text_box(QString(300, u'w')) << QString();
    // The 99 emoji take 198 UTF-16 units. A limit measured with QString::size() would pass this
    // box over, so the row ties the limit to code points.
    QTest::newRow("99 emoji are 99 code points")
        << text_box(QString(QStringLiteral("\U0001F600")).repeated(99)) << QString(QStringLiteral("\U0001F600")).repeated(99);
    // A placeholder with nothing but white space counts as having no text, so the search goes on
    // to the text boxes.
    QTest::newRow("blank placeholder, short box") << title_shape(QStringLiteral("   ")) + text_box(QStringLiteral("Box"))
                                                  << QStringLiteral("Box");
    // The choice is made before control characters are removed. U+0001 is no white space, so the
    // placeholder counts as filled and wins; cleaning then leaves nothing of it. Cleaning first
    // would make it blank and give "Short" instead.
    QTest::newRow("control-only placeholder wins")
        << title_shape(QStringLiteral("\u0001")) + text_box(QStringLiteral("Short")) << QString();
    QTest::newRow("U+FEFF at both ends is text, not white space")
        << title_shape(QStringLiteral("\uFEFFTitle\uFEFF")) << QStringLiteral("\uFEFFTitle\uFEFF");
    // The control character is taken out and nothing is put in its place, so the letters around it
    // close up.
    QTest::newRow("control inside title removed") << title_shape(QStringLiteral("Be\u0007ll")) << QStringLiteral("Bell");
    QTest::newRow("shapes without text skipped") << shape_without_text() + text_box(QStringLiteral("After"))
                                                 << QStringLiteral("After");
    QTest::newRow("no shapes") << QString() << QString();
    // What the layout repeats on every slide says nothing of this one.
    QTest::newRow("slide number, date and footer are no title")
        << title_shape(QStringLiteral("3"), QStringLiteral("sldNum")) + title_shape(QStringLiteral("12/16/2016"), QStringLiteral("dt"))
               + title_shape(QStringLiteral("Confidential"), QStringLiteral("ftr")) + text_box(QStringLiteral("Agenda"))
        << QStringLiteral("Agenda");
    // Leaving out the slide number holds even when no other text is on the slide: an empty title
    // is preferred to "3".
    QTest::newRow("only a slide number: no title")
        << title_shape(QStringLiteral("3"), QStringLiteral("sldNum")) << QString();
    QTest::newRow("paragraphs joined by line feeds")
        << title_shape(QStringLiteral("First\nSecond")) << QStringLiteral("First\nSecond");
    // A line feed in a title can come from a new paragraph, as in the row above, or from a:br
    // inside one; the result does not tell the two apart.
    QTest::newRow("line break is a line feed")
        << sp_with_body(QStringLiteral("<p:ph type=\"title\"/>"),
                        QStringLiteral("<a:p><a:r><a:t>Up</a:t></a:r><a:br/><a:r><a:t>Down</a:t></a:r></a:p>"))
        << QStringLiteral("Up\nDown");
    // A slide-number field reads as the slide's own number, whatever number
    // (or "<number>") the writing program stored in it; other fields keep
    // their text.
    QTest::newRow("runs and fields in order")
        << sp_with_body(QStringLiteral("<p:ph type=\"title\"/>"),
                        QStringLiteral("<a:p><a:r><a:t>Slide </a:t></a:r><a:fld id=\"{1}\" type=\"slidenum\"><a:t>7</a:t></a:fld>"
                                       "<a:r><a:t> of 9</a:t></a:r><a:endParaRPr/></a:p>"))
        << QStringLiteral("Slide 1 of 9");
    // Some programs store the words "<number>" in the field and not a number. The deck of title()
    // has one slide, so the field reads 1, and the brackets from the neighbouring runs stay around
    // it.
    QTest::newRow("slide number stored as a placeholder word")
        << sp_with_body(QStringLiteral("<p:ph type=\"title\"/>"),
                        QStringLiteral("<a:p><a:r><a:t>Thanks (</a:t></a:r><a:fld id=\"{1}\" type=\"slidenum\">"
                                       "<a:t>&lt;number&gt;</a:t></a:fld><a:r><a:t>)</a:t></a:r></a:p>"))
        << QStringLiteral("Thanks (1)");
    QTest::newRow("a date field keeps its text")
        << sp_with_body(QStringLiteral("<p:ph type=\"title\"/>"),
                        QStringLiteral("<a:p><a:fld id=\"{2}\" type=\"datetime1\"><a:t>12/16/2016</a:t></a:fld></a:p>"))
        << QStringLiteral("12/16/2016");
    // A parser that drops text made only of white space would lose the middle run and give "ab".
    QTest::newRow("single blank run kept between words")
        << sp_with_body(QString(), QStringLiteral("<a:p><a:r><a:t>a</a:t></a:r><a:r><a:t> </a:t></a:r><a:r><a:t>b</a:t></a:r></a:p>"))
        << QStringLiteral("a b");
    // The references are decoded, while "&raw" inside the CDATA section is taken literally,
    // although outside it a bare ampersand would begin a reference.
    QTest::newRow("escapes and CDATA")
        << sp_with_body(QString(), QStringLiteral("<a:p><a:r><a:t>Q&amp;A &lt;1&gt; <![CDATA[&raw]]></a:t></a:r></a:p>"))
        << QStringLiteral("Q&A <1> &raw");
    // The arg() call binds to the literal before the "+", so only "Grouped" is inside the group
    // and "Loose" stands beside it. Even a title placeholder does not count from inside a group,
    // so the box gives the title.
    QTest::newRow("group contents are not top-level")
        << QStringLiteral("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"5\" name=\"g\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>%1</p:grpSp>")
               .arg(title_shape(QStringLiteral("Grouped"))) + text_box(QStringLiteral("Loose"))
        << QStringLiteral("Loose");
    QTest::newRow("placeholder of another type is a text shape")
        << title_shape(QStringLiteral("Body text"), QStringLiteral("body")) << QStringLiteral("Body text");
    // An AlternateContent element stands for a single shape: the one in its Choice, with the
    // Fallback left unread. The choice is taken here with a14 in Requires and in later rows with
    // "x", so the attribute does not decide.
    QTest::newRow("alternate content shape")
        << QStringLiteral("<mc:AlternateContent xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\">"
                          "<mc:Choice Requires=\"a14\">%1</mc:Choice><mc:Fallback>%2</mc:Fallback></mc:AlternateContent>")
               .arg(title_shape(QStringLiteral("Chosen")), title_shape(QStringLiteral("Fallback")))
        << QStringLiteral("Chosen");

    // How a full XML parser reads the markup, for the details a quicker
    // reading could get wrong.
    const QString ph_title = QStringLiteral("<p:ph type=\"title\"/>");
    const QString mc = QStringLiteral("xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"");
    QTest::newRow("white space alone in a text element, beside comments")
        << sp_with_body(ph_title, QStringLiteral("<a:p><a:r><a:t>a</a:t></a:r><a:r><a:t><!--c--> </a:t></a:r>"
                                                 "<a:r><a:t> <!--c--></a:t></a:r><a:r><a:t>b</a:t></a:r></a:p>"))
        << QStringLiteral("a b");
    // The pieces of text directly inside a:t are joined across the comment and the child element.
    // What the child itself holds, "no", is not part of the text.
    QTest::newRow("text around a comment and an element")
        << sp_with_body(ph_title, QStringLiteral("<a:p><a:r><a:t>x<!--c-->y<q>no</q>z</a:t></a:r></a:p>"))
        << QStringLiteral("xyz");
    // XML has a parser turn CR LF and a lone CR into LF, inside CDATA too, so "a\r\nb\rc" reads as
    // three lines. A CR written as &#13; is not touched by that rule and reaches the title, which
    // also shows that cleaning leaves a carriage return alone.
    QTest::newRow("carriage returns read as line feeds, a reference to one as written")
        << sp_with_body(ph_title, QStringLiteral("<a:p><a:r><a:t>a\r\nb\rc&#13;d<![CDATA[e\r\nf]]></a:t></a:r></a:p>"))
        << QStringLiteral("a\nb\nc\rde\nf");
    // "two" is a second a:t in the same run and "three" lies in a second txBody; neither is read.
    // The first element of the name decides, and later ones are not added to it.
    QTest::newRow("first text element of a run, first text body of a shape")
        << QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"s\"/><p:cNvSpPr/><p:nvPr>%1</p:nvPr></p:nvSpPr><p:spPr/>"
                          "<p:txBody><a:bodyPr/><a:p><a:r><a:t>one</a:t><a:t>two</a:t></a:r></a:p></p:txBody>"
                          "<p:txBody><a:p><a:r><a:t>three</a:t></a:r></a:p></p:txBody></p:sp>")
               .arg(ph_title)
        << QStringLiteral("one");
    // &#116; is the letter t, so the attribute value has to be decoded before it is compared with
    // "title". The plain box comes first on the slide, so a reader that compared the raw text
    // would answer "Box".
    QTest::newRow("placeholder type written with a reference")
        << text_box(QStringLiteral("Box")) + sp_with_body(QStringLiteral("<p:ph type=\"&#116;itle\"/>"), paragraphs(QStringLiteral("Ref")))
        << QStringLiteral("Ref");
    // The nvSpPr comes first and holds no placeholder, so the title type in the later nvPicPr is
    // not seen. The text has 100 characters on purpose: taken as a placeholder it would be kept
    // whole, and as a plain shape it is too long, so only the right reading gives "Box".
    QTest::newRow("the first non-visual element decides the placeholder")
        << QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"9\" name=\"s\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
                          "<p:nvPicPr><p:nvPr>%1</p:nvPr></p:nvPicPr><p:spPr/><p:txBody>%2</p:txBody></p:sp>")
                   .arg(ph_title, paragraphs(LONG_100)) + text_box(QStringLiteral("Box"))
        << QStringLiteral("Box");
    // A comment is no element, so this Choice counts as empty and the Fallback is used.
    QTest::newRow("fallback when the choice holds no element")
        << QStringLiteral("<mc:AlternateContent %1><mc:Choice Requires=\"x\"><!-- --></mc:Choice><mc:Fallback>%2</mc:Fallback>"
                          "</mc:AlternateContent>")
               .arg(mc, title_shape(QStringLiteral("Fallen")))
        << QStringLiteral("Fallen");
    // The Choice wins by its name and not by its place, so it is taken here although the Fallback
    // is written first.
    QTest::newRow("choice written after the fallback")
        << QStringLiteral("<mc:AlternateContent %1><mc:Fallback>%2</mc:Fallback><mc:Choice Requires=\"x\">%3</mc:Choice>"
                          "</mc:AlternateContent>")
               .arg(mc, title_shape(QStringLiteral("Fallback")), title_shape(QStringLiteral("Chosen")))
        << QStringLiteral("Chosen");
    // The first element of the Choice settles the matter even when it is no shape. The reader then
    // looks neither at the title behind it nor at the Fallback, so "Hidden" must not appear
    // although %2 puts it in both places.
    QTest::newRow("a choice whose first element is no shape")
        << QStringLiteral("<mc:AlternateContent %1><mc:Choice Requires=\"x\"><p:extLst/>%2</mc:Choice><mc:Fallback>%2"
                          "</mc:Fallback></mc:AlternateContent>")
                   .arg(mc, title_shape(QStringLiteral("Hidden"))) + text_box(QStringLiteral("After"))
        << QStringLiteral("After");
    // XML itself defines only five named references and nbsp is not among them. The row expects it
    // to stay in the text letter by letter while &amp; beside it is decoded, and the slide to be
    // read instead of refused.
    QTest::newRow("a reference no parser knows stays as written")
        << sp_with_body(ph_title, QStringLiteral("<a:p><a:r><a:t>x &amp; &nbsp; y</a:t></a:r></a:p>"))
        << QStringLiteral("x & &nbsp; y");
}

// Runs one row: a deck with a single slide and no notes part is written, read back, and its title
// compared.
void TestExtract::title()
{
    QFETCH(QString, shapes);
    QFETCH(QString, expected);
    const QString path = deck_path(QStringLiteral("title.pptx"));
    write_deck(path, {SlideSpec{shapes, std::nullopt}});
    // The sink does nothing but must be there: with an empty callback the progress lines would go
    // to standard output, as progress_sink_routing() shows.
    const NotesList notes = extract_notes(path, [](const QString&) {});
    // QCOMPARE leaves the test function when it fails, so checking the size first keeps the index
    // below from running past an empty list.
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0].slide_number, 1);
    QCOMPARE(notes[0].slide_title, expected);
}

// Besides the recorded text, a row states the progress line of its slide. The number in that line
// counts the code points of the cleaned and trimmed notes, not of what the part holds, and a count
// of zero is written as "(no notes)".
void TestExtract::notes_data()
{
    // A missing value means that the slide has no notes part. That differs from a notes part
    // without usable text, and the rows expect the same record and the same progress line for
    // both.
    QTest::addColumn<std::optional<QString>>("notes_shapes");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("progress");

    QTest::newRow("no notes slide") << std::optional<QString>() << QString() << QStringLiteral("  Slide 1: (no notes)");
    QTest::newRow("plain") << std::optional<QString>(notes_body(QStringLiteral("Hello world")))
                           << QStringLiteral("Hello world") << QStringLiteral("  Slide 1: 11 chars");
    // The leading line feed and blanks and the trailing ones are cut, but the empty paragraph in
    // the middle stays as two line feeds: 5 + 2 + 5 gives 12 characters.
    QTest::newRow("paragraphs, trimmed ends")
        << std::optional<QString>(notes_body(QStringLiteral("\n  First\n\nThird  \n")))
        << QStringLiteral("First\n\nThird") << QStringLiteral("  Slide 1: 12 chars");
    QTest::newRow("blank only") << std::optional<QString>(notes_body(QStringLiteral(" \n\t"))) << QString()
                                << QStringLiteral("  Slide 1: (no notes)");
    // Sanitised, then trimmed, and counted as recorded: the progress line
    // and the summary line agree.
    QTest::newRow("control only is no notes")
        << std::optional<QString>(notes_body(QStringLiteral("\u0001"))) << QString() << QStringLiteral("  Slide 1: (no notes)");
    QTest::newRow("control, blank, word loses the blank")
        << std::optional<QString>(notes_body(QStringLiteral("\u0001 word"))) << QStringLiteral("word")
        << QStringLiteral("  Slide 1: 4 chars");
    QTest::newRow("U+FEFF at both ends kept and counted")
        << std::optional<QString>(notes_body(QStringLiteral("\uFEFFSay\uFEFF"))) << QStringLiteral("\uFEFFSay\uFEFF")
        << QStringLiteral("  Slide 1: 5 chars");
    // Characters XML 1.0 forbids, written raw by some generators: read as
    // text, removed by the sanitiser before anything counts them.
    QTest::newRow("raw control characters read leniently")
        << std::optional<QString>(sp_with_body(QStringLiteral("<p:ph type=\"body\" idx=\"1\"/>"), QStringLiteral("<a:p><a:r><a:t>Be\u0007ll\u000B \u001Bon</a:t></a:r></a:p>")))
        << QStringLiteral("Bell on") << QStringLiteral("  Slide 1: 7 chars");
    // QStringLiteral takes its length from the array and not from a terminator, so the NUL is
    // really in the markup. A reader that treats the part as a C string would stop there, before
    // the closing tags.
    QTest::newRow("raw NUL read leniently")
        << std::optional<QString>(sp_with_body(QStringLiteral("<p:ph type=\"body\" idx=\"1\"/>"), QStringLiteral("<a:p><a:r><a:t>Hello\u0000</a:t></a:r></a:p>")))
        << QStringLiteral("Hello") << QStringLiteral("  Slide 1: 5 chars");
    // Notes have no fallback as titles do: text outside the body placeholder is not taken, even
    // when it is the only text on the page.
    QTest::newRow("no body placeholder")
        << std::optional<QString>(text_box(QStringLiteral("not the notes"))) << QString()
        << QStringLiteral("  Slide 1: (no notes)");
    // A placeholder with no txBody is an ordinary page with nothing typed in it. notes() also
    // checks that no warning was raised, so this must not be reported as unreadable notes.
    QTest::newRow("body placeholder without text body")
        << std::optional<QString>(QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"3\" name=\"n\"/><p:cNvSpPr/><p:nvPr>"
                                                 "<p:ph type=\"body\" idx=\"1\"/></p:nvPr></p:nvSpPr><p:spPr/></p:sp>"))
        << QString() << QStringLiteral("  Slide 1: (no notes)");
    QTest::newRow("other notes-page shapes ignored")
        << std::optional<QString>(title_shape(QStringLiteral("7"), QStringLiteral("sldNum")) +
                                  notes_body(QStringLiteral("Say this")) + text_box(QStringLiteral("extra")))
        << QStringLiteral("Say this") << QStringLiteral("  Slide 1: 8 chars");
    QTest::newRow("line break inside a paragraph")
        << std::optional<QString>(sp_with_body(QStringLiteral("<p:ph type=\"body\" idx=\"1\"/>"),
                                               QStringLiteral("<a:p><a:r><a:t>one</a:t></a:r><a:br/><a:r><a:t>two</a:t></a:r></a:p>")))
        << QStringLiteral("one\ntwo") << QStringLiteral("  Slide 1: 7 chars");
    // The count is 5 for the first word, a blank, 2 for the second word, a blank and 1 for the
    // emoji, together 10. In UTF-16 units it would be 11.
    QTest::newRow("unicode") << std::optional<QString>(notes_body(QStringLiteral("Grüße 日本 \U0001F600")))
                             << QStringLiteral("Grüße 日本 \U0001F600") << QStringLiteral("  Slide 1: 10 chars");
}

void TestExtract::notes()
{
    QFETCH(std::optional<QString>, notes_shapes);
    QFETCH(QString, expected);
    QFETCH(QString, progress);
    const QString path = deck_path(QStringLiteral("notes.pptx"));
    // The title is a fixed "T", so the differences between rows come from the notes page alone.
    write_deck(path, {SlideSpec{title_shape(QStringLiteral("T")), notes_shapes}});
    QStringList lines;
    QStringList warnings;
    const NotesList notes = extract_notes(path, [&](const QString& l) { lines << l; },
                                          [&](const ReadWarning& w) { warnings << describe(w); });
    // Odd but readable pages must pass without a warning. A warning here would mean that the
    // reader gave up on a part although the record may look the same.
    QCOMPARE(warnings, QStringList());
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0].notes, expected);
    // The first line collected is the heading with the number of slides, so the line of slide 1
    // has index 1 and the closing summary index 2. value() gives an empty string for an index that
    // is not there, which fails the comparison instead of stopping the program.
    QCOMPARE(lines.value(1), progress);
    // The summary counts the slides whose recorded notes are not empty, so a page with nothing but
    // blanks or control characters counts as 0 of 1.
    QCOMPARE(lines.value(2), QStringLiteral("Extracted notes from %1 of 1 slides").arg(expected.isEmpty() ? 0 : 1));
}

namespace {

// How a record says its notes were written, a line per paragraph and per
// styled or linked run: "1 bullet 'text'", "0 number upper_roman ) from 3
// 'text'", "bold italic 'text'", "link http://x 'text'"; "plain" when it
// keeps no format.
QStringList format_lines(const SlideNotes& record)
{
    // A record without a format and one with an empty format are different things; only the first
    // reads as "plain".
    if (!record.notes_format) {
        return {QStringLiteral("plain")};
    }
    // The names are looked up by the number of the enumerator, so both tables must keep the order
    // in which the two enums declare their values. A value added to either enum needs its name at
    // the same place here.
    static const char* const NUMERALS[] = {"arabic", "lower_letter", "upper_letter", "lower_roman", "upper_roman"};
    static const char* const PUNCTUATION[] = {".", ")", "()", "none"};
    // begin and end are offsets into the finished notes text, counted in UTF-16 units, with end
    // one past the last. Printing the text they cut out, and not the numbers, lets a row show at a
    // glance whether the offsets are right.
    const auto text = [&](qsizetype begin, qsizetype end) {
        return u'\'' + record.notes.mid(begin, end - begin) + u'\'';
    };
    QStringList lines;
    for (const NotesParagraph& p : record.notes_format->paragraphs) {
        QString line = QString::number(p.level);
        if (p.list == ListKind::bullet) {
            line += QStringLiteral(" bullet");
        } else if (p.list == ListKind::number) {
            // The two names go into one arg() call, which takes strings only; the starting number
            // needs a call of its own and fills %3, the lowest marker left.
            line += QStringLiteral(" number %1 %2 from %3")
                        .arg(QLatin1String(NUMERALS[static_cast<int>(p.numeral)]),
                             QLatin1String(PUNCTUATION[static_cast<int>(p.punctuation)]))
                        .arg(p.start_at);
        }
        lines << line + u' ' + text(p.begin, p.end);
    }
    // The runs come after the last paragraph line and not under their own paragraph, because their
    // offsets refer to the whole text. Expected lists have to be written in that order.
    for (const NotesRun& r : record.notes_format->runs) {
        QStringList look;
        if (r.style.bold) look << QStringLiteral("bold");
        if (r.style.italic) look << QStringLiteral("italic");
        if (r.style.underline) look << QStringLiteral("underline");
        if (r.style.strike) look << QStringLiteral("strike");
        // The link is an index into the record's list of addresses, and a negative one means that
        // the run has none. value() gives an empty address for an index out of range, so a wrong
        // index shows up as a failed comparison.
        if (r.link >= 0) look << QStringLiteral("link ") + record.notes_format->links.value(r.link);
        lines << look.join(u' ') + u' ' + text(r.begin, r.end);
    }
    return lines;
}

}  // namespace

// The first four columns are the inputs: the paragraphs, the list style beside them, the notes
// master and the relationships of the notes slide. A row leaves empty what it does not use. The
// last column holds the lines that format_lines() gives for the record.
void TestExtract::notes_format_data()
{
    QTest::addColumn<QString>("paragraphs");  // of the notes body
    QTest::addColumn<QString>("list_style");  // children of the notes body's list style
    QTest::addColumn<QString>("master");      // the notes master's XML, if any
    QTest::addColumn<QString>("relationships");  // of the notes slide
    QTest::addColumn<QString>("expected_notes");
    QTest::addColumn<QStringList>("expected_format");

    // What every editor writes on every run says nothing beyond the words:
    // such notes keep no format at all, and cost what plain text costs.
    QTest::newRow("plain runs")
        << text_paragraph(text_run(QStringLiteral("Plain"), QStringLiteral("b=\"0\" i=\"false\" u=\"none\" strike=\"noStrike\"")) + text_run(QStringLiteral(" words")))
               + QStringLiteral("<a:p><a:endParaRPr lang=\"en-US\"/></a:p>") + text_paragraph(text_run(QStringLiteral("Next")))
        << QString() << QString() << QString() << QStringLiteral("Plain words\n\nNext") << QStringList{QStringLiteral("plain")};
    // "Bo" and "ld" say bold in two spellings, 1 and true, and must become one run, 'Bold'. A
    // double underline counts as plain underline, so the record keeps the fact and not the kind.
    // The ", " runs between them have no style and get no line of their own.
    QTest::newRow("emphasis, neighbours of one look joined")
        << text_paragraph(text_run(QStringLiteral("Bo"), QStringLiteral("b=\"1\"")) + text_run(QStringLiteral("ld"), QStringLiteral("b=\"true\""))
                     + text_run(QStringLiteral(", ")) + text_run(QStringLiteral("italic"), QStringLiteral("i=\"1\"")) + text_run(QStringLiteral(", "))
                     + text_run(QStringLiteral("under"), QStringLiteral("u=\"dbl\"")) + text_run(QStringLiteral(", "))
                     + text_run(QStringLiteral("gone"), QStringLiteral("strike=\"sngStrike\"")) + text_run(QStringLiteral(", "))
                     + text_run(QStringLiteral("both"), QStringLiteral("b=\"1\" i=\"1\"")))
        << QString() << QString() << QString() << QStringLiteral("Bold, italic, under, gone, both")
        << QStringList{QStringLiteral("0 'Bold, italic, under, gone, both'"), QStringLiteral("bold 'Bold'"),
                       QStringLiteral("italic 'italic'"), QStringLiteral("underline 'under'"),
                       QStringLiteral("strike 'gone'"), QStringLiteral("bold italic 'both'")};
    // A link's address is the notes slide's relationship; a jump to another
    // slide has none outside the deck and stays plain text.
    QTest::newRow("links")
        << text_paragraph(QStringLiteral("<a:r><a:rPr lang=\"en-US\"><a:hlinkClick r:id=\"rId7\"/></a:rPr><a:t>our site</a:t></a:r>")
                     + text_run(QStringLiteral(" and "))
                     + QStringLiteral("<a:r><a:rPr lang=\"en-US\"><a:hlinkClick r:id=\"rId8\" action=\"ppaction://hlinksldjump\"/></a:rPr><a:t>slide 3</a:t></a:r>"))
        << QString() << QString()
        << link_relationship(QStringLiteral("rId7"), QStringLiteral("https://example.com/a?b=1&c=2"))
               + QStringLiteral("<Relationship Id=\"rId8\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" Target=\"../slides/slide1.xml\"/>")
        << QStringLiteral("our site and slide 3")
        << QStringList{QStringLiteral("0 'our site and slide 3'"), QStringLiteral("link https://example.com/a?b=1&c=2 'our site'")};
    // The lvl attribute is the level as recorded, 0 when it is missing. romanUcParenR gives upper
    // roman numerals with ")" and startAt 3; alphaLcParenBoth has no startAt and begins at 1. A
    // picture as bullet counts as a plain bullet. The typed text "a)" stays in the notes: only the
    // markup makes a list, and words that look like a number are not touched.
    QTest::newRow("levels and lists of their own")
        << text_paragraph(text_run(QStringLiteral("Top")))
               + text_paragraph(text_run(QStringLiteral("Point")), QStringLiteral("<a:pPr marL=\"171450\" lvl=\"1\" indent=\"-171450\"><a:buFont typeface=\"Arial\"/><a:buChar char=\"&#8226;\"/></a:pPr>"))
               + text_paragraph(text_run(QStringLiteral("Third")), QStringLiteral("<a:pPr lvl=\"2\"><a:buAutoNum type=\"romanUcParenR\" startAt=\"3\"/></a:pPr>"))
               + text_paragraph(text_run(QStringLiteral("Picture")), QStringLiteral("<a:pPr><a:buBlip><a:blip r:embed=\"rId1\"/></a:buBlip></a:pPr>"))
               + text_paragraph(text_run(QStringLiteral("a)")), QStringLiteral("<a:pPr><a:buAutoNum type=\"alphaLcParenBoth\"/></a:pPr>"))
        << QString() << QString() << QString() << QStringLiteral("Top\nPoint\nThird\nPicture\na)")
        << QStringList{QStringLiteral("0 'Top'"), QStringLiteral("1 bullet 'Point'"),
                       QStringLiteral("2 number upper_roman ) from 3 'Third'"), QStringLiteral("0 bullet 'Picture'"),
                       QStringLiteral("0 number lower_letter () from 1 'a)'")};
    // Where a paragraph says nothing of its list, its level's list comes
    // from the notes body's list style, else from the notes master's body
    // placeholder, else from the master's notes style; buNone ends it.
    const QString master = QStringLiteral(
        "<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>"
        "<p:sp><p:nvSpPr><p:cNvPr id=\"4\" name=\"Notes\"/><p:cNvSpPr/><p:nvPr><p:ph type=\"body\" idx=\"3\"/></p:nvPr></p:nvSpPr>"
        "<p:spPr/><p:txBody><a:bodyPr/><a:lstStyle><a:lvl3pPr><a:buAutoNum type=\"arabicPlain\"/></a:lvl3pPr></a:lstStyle>"
        "<a:p><a:r><a:t>Click to edit</a:t></a:r></a:p></p:txBody></p:sp></p:spTree></p:cSld>"
        "<p:notesStyle><a:lvl1pPr marL=\"0\"><a:defRPr sz=\"1200\"/></a:lvl1pPr><a:lvl2pPr marL=\"457200\"><a:buChar char=\"-\"/></a:lvl2pPr>"
        "<a:lvl3pPr><a:buChar char=\"o\"/></a:lvl3pPr></p:notesStyle>");
    // lvl counts from 0 and the style elements from 1, so lvl="1" looks in lvl2pPr and finds "-"
    // in the notes style. For lvl="2" the master's body placeholder says arabicPlain and the notes
    // style a bullet "o"; the placeholder is nearer and wins. "None" is on the same level as
    // "Dash", but its buNone ends the list and the level remains.
    QTest::newRow("lists from the notes master")
        << text_paragraph(text_run(QStringLiteral("Top"))) + text_paragraph(text_run(QStringLiteral("Dash")), QStringLiteral("<a:pPr lvl=\"1\"/>"))
               + text_paragraph(text_run(QStringLiteral("Counted")), QStringLiteral("<a:pPr lvl=\"2\"/>"))
               + text_paragraph(text_run(QStringLiteral("None")), QStringLiteral("<a:pPr lvl=\"1\"><a:buNone/></a:pPr>"))
        << QString() << master << QString() << QStringLiteral("Top\nDash\nCounted\nNone")
        << QStringList{QStringLiteral("0 'Top'"), QStringLiteral("1 bullet 'Dash'"),
                       QStringLiteral("2 number arabic none from 1 'Counted'"), QStringLiteral("1 'None'")};
    // The master is passed as well, to show that the body's own list style is asked first. Both
    // paragraphs record "from 5": start_at tells where the list begins and is not the number of
    // the single paragraph, which is left to whoever shows the list.
    QTest::newRow("list from the notes body's list style")
        << text_paragraph(text_run(QStringLiteral("One"))) + text_paragraph(text_run(QStringLiteral("Two")))
        << QStringLiteral("<a:lvl1pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"5\"/></a:lvl1pPr>") << master << QString()
        << QStringLiteral("One\nTwo")
        << QStringList{QStringLiteral("0 number arabic . from 5 'One'"), QStringLiteral("0 number arabic . from 5 'Two'")};
    // A line break is a line feed in the text, as before, inside its paragraph.
    QTest::newRow("line break")
        << text_paragraph(text_run(QStringLiteral("one")) + QStringLiteral("<a:br><a:rPr lang=\"en-US\"/></a:br>") + text_run(QStringLiteral("two")))
               + text_paragraph(text_run(QStringLiteral("three")))
        << QString() << QString() << QString() << QStringLiteral("one\ntwo\nthree")
        << QStringList{QStringLiteral("0 'one\ntwo'"), QStringLiteral("0 'three'")};
    // Offsets follow the text as the record cleans it: blanks and control
    // characters before a run move it back, an empty first paragraph is left empty.
    QTest::newRow("offsets follow cleaning")
        << QStringLiteral("<a:p/>") + text_paragraph(text_run(QStringLiteral(" \u0001 ")) + text_run(QStringLiteral("Bo\u0007ld"), QStringLiteral("b=\"1\"")) + text_run(QStringLiteral(" tail \u0001")))
        << QString() << QString() << QString() << QStringLiteral("Bold tail")
        << QStringList{QStringLiteral("0 ''"), QStringLiteral("0 'Bold tail'"), QStringLiteral("bold 'Bold'")};
}

// Writes one row's notes page, with its list style, relationships and master, and compares both
// the text and the format of the record that comes back.
void TestExtract::notes_format()
{
    QFETCH(QString, paragraphs);
    QFETCH(QString, list_style);
    QFETCH(QString, master);
    QFETCH(QString, relationships);
    QFETCH(QString, expected_notes);
    QFETCH(QStringList, expected_format);
    const QString path = deck_path(QStringLiteral("format.pptx"));
    SlideSpec listed{title_shape(QStringLiteral("T")), notes_body_paragraphs(paragraphs, list_style)};
    listed.notes_relationships = relationships;
    // The same slide is given twice, so two notes pages draw on one master. What the reader takes
    // from the master for the first page has to serve the second one unchanged, which the loop
    // below checks.
    write_deck(path, {listed, listed}, master);
    QStringList warnings;
    const NotesList notes = extract_notes(path, [](const QString&) {}, [&](const ReadWarning& w) { warnings << describe(w); });
    QCOMPARE(warnings, QStringList());
    QCOMPARE(notes.size(), 2);
    for (const SlideNotes& record : notes) {
        QCOMPARE(record.notes, expected_notes);
        // The paragraph and run ranges are cut out of the cleaned notes. In the row on cleaning,
        // the bold run starts behind a line feed, blanks and a control character in the markup,
        // but at offset 0 of "Bold tail", so a range kept from the raw text would cut out the
        // wrong letters.
        QCOMPARE(format_lines(record), expected_format);
    }
}

// Editors keep part names when slides are moved, so slide1.xml can be shown
// last and notesSlide1.xml can belong to another slide.
void TestExtract::presentation_order_not_part_order()
{
    QList<Entry> e = deck_entries({slide(QStringLiteral("A"), QStringLiteral("notes of A")),
                                   slide(QStringLiteral("B"), QStringLiteral("notes of B")),
                                   slide(QStringLiteral("C"), QStringLiteral("notes of C"))});
    // Presentation order C, A, B.
    QByteArray pres = entry(e, QStringLiteral("ppt/presentation.xml"));
    // The ids and the relationships stay with their slides and only the order of the sldId
    // elements changes. If the pattern did not match, nothing would be replaced and the order
    // check below would fail with A, B, C.
    pres.replace("<p:sldId id=\"256\" r:id=\"rId2\"/><p:sldId id=\"257\" r:id=\"rId3\"/><p:sldId id=\"258\" r:id=\"rId4\"/>",
                 "<p:sldId id=\"258\" r:id=\"rId4\"/><p:sldId id=\"256\" r:id=\"rId2\"/><p:sldId id=\"257\" r:id=\"rId3\"/>");
    replace(e, QStringLiteral("ppt/presentation.xml"), pres);
    // Swap the notes pages of A and B between the part names.
    const QByteArray n1 = entry(e, QStringLiteral("ppt/notesSlides/notesSlide1.xml"));
    const QByteArray n2 = entry(e, QStringLiteral("ppt/notesSlides/notesSlide2.xml"));
    // Two changes that cancel out: the pages trade part names here, and the relationships below
    // trade their targets. Slide A now points to notesSlide2.xml, which holds A's notes. A reader
    // that pairs slide1 with notesSlide1 by number would give A the notes of B.
    replace(e, QStringLiteral("ppt/notesSlides/notesSlide1.xml"), n2);
    replace(e, QStringLiteral("ppt/notesSlides/notesSlide2.xml"), n1);
    QByteArray r1 = entry(e, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"));
    QByteArray r2 = entry(e, QStringLiteral("ppt/slides/_rels/slide2.xml.rels"));
    // QByteArray::replace changes the array in place and returns it, so the edited relationships
    // go straight into the entry.
    replace(e, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), r1.replace("notesSlide1", "notesSlide2"));
    replace(e, QStringLiteral("ppt/slides/_rels/slide2.xml.rels"), r2.replace("notesSlide2", "notesSlide1"));
    const QString path = deck_path(QStringLiteral("reordered.pptx"));
    write_zip(path, e);

    const NotesList notes = extract_notes(path, [](const QString&) {});
    QCOMPARE(notes.size(), 3);
    const QStringList titles{notes[0].slide_title, notes[1].slide_title, notes[2].slide_title};
    QCOMPARE(titles, QStringList({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")}));
    // The notes were written to match the titles, so one check covers the pairing in whatever
    // order the slides come.
    for (const SlideNotes& n : notes) {
        QCOMPARE(n.notes, QStringLiteral("notes of ") + n.slide_title);
    }
    // The number is the place in the presentation: B is shown third and has number 3, although its
    // part is slide2.xml.
    QCOMPARE(notes[2].slide_number, 3);
}

// Part names are found without regard to letter case, but a name written
// exactly as in the relationship wins, and of several that differ only in
// case the first in the package does. Each notes part put before
// notesSlide1.xml holds its own name as notes, so the notes tell which part
// was read.
void TestExtract::part_names_by_letter_case_data()
{
    QTest::addColumn<QString>("notes_target");  // of slide 1's notes relationship
    QTest::addColumn<QStringList>("before");    // notes parts put before ppt/notesSlides/notesSlide1.xml
    QTest::addColumn<QString>("notes");

    const QString upper = QStringLiteral("ppt/notesSlides/NOTESSLIDE1.XML");
    const QString lower = QStringLiteral("ppt/notesSlides/notesslide1.xml");
    // The variant in capitals lies first in the package and also fits without regard to case. The
    // exact name must still win, which gives the deck's own notes "N".
    QTest::newRow("exact name after a variant") << QStringLiteral("../notesSlides/notesSlide1.xml")
                                                << QStringList{upper} << QStringLiteral("N");
    // The target differs in case from the three names in the package, the original one included,
    // so the first of them in package order is taken.
    QTest::newRow("no exact name: the first variant") << QStringLiteral("../notesSlides/NotesSlide1.xml")
                                                      << QStringList{upper, lower} << upper;
    QTest::newRow("exact name among variants") << QStringLiteral("../notesSlides/notesslide1.xml")
                                               << QStringList{upper, lower} << lower;
    // Only the first letter differs, a capital and a small U with umlaut, so the comparison has to
    // fold case for letters outside ASCII too.
    QTest::newRow("letters beyond ASCII") << QStringLiteral("../notesSlides/\u00DCBERSICHT.xml")
                                          << QStringList{QStringLiteral("ppt/notesSlides/\u00FCbersicht.xml")}
                                          << QStringLiteral("ppt/notesSlides/\u00FCbersicht.xml");
}

void TestExtract::part_names_by_letter_case()
{
    QFETCH(QString, notes_target);
    QFETCH(QStringList, before);
    QFETCH(QString, notes);
    const QString notes_part = QStringLiteral("ppt/notesSlides/notesSlide1.xml");
    QList<Entry> e = deck_entries({slide(QStringLiteral("T"), QStringLiteral("N"))});
    QByteArray slide_rels = entry(e, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"));
    slide_rels.replace("Target=\"../notesSlides/notesSlide1.xml\"", "Target=\"" + notes_target.toUtf8() + "\"");
    replace(e, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), slide_rels);
    // The variants go in front of the part they imitate, because the order in the package decides
    // between names that differ only in case.
    const auto at = std::find_if(e.begin(), e.end(), [&](const Entry& x) { return x.first == notes_part; });
    QVERIFY(at != e.end());
    // Inserting into the list may move its contents and make the iterator invalid, so the position
    // is kept as an index.
    qsizetype index = std::distance(e.begin(), at);
    for (const QString& name : before) {
        // The notes part comes from a throwaway deck whose notes are the variant's name. Counting
        // the index up puts the parts in the order of the row, with notesSlide1.xml behind them.
        e.insert(index++, {name, entry(deck_entries({slide(QStringLiteral("T"), name)}), notes_part)});
    }
    const QString path = deck_path(QStringLiteral("letter-case.pptx"));
    write_zip(path, e);

    const NotesList list = extract_notes(path, [](const QString&) {});
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].notes, notes);
}

void TestExtract::relationships_data()
{
    QTest::addColumn<QString>("slide_target");  // target of slide 1 in the presentation rels
    QTest::addColumn<QString>("notes_target");  // target of slide 1's notes relationship
    QTest::addColumn<QString>("rename_from");   // entry renamed in the package ("" for none)
    QTest::addColumn<QString>("rename_to");
    QTest::addColumn<int>("slides");        // slides that slide 1 adds: 0 or 1
    QTest::addColumn<QString>("notes");

    const QString slide = QStringLiteral("slides/slide1.xml");
    const QString notes = QStringLiteral("../notesSlides/notesSlide1.xml");
    QTest::newRow("relative") << slide << notes << QString() << QString() << 1 << QStringLiteral("N");
    // A target with a leading slash counts from the root of the package; without it the target
    // counts from the folder of the part that owns the relationship.
    QTest::newRow("absolute targets") << QStringLiteral("/ppt/slides/slide1.xml")
                                      << QStringLiteral("/ppt/notesSlides/notesSlide1.xml") << QString() << QString()
                                      << 1 << QStringLiteral("N");
    QTest::newRow("dot segments") << QStringLiteral("./slides/../slides/slide1.xml") << notes << QString() << QString()
                                  << 1 << QStringLiteral("N");
    QTest::newRow("letter case differs") << QStringLiteral("Slides/SLIDE1.xml")
                                         << QStringLiteral("../NotesSlides/notesslide1.XML") << QString() << QString()
                                         << 1 << QStringLiteral("N");
    // The target has to be percent-decoded to find a part whose name holds a real blank. The row
    // renames the slide part to match, and relationships() moves its relationship part along.
    QTest::newRow("percent-encoded target") << QStringLiteral("slides/slide%201.xml") << notes
                                            << QStringLiteral("ppt/slides/slide1.xml")
                                            << QStringLiteral("ppt/slides/slide 1.xml") << 1 << QStringLiteral("N");
    // A slide whose part is not there is left out of the list and of the count without failing the
    // deck. A missing notes part, in the next row, costs only the notes and the slide stays.
    QTest::newRow("slide part missing") << QStringLiteral("slides/gone.xml") << notes << QString() << QString() << 0
                                        << QString();
    QTest::newRow("notes part missing") << slide << QStringLiteral("../notesSlides/gone.xml") << QString() << QString()
                                        << 1 << QString();
    // The target starts in ppt/, so its first ".." reaches the root and the next ones lead
    // outside. It names no part, and the slide is treated like one whose part is missing.
    QTest::newRow("target climbs out") << QStringLiteral("../../../slides/slide1.xml") << notes << QString()
                                       << QString() << 0 << QString();
    // Backslashes in a target are read as slashes.
    QTest::newRow("windows separators") << QStringLiteral("slides\\slide1.xml") << notes << QString() << QString()
                                        << 1 << QStringLiteral("N");
}

void TestExtract::relationships()
{
    QFETCH(QString, slide_target);
    QFETCH(QString, notes_target);
    QFETCH(QString, rename_from);
    QFETCH(QString, rename_to);
    QFETCH(int, slides);
    QFETCH(QString, notes);
    // A second, plain slide: a slide list of several parts is checked against
    // the package in one pass, a single part by itself.
    QList<Entry> e = deck_entries(
        {slide(QStringLiteral("T"), QStringLiteral("N")), slide(QStringLiteral("T2"), QStringLiteral("N2"))});
    QByteArray pres_rels = entry(e, QStringLiteral("ppt/_rels/presentation.xml.rels"));
    // The pattern includes the closing quote and the file name, so the second slide's target is
    // not touched.
    pres_rels.replace("Target=\"slides/slide1.xml\"", "Target=\"" + slide_target.toUtf8() + "\"");
    replace(e, QStringLiteral("ppt/_rels/presentation.xml.rels"), pres_rels);
    QByteArray slide_rels = entry(e, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"));
    slide_rels.replace("Target=\"../notesSlides/notesSlide1.xml\"", "Target=\"" + notes_target.toUtf8() + "\"");
    if (!rename_from.isEmpty()) {
        // The bytes are read under the old name before that entry is dropped. The new name is not
        // in the list yet, so replace() appends it at the end of the package.
        replace(e, rename_to, entry(e, rename_from));
        remove(e, rename_from);
        // The renamed slide's relationships move with it.
        remove(e, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"));
        // The relationship part is found by the name of the slide part it belongs to, so without
        // this move the renamed slide would lose its notes. The new name is fixed here and fits
        // the one row that renames a part.
        replace(e, QStringLiteral("ppt/slides/_rels/slide 1.xml.rels"), slide_rels);
    } else {
        replace(e, QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), slide_rels);
    }
    // An external relationship is never followed.
    QByteArray with_external = entry(e, QStringLiteral("ppt/_rels/presentation.xml.rels"));
    with_external.replace("</Relationships>",
                          "<Relationship Id=\"rId90\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/hyperlink\" Target=\"https://example.invalid/x\" TargetMode=\"External\"/>"
                          "</Relationships>");
    replace(e, QStringLiteral("ppt/_rels/presentation.xml.rels"), with_external);
    const QString path = deck_path(QStringLiteral("rels.pptx"));
    write_zip(path, e);

    const NotesList list = extract_notes(path, [](const QString&) {});
    QCOMPARE(list.size(), slides + 1);
    // The quick count has to leave out the same slides as the extraction, or the two numbers would
    // disagree for the same deck.
    QCOMPARE(get_slide_count(path), slides + 1);
    if (slides == 1) {
        QCOMPARE(list[0].slide_title, QStringLiteral("T"));
        QCOMPARE(list[0].notes, notes);
    }
    // Whatever happens to slide 1, the second slide must come through untouched, and it is the
    // last record in either case.
    QCOMPARE(list.back().slide_title, QStringLiteral("T2"));
    QCOMPARE(list.back().notes, QStringLiteral("N2"));
}

namespace {

const QString PRES = QStringLiteral("ppt/presentation.xml");
const QString PRES_RELS = QStringLiteral("ppt/_rels/presentation.xml.rels");

// An edit that replaces each from with its to in one part.
Edit edit(const QString& part, const QList<std::pair<QByteArray, QByteArray>>& changes)
{
    // The part name and the changes are captured by value, because the function runs in
    // package_markup(), after the table function that made it has returned.
    return [part, changes](QList<Entry>& e) {
        QByteArray bytes = entry(e, part);
        for (const auto& [from, to] : changes) {
            // The check makes sure that the pattern is really in the part; otherwise a row could
            // pass without having changed anything. When it fails, it leaves only this function,
            // before the entry is written back, and the test is marked as failed.
            QVERIFY2(bytes.contains(from), from.constData());
            // Replaces each occurrence, and the changes are applied one after the other, so a
            // later pattern sees the text that an earlier one has left.
            bytes.replace(from, to);
        }
        replace(e, part, bytes);
    };
}

// Runs a and then b on the same list, so that one row can change two parts. Both functions are
// copied into the new one.
Edit both(const Edit& a, const Edit& b)
{
    return [a, b](QList<Entry>& e) {
        a(e);
        b(e);
    };
}

}  // namespace

void TestExtract::package_markup_data()
{
    // The markup of the relationship parts and of the slide list, as writers
    // may put it: each deck still lists its slides (title:notes) as a full
    // XML parser reads it, or fails with the part's parse error ("!...").
    QTest::addColumn<Edit>("change");
    QTest::addColumn<QString>("expected");

    const QString all = QStringLiteral("A:nA|B:nB|C:nC");
    const QByteArray rel_ns = "http://schemas.openxmlformats.org/package/2006/relationships";
    const QByteArray slide_type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide";

    // Decoded, the id is "rId2" again (&#100; is d, &#x32; is 2) and the targets are
    // slides/slide1.xml and slides/slide2.xml. The notes target gets a folder "x&y" that the
    // following ".." takes back, so references must be decoded before the path is split at its
    // slashes and put in normal form.
    QTest::newRow("references in ids and targets")
        << both(edit(PRES_RELS, {{"Id=\"rId2\"", "Id=\"rI&#100;&#x32;\""},
                                 {"Target=\"slides/slide1.xml\"", "Target=\"slides/slide&#49;.xml\""},
                                 {"Target=\"slides/slide2.xml\"", "Target=\"slides&#x2F;slide2&#46;xml\""}}),
                edit(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"),
                     {{"Target=\"../notesSlides/", "Target=\"..&#47;notesSlides/x&amp;y/../"}}))
        << all;
    QTest::newRow("quotes and blanks, no declaration")
        << edit(PRES_RELS, {{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", ""}, {"Id=\"rId3\"", "Id = \n'rId3'"}})
        << all;
    // Each decoy would change the result if it were read as markup: the commented relationship
    // would lead rId2 to slide 3, and the commented sldId would list slide 3 once more at the
    // front.
    QTest::newRow("comments, instructions and CDATA")
        << both(edit(PRES_RELS, {{"<Relationship Id=\"rId2\"",
                                  "<!-- <Relationship Id=\"rId2\" Type=\"" + slide_type +
                                      "\" Target=\"slides/slide3.xml\"/> --><?keep going?>"
                                      "<![CDATA[<Relationship Id=\"rId2\"/>]]><Relationship Id=\"rId2\""}}),
                edit(PRES, {{"<p:sldIdLst>", "<p:sldIdLst><!-- <p:sldId id=\"9\" r:id=\"rId4\"/> -->"}}))
        << all;
    // Names are to be recognised by namespace and local name. The blank at the end of
    // "<Relationship " keeps that pattern from matching the root element, whose name goes on with
    // an s.
    QTest::newRow("any prefixes")
        << both(edit(PRES, {{"xmlns:r=", "xmlns:rel="}, {"r:id=", "rel:id="}}),
                edit(PRES_RELS, {{"<Relationships xmlns=", "<pr:Relationships xmlns:pr="},
                                 {"<Relationship ", "<pr:Relationship "},
                                 {"</Relationships>", "</pr:Relationships>"}}))
        << all;
    // XML forbids two attributes of one name, yet the part is read and the first one counts. Slide
    // 2 therefore stands in the place of slide 1 and is listed twice.
    QTest::newRow("the first of two attributes of one name")
        << edit(PRES_RELS, {{"Target=\"slides/slide1.xml\"", "Target=\"slides/slide2.xml\" Target=\"slides/slide1.xml\""}})
        << QStringLiteral("B:nB|B:nB|C:nC");
    // Two sources of extra slides must be ignored: a second sldIdLst after the first, and an sldId
    // that lies deeper, inside the extension list of another one.
    QTest::newRow("only the first slide list, only its children")
        << edit(PRES, {{"</p:sldIdLst>", "</p:sldIdLst><p:sldIdLst><p:sldId id=\"300\" r:id=\"rId2\"/></p:sldIdLst>"},
                       {"<p:sldId id=\"257\" r:id=\"rId3\"/>",
                        "<p:sldId id=\"257\" r:id=\"rId3\"><p:extLst><p:sldId id=\"301\" r:id=\"rId4\"/></p:extLst></p:sldId>"}})
        << all;
    // A missing attribute reads as an empty text on both sides, so the sldId without r:id finds
    // the relationship without Id. That one leads to slide 3, which is why C also stands first.
    QTest::newRow("slide id without r:id meets relationship without id")
        << both(edit(PRES, {{"<p:sldId id=\"256\" r:id=\"rId2\"/>", "<p:sldId id=\"256\"/>"}}),
                edit(PRES_RELS, {{"</Relationships>", "<Relationship Type=\"" + slide_type +
                                                          "\" Target=\"slides/slide3.xml\"/></Relationships>"}}))
        << QStringLiteral("C:nC|B:nB|C:nC");
    // XML turns a tab typed into an attribute value into a blank, so "rId3<tab>" and "rId3 " are
    // the same id. A tab written as a reference is kept, and &#9; and &#x9; are two spellings of
    // the same character.
    QTest::newRow("a tab reads as a blank, a reference to a tab as a tab")
        << both(edit(PRES_RELS, {{"Id=\"rId3\"", "Id=\"rId3\t\""}, {"Id=\"rId4\"", "Id=\"rId4&#9;\""}}),
                edit(PRES, {{"r:id=\"rId3\"", "r:id=\"rId3 \""}, {"r:id=\"rId4\"", "r:id=\"rId4&#x9;\""}}))
        << all;
    // The bare "&b" and the unknown &nbsp; belong to an external link that the slide list does not
    // use. They must not make the whole relationship part unreadable.
    QTest::newRow("a reference no parser knows")
        << edit(PRES_RELS, {{"</Relationships>", "<Relationship Id=\"rId9\" Type=\"x/hyperlink\" "
                                                 "Target=\"https://example.invalid/?a=1&b=2&nbsp;\" "
                                                 "TargetMode=\"External\"/></Relationships>"}})
        << all;
    QTest::newRow("UTF-16 relationships") << Edit([](QList<Entry>& e) {
        const QString text = QString::fromUtf8(entry(e, PRES_RELS)).replace(u"UTF-8"_qs, u"UTF-16"_qs);
        // The mark FF FE announces the low byte first, which is the order utf16() gives on a
        // little-endian machine. The encoding name in the declaration is changed along with it,
        // and the length is doubled because append() counts bytes.
        QByteArray utf16("\xFF\xFE", 2);
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        replace(e, PRES_RELS, utf16);
    }) << all;
    // The same letter is the single byte E9 in the Latin-1 part and C3 A9 in the UTF-8 part. The
    // ids only meet if each part is decoded by its own declaration before they are compared.
    QTest::newRow("Latin-1 slide list")
        << both(edit(PRES, {{"encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\""}, {"r:id=\"rId2\"", "r:id=\"rId\xE9\""}}),
                edit(PRES_RELS, {{"Id=\"rId2\"", "Id=\"rId\xC3\xA9\""}}))
        << all;
    QTest::newRow("byte-order mark and document type")
        << edit(PRES_RELS, {{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                             "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE Relationships>"}})
        << all;
    // Reading stops with the first root element. The second one offers another rId2 that leads to
    // slide 3, and it must not take the place of the first.
    QTest::newRow("a second top-level element")
        << edit(PRES_RELS, {{"</Relationships>", "</Relationships><Relationships xmlns=\"" + rel_ns +
                                                     "\"><Relationship Id=\"rId2\" Type=\"" + slide_type +
                                                     "\" Target=\"slides/slide3.xml\"/></Relationships>"}})
        << all;
    // Damage to one slide's relationship part costs that slide its notes and nothing more: it
    // keeps its title and its place. The rows below damage parts that the whole deck depends on,
    // and there the read fails.
    QTest::newRow("slide relationships not well-formed: no notes")
        << edit(QStringLiteral("ppt/slides/_rels/slide1.xml.rels"), {{"</Relationships>", ""}})
        << QStringLiteral("A:|B:nB|C:nC");
    QTest::newRow("presentation relationships not well-formed")
        << edit(PRES_RELS, {{"</Relationships>", ""}})
        << QStringLiteral("!ppt/_rels/presentation.xml.rels is not well-formed XML");
    QTest::newRow("package relationships not well-formed")
        << edit(QStringLiteral("_rels/.rels"), {{"presentation.xml\"/>", "presentation.xml\">"}})
        << QStringLiteral("!_rels/.rels is not well-formed XML");
    QTest::newRow("slide list not well-formed")
        << edit(PRES, {{"</p:sldIdLst>", "</p:sldIdList>"}})
        << QStringLiteral("!ppt/presentation.xml is not well-formed XML");
}

void TestExtract::package_markup()
{
    QFETCH(Edit, change);
    QFETCH(QString, expected);
    QList<Entry> e = deck_entries({slide(QStringLiteral("A"), QStringLiteral("nA")),
                                   slide(QStringLiteral("B"), QStringLiteral("nB")),
                                   slide(QStringLiteral("C"), QStringLiteral("nC"))});
    change(e);
    const QString path = deck_path(QStringLiteral("markup.pptx"));
    write_zip(path, e);
    // A leading "!" marks a row that must fail; the rest of the cell is the text that the message
    // has to contain.
    if (expected.startsWith(u'!')) {
        // Both ways into the reader, the extraction and the quick count, have to fail with the
        // same message.
        for (int call = 0; call < 2; ++call) {
            try {
                if (call == 0) {
                    extract_notes(path, [](const QString&) {});
                } else {
                    get_slide_count(path);
                }
                QFAIL("the read should have failed");
            } catch (const DeckReadError& error) {
                const QString what = QString::fromUtf8(error.what());
                QVERIFY2(what.contains(expected.mid(1)), qPrintable(what));
            }
        }
        return;
    }
    const NotesList list = extract_notes(path, [](const QString&) {});
    QStringList got;
    for (const SlideNotes& n : list) {
        got.append(n.slide_title + u':' + n.notes);
    }
    QCOMPARE(got.join(u'|'), expected);
    // For the decks that can be read, the quick count must agree with the number of records.
    QCOMPARE(get_slide_count(path), list.size());
}

void TestExtract::strict_and_unprefixed_markup()
{
    // Strict namespaces and relationship types, and a slide written with a
    // default namespace instead of the usual prefixes.
    QList<Entry> e = deck_entries({slide(QStringLiteral("Strict"), QStringLiteral("Strict notes")),
                                   slide(QStringLiteral("x"), QStringLiteral("y"))});
    // The parts are rewritten as bytes, whatever they hold. The first pattern ends in a slash, so
    // it changes relationship types such as ".../slide" but not a namespace name that stops at
    // "relationships".
    for (Entry& item : e) {
        item.second.replace("http://schemas.openxmlformats.org/officeDocument/2006/relationships/",
                            "http://purl.oclc.org/ooxml/officeDocument/relationships/");
        item.second.replace("http://schemas.openxmlformats.org/presentationml/2006/main",
                            "http://purl.oclc.org/ooxml/presentationml/main");
        item.second.replace("http://schemas.openxmlformats.org/drawingml/2006/main",
                            "http://purl.oclc.org/ooxml/drawingml/main");
    }
    // Only the slide part is replaced. Its relationships stay, so the notes "y" must still be
    // found, while the title changes from "x" to "Plain".
    replace(e, QStringLiteral("ppt/slides/slide2.xml"),
            "<sld xmlns=\"http://purl.oclc.org/ooxml/presentationml/main\" xmlns:d=\"http://purl.oclc.org/ooxml/drawingml/main\">"
            "<cSld><spTree><nvGrpSpPr/><grpSpPr/><sp><nvSpPr><cNvPr id=\"2\" name=\"t\"/><cNvSpPr/><nvPr><ph type=\"title\"/></nvPr>"
            "</nvSpPr><spPr/><txBody><d:bodyPr/><d:p><d:r><d:t>Plain</d:t></d:r></d:p></txBody></sp></spTree></cSld></sld>");
    const QString path = deck_path(QStringLiteral("strict.pptx"));
    write_zip(path, e);
    const NotesList notes = extract_notes(path, [](const QString&) {});
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes[0].slide_title, QStringLiteral("Strict"));
    QCOMPARE(notes[0].notes, QStringLiteral("Strict notes"));
    QCOMPARE(notes[1].slide_title, QStringLiteral("Plain"));
    QCOMPARE(notes[1].notes, QStringLiteral("y"));
}

void TestExtract::repeated_slide_part()
{
    QList<Entry> e = deck_entries({slide(QStringLiteral("Same"), QStringLiteral("again"))});
    QByteArray pres = entry(e, QStringLiteral("ppt/presentation.xml"));
    // The one slide is listed three times under the same relationship. Each listing gives a record
    // of its own with its own number, and repeats are not merged.
    pres.replace("<p:sldId id=\"256\" r:id=\"rId2\"/>",
                 QByteArray("<p:sldId id=\"256\" r:id=\"rId2\"/>").repeated(3));
    replace(e, QStringLiteral("ppt/presentation.xml"), pres);
    const QString path = deck_path(QStringLiteral("repeat.pptx"));
    write_zip(path, e);
    const NotesList notes = extract_notes(path, [](const QString&) {});
    QCOMPARE(notes.size(), 3);
    QCOMPARE(notes[2].slide_number, 3);
    QCOMPARE(notes[2].notes, QStringLiteral("again"));
}

// A slide-number field reads as the number of the slide it stands on, in the
// title and in the notes, also where one slide part is listed twice.
void TestExtract::slide_number_fields()
{
    // The stored text is the placeholder word and not a number, so a result with the right number
    // cannot have come from the file.
    const QString field = QStringLiteral("<a:fld id=\"{5}\" type=\"slidenum\"><a:t>&lt;number&gt;</a:t></a:fld>");
    const QString title = sp_with_body(QStringLiteral("<p:ph type=\"title\"/>"),
                                       QStringLiteral("<a:p><a:r><a:t>Part </a:t></a:r>") + field + QStringLiteral("</a:p>"));
    const QString notes = sp_with_body(QStringLiteral("<p:ph type=\"body\" idx=\"1\"/>"),
                                       QStringLiteral("<a:p><a:r><a:t>Say slide </a:t></a:r>") + field + QStringLiteral("</a:p>"));
    // The slide with the fields is the second of the deck, so a reader that put in a constant 1
    // would be found out as well.
    QList<Entry> e = deck_entries({slide(QStringLiteral("First"), QStringLiteral("plain")), SlideSpec{title, notes}});
    QByteArray pres = entry(e, QStringLiteral("ppt/presentation.xml"));
    // The second slide's part is listed again at the end.
    pres.replace("</p:sldIdLst>", "<p:sldId id=\"300\" r:id=\"rId3\"/></p:sldIdLst>");
    replace(e, QStringLiteral("ppt/presentation.xml"), pres);
    const QString path = deck_path(QStringLiteral("numbers.pptx"));
    write_zip(path, e);
    const NotesList list = extract_notes(path, [](const QString&) {});
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[1].slide_title, QStringLiteral("Part 2"));
    QCOMPARE(list[1].notes, QStringLiteral("Say slide 2"));
    // The second and the third record come from the same two parts, and only the number differs.
    // Text read for one listing can therefore not be reused as it stands for the next one.
    QCOMPARE(list[2].slide_title, QStringLiteral("Part 3"));
    QCOMPARE(list[2].notes, QStringLiteral("Say slide 3"));
}

void TestExtract::screen_text_data()
{
    QTest::addColumn<QString>("shapes");
    QTest::addColumn<QString>("expected");

    // In contrast to the title search, the text on screen goes into groups and reads their shapes
    // in order.
    const QString group = QStringLiteral(
        "<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"20\" name=\"g\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>")
        + text_box(QStringLiteral("Left")) + text_box(QStringLiteral("Right")) + QStringLiteral("</p:grpSp>");
    const auto cell = [](const char* text) {
        return QStringLiteral("<a:tc><a:txBody><a:bodyPr/><a:p><a:r><a:t>%1</a:t></a:r></a:p></a:txBody></a:tc>")
            .arg(QLatin1String(text));
    };
    // The cells are expected row by row, from left to right, with one line for each: Q1, Q2, then
    // 10, 12.
    const QString table = QStringLiteral(
        "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"30\" name=\"t\"/><p:cNvGraphicFramePr/><p:nvPr/>"
        "</p:nvGraphicFramePr><p:xfrm/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\">"
        "<a:tbl><a:tblGrid/><a:tr h=\"1\">") + cell("Q1") + cell("Q2") + QStringLiteral("</a:tr><a:tr h=\"1\">")
        + cell("10") + cell("12") + QStringLiteral("</a:tr></a:tbl></a:graphicData></a:graphic></p:graphicFrame>");
    // A picture has no text of its own; its descr attribute stands in for it in the on-screen
    // text.
    const QString picture = QStringLiteral(
        "<p:pic><p:nvPicPr><p:cNvPr id=\"40\" name=\"p\" descr=\"A harbour at dawn\"/><p:cNvPicPr/><p:nvPr/></p:nvPicPr>"
        "<p:blipFill/><p:spPr/></p:pic>");

    QTest::newRow("title, then every shape in order")
        << title_shape(QStringLiteral("Results")) + text_box(QStringLiteral("Up\nand up")) + group + table + picture
        << QStringLiteral("Results\nUp\nand up\nLeft\nRight\nQ1\nQ2\n10\n12\nA harbour at dawn");
    QTest::newRow("slide number, date and footer left out")
        << title_shape(QStringLiteral("Results")) + title_shape(QStringLiteral("3"), QStringLiteral("sldNum"))
               + title_shape(QStringLiteral("Confidential"), QStringLiteral("ftr")) + text_box(QStringLiteral("Body"))
        << QStringLiteral("Results\nBody");
    // The first box serves as the title, because there is no title placeholder. It opens the text
    // in that role and must not come again in its turn as a shape.
    QTest::newRow("the title box is not said twice")
        << text_box(QStringLiteral("Short title")) + text_box(QStringLiteral("Body")) << QStringLiteral("Short title\nBody");
    // The replacement works on a copy, since picture is const and the first row uses it with its
    // description.
    QTest::newRow("a picture without a description shows nothing")
        << title_shape(QStringLiteral("Only")) + QString(picture).replace(QStringLiteral(" descr=\"A harbour at dawn\""), QString())
        << QStringLiteral("Only");
    QTest::newRow("no text at all") << shape_without_text() << QString();
}

// The on-screen text is read only when asked for, and then holds what the
// slide shows, in the order a screen reader reads it.
void TestExtract::screen_text()
{
    QFETCH(QString, shapes);
    QFETCH(QString, expected);
    const QString path = deck_path(QStringLiteral("screen.pptx"));
    write_deck(path, {SlideSpec{shapes, std::nullopt}});
    QCOMPARE(extract_notes(path, [](const QString&) {}).value(0).screen_text, QString());
    // The empty braces pass no warning callback, and the true in ReadOptions asks for the
    // on-screen text. The call above, without options, has to leave the field empty.
    const NotesList notes = extract_notes(path, [](const QString&) {}, {}, ReadOptions{true});
    QCOMPARE(notes.value(0).screen_text, expected);
}

void TestExtract::malformed_slide_keeps_notes()
{
    QList<Entry> e = deck_entries({slide(QStringLiteral("Broken"), QStringLiteral("still here"))});
    // The elements are not closed and the prefixes not declared, so the slide part cannot be
    // parsed. The relationships between slide and notes lie in a part of their own, and that is
    // why the notes can still be found.
    replace(e, QStringLiteral("ppt/slides/slide1.xml"), "<p:sld><p:cSld><unclosed>");
    const QString path = deck_path(QStringLiteral("malformed-slide.pptx"));
    write_zip(path, e);
    const NotesList notes = extract_notes(path, [](const QString&) {});
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes[0].slide_title, QString());
    // Losing the slide part costs the title only; the record stays in the list with its notes, and
    // the deck is not refused.
    QCOMPARE(notes[0].notes, QStringLiteral("still here"));
}

void TestExtract::hidden_slides_data()
{
    QTest::addColumn<QString>("attributes");  // of the slide's root element
    QTest::addColumn<bool>("hidden");

    // An XML boolean may be written as 0 or false and as 1 or true, so the rows cover the four
    // spellings, and a slide without the attribute is shown.
    QTest::newRow("no show attribute") << QString() << false;
    QTest::newRow("show 0") << QStringLiteral("show=\"0\"") << true;
    QTest::newRow("show false") << QStringLiteral("show=\"false\"") << true;
    QTest::newRow("show 1") << QStringLiteral("show=\"1\"") << false;
    QTest::newRow("show true") << QStringLiteral("show=\"true\"") << false;
    // showMasterSp begins with the same four letters and stands first, so the attribute has to be
    // matched by its full name and not by the start of it.
    QTest::newRow("beside other attributes") << QStringLiteral("showMasterSp=\"0\" show=\"0\"") << true;
    QTest::newRow("showMasterSp alone is no hiding") << QStringLiteral("showMasterSp=\"0\"") << false;
}

void TestExtract::hidden_slides()
{
    QFETCH(QString, attributes);
    QFETCH(bool, hidden);
    SlideSpec marked = slide(QStringLiteral("Budget"), QStringLiteral("Read this."));
    marked.slide_attributes = attributes;
    const QString path = deck_path(QStringLiteral("hidden.pptx"));
    // Only the second slide carries the attributes. The first one checks that the mark does not
    // spread to its neighbour.
    write_deck(path, {slide(QStringLiteral("Shown"), QStringLiteral("a")), marked});
    QStringList lines;
    const NotesList notes = extract_notes(path, [&](const QString& line) { lines << line; });
    QCOMPARE(notes.size(), 2);
    QCOMPARE(notes[0].hidden, false);
    QCOMPARE(notes[1].hidden, hidden);
    // Hidden or not, the slide is read and reported alike.
    QCOMPARE(notes[1].slide_title, QStringLiteral("Budget"));
    QCOMPARE(notes[1].notes, QStringLiteral("Read this."));
    // "Read this." has 10 characters. The line of slide 2 has index 2, after the heading and the
    // line of slide 1.
    QCOMPARE(lines.at(2), QStringLiteral("  Slide 2: 10 chars"));
}

void TestExtract::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // a part of the expected message

    const QList<Entry> good = deck_entries({slide(QStringLiteral("T"), QStringLiteral("N"))});
    // write_zip works on a path, so the bytes take a detour through a scratch file that the next
    // call overwrites. The test itself later writes them to bad.pptx.
    auto zipped = [&](QList<Entry> entries) {
        const QString p = deck_path(QStringLiteral("tmp.zip"));
        write_zip(p, entries);
        QFile f(p);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    const QByteArray whole = zipped(good);

    QTest::newRow("empty file") << QByteArray() << QStringLiteral("is not a readable PowerPoint (.pptx) file");
    QTest::newRow("text file") << QByteArray("just some text\n")
                               << QStringLiteral("cannot be read: it is not a PowerPoint deck (.pptx): ");
    // The directory of a ZIP file lies at its end, so half of the file begins like a good package
    // but has lost the index of its parts.
    QTest::newRow("truncated zip") << whole.left(whole.size() / 2)
                                   << QStringLiteral("is not a readable PowerPoint (.pptx) file (damaged or truncated");
    // The 8 signature bytes and 504 zeros make a block of 512 bytes. The message names two causes
    // because both kinds of file begin with the same signature, and it tells the user what to do
    // in either case.
    QTest::newRow("ole compound file")
        << QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(504, '\0')
        << QStringLiteral("is password-protected or in the old .ppt format; save it as an unprotected .pptx");
    QList<Entry> no_main = good;
    // The package stays a sound ZIP, but without this part nothing says which of its parts is the
    // presentation.
    remove(no_main, QStringLiteral("_rels/.rels"));
    QTest::newRow("zip without presentation") << zipped(no_main)
                                              << QStringLiteral("is not a readable PowerPoint (.pptx) file");
    QList<Entry> chart = good;
    // This is well-formed XML in the right place, with the root element of a chart. It must be
    // refused for what it is and not read as a deck with no slides.
    replace(chart, QStringLiteral("ppt/presentation.xml"),
            "<c:chartSpace xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"/>");
    QTest::newRow("main part of another kind") << zipped(chart) << QStringLiteral("is no presentation");
    QList<Entry> bad_xml = good;
    replace(bad_xml, QStringLiteral("ppt/presentation.xml"), "<p:presentation><p:sldIdLst>");
    QTest::newRow("malformed presentation part")
        << zipped(bad_xml) << QStringLiteral("ppt/presentation.xml is not well-formed XML");
}

void TestExtract::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString path = deck_path(QStringLiteral("bad.pptx"));
    QFile f(path);
    // The rows share one file name, so the file is truncated: without that, the end of a longer
    // file from the row before would stay behind the new bytes.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    QStringList lines;
    // The same bytes are given to the extraction and then to the quick count, and the checks on
    // the message are the same for both.
    for (int op = 0; op < 2; ++op) {
        try {
            if (op == 0) {
                extract_notes(path, [&](const QString& l) { lines << l; });
            } else {
                get_slide_count(path);
            }
            QFAIL("no failure");
        } catch (const DeckReadError& e) {
            const QString what = QString::fromUtf8(e.what());
            QVERIFY2(what.contains(message), qPrintable(what));
            // The name of the file has to be in the message whatever the failure is.
            QVERIFY2(what.contains(QStringLiteral("bad.pptx")), qPrintable(what));
        }
    }
    QCOMPARE(lines, QStringList());  // failed before the first progress line
}

// The two enums are table columns further down and must be declared as meta types before they are
// used there.
Q_DECLARE_METATYPE(ReadError::Kind)
Q_DECLARE_METATYPE(ZipError::Reason)

// A deck past a limit is refused with what it passed as data, which the
// window words in its own language: the kind, the path, the detail that the
// kind does not say.
void TestExtract::refusals_past_limits_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<ReadError::Kind>("kind");
    // The two rows of another kind have to fill this column too; their value is a filler that the
    // test does not compare.
    QTest::addColumn<ZipError::Reason>("zip_reason");  // of a Zip refusal
    QTest::addColumn<QString>("detail");

    QTest::newRow("too many slides") << raw_zip::build(limit_decks::slide_listed(100001))
                                     << ReadError::Kind::TooManySlides << ZipError::Reason::Damaged << QString();
    // 33 << 20 is 34,603,008 bytes, so the two notes together hold 66 MiB of text.
    QTest::newRow("too much text") << raw_zip::build(limit_decks::long_notes(2, QByteArray(33 << 20, 'w')))
                                   << ReadError::Kind::TooMuchText << ZipError::Reason::Damaged << QString();
    // The 50 << 20 zero bytes are 52,428,800, more than the 48 MB that the message names. The deck
    // itself lists a single slide, so its content is not what is refused.
    QTest::newRow("ZIP directory too large")
        << raw_zip::build(limit_decks::slide_listed(1), raw_zip::EndRecord{std::nullopt, QByteArray(50 << 20, '\0')})
        << ReadError::Kind::Zip << ZipError::Reason::TooLarge
        << QStringLiteral("its ZIP directory is larger than 48 MB, more than a deck's entries take");
}

void TestExtract::refusals_past_limits()
{
    QFETCH(QByteArray, bytes);
    QFETCH(ReadError::Kind, kind);
    QFETCH(ZipError::Reason, zip_reason);
    QFETCH(QString, detail);
    const QString path = deck_path(QStringLiteral("large.pptx"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();

    try {
        extract_notes(path, [](const QString&) {});
        QFAIL("no refusal");
    } catch (const DeckReadError& e) {
        QCOMPARE(e.kind(), kind);
        // The deck as the system names it: backslashes on Windows.
        QCOMPARE(e.path(), QDir::toNativeSeparators(QFileInfo(path).canonicalFilePath()));
        // The detail is empty for the kinds that say enough by themselves, and only the ZIP row
        // expects a text here.
        QCOMPARE(QString::fromStdString(e.detail()), detail);
        // The reason says something only when the failure comes from the ZIP layer, so it is not
        // compared for the other kinds.
        if (kind == ReadError::Kind::Zip) {
            QCOMPARE(e.zip_reason(), zip_reason);
        }
    }
}

void TestExtract::deck_not_found_paths()
{
    const QString missing = deck_path(QStringLiteral("missing.pptx"));
    const QString folder = deck_path(QStringLiteral("folder.pptx"));
    // A folder may carry the name of a deck. It exists, but it is no file, and the extraction has
    // to report it as not found.
    QDir().mkpath(folder);
    const QString dangling = deck_path(QStringLiteral("dangling.pptx"));
    // Makes a link called dangling.pptx whose target does not exist.
    QFile::link(missing, dangling);

    struct Case {
        QString arg;
        QString reported;
    };
    const QString cwd = QDir::currentPath();
    // Relative arguments are resolved against the current folder, so it is moved to the test
    // folder for the length of the table and set back before the quick count is tried.
    QDir::setCurrent(dir_.path());
    const QList<Case> cases{
        {missing, missing},
        {folder, folder},
        {QStringLiteral("missing.pptx"), missing},                       // relative
        {QStringLiteral("./sub/../missing.pptx"), missing},              // dot segments
        {QString(), QDir(dir_.path()).canonicalPath()},                  // empty path: the folder
        {QStringLiteral("--help"), dir_.filePath(QStringLiteral("--help"))},
    };
    for (const Case& c : cases) {
        try {
            // The path has to be checked before the first progress line is sent, so the sink fails
            // the test as soon as it is called.
            extract_notes(c.arg, [](const QString&) { QFAIL("progress before the failure"); });
            QFAIL(qPrintable(QStringLiteral("no failure for ") + c.arg));
        } catch (const DeckNotFoundError& e) {
            // The message names the full path even where the argument was relative, held dot
            // segments or was empty. "--help" is an ordinary file name at this level and not an
            // option.
            QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("PowerPoint file not found: ")
                                                               + QDir::toNativeSeparators(c.reported));
        }
    }
#ifndef Q_OS_WIN  // QFile::link makes a shortcut there: a file of its own, not a link
    try {
        extract_notes(dangling, {});
        QFAIL("dangling link accepted");
    } catch (const DeckNotFoundError& e) {
        // The message names the missing target, not the link.
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("PowerPoint file not found: ") + missing);
    }
#endif
    QDir::setCurrent(cwd);
    // The quick count opens the path as given: a missing file is the reader's failure.
    QVERIFY_THROWS_EXCEPTION(DeckReadError, get_slide_count(missing));
    // A folder cannot be read as a file, so here the quick count fails with the same error as for
    // the missing file.
    QVERIFY_THROWS_EXCEPTION(DeckReadError, get_slide_count(folder));
}

// The reader reads ahead of each entry it needs and takes later entries from
// what it read when they lie there. Whatever the order of the entries in the
// file, and whatever their size, every slide must get its own notes.
void TestExtract::entries_in_any_order_data()
{
    QTest::addColumn<int>("order");  // 0: as written, 1: reversed, 2: shuffled
    QTest::newRow("as written") << 0;
    QTest::newRow("reversed") << 1;
    QTest::newRow("shuffled") << 2;
}

void TestExtract::entries_in_any_order()
{
    QFETCH(int, order);
    // The seed is fixed, so the sizes, the letters and the shuffled order are the same in each run
    // and a failure can be repeated.
    QRandomGenerator random(7);
    QList<SlideSpec> slides;
    QStringList notes;
    for (int i = 1; i <= 40; ++i) {
        // Notes of many sizes, so that entries start and end anywhere in
        // what was read ahead; one far larger than that.
        QString text = QStringLiteral("Notes of slide %1: ").arg(i);
        // bounded() leaves out its upper end and is called once, as the loop starts, so the length
        // is fixed before the letters are drawn: below 600 for most slides and below 30,000 for
        // slide 5.
        for (int k = random.bounded(i == 5 ? 30000 : 600); k > 0; --k) {
            text += QChar(u'a' + random.bounded(26));
        }
        notes << text;
        slides << slide(QStringLiteral("T%1").arg(i), text);
    }
    QList<Entry> e = deck_entries(slides);
    if (order == 1) {
        std::reverse(e.begin(), e.end());
    } else if (order == 2) {
        // The generator that made the texts also drives the shuffle, so the order depends on the
        // numbers drawn before it as well as on the seed.
        std::shuffle(e.begin(), e.end(), random);
    }
    const QString path = deck_path(QStringLiteral("order.pptx"));
    write_zip(path, e);

    const NotesList list = extract_notes(path, [](const QString&) {});
    QCOMPARE(list.size(), notes.size());
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The notes are compared by place in the presentation. The order of the entries in the
        // file is a matter of storage and must not show in the result.
        QCOMPARE(list[i].notes, notes[i]);
    }
}

// An editor or a sync client may rewrite the deck while it is read: the
// slides are read after the first progress line, so cutting the file there
// leaves the directory read and every slide's entries unread. (They lie
// behind a picture of 64 KiB that does not compress, beyond the bytes the
// reader reads ahead while it opens the deck.)
void TestExtract::deck_shrinking_while_read()
{
    const QString path = deck_path(QStringLiteral("shrinking.pptx"));
    QByteArray picture(64 * 1024, '\0');
    QRandomGenerator noise(19);
    // fillRange counts 32-bit numbers and not bytes: 65,536 / 4 = 16,384 of them fill the array.
    noise.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    QList<Entry> entries =
        deck_entries({slide(QStringLiteral("T"), QStringLiteral("N")), slide(QStringLiteral("U"), QStringLiteral("M"))});
    // The prefix also fits the relationship parts of the slides, so the picture lands in front of
    // whichever of these entries comes first.
    const auto first_slide = std::find_if(entries.begin(), entries.end(), [](const Entry& e) {
        return e.first.startsWith(QStringLiteral("ppt/slides/"));
    });
    entries.insert(first_slide, {QStringLiteral("ppt/media/image1.bin"), picture});
    const auto write = [&] { write_zip(path, entries); };
    // The first write is needed for the loop header, which asks for the size of the finished file
    // to work out where half of it ends.
    write();
    for (const qint64 keep : {qint64(0), QFileInfo(path).size() / 2}) {
        // The pass before has cut the file, so a whole one is written again for this one.
        write();
        QStringList lines;
        try {
            extract_notes(path, [&](const QString& line) {
                lines << line;
                // Only the first line triggers the cut. At that point the directory has been read,
                // so the reader goes on with offsets that now point past the end of the file.
                if (lines.size() == 1) {
                    QVERIFY(QFile::resize(path, keep));
                }
            });
            QFAIL("a deck cut while it was read gave notes");
        } catch (const DeckReadError& e) {
            const QString what = QString::fromUtf8(e.what());
            QVERIFY2(what.contains(QStringLiteral("shrinking.pptx")), qPrintable(what));
            QVERIFY2(what.contains(QStringLiteral("damaged or truncated")), qPrintable(what));
        }
        // Nothing after the heading was reported, so the failure ends the whole extraction instead
        // of leaving single slides unread.
        QCOMPARE(lines.size(), 1);
    }
}

// A deck rewritten in place at the same size while it is read, as a sync
// client or an editor that writes over the file may leave it: the directory
// read at the start no longer describes the bytes of the parts that changed,
// and each of them fails its checks as a damaged part would, whether its CRC
// differs or its stream now runs past the size the directory gave it. Their
// slides are read as unreadable, the others as they are; nothing is taken
// for a ZIP bomb. (The slides lie behind a picture of 64 KiB, beyond the bytes
// the reader reads ahead while it opens the deck.)
void TestExtract::deck_rewritten_while_read()
{
    const QString path = deck_path(QStringLiteral("rewritten.pptx"));
    QByteArray picture(64 * 1024, '\0');
    QRandomGenerator noise(23);
    noise.fillRange(reinterpret_cast<quint32*>(picture.data()), picture.size() / 4);
    QList<Entry> entries = deck_entries({slide(QStringLiteral("T1"), QStringLiteral("N1")),
                                         slide(QStringLiteral("T2"), QStringLiteral("N2")),
                                         slide(QStringLiteral("T3"), QStringLiteral("N3"))});
    // The position relies on the order in which deck_entries lists the parts; if that order
    // changes, the picture may no longer stand in front of the slides.
    entries.insert(4, {QStringLiteral("ppt/media/image1.bin"), picture});
    // Slide 3's notes page is deflated as one stored block, whose length is
    // that of its text and five bytes more, so another text of the same
    // length takes the same room.
    const auto stored_block = [](const QByteArray& bytes) {
        // A stored block has a header of one byte, here 01 for the last block, then its length and
        // the complement of the length, 16 bits each with the low byte first. For 300 bytes that
        // is 2C 01 D3 FE. The length field limits the text to 65,535 bytes.
        const auto n = static_cast<quint16>(bytes.size());
        QByteArray block("\x01", 1);
        for (const quint16 v : {n, static_cast<quint16>(~n)}) {
            block.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
        }
        return block + bytes;
    };
    QList<raw_zip::RawEntry> before;
    QList<raw_zip::RawEntry> after;
    std::uint64_t declared = 0;  // the size of slide 2's notes page
    for (const Entry& e : entries) {
        const QByteArray name = e.first.toUtf8();
        if (name.endsWith(".bin")) {
            before.append(raw_zip::stored(name, e.second));
        } else {
            before.append(raw_zip::deflated(name, e.second));
        }
        // The new file starts from a copy of the old entry, with its sizes and checksum, and the
        // branches below change only the data. That is what makes the old directory wrong for the
        // new bytes.
        after.append(before.last());
        // The same entries, headers and sizes after the rewrite: slide 2's
        // notes a stream of 100,000 bytes in the room of the old one, slide
        // 3's notes another text.
        if (name == "ppt/notesSlides/notesSlide2.xml") {
            declared = before.last().size;
            const QByteArray longer = raw_zip::deflated(name, QByteArray(100000, 'x')).data;
            // The run of one letter has to deflate into the room of the old stream, since the file
            // may not grow. The check stops the test if the notes page ever becomes too small for
            // it.
            QVERIFY(longer.size() <= before.last().data.size());
            // Zero bytes fill the rest of the old room, so the entries behind it keep their
            // offsets. The stream is sound in itself but gives 100,000 bytes where the directory
            // promised fewer.
            after.last().data = longer + QByteArray(before.last().data.size() - longer.size(), '\0');
        } else if (name == "ppt/notesSlides/notesSlide3.xml") {
            // The same text in another encoding of the same format: the size and the checksum kept
            // in the entry still fit it, so the old file reads without error. The new text has the
            // same length and differs in one letter, so only the checksum can tell.
            before.last().data = stored_block(e.second);
            after.last().data = stored_block(QByteArray(e.second).replace("N3", "X3"));
        }
    }
    const QByteArray old_bytes = raw_zip::build(before);
    const QByteArray new_bytes = raw_zip::build(after);
    // Equal sizes are a condition of the whole test: otherwise the rewrite would cut the file or
    // make it longer, which is a different case.
    QCOMPARE(new_bytes.size(), old_bytes.size());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(old_bytes);
    file.close();

    QStringList lines;
    QStringList warnings;
    const NotesList list = extract_notes(
        path,
        [&](const QString& line) {
            lines << line;
            // The rewrite happens once, at the heading line, when the directory of the old file
            // has been read and the slides have not.
            if (lines.size() == 1) {
                QFile over(path);
                QVERIFY(over.open(QIODevice::ReadWrite));  // no truncation: the size stays
                QCOMPARE(over.write(new_bytes), new_bytes.size());
            }
        },
        [&](const ReadWarning& w) { warnings << describe(w); });

    QCOMPARE(QFileInfo(path).size(), old_bytes.size());
    QCOMPARE(list.size(), 3);
    QCOMPARE(list[0].slide_title, QStringLiteral("T1"));
    QCOMPARE(list[0].notes, QStringLiteral("N1"));
    QCOMPARE(list[0].unreadable(), false);
    // The index counts from 0 and the titles from 1. The slide parts of both slides did not
    // change, so their titles are still read; only their notes count as unreadable.
    for (const int k : {1, 2}) {
        QCOMPARE(list[k].slide_title, QStringLiteral("T%1").arg(k + 1));
        QCOMPARE(list[k].notes_state(), TextState::unreadable);
    }
    // The warnings come in slide order and name the part and the reason: too much output for slide
    // 2, a wrong checksum for slide 3. Slide 1 gives none.
    QCOMPARE(warnings,
             QStringList({QStringLiteral("slide 2: notes could not be read (ppt/notesSlides/notesSlide2.xml: "
                                         "inflates to more than its declared %1 bytes)")
                              .arg(declared),
                          QStringLiteral("slide 3: notes could not be read (ppt/notesSlides/notesSlide3.xml: "
                                         "CRC mismatch)")}));
}

void TestExtract::slide_count_data()
{
    QTest::addColumn<int>("slides");
    QTest::newRow("0") << 0;
    QTest::newRow("1") << 1;
    QTest::newRow("12") << 12;
}

void TestExtract::slide_count()
{
    QFETCH(int, slides);
    QList<SlideSpec> specs;
    for (int i = 0; i < slides; ++i) {
        // The slides at odd indexes get empty notes, so decks of two slides or more mix both
        // kinds. The count must not depend on whether a slide has notes.
        specs.append(slide(QStringLiteral("S%1").arg(i + 1), i % 2 ? QString() : QStringLiteral("n")));
    }
    // Any suffix: the reader looks at the content, not the name.
    const QString path = deck_path(QStringLiteral("count.ppsx.bin"));
    write_deck(path, specs);
    // Zero is a valid answer: a deck without slides is read as an empty list and is not a failure.
    QCOMPARE(get_slide_count(path), slides);
    const NotesList notes = extract_notes(path, [](const QString&) {});
    QCOMPARE(notes.size(), slides);
    for (int i = 0; i < slides; ++i) {
        QCOMPARE(notes[i].slide_number, i + 1);
        QCOMPARE(notes[i].slide_title, QStringLiteral("S%1").arg(i + 1));
    }
}

void TestExtract::progress_lines()
{
    const QString path = deck_path(QStringLiteral("progress.pptx"));
    // A deck with no slides still gets its heading and its summary, with nothing between them.
    write_deck(path, {});
    QStringList lines;
    extract_notes(path, [&](const QString& l) { lines << l; });
    QCOMPARE(lines, QStringList({QStringLiteral("Extracting notes from 0 slides..."),
                                 QStringLiteral("Extracted notes from 0 of 0 slides")}));
    write_deck(path, {slide(QStringLiteral("Only"), QString())});
    lines.clear();
    extract_notes(path, [&](const QString& l) { lines << l; });
    // The wording does not change with the number, so it says "1 slides". Anything that reads
    // these lines can rely on one form.
    QCOMPARE(lines.value(0), QStringLiteral("Extracting notes from 1 slides..."));
}

void TestExtract::progress_sink_routing()
{
    const QString path = deck_path(QStringLiteral("sink.pptx"));
    write_deck(path, {slide(QStringLiteral("Intro"), QStringLiteral("Hello world"))});
    QStringList lines;
    const QByteArray with_sink = capture_stdout([&] { extract_notes(path, [&](const QString& l) { lines << l; }); });
    // With a sink in place, standard output must stay empty, so a caller can use it for its own
    // output.
    QCOMPARE(with_sink, QByteArray());
    QCOMPARE(lines.value(1), QStringLiteral("  Slide 1: 11 chars"));

    // An empty function object is no sink: lines go to the log with the prefix.
    const QByteArray logged = capture_stdout([&] { extract_notes(path, LogCallback()); });
    // The prefix ends in one blank and is followed by the line as a sink would get it, so the
    // slide line shows three blanks after the bracket: one from the prefix and two of its own.
    QCOMPARE(logged, QByteArray("[notes_extract] Extracting notes from 1 slides...\n"
                                "[notes_extract]   Slide 1: 11 chars\n"
                                "[notes_extract] Extracted notes from 1 of 1 slides\n"));
    QCOMPARE(capture_stdout([] { log(QString()); }), QByteArray("[notes_extract] \n"));
    // The prefix is written once for a call and not once for a line, and a single line feed is
    // added at the end. An empty text gives the prefix alone.
    QCOMPARE(capture_stdout([] { log(QStringLiteral("a\nb")); }), QByteArray("[notes_extract] a\nb\n"));
}

void TestExtract::failing_sink_stops_extraction()
{
    const QString path = deck_path(QStringLiteral("stop.pptx"));
    write_deck(path, {slide(QStringLiteral("A"), QStringLiteral("B"))});
    int calls = 0;
    // The exception from the sink has to come out of extract_notes as the same type, neither
    // swallowed nor turned into a read error. Callers can use this to stop an extraction.
    QVERIFY_THROWS_EXCEPTION(std::logic_error, extract_notes(path, [&](const QString&) {
                                 ++calls;
                                 throw std::logic_error("sink failed");
                             }));
    // The sink is not called again after it has thrown, not even for the summary line.
    QCOMPARE(calls, 1);
}

// Makes a main function with a core application and no GUI, so the test runs without a display.
// The .moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_GUILESS_MAIN(TestExtract)
#include "test_extract.moc"
