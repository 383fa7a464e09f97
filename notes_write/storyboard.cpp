// SPDX-License-Identifier: MIT
#include "storyboard.h"

#include "word_paragraphs.h"

namespace notes_write {

namespace {

// A table cell as a place the notes paragraphs are appended to.
class CellSink final : public docx::ParagraphSink {
public:
    explicit CellSink(docx::Cell& cell) : cell_(cell) {}
    docx::Paragraph& add_paragraph() override { return cell_.add_paragraph(); }

private:
    docx::Cell& cell_;
};

// The slide's column takes two fifths of the text width, the narration the rest.
constexpr int SLIDE_SHARE_PERCENT = 40;
constexpr int CELL_MARGIN_TWIPS = 108;   // Word's own, left and right in each cell
constexpr int CELL_PADDING_TWIPS = 80;   // four points above and below
constexpr qint64 EMU_PER_TWIP = 635;
const QByteArray BORDER_COLOR("BFBFBF");
const QByteArray HEADER_FILL("F2F2F2");
// The on-screen text stands for the picture: smaller than the narration,
// in a dark grey, so it never reads as something to speak.
constexpr int SCREEN_TEXT_SIZE_PT = 10;
const QByteArray SCREEN_TEXT_COLOR("404040");

struct Columns {
    int slide = 0;  // twips
    int narration = 0;
};

// A single-spaced paragraph with the given space after it.
docx::Paragraph& tight_paragraph(docx::Cell& cell, int space_after_pt)
{
    docx::Paragraph& p = cell.add_paragraph();
    p.format.line_spacing = 1.0;
    p.format.space_after_pt = space_after_pt;
    return p;
}

void add_header_row(docx::Document& doc, const Columns& columns, int font_size)
{
    docx::Row row;
    row.header = true;
    row.cant_split = true;
    const std::pair<int, const char*> cells[] = {{columns.slide, "Slide"}, {columns.narration, "Narration"}};
    for (const auto& [width, text] : cells) {
        docx::Cell& cell = row.add_cell(width);
        cell.shading = HEADER_FILL;
        docx::Run& run = tight_paragraph(cell, 0).add_run(QString::fromLatin1(text));
        run.format.bold = true;
        run.format.size_pt = font_size;
    }
    doc.add_row(row);
}

// The picture as wide as the slide's column inside its margins, in the
// picture's own proportions; no value for a picture without a size.
std::optional<docx::InlinePicture> placed(Image image, int column_twips, const QString& description)
{
    if (image.width_px <= 0 || image.height_px <= 0 || image.bytes.isEmpty()) {
        return std::nullopt;
    }
    const qint64 width = qint64(column_twips - 2 * CELL_MARGIN_TWIPS) * EMU_PER_TWIP;
    const qint64 height = width * image.height_px / image.width_px;
    // Outlined like the table, so a slide with a white background still
    // shows where it ends.
    return docx::InlinePicture{std::move(image), width, height, description, BORDER_COLOR};
}

void add_screen_text(docx::Cell& cell, const SlideNotes& slide)
{
    for (QStringView line : QStringView(slide.screen_text).split(u'\n', Qt::SkipEmptyParts)) {
        docx::Paragraph& p = tight_paragraph(cell, 3);
        docx::Run& run = p.add_run(sanitize_text(line.toString()));
        run.format.size_pt = SCREEN_TEXT_SIZE_PT;
        run.format.color = SCREEN_TEXT_COLOR;
        p.format.right_to_left = line.isRightToLeft();
    }
}

}  // namespace

void add_storyboard(docx::Document& doc, const ScriptPlan& plan, const ScriptOptions& options, int font_size,
                    const SlidePictures& pictures)
{
    const int width = doc.text_width_twips();
    Columns columns;
    columns.slide = width * SLIDE_SHARE_PERCENT / 100;
    columns.narration = width - columns.slide;
    doc.start_table(docx::TableFormat{{columns.slide, columns.narration}, BORDER_COLOR, CELL_MARGIN_TWIPS,
                                      CELL_PADDING_TWIPS});
    add_header_row(doc, columns, font_size);

    for (qsizetype i = 0; i < plan.slides.size(); ++i) {
        const SlideNotes& slide = plan.slides.at(i);
        docx::Row row;
        // A row whose notes fit on a page is never split by a page turn.
        row.cant_split = true;

        docx::Cell& left = row.add_cell(columns.slide);
        const QString header = sanitize_text(slide_header(slide, options));
        docx::Paragraph& heading = tight_paragraph(left, 6);
        docx::Run& heading_run = heading.add_run(header);
        heading_run.format.bold = true;
        heading_run.format.size_pt = font_size;
        // The slides in the navigation pane and contents, as in the script.
        heading.format.outline_level = 1;
        heading.format.keep_lines = true;
        heading.format.right_to_left = slide.slide_title.isRightToLeft();
        std::optional<docx::InlinePicture> picture;
        if (pictures) {
            if (std::optional<Image> image = pictures(slide.slide_number)) {
                picture = placed(*std::move(image), columns.slide, header);
            }
        }
        if (picture) {
            tight_paragraph(left, 0).add_picture(*std::move(picture));
        } else {
            add_screen_text(left, slide);
        }

        docx::Cell& right = row.add_cell(columns.narration);
        if (const QString reading = slide_reading_line(plan, i, options); !reading.isEmpty()) {
            word::note_line(right.add_paragraph(), reading, 6);
        }
        CellSink notes_cell(right);
        word::add_notes(doc, notes_cell, slide);
        // Written now: the picture goes into the package and out of memory.
        doc.add_row(row);
    }
    doc.end_table();
}

}  // namespace notes_write
