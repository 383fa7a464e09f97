// SPDX-License-Identifier: MIT
#pragma once
// A minimal WordprocessingML document: the "Normal" style, a body of
// paragraphs made of runs with direct character and paragraph settings, and
// an optional page-number footer. Saved as a complete .docx package.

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
    bool keep_with_next = false;  // no page break between this paragraph and the next
    bool keep_lines = false;      // no page break inside this paragraph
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

// A stretch of text with one set of character settings. Tabs, line feeds and
// carriage returns in the text become tab and break marks; code points that
// XML 1.0 cannot carry (other controls, U+FFFE, U+FFFF, lone surrogates) are
// left out.
struct Run {
    QString text;
    RunFormat format;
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
    Document();

    NormalStyle& normal_style() { return normal_; }

    // The page in twentieths of a point (twips), portrait; US Letter,
    // 12240 x 15840, unless set. The margins stay one inch.
    void set_page_size(int width_twips, int height_twips)
    {
        page_width_ = width_twips;
        page_height_ = height_twips;
    }

    // Puts "Page {PAGE} of {NUMPAGES}" centred at the foot of every page, in
    // the Normal font at size_pt, as fields the word processor keeps current.
    void add_page_numbers(int size_pt) { page_numbers_pt_ = size_pt; }

    // Appends a paragraph: with text, holding one run of it; without, holding
    // no run. The reference stays valid until the next paragraph is added:
    // the one before it is then written out, so the body never exists twice.
    Paragraph& add_paragraph() override;
    Paragraph& add_paragraph(const QString& text);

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

    // The complete package: content types, relationships, main document,
    // styles, settings, footer, numbering (when a list was made), core and
    // app properties, the hyperlinks' relationships. Equal documents give
    // equal bytes. Ends the body, so it can be called once; throws
    // std::logic_error when called again or when a paragraph is added after it.
    QByteArray to_package();

    // Writes the package to path, replacing a file there only once the whole
    // package is written; throws WriteError (see save_file).
    void save(const QString& path);

private:
    void write_pending();
    QByteArray numbering_xml() const;

    NormalStyle normal_;
    int page_width_ = 12240;
    int page_height_ = 15840;
    std::optional<int> page_numbers_pt_;
    QByteArray body_xml_;  // word/document.xml up to the last written paragraph
    std::optional<Paragraph> pending_;
    bool finished_ = false;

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
};

}  // namespace notes_write::docx
