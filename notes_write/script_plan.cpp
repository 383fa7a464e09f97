// SPDX-License-Identifier: MIT
#include "script_plan.h"

#include <algorithm>

namespace notes_write {

namespace {

// n with the digit grouping of the options' locale, in the digits 0 to 9 that
// the slide numbers use; plain digits without a locale.
QString count_text(qsizetype n, const ScriptOptions& options)
{
    // Without a locale there are no separators to keep and no digits to convert.
    if (!options.number_locale) {
        return QString::number(n);
    }
    const QString grouped = options.number_locale->toString(qint64(n));
    QString out;
    out.reserve(grouped.size());
    // Goes by code point, not by UTF-16 unit, because some scripts have their digits outside the
    // basic plane, where a single unit has no digit value.
    for (const char32_t c : grouped.toUcs4()) {
        const int digit = QChar::digitValue(c);
        if (digit >= 0) {
            out += QChar(u'0' + digit);
        } else {
            // Group separators, and whatever else is not a digit, pass through as the locale wrote
            // them.
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QString counted(qsizetype n, QLatin1StringView one, QLatin1StringView many, const ScriptOptions& options)
{
    QString text = count_text(n, options);
    text += u' ';
    // Only exactly 1 takes the singular: "1 word", but "0 words".
    text += n == 1 ? one : many;
    return text;
}

}  // namespace

ScriptPlan plan_script(const notes_extract::NotesList& notes, const ScriptOptions& options)
{
    ScriptPlan plan;
    // The list is filtered only when an option can leave slides out.
    if (options.skip_empty || options.hidden == HiddenSlides::skip) {
        plan.slides.reserve(notes.size());
        for (const notes_extract::SlideNotes& slide : notes) {
            // Only absent notes count as empty here; a slide whose state is anything else stays,
            // unless it is hidden and hidden slides are skipped.
            if (!(options.skip_empty && slide.notes_state() == notes_extract::TextState::absent)
                && !(slide.hidden && options.hidden == HiddenSlides::skip)) {
                plan.slides.append(slide);
            }
        }
    } else {
        plan.slides = notes;  // shared, not copied
    }
    if (options.reading_time) {
        plan.counts.reserve(plan.slides.size());
        for (const notes_extract::SlideNotes& slide : plan.slides) {
            // Adds one count per kept slide, those without notes included, so that counts and
            // slides share their indices; slide_reading_line looks both up with the same i.
            plan.total += plan.counts.emplace_back(count_words(slide.notes));
        }
    }
    return plan;
}

ScriptSlide script_slide(const ScriptPlan& plan, qsizetype i, const ScriptOptions& options)
{
    const notes_extract::SlideNotes& slide = plan.slides.at(i);
    const bool has_notes = !slide.notes.isEmpty();
    ScriptSlide script{slide, slide_header(slide, options), 0, 0, QString(), QString()};
    // The title is located by counting back from the end of the heading, so this depends on how
    // slide_header orders its parts. "Slide 3: Intro (hidden)" has 23 characters: the mark takes
    // 9, so the title ends at 14 and begins at 9. An unreadable or empty title leaves both offsets
    // at 0.
    if (!slide.title_unreadable && !slide.slide_title.isEmpty()) {
        // The hidden mark, if any, comes after it.
        script.title_end = script.heading.size() - hidden_mark(slide, options).size();
        script.title_begin = script.title_end - slide.slide_title.size();
    }
    script.reading = slide_reading_line(plan, i, options);
    // Takes the place of the notes; slide_reading_line gives nothing for such a slide, so a slide
    // has either a reading line or this text, not both.
    if (!has_notes) {
        script.missing = missing_notes_text(slide);
    }
    return script;
}

// The order of the tests matters: each one relies on the cases before it being ruled out.
EmptyScript why_empty(const notes_extract::NotesList& notes, const ScriptPlan& plan, const ScriptOptions& options)
{
    if (!plan.slides.isEmpty()) {
        return EmptyScript::holds_slides;
    }
    if (notes.isEmpty()) {
        return EmptyScript::no_slides;
    }
    // A deck with slides gives an empty plan only when the options leave
    // slides out: without notes, hidden, or both.
    if (!options.skip_empty) {
        // With slides without notes kept, hiding is the only thing that can have emptied the plan.
        return EmptyScript::all_hidden;
    }
    const auto has_notes = [](const notes_extract::SlideNotes& slide) {
        return slide.notes_state() != notes_extract::TextState::absent;
    };
    if (std::none_of(notes.cbegin(), notes.cend(), has_notes)) {
        return EmptyScript::no_notes;
    }
    const bool all_hidden
        = std::all_of(notes.cbegin(), notes.cend(), [](const notes_extract::SlideNotes& slide) { return slide.hidden; });
    // Some slide has notes here and was still left out, so those with notes are hidden. A hidden
    // slide with notes beside a shown one without gives notes_all_hidden.
    return all_hidden ? EmptyScript::all_hidden : EmptyScript::notes_all_hidden;
}

QString empty_script_line(EmptyScript why)
{
    switch (why) {
    case EmptyScript::holds_slides:
        // A plan with slides needs no such line and gets the empty text at the end.
        break;
    case EmptyScript::no_slides:
        return QStringLiteral("[No slides: the deck has no slides]");
    case EmptyScript::no_notes:
        return QStringLiteral("[No slides: the deck has no speaker notes]");
    case EmptyScript::all_hidden:
        return QStringLiteral("[No slides: the deck's slides are all hidden]");
    case EmptyScript::notes_all_hidden:
        return QStringLiteral("[No slides: the deck's slides with notes are all hidden]");
    }
    return {};
}

QString slide_header(const notes_extract::SlideNotes& slide, const ScriptOptions& options)
{
    QString header = QStringLiteral("Slide ") + QString::number(slide.slide_number);
    if (slide.title_unreadable) {
        header += QStringLiteral(": ") + QLatin1StringView(UNREADABLE_TITLE);
    } else if (!slide.slide_title.isEmpty()) {
        header += QStringLiteral(": ") + slide.slide_title;
    }
    // The mark must stay last and come from hidden_mark, because script_slide takes off the length
    // of that same text to find the title.
    return header + hidden_mark(slide, options);
}

QString missing_notes_text(const notes_extract::SlideNotes& slide)
{
    return slide.notes_unreadable ? QString::fromLatin1(UNREADABLE_NOTES) : QStringLiteral("[No notes]");
}

QString hidden_mark(const notes_extract::SlideNotes& slide, const ScriptOptions& options)
{
    // Empty under keep, where a hidden slide looks like any other.
    return slide.hidden && options.hidden == HiddenSlides::mark ? QStringLiteral(" (hidden)") : QString();
}

QString reading_line(const WordCount& count, const ScriptOptions& options)
{
    // One per slide: built in place, without temporary texts.
    QString line = counted(count.shown_words(), QLatin1StringView("word"), QLatin1StringView("words"), options);
    line += QLatin1StringView(", about ");
    line += format_duration(reading_seconds(count, options.words_per_minute));
    return line;
}

QString slide_reading_line(const ScriptPlan& plan, qsizetype i, const ScriptOptions& options)
{
    // reading_time is tested first because plan_script leaves counts empty without it, and at(i)
    // would then be out of range.
    return options.reading_time && !plan.slides.at(i).notes.isEmpty() ? reading_line(plan.counts.at(i), options)
                                                                      : QString();
}

// Counts the slides left in the plan, those without notes too. Needs a plan made with reading_time
// on, as plan_script adds up total only then.
QString total_line(const ScriptPlan& plan, const ScriptOptions& options)
{
    return QStringLiteral("Total: ")
        + counted(plan.slides.size(), QLatin1StringView("slide"), QLatin1StringView("slides"), options)
        + QStringLiteral(", ") + reading_line(plan.total, options);
}

}  // namespace notes_write
