// SPDX-License-Identifier: MIT
#include "docx_document.h"

#include "docx_xml.h"
#include "save_file.h"
#include "zip_writer.h"

#include <QtMath>

#include <algorithm>
#include <stdexcept>

namespace notes_write::docx {

namespace {

// Builds a Word document in memory as XML text and packs its parts into a zip. The body grows as
// content is added: a paragraph stays pending, open to changes, until the next content or the end
// turns it into XML, while table rows are written at once. Lists, links, headings and pictures are
// recorded along the way, and the body refers to them by id. to_package then closes the body and
// writes the parts that define those ids from the records, so both sides must number them alike.
// It can run only once, as it moves the body into the zip.
const QByteArray XML_DECLARATION("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
const QByteArray W_NS("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QByteArray REL_NS("http://schemas.openxmlformats.org/package/2006/relationships");
const QByteArray OFFICE_REL("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QByteArray FOOTER_REL_ID("rId3");  // after styles and settings in the document's relationships
const QByteArray IMAGE_REL_ID("rIdImage");  // and the pictures' by their number: rIdImage1, rIdImage2, ...
const QByteArray WP_NS("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QByteArray A_NS("http://schemas.openxmlformats.org/drawingml/2006/main");
const QByteArray PIC_NS("http://schemas.openxmlformats.org/drawingml/2006/picture");
// Named ids for the relationships that come and go with the notes: no
// numbered id of the document's own fixed parts can meet them.
const QByteArray NUMBERING_REL_ID("rIdNumbering");
// link() builds its ids from this prefix and to_package() writes the relationships with it, both
// counting from 1, so the two must change together.
const QByteArray LINK_REL_ID_PREFIX("rIdLink");
// Both the id under which styles_xml defines the style and the one that runs with a link name in
// write_paragraph.
const QByteArray HYPERLINK_STYLE("Hyperlink");

QByteArray number(qint64 n)
{
    return QByteArray::number(n);
}

// Whose character settings are written: a run of left-to-right text, a run
// in a left-to-right paragraph that holds right-to-left words, a run of a
// right-to-left paragraph, or a style, which serves text of every script.
enum class RunKind { left_to_right, holds_right_to_left, right_to_left, style };

// Whether text holds a character of a right-to-left script (Arabic, Hebrew...).
bool holds_right_to_left(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x0590) {
            continue;  // Latin, Greek, Cyrillic and the rest read left to right
        }
        // A character beyond the basic plane takes two code units, and only the joined value has
        // the right direction: U+1E900, a right-to-left letter, is stored as D83A DD00. The inner
        // ++i steps over the second half. An unpaired half is looked up as it stands.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), text[++i].unicode());
        }
        const QChar::Direction direction = QChar::direction(c);
        // DirR covers Hebrew and similar letters, DirAL the Arabic ones. Digits have classes of
        // their own, so a number alone does not make a text right to left.
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            return true;
        }
    }
    return false;
}

// w:rPr children in the order the schema's sequence gives them. Runs that
// hold right-to-left words and styles get the complex-script twins of bold,
// italic and size, since Word takes those, not the plain ones, for Arabic or
// Hebrew text (without them a style's size falls back to 10 points there);
// a right-to-left paragraph's runs are also marked right to left.
void append_run_properties(QByteArray& out, const RunFormat& format, RunKind kind, const QString& font_name = {},
                           QByteArrayView style = {})
{
    const bool right_to_left = kind == RunKind::right_to_left;
    const bool twins = kind != RunKind::left_to_right;
    // With nothing to set, no element is written and the run takes its look from its style. A
    // right-to-left run still needs the element for its mark; a run that merely holds
    // right-to-left words does not, since twins only double settings that are there.
    if (!format.bold && !format.italic && format.color.isEmpty() && !format.size_pt && !right_to_left
        && font_name.isEmpty() && !format.underline && !format.strike && style.isEmpty()) {
        return;
    }
    out += "<w:rPr>";
    if (!style.isEmpty()) {
        out += "<w:rStyle w:val=\"";
        out += style;
        out += "\"/>";
    }
    if (!font_name.isEmpty()) {
        QByteArray f;
        // Escaped for use inside an attribute, since the name stands between quotes below.
        append_escaped(f, font_name, true);
        // The font is named for all four character classes; one left out could be shown in another
        // font, as cs covers Arabic and Hebrew and eastAsia covers Chinese or Japanese.
        out += "<w:rFonts w:ascii=\"" + f + "\" w:hAnsi=\"" + f + "\" w:eastAsia=\"" + f + "\" w:cs=\"" + f + "\"/>";
    }
    if (format.bold) {
        out += twins ? "<w:b/><w:bCs/>" : "<w:b/>";
    }
    if (format.italic) {
        out += twins ? "<w:i/><w:iCs/>" : "<w:i/>";
    }
    if (format.strike) {
        out += "<w:strike/>";
    }
    if (!format.color.isEmpty()) {
        out += "<w:color w:val=\"" + format.color + "\"/>";
    }
    if (format.size_pt) {
        // Word counts character size in half points: 11 points are written as 22.
        const QByteArray half_points = number(*format.size_pt * 2);
        out += "<w:sz w:val=\"" + half_points + "\"/>";
        if (twins) {
            out += "<w:szCs w:val=\"" + half_points + "\"/>";
        }
    }
    if (format.underline) {
        out += "<w:u w:val=\"single\"/>";
    }
    if (right_to_left) {
        out += "<w:rtl/>";
    }
    out += "</w:rPr>";
}

// w:pPr children in the order the schema's sequence gives them.
void append_paragraph_properties(QByteArray& out, const ParagraphFormat& format)
{
    // The three settings share one w:spacing element, so any of them opens it. They count as set
    // even when they hold 0, which is how a paragraph can cancel the space its style would give.
    const bool spacing = format.space_before_pt || format.space_after_pt || format.line_spacing;
    if (format.style.isEmpty() && !format.keep_with_next && !format.keep_lines && !format.page_break_before
        && !format.right_to_left && !spacing && !format.outline_level && !format.list && !format.indent_twips) {
        return;
    }
    out += "<w:pPr>";
    if (!format.style.isEmpty()) {
        out += "<w:pStyle w:val=\"" + format.style + "\"/>";
    }
    if (format.keep_with_next) {
        out += "<w:keepNext/>";
    }
    if (format.keep_lines) {
        out += "<w:keepLines/>";
    }
    if (format.page_break_before) {
        out += "<w:pageBreakBefore/>";
    }
    if (format.list) {
        // The list number is the one that bullet_list() or add_numbered_list() returned, matching
        // a w:num in numbering_xml. Levels count from 0 here.
        out += "<w:numPr><w:ilvl w:val=\"" + number(format.list->level) + "\"/><w:numId w:val=\""
               + number(format.list->list) + "\"/></w:numPr>";
    }
    if (format.right_to_left) {
        out += "<w:bidi/>";
    }
    if (spacing) {
        out += "<w:spacing";
        if (format.space_before_pt) {
            // Spacing is in twentieths of a point: 6 points become 120.
            out += " w:before=\"" + number(*format.space_before_pt * 20) + '"';
        }
        if (format.space_after_pt) {
            out += " w:after=\"" + number(*format.space_after_pt * 20) + '"';
        }
        if (format.line_spacing) {
            // With the rule "auto" the value is in 240ths of a single line: 1.15 becomes 276.
            // Rounding matters because the product may fall just under the whole number.
            out += " w:line=\"" + number(qRound(*format.line_spacing * 240)) + "\" w:lineRule=\"auto\"";
        }
        out += "/>";
    }
    if (format.indent_twips) {
        out += "<w:ind w:left=\"" + number(*format.indent_twips) + "\"/>";
    }
    if (format.outline_level) {
        // Word counts outline levels from 0 and this format from 1, so heading level 1 is written
        // as 0.
        out += "<w:outlineLvl w:val=\"" + number(*format.outline_level - 1) + "\"/>";
    }
    out += "</w:pPr>";
}

// The ending has to be one that content_types_xml declares with a Default entry, because the
// package finds a picture's type by its file's extension.
const char* extension(Image::Format format)
{
    return format == Image::Format::jpeg ? "jpeg" : "png";
}

// A thin single border of the given side.
void append_border(QByteArray& out, const char* side, const QByteArray& color)
{
    // Border widths are in eighths of a point, so 4 is half a point.
    out += QByteArray("<w:") + side + " w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"" + color + "\"/>";
}

// w:tblPr and w:tblGrid, children in the schema's order.
void append_table_start(QByteArray& out, const TableFormat& format)
{
    // The table's width is the sum of its columns, in twentieths of a point: columns of 3000 and
    // 6000 give 9000.
    qint64 width = 0;
    for (const int column : format.column_widths_twips) {
        width += column;
    }
    out += "<w:tbl><w:tblPr><w:tblW w:w=\"" + number(width) + "\" w:type=\"dxa\"/>";
    if (!format.border_color.isEmpty()) {
        out += "<w:tblBorders>";
        // The sides stand in the order the schema asks for. The last two are the lines between
        // rows and between columns.
        for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
            append_border(out, side, format.border_color);
        }
        out += "</w:tblBorders>";
    }
    // Fixed: the columns keep their widths whatever their contents.
    out += "<w:tblLayout w:type=\"fixed\"/><w:tblCellMar>";
    // The margin goes to the left and right of a cell's text, the padding above and below it.
    const QByteArray margin = number(format.cell_margin_twips);
    const QByteArray padding = number(format.cell_padding_twips);
    out += "<w:top w:w=\"" + padding + "\" w:type=\"dxa\"/><w:left w:w=\"" + margin
        + "\" w:type=\"dxa\"/><w:bottom w:w=\"" + padding + "\" w:type=\"dxa\"/><w:right w:w=\"" + margin
        + "\" w:type=\"dxa\"/></w:tblCellMar>";
    out += "<w:tblLook w:val=\"0000\" w:firstRow=\"0\" w:lastRow=\"0\" w:firstColumn=\"0\" w:lastColumn=\"0\""
           " w:noHBand=\"1\" w:noVBand=\"1\"/></w:tblPr><w:tblGrid>";
    for (const int column : format.column_widths_twips) {
        out += "<w:gridCol w:w=\"" + number(column) + "\"/>";
    }
    out += "</w:tblGrid>";
}

// The id of Word's built-in "heading {level}" style.
QByteArray heading_style_id(int level)
{
    // styles_xml defines the style under this id and Document::heading_style hands the same id to
    // the caller, so paragraphs and definition meet through this function.
    return "Heading" + number(level);
}

QByteArray styles_xml(const NormalStyle& normal, std::optional<int> footer_pt, bool hyperlinks,
                      const std::map<int, HeadingStyle>& headings)
{
    QByteArray out = XML_DECLARATION + "<w:styles xmlns:w=\"" + W_NS + "\">";
    // The default style: a paragraph that names no style takes it, and the heading and footer
    // styles build on it, so a change to it reaches them wherever they set nothing themselves.
    out += "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/>";
    append_paragraph_properties(out, normal.paragraph);
    append_run_properties(out, normal.run, RunKind::style, normal.font_name);
    out += "</w:style>";
    for (const auto& [level, heading] : headings) {
        // Word's own heading styles, by their built-in names, so Word lists
        // them as its headings; the text after one takes Normal again.
        out += "<w:style w:type=\"paragraph\" w:styleId=\"" + heading_style_id(level) + "\"><w:name w:val=\"heading "
               + number(level) + "\"/><w:basedOn w:val=\"Normal\"/><w:next w:val=\"Normal\"/>"
               "<w:uiPriority w:val=\"9\"/><w:qFormat/>";
        // Carries the outline level that Document::heading_style put in.
        append_paragraph_properties(out, heading.paragraph);
        append_run_properties(out, heading.run, RunKind::style);
        out += "</w:style>";
    }
    if (footer_pt) {
        // Word's own footer style, by its built-in name, so word processors
        // treat it as theirs; single-spaced and without the body's space after.
        out += "<w:style w:type=\"paragraph\" w:styleId=\"Footer\"><w:name w:val=\"footer\"/>"
               "<w:basedOn w:val=\"Normal\"/><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
               "<w:jc w:val=\"center\"/></w:pPr>";
        append_run_properties(out, RunFormat{.size_pt = *footer_pt}, RunKind::style);
        out += "</w:style>";
    }
    if (hyperlinks) {
        // Word's own hyperlink style, by its built-in name: blue and underlined.
        out += "<w:style w:type=\"character\" w:styleId=\"" + HYPERLINK_STYLE + "\"><w:name w:val=\"Hyperlink\"/>"
               "<w:uiPriority w:val=\"99\"/><w:unhideWhenUsed/>";
        RunFormat look;
        look.color = "0563C1";
        look.underline = true;
        append_run_properties(out, look, RunKind::style);
        out += "</w:style>";
    }
    out += "</w:styles>";
    return out;
}

// "Page N of M" with both numbers as simple fields; the cached result "1" is
// what a reader shows until it lays the document out and updates them.
QByteArray footer_xml()
{
    // Without xml:space="preserve" the blanks at the ends of "Page " and " of " could be dropped,
    // running words and numbers together.
    const auto text
        = [](const char* t) { return QByteArray("<w:r><w:t xml:space=\"preserve\">") + t + "</w:t></w:r>"; };
    const auto field = [&](const char* instruction) {
        return QByteArray("<w:fldSimple w:instr=\" ") + instruction + " \">" + text("1") + "</w:fldSimple>";
    };
    return XML_DECLARATION + "<w:ftr xmlns:w=\"" + W_NS + "\"><w:p><w:pPr><w:pStyle w:val=\"Footer\"/></w:pPr>"
        + text("Page ") + field("PAGE") + text(" of ") + field("NUMPAGES") + "</w:p></w:ftr>";
}

QByteArray settings_xml()
{
    // Without a compatibility mode Word opens the file in "Compatibility Mode".
    return XML_DECLARATION + "<w:settings xmlns:w=\"" + W_NS
        + "\"><w:defaultTabStop w:val=\"720\"/><w:compat>"
          "<w:compatSetting w:name=\"compatibilityMode\" "
          "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/>"
          "</w:compat></w:settings>";
}

QByteArray content_types_xml(bool footer, bool jpeg, bool png, bool numbering)
{
    // The shared start of the content types below; each table entry holds only what follows it.
    const QByteArray ct("application/vnd.openxmlformats-");
    QByteArray out = XML_DECLARATION + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
    out += "<Default Extension=\"rels\" ContentType=\"" + ct + "package.relationships+xml\"/>";
    out += "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    if (jpeg) {
        out += "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>";
    }
    if (png) {
        out += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    }
    const std::pair<const char*, const char*> overrides[] = {
        {"/word/document.xml", "officedocument.wordprocessingml.document.main+xml"},
        {"/word/styles.xml", "officedocument.wordprocessingml.styles+xml"},
        {"/word/settings.xml", "officedocument.wordprocessingml.settings+xml"},
        {"/word/footer1.xml", "officedocument.wordprocessingml.footer+xml"},
        {"/word/numbering.xml", "officedocument.wordprocessingml.numbering+xml"},
        {"/docProps/core.xml", "package.core-properties+xml"},
        {"/docProps/app.xml", "officedocument.extended-properties+xml"},
    };
    for (const auto& [part, type] : overrides) {
        // The footer and numbering parts are declared only when to_package adds them, so these
        // flags must follow its conditions. The views compare the characters; comparing the bare
        // pointers would compare addresses.
        if ((footer || QByteArrayView(part) != "/word/footer1.xml")
            && (numbering || QByteArrayView(part) != "/word/numbering.xml")) {
            out += QByteArray("<Override PartName=\"") + part + "\" ContentType=\"" + ct + type + "\"/>";
        }
    }
    out += "</Types>";
    return out;
}

