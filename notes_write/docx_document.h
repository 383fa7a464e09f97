// SPDX-License-Identifier: MIT
#pragma once
// A minimal WordprocessingML document: the "Normal" style, a body of
// paragraphs made of runs with direct character and paragraph settings,
// tables of such paragraphs, inline pictures, and an optional page-number
// footer. Saved as a complete .docx package.

#include "image.h"
#include "zip_writer.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace notes_write::docx {

// Character settings of a run or style; unset values come from the style.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    std::optional<int> size_pt;  // written as half-points
    QByteArray color = {};       // "RRGGBB"; empty: the word processor's automatic colour
    bool underline = false;      // a single underline
    bool strike = false;         // a single strike-through
};

// How a numbered list writes its numbers: the numerals ...
enum class NumberFormat { decimal, lower_letter, upper_letter, lower_roman, upper_roman };
// ... and what surrounds them: "1.", "1)", "(1)", "1".
enum class NumberText { period, paren_right, parens, plain };

// A paragraph's place in a list: the list (a numbering instance the
// document made, see Document) and the level, 0 to 8, which indents it.
struct ListItem {
    int list = 0;
    int level = 0;
};

// Paragraph settings of a paragraph or style; unset values come from the style.
struct ParagraphFormat {
    // Of a paragraph: the paragraph style it takes, by the id
    // Document::heading_style gave; empty: Normal.
    QByteArray style = {};
    bool keep_with_next = false;  // no page break between this paragraph and the next
    bool keep_lines = false;      // no page break inside this paragraph
    bool page_break_before = false;  // it starts a new page
    // Laid out right to left; its runs are marked right-to-left and their
    // bold, italic and size also set the complex-script values, which Word
    // uses for Arabic, Hebrew and the like.
    bool right_to_left = false;
    std::optional<int> space_before_pt;  // written as twentieths of a point
    std::optional<int> space_after_pt;
    std::optional<double> line_spacing;  // in lines, proportional: 1.5 is one and a half
    std::optional<int> outline_level;    // 1 is the top level of the navigation pane and contents
    std::optional<ListItem> list;        // an item of a list, drawn with its bullet or number
    std::optional<int> indent_twips;     // indented from the side it starts on, in twentieths of a point
};

// A picture set in the text like a character, at a size of its own.
struct InlinePicture {
    Image image;
    qint64 width_emu = 0;  // English Metric Units: 914,400 an inch, 635 a twip
    qint64 height_emu = 0;
    QString description = {};  // alternative text, read out in the picture's place
    QByteArray outline_color = {};  // "RRGGBB" of a half-point line round it; empty: none
};

// A stretch of text with one set of character settings. Tabs, line feeds and
// carriage returns in the text become tab and break marks; code points that
// XML 1.0 cannot carry (other controls, U+FFFE, U+FFFF, lone surrogates) are
// left out.
struct Run {
    QString text;
    RunFormat format;
    std::optional<InlinePicture> picture = std::nullopt;  // set: the run is this picture, its text unused
    // The hyperlink it belongs to, as Document::link gave it; empty for
    // none. Neighbouring runs of one link are one hyperlink, shown in the
    // usual hyperlink look.
    QByteArray link = {};
};

struct Paragraph {
    ParagraphFormat format;
    QList<Run> runs;

    // Appends a run carrying text, without settings of its own; the reference
    // is valid until the next run is added.
    Run& add_run(const QString& text);
    // Appends a run that is the picture.
    Run& add_picture(InlinePicture picture);
};

// One cell of a table row: its width and its paragraphs (an empty cell gets
// the one paragraph every cell must hold).
struct Cell {
    int width_twips = 0;
    QByteArray shading = {};  // fill "RRGGBB"; empty: none
    QList<Paragraph> paragraphs = {};

    // Appends an empty paragraph; the reference is valid until the next one
    // is added.
    Paragraph& add_paragraph();
};

struct Row {
    // Repeated at the top of every page the table runs onto (w:tblHeader);
    // only leading rows can be.
    bool header = false;
    // Kept on one page (w:cantSplit): a row that does not fit on the rest of
    // a page starts on the next; a row taller than a page is split all the
    // same, by Word and LibreOffice alike.
    bool cant_split = false;
    QList<Cell> cells = {};

    // Appends an empty cell of that width; the reference is valid until the
    // next one is added.
    Cell& add_cell(int width_twips);
};

struct TableFormat {
    QList<int> column_widths_twips;  // the table is as wide as they add up to, and never wider
    QByteArray border_color = {};    // "RRGGBB" of thin borders round and between all cells; empty: none
    int cell_margin_twips = 108;     // left and right inside each cell (Word's default)
    int cell_padding_twips = 0;      // above and below inside each cell
};

// A heading style's look (Document::heading_style).
struct HeadingStyle {
    RunFormat run;
    ParagraphFormat paragraph;
};

