#pragma once
// A minimal WordprocessingML document: the "Normal" style, and a body of
// paragraphs made of runs with direct character and paragraph settings. Saved
// as a complete .docx package.

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace notes_write::docx {

// Character settings of a run or style; unset values come from the style.
struct RunFormat {
    bool bold = false;
    bool italic = false;
    std::optional<int> size_pt;  // written as half-points
};

// Paragraph settings of a paragraph or style; unset values come from the style.
struct ParagraphFormat {
    std::optional<int> space_before_pt;  // written as twentieths of a point
    std::optional<int> space_after_pt;
    std::optional<double> line_spacing;  // in lines, proportional: 1.5 is one and a half
};

// A stretch of text with one set of character settings. Tabs, line feeds and
// carriage returns in the text become tab and break marks; code points that
// XML 1.0 cannot carry (other controls, U+FFFE, U+FFFF, lone surrogates) are
// left out.
struct Run {
    QString text;
    RunFormat format;
};

struct Paragraph {
    ParagraphFormat format;
    QList<Run> runs;

    // Appends a run carrying text, without settings of its own; the reference
    // is valid until the next run is added.
    Run& add_run(const QString& text);
};

// The document's default paragraph style, which every paragraph takes.
struct NormalStyle {
    QString font_name;  // named for Latin, East Asian and complex-script text alike
    RunFormat run;
    ParagraphFormat paragraph;
};

class Document {
public:
    NormalStyle& normal_style() { return normal_; }

    // Appends a paragraph: with text, holding one run of it; without, holding
    // no run. The reference stays valid for the document's lifetime.
    Paragraph& add_paragraph();
    Paragraph& add_paragraph(const QString& text);

    // The complete package: content types, relationships, main document,
    // styles, settings, core and app properties. Equal documents give equal
    // bytes.
    QByteArray to_package() const;

    // Writes the package to path, replacing a file there only once the whole
    // package is written; throws WriteError (see save_file).
    void save(const QString& path) const;

private:
    NormalStyle normal_;
    std::deque<Paragraph> body_;
};

}  // namespace notes_write::docx
