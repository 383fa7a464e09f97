// SPDX-License-Identifier: MIT
#include "course_writers.h"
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

// How a slide's header looks: bold, two points larger than the text, set
// apart above. A narrator must never turn the page to find what a header
// announces, so it keeps with what follows and never breaks.
docx::HeadingStyle slide_header_look(int font_size)
{
    docx::HeadingStyle look;
    look.run.bold = true;
    look.run.size_pt = font_size + 2;
    look.paragraph.space_before_pt = 18;
    look.paragraph.space_after_pt = 6;
    look.paragraph.keep_with_next = true;
    look.paragraph.keep_lines = true;
    return look;
}

// A slide's paragraphs. Its header takes header_style (a heading style of
// slide_header_look) or, without one, that look of its own at the top level
// of the navigation pane and contents.
void add_slide(docx::Document& doc, const ScriptSlide& script, int font_size, const QByteArray& header_style)
{
    const SlideNotes& slide = script.record;
    const QString& reading = script.reading;
    // The test is on the title as recorded: a title of control characters only
    // still gives "Slide N: ".
    const QString header = sanitize_text(script.heading);
    docx::Paragraph& heading = doc.add_paragraph();
    docx::Run& heading_run = heading.add_run(header);
    if (header_style.isEmpty()) {
        const docx::HeadingStyle look = slide_header_look(font_size);
        heading_run.format = look.run;
        heading.format = look.paragraph;
        heading.format.outline_level = 1;
    } else {
        heading.format.style = header_style;
    }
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

// The slides of plan as the script or the storyboard lays them out; a plan
// without slides shows empty_line instead, so a script is never a blank page
// (nor a storyboard a table of nothing but its header).
void add_slides(docx::Document& doc, const ScriptPlan& plan, const QString& empty_line, const ScriptOptions& options,
                int font_size, const SlidePictures& pictures, const QByteArray& header_style)
{
    if (!empty_line.isEmpty()) {
        doc.add_paragraph(empty_line).runs.first().format.italic = true;
    } else if (options.layout == Layout::storyboard) {
        add_storyboard(doc, plan, options, font_size, pictures);
    } else {
        for (qsizetype i = 0; i < plan.slides.size(); ++i) {
            add_slide(doc, script_slide(plan, i, options), font_size, header_style);
        }
    }
}

// What every Word script does around its body: checks the font size and the
// options, logs "Creating Word document: {name}", sets up the document (the
// Normal style, the paper, page numbers), lets add_body fill it (returning
// the count of slides with notes it wrote), saves it and logs the count.
template <typename AddBody>
QString write_word_script(const QString& output_path, const QString& font_name, int font_size,
                          const LogCallback& log_callback, const ScriptOptions& options, const AddBody& add_body)
{
    if (font_size < 1 || font_size > MAX_FONT_SIZE) {
        throw std::invalid_argument(
            QStringLiteral("Font size must be 1 to %1 points, not %2").arg(MAX_FONT_SIZE).arg(font_size).toStdString());
    }
    check_options(options);
    const QString name = _base_name(output_path);
    _log(log_callback, QStringLiteral("Creating Word document: %1").arg(name));

    docx::Document doc;
    docx::NormalStyle& normal = doc.normal_style();
    normal.font_name = font_name;
    normal.run.size_pt = font_size;
    normal.paragraph.line_spacing = 1.5;
    normal.paragraph.space_after_pt = 12;
    const PageSize page = options.paper == Paper::a4 ? A4 : LETTER;
    doc.set_page_size(page.width, page.height);
    doc.add_page_numbers(FOOTER_SIZE_PT);
    const qsizetype with_notes = add_body(doc);
    doc.save(output_path);

    _log(log_callback, QStringLiteral("Exported %1 slides with notes to %2").arg(with_notes).arg(name));
    return output_path;
}

}  // namespace

QString export_to_docx(const NotesList& notes, const QString& output_path, const QString& font_name, int font_size,
                       const LogCallback& log_callback, const ScriptOptions& options, const SlidePictures& pictures)
{
    return write_word_script(output_path, font_name, font_size, log_callback, options, [&](docx::Document& doc) {
        const ScriptPlan plan = plan_script(notes, options);
        if (options.reading_time) {
            word::add_title_block(doc, options.deck_name, total_line(plan, options), font_size);
        }
        add_slides(doc, plan, empty_script_line(why_empty(notes, plan, options)), options, font_size, pictures, {});
        return count_with_notes(plan.slides);
    });
}

QString export_course_to_docx(const QList<CourseDeck>& decks, const QString& output_path,
                              const ScriptOptions& options, const LogCallback& log_callback)
{
    constexpr int font_size = 14;
    return write_word_script(output_path, QStringLiteral("Calibri"), font_size, log_callback, options,
                             [&](docx::Document& doc) {
        const CoursePlan course = plan_course(decks, options);
        if (options.reading_time) {
            word::add_title_block(doc, QString(), total_line(course.whole, options), font_size);
        }
        // The decks and their slides as headings of two levels: Word's
        // navigation pane shows the course as a tree of decks and slides.
        docx::HeadingStyle deck_look;
        deck_look.run.bold = true;
        deck_look.run.size_pt = std::min(font_size + 6, MAX_RUN_SIZE);
        deck_look.paragraph.space_after_pt = 6;
        deck_look.paragraph.keep_with_next = true;
        deck_look.paragraph.keep_lines = true;
        const QByteArray deck_style = doc.heading_style(1, deck_look);
        const QByteArray slide_style = doc.heading_style(2, slide_header_look(font_size));
        for (qsizetype i = 0; i < course.parts.size(); ++i) {
            const CoursePart& part = course.parts.at(i);
            docx::Paragraph& heading = doc.add_paragraph(sanitize_text(part.heading));
            heading.format.style = deck_style;
            // A deck is recorded in a session of its own: its script starts on a page of its own.
            heading.format.page_break_before = i > 0;
            heading.format.right_to_left = part.heading.isRightToLeft();
            if (options.reading_time) {
                docx::Paragraph& total = doc.add_paragraph();
                word::note_line(total, total_line(part.plan, options), 12);
                total.format.keep_with_next = true;
            }
            add_slides(doc, part.plan, part.empty_line, options, font_size, {}, slide_style);
        }
        return count_with_notes(course.whole.slides);
    });
}

}  // namespace notes_write
