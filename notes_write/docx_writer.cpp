// SPDX-License-Identifier: MIT
#include "docx_document.h"
#include "notes_paragraphs.h"
#include "notes_write.h"
#include "progress.h"
#include "script_plan.h"
#include "storyboard.h"
#include "word_paragraphs.h"

#include <algorithm>
#include <stdexcept>

namespace notes_write {

namespace {

constexpr int SEPARATOR_LENGTH = 50;
constexpr int FOOTER_SIZE_PT = 9;
// w:sz holds at most 3276 half-points; the headers are two points larger than the text.
constexpr int MAX_RUN_SIZE = 1638;
constexpr int MAX_FONT_SIZE = MAX_RUN_SIZE - 2;

// A4 and US Letter in twentieths of a point.
struct PageSize {
    int width;
    int height;
};
constexpr PageSize A4{11906, 16838};
constexpr PageSize LETTER{12240, 15840};

void add_slide(docx::Document& doc, const ScriptSlide& script, int font_size)
{
    const SlideNotes& slide = script.record;
    const QString& reading = script.reading;
    // The test is on the title as recorded: a title of control characters only
    // still gives "Slide N: ".
    const QString header = sanitize_text(script.heading);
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

    if (!reading.isEmpty()) {
        docx::Paragraph& line = doc.add_paragraph();
        word::note_line(line, reading, 6);
        line.format.keep_with_next = true;
    }

    docx::Paragraph& separator = doc.add_paragraph();
    separator.add_run(QString(SEPARATOR_LENGTH, QChar(0x2500))).format.size_pt = 10;
    separator.format.space_after_pt = 12;
    separator.format.keep_with_next = true;

    const bool has_text = word::add_notes(doc, doc, slide);

    docx::Paragraph& spacer = doc.add_paragraph();
    spacer.format.space_after_pt = 6;
    // Notes of blanks only leave the rule as the slide's last text: the empty
    // spacer then keeps with the next slide, so no page ends on that rule.
    spacer.format.keep_with_next = !has_text;
}

}  // namespace

QString export_to_docx(const NotesList& notes, const QString& output_path, const QString& font_name, int font_size,
                       const LogCallback& log_callback, const ScriptOptions& options, const SlidePictures& pictures)
{
    if (font_size < 1 || font_size > MAX_FONT_SIZE) {
        throw std::invalid_argument(
            QStringLiteral("Font size must be 1 to %1 points, not %2").arg(MAX_FONT_SIZE).arg(font_size).toStdString());
    }
    check_options(options);
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating Word document: %1").arg(name));

    const ScriptPlan plan = plan_script(notes, options);
    docx::Document doc;
    docx::NormalStyle& normal = doc.normal_style();
    normal.font_name = font_name;
    normal.run.size_pt = font_size;
    normal.paragraph.line_spacing = 1.5;
    normal.paragraph.space_after_pt = 12;
    const PageSize page = options.paper == Paper::a4 ? A4 : LETTER;
    doc.set_page_size(page.width, page.height);
    doc.add_page_numbers(FOOTER_SIZE_PT);
    if (options.reading_time) {
        word::add_title_block(doc, options.deck_name, total_line(plan, options), font_size);
    }
    // A script without slides says why instead of being a blank page (or a
    // storyboard's table of nothing but its header).
    if (const QString empty_line = empty_script_line(why_empty(notes, plan, options)); !empty_line.isEmpty()) {
        doc.add_paragraph(empty_line).runs.first().format.italic = true;
    } else if (options.layout == Layout::storyboard) {
        add_storyboard(doc, plan, options, font_size, pictures);
    } else {
        for (qsizetype i = 0; i < plan.slides.size(); ++i) {
            add_slide(doc, script_slide(plan, i, options), font_size);
        }
    }
    doc.save(output_path);

    _log(log_callback,
         QStringLiteral("Exported %1 slides with notes to %2").arg(count_with_notes(plan.slides)).arg(name));
    return output_path;
}

}  // namespace notes_write
