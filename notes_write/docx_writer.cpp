// SPDX-License-Identifier: MIT
#include "docx_document.h"
#include "notes_write.h"
#include "progress.h"
#include "text_trim.h"

#include <stdexcept>

namespace notes_write {

namespace {

constexpr int SEPARATOR_LENGTH = 50;
constexpr int FOOTER_SIZE_PT = 9;
// w:sz holds at most 3276 half-points; the headers are two points larger than the text.
constexpr int MAX_FONT_SIZE = 1636;

void add_slide(docx::Document& doc, const SlideNotes& slide, int font_size)
{
    // The test is on the title as recorded: a title of control characters only
    // still gives "Slide N: ".
    const QString header = slide.slide_title.isEmpty()
        ? QStringLiteral("Slide %1").arg(slide.slide_number)
        : QStringLiteral("Slide %1: ").arg(slide.slide_number) + sanitize_text(slide.slide_title);
    docx::Paragraph& heading = doc.add_paragraph();
    docx::Run& heading_run = heading.add_run(header);
    heading_run.format.bold = true;
    heading_run.format.size_pt = font_size + 2;
    heading.format.space_before_pt = 18;
    heading.format.space_after_pt = 6;
    // A narrator must never turn the page to find what a header announces;
    // the outline level lists the slides in the navigation pane and contents.
    heading.format.keep_with_next = true;
    heading.format.keep_lines = true;
    heading.format.outline_level = 1;
    heading.format.right_to_left = slide.slide_title.isRightToLeft();

    docx::Paragraph& separator = doc.add_paragraph();
    separator.add_run(QString(SEPARATOR_LENGTH, QChar(0x2500))).format.size_pt = 10;
    separator.format.space_after_pt = 12;
    separator.format.keep_with_next = true;

    bool has_text = slide.notes.isEmpty();  // then it gets the no-notes paragraph
    if (!slide.notes.isEmpty()) {
        const QString clean = sanitize_text(slide.notes);
        // Only line feeds split: a CR of a CR LF pair is trimmed away with the blanks.
        for (QStringView line : QStringView(clean).split(u'\n')) {
            const QStringView text = trimmed(line);
            if (!text.isEmpty()) {
                docx::Paragraph& paragraph = doc.add_paragraph(text.toString());
                paragraph.format.line_spacing = 1.5;
                paragraph.format.right_to_left = text.isRightToLeft();
                has_text = true;
            }
        }
    } else {
        doc.add_paragraph(QStringLiteral("[No notes]")).runs.first().format.italic = true;
    }

    docx::Paragraph& spacer = doc.add_paragraph();
    spacer.format.space_after_pt = 6;
    // Notes of blanks only leave the rule as the slide's last text: the empty
    // spacer then keeps with the next slide, so no page ends on that rule.
    spacer.format.keep_with_next = !has_text;
}

}  // namespace

QString export_to_docx(const NotesList& notes, const QString& output_path, const QString& font_name, int font_size,
                       const LogCallback& log_callback)
{
    if (font_size < 1 || font_size > MAX_FONT_SIZE) {
        throw std::invalid_argument(
            QStringLiteral("Font size must be 1 to %1 points, not %2").arg(MAX_FONT_SIZE).arg(font_size).toStdString());
    }
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating Word document: %1").arg(name));

    docx::Document doc;
    docx::NormalStyle& normal = doc.normal_style();
    normal.font_name = font_name;
    normal.run.size_pt = font_size;
    normal.paragraph.line_spacing = 1.5;
    normal.paragraph.space_after_pt = 12;
    doc.add_page_numbers(FOOTER_SIZE_PT);
    for (const SlideNotes& slide : notes) {
        add_slide(doc, slide, font_size);
    }
    doc.save(output_path);

    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2").arg(count_with_notes(notes)).arg(name));
    return output_path;
}

}  // namespace notes_write