// Relationships numbered rId1, rId2, ... in the order given, then those of
// the pictures, rIdImage1, rIdImage2, ..., then the relationships given whole
// in more (<Relationship> elements).
QByteArray relationships_xml(const QList<std::pair<QByteArray, QByteArray>>& type_and_target,
                             const QList<QByteArray>& image_targets = {}, const QByteArray& more = {})
{
    QByteArray out = XML_DECLARATION + "<Relationships xmlns=\"" + REL_NS + "\">";
    int id = 1;
    for (const auto& [type, target] : type_and_target) {
        out += "<Relationship Id=\"rId" + number(id++) + "\" Type=\"" + type + "\" Target=\"" + target + "\"/>";
    }
    int image = 1;
    // Numbered from 1 in the order of the pictures, which gives each the id that write_picture
    // already put into the body.
    for (const QByteArray& target : image_targets) {
        out += "<Relationship Id=\"" + IMAGE_REL_ID + number(image++) + "\" Type=\"" + OFFICE_REL + "/image\" Target=\""
            + target + "\"/>";
    }
    out += more;
    out += "</Relationships>";
    return out;
}

// A list level's w:numFmt and w:lvlText: "%1." for the first level's numbers.
QByteArray number_format_name(NumberFormat format)
{
    // Decimal leaves the switch and shares the return below with any value that has no case.
    switch (format) {
    case NumberFormat::lower_letter:
        return "lowerLetter";
    case NumberFormat::upper_letter:
        return "upperLetter";
    case NumberFormat::lower_roman:
        return "lowerRoman";
    case NumberFormat::upper_roman:
        return "upperRoman";
    case NumberFormat::decimal:
        break;
    }
    return "decimal";
}

