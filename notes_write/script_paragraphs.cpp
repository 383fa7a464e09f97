// SPDX-License-Identifier: MIT
#include "script_paragraphs.h"

#include "sanitize.h"
#include "text_trim.h"

#include <algorithm>
#include <utility>

namespace notes_write {

namespace {

// text without white space at either end, nor what sanitising deletes
// there: a record made by hand may hold control characters that extraction
// would have cleaned away, and a line of nothing else is blank.
QStringView trimmed(QStringView text)
{
    // Tests one UTF-16 unit at a time; the two cheap comparisons come first so that ordinary
    // letters skip both lookups.
    const auto edge = [](QChar c) {
        // Printable ASCII, what nearly every text starts and ends with, is neither.
        return (c.unicode() <= 0x20 || c.unicode() >= 0x7F)
               && (notes_base::is_trim_space(c.unicode()) || notes_base::is_sanitized_away(c.unicode()));
    };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && edge(text[begin])) {
        ++begin;
    }
    // Stopping at begin keeps the length from going negative: a text of blanks alone has begin at
    // its end already and comes out empty.
    while (end > begin && edge(text[end - 1])) {
        --end;
    }
    // Still a view into the caller's buffer, even when empty. lay_out depends on this, as it finds
    // offsets in the notes by subtracting data pointers.
    return text.sliced(begin, end - begin);
}

}  // namespace

QString number_label(const ScriptParagraph& paragraph)
{
    // The other list kinds have no number to show, so numeral and punctuation are not looked at
    // for them.
    if (paragraph.list != ListKind::number) {
        return QString();
    }
    const int n = paragraph.number;
    QString number;
    switch (paragraph.numeral) {
    case Numeral::lower_letter:
    case Numeral::upper_letter:
        if (n >= 1) {
            // a ... z, aa ... zz, aaa ...
            const char16_t base = paragraph.numeral == Numeral::lower_letter ? u'a' : u'A';
            // The letter is repeated rather than counted on as in spreadsheet columns: 26 gives
            // one z, 27 gives aa, and 28 gives 27 / 26 + 1 = 2 letters at offset 27 % 26 = 1, so
            // bb.
            number = QString((n - 1) / 26 + 1, QChar(base + (n - 1) % 26));
        }
        break;
    case Numeral::lower_roman:
    case Numeral::upper_roman:
        // Outside this range number stays empty, and the fallback below the switch writes plain
        // digits.
        if (n >= 1 && n <= 3999) {
            // Must stay in descending order, with the subtractive pairs as entries of their own,
            // because the loop takes the largest value that still fits: 1994 gives m, cm, xc, iv,
            // so mcmxciv.
            static const std::pair<int, const char*> ROMAN[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"},
                                                                {100, "c"},  {90, "xc"},  {50, "l"},  {40, "xl"},
                                                                {10, "x"},   {9, "ix"},   {5, "v"},   {4, "iv"},
                                                                {1, "i"}};
            int left = n;
            for (const auto& [value, letters] : ROMAN) {
                for (; left >= value; left -= value) {
                    number += QLatin1StringView(letters);
                }
            }
            if (paragraph.numeral == Numeral::upper_roman) {
                number = number.toUpper();
            }
        }
        break;
    case Numeral::arabic:
        break;
    }
    // Reached with an empty text by Arabic numbering and by values that letters or Roman numerals
    // cannot write: a lettered item numbered 0 with a right parenthesis becomes "0)".
    if (number.isEmpty()) {
        number = QString::number(n);
    }
    switch (paragraph.punctuation) {
    case NumberPunctuation::period:
        return number + u'.';
    case NumberPunctuation::paren_right:
        return number + u')';
    case NumberPunctuation::parens:
        return u'(' + number + u')';
    case NumberPunctuation::plain:
        break;
    }
    return number;
}

// A null format_ marks plain notes; next, lay_out and add_spans each choose their way by it.
NotesParagraphs::NotesParagraphs(const notes_extract::SlideNotes& slide)
    : notes_(slide.notes), format_(slide.notes_format.get())
{
}