// The document's default paragraph style, which every body paragraph takes.
struct NormalStyle {
    QString font_name;  // named for Latin, East Asian and complex-script text alike
    RunFormat run;      // its size is also the complex-script size
    ParagraphFormat paragraph;
};

// Somewhere paragraphs are appended in order: the document's body, or any
// other place whose paragraphs the document writes.
class ParagraphSink {
public:
    // A new last paragraph without runs; the reference is valid until the next one is added.
    virtual Paragraph& add_paragraph() = 0;

protected:
    ~ParagraphSink() = default;
};

class Document : public ParagraphSink {
public:
    static constexpr int MARGIN_TWIPS = 1440;  // one inch on every side

    Document();

    NormalStyle& normal_style() { return normal_; }

    // The page in twentieths of a point (twips), portrait; US Letter,
    // 12240 x 15840, unless set. The margins stay one inch.
    void set_page_size(int width_twips, int height_twips)
    {
        page_width_ = width_twips;
        page_height_ = height_twips;
    }

    // The width between the margins, in twips.
    int text_width_twips() const { return page_width_ - 2 * MARGIN_TWIPS; }

    // Puts "Page {PAGE} of {NUMPAGES}" centred at the foot of every page, in
    // the Normal font at size_pt, as fields the word processor keeps current.
    void add_page_numbers(int size_pt) { page_numbers_pt_ = size_pt; }

    // Appends a paragraph: with text, holding one run of it; without, holding
    // no run. The reference stays valid until the next paragraph is added:
    // the one before it is then written out, so the body never exists twice.
    Paragraph& add_paragraph() override;
    Paragraph& add_paragraph(const QString& text);

    // Starts a table after the paragraphs so far; add_row adds its rows, and
    // the next paragraph, end_table or to_package ends it. Throws
    // std::logic_error when a table is already open.
    void start_table(const TableFormat& format);

    // Writes a row of the open table out at once, its pictures into the
    // package: a picture is held in memory only until its row is added.
    // Throws std::logic_error when no table is open.
    void add_row(const Row& row);

    // Ends the open table; does nothing when none is.
    void end_table();

    // The document's one bulleted list, for ListItem::list: every level
    // has its own bullet and indent, and nothing counts.
    int bullet_list();

    // A numbered list of its own, for ListItem::list, whose items at level
    // start at start: each list counts from its own start, wherever another
    // list with the same numbers stopped.
    int add_numbered_list(NumberFormat format, NumberText text, int level, int start);

    // The hyperlink to address, for Run::link: a relationship of the
    // document's own, one per address.
    QByteArray link(const QString& address);

    // The id of Word's own paragraph style "heading {level}" (level 1 to 9),
    // for ParagraphFormat::style: based on Normal, with the look given and
    // outline level `level`, so the navigation pane and a table of contents
    // show what takes it as a tree. Defined by the first call for a level;
    // a later call for that level gives the id and changes nothing.
    QByteArray heading_style(int level, HeadingStyle look);

    // The complete package: content types, relationships, main document,
    // styles, settings, footer, numbering (when a list was made), core and
    // app properties, the hyperlinks' relationships, the pictures
    // (word/media/image1.png, image2.jpeg, ... in the order they were added).
    // Equal documents give
    // equal bytes. Ends the body, so it can be called once; throws
    // std::logic_error when called again or when a paragraph is added after it.
    QByteArray to_package();

    // Writes the package to path, replacing a file there only once the whole
    // package is written; throws WriteError (see save_file).
    void save(const QString& path);

private:
    struct Media {
        QByteArray target;  // "media/image1.png", from word/
        Image::Format format;
    };

    void check_open() const;
    void write_pending();
    void write_paragraph(const Paragraph& paragraph);
    void write_picture(const InlinePicture& picture);
    QByteArray numbering_xml() const;

    NormalStyle normal_;
    int page_width_ = 12240;
    int page_height_ = 15840;
    std::optional<int> page_numbers_pt_;
    QByteArray body_xml_;  // word/document.xml up to the last written paragraph
    std::optional<Paragraph> pending_;
    bool table_open_ = false;
    bool finished_ = false;
    ZipWriter zip_;        // the package, which takes each picture as it is written
    QList<Media> media_;   // the pictures written, in order

    // The lists made, numbered from 1 in this order; the numbering part
    // gives each kind of numbers (and the bullets) one definition of its nine
    // levels, in the order first used.
    struct ListDefinition {
        bool bullets = false;
        NumberFormat format = NumberFormat::decimal;
        NumberText text = NumberText::period;
        int level = 0;
        int start = 1;
    };
    QList<ListDefinition> lists_;
    std::optional<int> bullet_list_;
    // The hyperlinks' addresses by relationship id, in the order made.
    QList<QString> links_;
    std::map<QString, QByteArray> link_ids_;
    std::map<int, HeadingStyle> headings_;  // the heading styles defined, by level
};

}  // namespace notes_write::docx