QByteArray number_text(NumberText text, int level)
{
    // Word replaces "%n" with the current number of level n, counted from 1, while level counts
    // from 0: level 2 gives "%3", and with parens "(%3)".
    const QByteArray n = '%' + number(level + 1);
    switch (text) {
    case NumberText::paren_right:
        return n + ')';
    case NumberText::parens:
        return '(' + n + ')';
    case NumberText::plain:
        return n;
    case NumberText::period:
        break;
    }
    return n + '.';
}

QByteArray core_xml()
{
    // No dates: they would make two exports of the same notes differ.
    return XML_DECLARATION
        + "<cp:coreProperties "
          "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
          "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
          "<dc:title>Speaker Notes</dc:title><cp:revision>1</cp:revision></cp:coreProperties>";
}

QByteArray app_xml()
{
    // Word reads AppVersion as "major.minor" with four digits of minor
    // ("16.0000") and calls other forms damage; minor and patch share them.
    const QList<QByteArray> version = QByteArray(NOTES_VERSION).split('.');
    // Version "1.4.2" becomes "1.0402". A missing piece counts as 0, so "2.1" becomes "2.0100".
    // The padding does not shorten anything: minor and patch must stay below 100 for the four
    // digits to hold.
    const QByteArray app_version = version.value(0) + '.'
        + QByteArray::number(version.value(1).toInt()).rightJustified(2, '0')
        + QByteArray::number(version.value(2).toInt()).rightJustified(2, '0');
    QByteArray out = XML_DECLARATION
        + "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
          "<Application>";
    append_escaped(out, QStringLiteral(NOTES_APP_NAME), false);
    out += "</Application><AppVersion>" + app_version + "</AppVersion></Properties>";
    return out;
}

}  // namespace