const ScriptParagraph* NotesParagraphs::next()
{
    if (format_ != nullptr) {
        while (paragraph_ < format_->paragraphs.size()) {
            const notes_extract::NotesParagraph& source = format_->paragraphs.at(paragraph_++);
            // Offsets from the record are forced into the notes, and the end to no less than the
            // begin, since slicing needs a valid range. With notes of 10 characters, 8 to 15
            // becomes 8 to 10, and 12 to 5 becomes the empty 10 to 10.
            const qsizetype begin = std::clamp<qsizetype>(source.begin, 0, notes_.size());
            lay_out({begin, std::clamp<qsizetype>(source.end, begin, notes_.size())});
            // No spans means the paragraph was blank. Skipping it before number is called keeps it
            // from using up a number or ending a list.
            if (!current_.spans.isEmpty()) {
                number(source);
                return &current_;
            }
        }
        return nullptr;
    }
    // Plain notes: each line is a paragraph at the top level, in no list.
    static const notes_extract::NotesParagraph PLAIN;
    // The equal case visits the line after a final line feed, and the single line of empty notes.
    // The last line leaves position_ at size + 1, so later calls return null.
    while (position_ <= notes_.size()) {
        qsizetype end = notes_.indexOf(u'\n', position_);
        if (end < 0) {
            end = notes_.size();
        }
        const Range line{position_, end};
        position_ = end + 1;
        lay_out(line);
        if (!current_.spans.isEmpty()) {
            // Still called for plain lines, because current_ is reused and its list fields have to
            // be set for the new paragraph.
            number(PLAIN);
            return &current_;
        }
    }
    return nullptr;
}

// Fills current_ with the text and spans of one paragraph and leaves its list fields to number.
// Spans stay empty for a blank range, which is how next knows to go on.
void NotesParagraphs::lay_out(Range range)
{
    const QStringView all(notes_);
    const QStringView text = trimmed(all.sliced(range.begin, range.end - range.begin));
    current_.text = text;
    current_.spans.clear();
    // Offsets into the whole notes, not into the range, because runs are recorded in the same
    // terms.
    const qsizetype begin = text.data() - all.data();
    const qsizetype end = begin + text.size();
    // Lines end at a line feed, a carriage return or the two together; blank
    // ones are passed over, so no two line breaks follow each other. Most
    // paragraphs hold neither: Qt's vectorised search finds that fastest.
    const QStringView paragraph = all.sliced(begin, end - begin);
    // Takes an offset within the paragraph but returns one within the notes; with no break left it
    // returns end, which stops the loop below.
    const auto next_end = [&](qsizetype from) {
        // A line of plain notes holds no line feed: it ends at one.
        const qsizetype feed = format_ == nullptr ? -1 : paragraph.indexOf(u'\n', from);
        const qsizetype cr = paragraph.indexOf(u'\r', from);
        return begin + (feed < 0 ? (cr < 0 ? paragraph.size() : cr) : cr < 0 ? feed : std::min(feed, cr));
    };
    qsizetype line_begin = begin;
    // Goes line by line: "ab \r\n cd" stops at offset 3, adds "ab", steps over both break
    // characters to offset 5, then adds a line break and "cd".
    for (qsizetype i = next_end(0);; i = next_end(line_begin - begin)) {
        const QStringView line = trimmed(all.sliced(line_begin, i - line_begin));
        if (!line.isEmpty()) {
            // The break is added only once a later line has text, so a paragraph neither starts
            // nor ends with one and blank lines between leave a single break.
            if (!current_.spans.isEmpty()) {
                current_.spans.append(ScriptSpan{{}, {}, {}, true});
            }
            const qsizetype line_start = line.data() - all.data();
            add_spans(line_start, line_start + line.size());
        }
        if (i == end) {
            break;
        }
        // Counts the pair as one line end.
        if (all[i] == u'\r' && i + 1 < end && all[i + 1] == u'\n') {
            ++i;
        }
        line_begin = i + 1;
    }
}