// Appends a run and returns it for formatting. The reference points into the list of runs, which
// may move when it grows, so finish with one run before adding the next.
Run& Paragraph::add_run(const QString& text)
{
    runs.append(Run{text, {}});
    return runs.last();
}

// The run's text stays empty: write_paragraph writes either the picture or the text of a run, so
// any text set on it later would not appear.
Run& Paragraph::add_picture(InlinePicture picture)
{
    runs.append(Run{QString(), {}, std::move(picture)});
    return runs.last();
}

// As with runs, the reference may no longer hold once another paragraph is added to the cell.
Paragraph& Cell::add_paragraph()
{
    return paragraphs.emplace_back();
}

Cell& Row::add_cell(int width_twips)
{
    return cells.emplace_back(Cell{width_twips});
}

// All bullet paragraphs share one list, made at the first call. The number returned is its place
// in lists_ counted from 1, which numbering_xml uses as its id.
int Document::bullet_list()
{
    if (!bullet_list_) {
        lists_.append(ListDefinition{.bullets = true});
        bullet_list_ = static_cast<int>(lists_.size());
    }
    return *bullet_list_;
}

// Each call makes a new list, even for a format and text used before, so that every list counts
// from its own start. Paragraphs of one list must therefore share the number from a single call.
int Document::add_numbered_list(NumberFormat format, NumberText text, int level, int start)
{
    lists_.append(ListDefinition{false, format, text, level, start});
    return static_cast<int>(lists_.size());
}

QByteArray Document::link(const QString& address)
{
    // An address already known gives back its first id, so one relationship serves all its links.
    // A new one is entered with an empty id, filled in below.
    const auto [found, fresh] = link_ids_.try_emplace(address);
    if (fresh) {
        links_.append(address);
        // Taken after the append, so the first address gets number 1. to_package counts through
        // links_ in the same way and arrives at the same ids.
        found->second = LINK_REL_ID_PREFIX + number(links_.size());
    }
    return found->second;
}

QByteArray Document::heading_style(int level, HeadingStyle look)
{
    if (level < 1 || level > 9) {
        throw std::invalid_argument("docx::Document: heading levels go from 1 to 9");
    }
    // The caller's look is adjusted before it is kept: the definition must not name a paragraph
    // style within itself, and its outline level has to agree with the heading level.
    look.paragraph.style.clear();
    look.paragraph.outline_level = level;
    // The first look given for a level stands. A later call for that level returns the same id,
    // but its look is dropped.
    headings_.try_emplace(level, std::move(look));
    return heading_style_id(level);
}

QByteArray Document::numbering_xml() const
{
    // One definition of nine levels for each kind of list used, in the order
    // first used: bullets, or numbers of one format and text.
    const auto kind_of = [](const ListDefinition& list) {
        // Gives each pair of format and text its own number: format 2 with text 3 is 11. The
        // factor 4 is the count of NumberText values, so a fifth would make kinds collide. Bullets
        // take -1, which no pair can produce.
        return list.bullets ? -1 : static_cast<int>(list.format) * 4 + static_cast<int>(list.text);
    };
    QList<int> kinds;
    for (const ListDefinition& list : lists_) {
        // A kind's position in this list becomes its abstractNumId, which the w:num elements look
        // up again with indexOf.
        if (!kinds.contains(kind_of(list))) {
            kinds.append(kind_of(list));
        }
    }
    // Each level a half inch further in, its bullet or number hanging before the text.
    static const char* const BULLETS[] = {"\u2022", "\u25E6", "\u25AA"};
    QByteArray out = XML_DECLARATION + "<w:numbering xmlns:w=\"" + W_NS + "\">";
    for (qsizetype k = 0; k < kinds.size(); ++k) {
        out += "<w:abstractNum w:abstractNumId=\"" + number(k) + "\"><w:multiLevelType w:val=\"hybridMultilevel\"/>";
        // There is always a match, since kinds was filled from these same lists. Any list of the
        // kind would do: they differ only in level and start, which are not read from it here.
        const ListDefinition& first = *std::find_if(lists_.cbegin(), lists_.cend(),
                                                    [&](const ListDefinition& list) { return kind_of(list) == kinds[k]; });
        for (int level = 0; level < 9; ++level) {
            out += "<w:lvl w:ilvl=\"" + number(level) + "\"><w:start w:val=\"1\"/>";
            if (first.bullets) {
                // The three bullets repeat: levels 0, 3 and 6 share the first.
                out += QByteArray("<w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"") + BULLETS[level % 3] + "\"/>";
            } else {
                out += "<w:numFmt w:val=\"" + number_format_name(first.format) + "\"/><w:lvlText w:val=\""
                       + number_text(first.text, level) + "\"/>";
            }
            // In twentieths of a point: level 0 starts at 720, a half inch, and level 2 at 2160.
            // The bullet or number stands 360 to the left of that.
            out += "<w:lvlJc w:val=\"left\"/><w:pPr><w:ind w:left=\"" + number(720 * (level + 1))
                   + "\" w:hanging=\"360\"/></w:pPr></w:lvl>";
        }
        out += "</w:abstractNum>";
    }
    // These come after all the definitions, as the schema wants. i + 1 is the number handed out
    // when the list was made, so lists_ must not be reordered or thinned.
    for (qsizetype i = 0; i < lists_.size(); ++i) {
        const ListDefinition& list = lists_[i];
        out += "<w:num w:numId=\"" + number(i + 1) + "\"><w:abstractNumId w:val=\""
               + number(kinds.indexOf(kind_of(list))) + "\"/>";
        // Without its own start, Word would go on counting where the last list
        // of the same definition stopped.
        if (!list.bullets) {
            out += "<w:lvlOverride w:ilvl=\"" + number(list.level) + "\"><w:startOverride w:val=\""
                   + number(list.start) + "\"/></w:lvlOverride>";
        }
        out += "</w:num>";
    }
    out += "</w:numbering>";
    return out;
}

// Opens the root and the body, which stay open while content is added; to_package writes the
// closing tags.
Document::Document()
    : body_xml_(XML_DECLARATION + "<w:document xmlns:w=\"" + W_NS + "\" xmlns:r=\"" + OFFICE_REL + "\"><w:body>")
{
}

void Document::check_open() const
{
    // After to_package the body has gone into the zip, so content added now would reach no
    // document.
    if (finished_) {
        throw std::logic_error("docx::Document: content added after the package was made");
    }
}

void Document::write_pending()
{
    if (pending_) {
        write_paragraph(*pending_);
        // Cleared once written, so the next call does not write the paragraph a second time.
        pending_.reset();
    }
}

void Document::write_paragraph(const Paragraph& p)
{
    body_xml_ += "<w:p>";
    append_paragraph_properties(body_xml_, p.format);
    // Neighbouring runs with the same link share one w:hyperlink element. For runs linked A, A, B
    // and none, one element holds the first two, a second holds the third, and the last stands
    // outside.
    const QByteArray* link = nullptr;  // of the hyperlink open
    for (const Run& r : p.runs) {
        // The old link is closed before a new one opens, because the two elements must not nest.
        if (link != nullptr && *link != r.link) {
            body_xml_ += "</w:hyperlink>";
            link = nullptr;
        }
        if (link == nullptr && !r.link.isEmpty()) {
            body_xml_ += "<w:hyperlink r:id=\"" + r.link + "\" w:history=\"1\">";
            link = &r.link;
        }
        body_xml_ += "<w:r>";
        // The paragraph's direction decides first: in a right-to-left paragraph even a run of
        // Latin text is marked. Only in other paragraphs is the text itself looked at.
        const RunKind kind = p.format.right_to_left        ? RunKind::right_to_left
                             : holds_right_to_left(r.text) ? RunKind::holds_right_to_left
                                                           : RunKind::left_to_right;
        append_run_properties(body_xml_, r.format, kind, {},
                              r.link.isEmpty() ? QByteArrayView() : QByteArrayView(HYPERLINK_STYLE));
        if (r.picture) {
            write_picture(*r.picture);
        } else {
            append_run_text(body_xml_, r.text);
        }
        body_xml_ += "</w:r>";
    }
    if (link != nullptr) {
        body_xml_ += "</w:hyperlink>";
    }
    body_xml_ += "</w:p>";
}

// The picture's bytes go into the package now; the drawing refers to them
// by relationship. Its frame and picture ids are its number, unique in the
// document as Word wants them.
void Document::write_picture(const InlinePicture& picture)
{
    // True only for the first picture, so the namespace goes in once. The insertion looks for the
    // root just as the constructor wrote it, with the blank after its name, so the two must agree.
    if (media_.isEmpty()) {
        // Declared on the root, where Word declares it; a document without
        // pictures keeps the root it always had.
        const QByteArray root("<w:document ");
        body_xml_.insert(body_xml_.indexOf(root) + root.size(), "xmlns:wp=\"" + WP_NS + "\" ");
    }
    // Counted before this picture is recorded: the third gets 3, and with it the file image3.png
    // or image3.jpeg and the relationship rIdImage3.
    const QByteArray n = number(media_.size() + 1);
    const QByteArray file_name = "image" + n + '.' + extension(picture.image.format);
    // The target is relative to the word folder, where document.xml lies, while the zip entry
    // below needs the full path. Both must lead to the same file.
    media_.append(Media{"media/" + file_name, picture.image.format});
    zip_.add_stored(QStringLiteral("word/media/") + QString::fromLatin1(file_name), picture.image.bytes);

    // Used for the frame and again for the picture's own shape, so the image fills its frame
    // without being scaled apart from it.
    const QByteArray size = "cx=\"" + number(picture.width_emu) + "\" cy=\"" + number(picture.height_emu) + '"';
    body_xml_ += "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent " + size
        + "/><wp:docPr id=\"" + n + "\" name=\"Picture " + n + "\" descr=\"";
    append_escaped(body_xml_, picture.description, true);
    body_xml_ += "\"/><wp:cNvGraphicFramePr><a:graphicFrameLocks xmlns:a=\"" + A_NS
        + "\" noChangeAspect=\"1\"/></wp:cNvGraphicFramePr><a:graphic xmlns:a=\"" + A_NS
        + "\"><a:graphicData uri=\"" + PIC_NS + "\"><pic:pic xmlns:pic=\"" + PIC_NS + "\"><pic:nvPicPr><pic:cNvPr id=\""
        + n + "\" name=\"" + file_name + "\"/><pic:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></pic:cNvPicPr></pic:nvPicPr>"
        + "<pic:blipFill><a:blip r:embed=\"" + IMAGE_REL_ID + n + "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
        + "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " + size
        + "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
    if (!picture.outline_color.isEmpty()) {
        // Half a point: 6,350 EMU.
        body_xml_ += "<a:ln w=\"6350\"><a:solidFill><a:srgbClr val=\"" + picture.outline_color
            + "\"/></a:solidFill></a:ln>";
    }
    body_xml_ += "</pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing>";
}

Paragraph& Document::add_paragraph()
{
    check_open();
    // A pending paragraph comes before whatever is added next. While a table is open nothing is
    // pending, since start_table wrote it out, so end_table can then close the table straight
    // after its last row.
    write_pending();
    end_table();
    // The caller fills the paragraph through this reference, which is good until the next
    // paragraph, table or to_package call writes it out.
    return pending_.emplace();
}

void Document::start_table(const TableFormat& format)
{
    check_open();
    if (table_open_) {
        throw std::logic_error("docx::Document: a table started inside a table");
    }
    // Comes after both checks, so a refused table leaves the body as it was.
    write_pending();
    append_table_start(body_xml_, format);
    table_open_ = true;
}

void Document::add_row(const Row& row)
{
    check_open();
    if (!table_open_) {
        throw std::logic_error("docx::Document: a row added outside a table");
    }
    // The row becomes XML here and is not kept, so it must be complete when passed in; later
    // changes to it have no effect.
    body_xml_ += "<w:tr>";
    if (row.header || row.cant_split) {
        body_xml_ += "<w:trPr>";
        body_xml_ += row.cant_split ? "<w:cantSplit/>" : "";
        // Word repeats a row marked this way at the top of each page the table runs on to.
        body_xml_ += row.header ? "<w:tblHeader/>" : "";
        body_xml_ += "</w:trPr>";
    }
    for (const Cell& cell : row.cells) {
        body_xml_ += "<w:tc><w:tcPr><w:tcW w:w=\"" + number(cell.width_twips) + "\" w:type=\"dxa\"/>";
        if (!cell.shading.isEmpty()) {
            body_xml_ += "<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"" + cell.shading + "\"/>";
        }
        body_xml_ += "</w:tcPr>";
        for (const Paragraph& p : cell.paragraphs) {
            write_paragraph(p);
        }
        // Word requires every cell to hold a paragraph, so an empty cell gets an empty one.
        if (cell.paragraphs.isEmpty()) {
            body_xml_ += "<w:p/>";
        }
        body_xml_ += "</w:tc>";
    }
    body_xml_ += "</w:tr>";
}

void Document::end_table()
{
    // Does nothing when no table is open, which lets add_paragraph and to_package call it without
    // asking.
    if (table_open_) {
        body_xml_ += "</w:tbl>";
        table_open_ = false;
    }
}

Paragraph& Document::add_paragraph(const QString& text)
{
    Paragraph& p = add_paragraph();
    p.add_run(text);
    return p;
}

QByteArray Document::to_package()
{
    if (finished_) {
        throw std::logic_error("docx::Document: the package can be made once");
    }
    // The same order as in add_paragraph: the last paragraph or table has to be in the body before
    // the section's settings, which must be its last element.
    write_pending();
    end_table();
    finished_ = true;
    body_xml_ += "<w:sectPr>";
    // The footer's reference, relationship, content type, style and part all depend on
    // page_numbers_pt_. They have to go together, or the document would point to something that is
    // not in the package.
    if (page_numbers_pt_) {
        body_xml_ += "<w:footerReference w:type=\"default\" r:id=\"" + FOOTER_REL_ID + "\"/>";
    }
    // One-inch margins on either paper.
    body_xml_ += "<w:pgSz w:w=\"" + number(page_width_) + "\" w:h=\"" + number(page_height_) + "\"/>"
                 "<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\""
                 " w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr></w:body></w:document>";

    const QByteArray rel = OFFICE_REL + '/';
    // The order sets the ids: styles is rId1, settings rId2, and the footer has to come third to
    // match FOOTER_REL_ID. A further part belongs after these or among the named ids in more_rels.
    QList<std::pair<QByteArray, QByteArray>> document_rels = {
        {rel + "styles", "styles.xml"},
        {rel + "settings", "settings.xml"},
    };
    if (page_numbers_pt_) {
        document_rels.append({rel + "footer", "footer1.xml"});
    }
    QList<QByteArray> image_targets;
    bool jpeg = false;
    bool png = false;
    for (const Media& m : media_) {
        // Kept in the order the pictures were written, because their relationship ids come from
        // the position alone.
        image_targets.append(m.target);
        (m.format == Image::Format::jpeg ? jpeg : png) = true;
    }

    // The pictures are in already: the writer puts them after these entries.
    ZipWriter& zip = zip_;
    QByteArray more_rels;
    if (!lists_.isEmpty()) {
        more_rels += "<Relationship Id=\"" + NUMBERING_REL_ID + "\" Type=\"" + rel + "numbering\" Target=\"numbering.xml\"/>";
    }
    // Repeats the ids that link() gave out, i + 1 being the address's place when it was appended.
    for (qsizetype i = 0; i < links_.size(); ++i) {
        more_rels += "<Relationship Id=\"" + LINK_REL_ID_PREFIX + number(i + 1) + "\" Type=\"" + rel
                     + "hyperlink\" Target=\"";
        // Addresses often hold "&", which would break the XML unescaped. TargetMode "External"
        // tells Word that the target lies outside the package.
        append_escaped(more_rels, links_[i], true);
        more_rels += "\" TargetMode=\"External\"/>";
    }

    // Needs the jpeg and png flags, so it comes after the loop over the pictures.
    zip.add(QStringLiteral("[Content_Types].xml"),
            content_types_xml(page_numbers_pt_.has_value(), jpeg, png, !lists_.isEmpty()));
    zip.add(QStringLiteral("_rels/.rels"),
            relationships_xml({
                {rel + "officeDocument", "word/document.xml"},
                {"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                 "docProps/core.xml"},
                {rel + "extended-properties", "docProps/app.xml"},
            }));
    zip.add(QStringLiteral("word/document.xml"), std::move(body_xml_));
    // A moved-from array has no promised content, so it is set to empty outright.
    body_xml_ = QByteArray();
    zip.add(QStringLiteral("word/_rels/document.xml.rels"), relationships_xml(document_rels, image_targets, more_rels));
    // The styles are written from what the document holds at this moment: the link style only if
    // some link was asked for, the headings only for levels requested through heading_style.
    zip.add(QStringLiteral("word/styles.xml"), styles_xml(normal_, page_numbers_pt_, !links_.isEmpty(), headings_));
    if (!lists_.isEmpty()) {
        zip.add(QStringLiteral("word/numbering.xml"), numbering_xml());
    }
    zip.add(QStringLiteral("word/settings.xml"), settings_xml());
    if (page_numbers_pt_) {
        zip.add(QStringLiteral("word/footer1.xml"), footer_xml());
    }
    zip.add(QStringLiteral("docProps/core.xml"), core_xml());
    zip.add(QStringLiteral("docProps/app.xml"), app_xml());
    return zip.finish();
}

void Document::save(const QString& path)
{
    // The package is complete before save_file starts, so an error while building it leaves the
    // file at path untouched. Since to_package works once, a document can be saved only once.
    save_file(path, to_package());
}

}  // namespace notes_write::docx