// Cuts [begin, end) into spans at the run borders; text that no run covers gets the default look.
// For 0 to 10 with one run from 3 to 6, the spans are 0 to 3 plain, 3 to 6 styled and 6 to 10
// plain.
void NotesParagraphs::add_spans(qsizetype begin, qsizetype end)
{
    const QStringView all(notes_);
    if (format_ == nullptr || format_->runs.isEmpty()) {
        current_.spans.append(ScriptSpan{all.sliced(begin, end - begin)});
        return;
    }
    const QList<notes_extract::NotesRun>& runs = format_->runs;
    // run_ keeps its place between calls and only moves forward, which saves searching from the
    // first run again. It relies on lines and runs both coming in ascending order.
    while (run_ < runs.size() && runs.at(run_).end <= begin) {
        ++run_;
    }
    qsizetype position = begin;
    // Uses its own index, because a run may reach past this line into the next one, where run_
    // must still find it.
    for (qsizetype k = run_; position < end; ++k) {
        if (k >= runs.size() || runs.at(k).begin >= end) {
            current_.spans.append(ScriptSpan{all.sliced(position, end - position)});
            break;
        }
        const notes_extract::NotesRun& run = runs.at(k);
        // Behind us, or empty: a record made by hand may hold one ending before it begins.
        if (run.end <= std::max(position, run.begin)) {
            continue;
        }
        if (run.begin > position) {
            current_.spans.append(ScriptSpan{all.sliced(position, run.begin - position)});
            position = run.begin;
        }
        const qsizetype stop = std::min(run.end, end);
        // A link index outside the list, negative ones included, gives no link.
        const QStringView link
            = run.link >= 0 && run.link < format_->links.size() ? QStringView(format_->links.at(run.link)) : QStringView();
        current_.spans.append(ScriptSpan{all.sliced(position, stop - position), run.style, link});
        // Where runs overlap, the earlier one keeps the shared part and the later one adds only
        // what lies beyond position.
        position = stop;
    }
}

// Sets the list fields of current_ and moves the state of its level on. Must run once per
// paragraph returned, in order, since the numbers come from counting calls.
void NotesParagraphs::number(const notes_extract::NotesParagraph& source)
{
    // Keeps the index inside levels_ whatever level the record gives.
    const int level = std::clamp<int>(source.level, 0, static_cast<int>(levels_.size()) - 1);
    // A paragraph ends every list deeper than itself (only levels used so far hold one).
    for (int deeper = level + 1; deeper <= deepest_; ++deeper) {
        // Deeper lists restart after this paragraph, while shallower ones are left alone: items 1
        // and 2, a nested bullet, then another item of the outer list gives 3.
        levels_[static_cast<std::size_t>(deeper)] = LevelState();
    }
    deepest_ = level;
    LevelState& state = levels_[static_cast<std::size_t>(level)];
    current_.level = level;
    current_.list = source.list;
    current_.numeral = source.numeral;
    current_.punctuation = source.punctuation;
    current_.list_start = false;
    current_.number = 0;
    switch (source.list) {
    case ListKind::number:
        // start_at is compared too, so an item with another start opens a new list even if it
        // looks the same.
        if (state.list == ListKind::number && state.numeral == source.numeral
            && state.punctuation == source.punctuation && state.start_at == source.start_at) {
            current_.number = state.next++;
        } else {
            // next is already one past the number given here: a list starting at 4 gives 4 now and
            // 5 for the item after it.
            state = LevelState{ListKind::number, source.numeral, source.punctuation, source.start_at,
                               source.start_at + 1};
            current_.number = source.start_at;
            current_.list_start = true;
        }
        break;
    case ListKind::bullet:
        // Has to be read before state is overwritten on the next line.
        current_.list_start = state.list != ListKind::bullet;
        // Replacing the whole state also ends a numbered list of this level, so a number after a
        // bullet starts anew.
        state = LevelState{ListKind::bullet};
        break;
    case ListKind::none:
        state = LevelState();
        break;
    }
}

}  // namespace notes_write
