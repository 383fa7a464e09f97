// SPDX-License-Identifier: MIT
#include "markdown.h"

#include "script_paragraphs.h"

#include <array>
#include <cstdint>
#include <vector>

namespace notes_write {

namespace {

// Characters that may start inline markup wherever they stand.
bool escaped_anywhere(char16_t c)
{
    return c == u'\\' || c == u'`' || c == u'*' || c == u'_' || c == u'[' || c == u']' || c == u'<' || c == u'|';
}

// Characters that start a block at the start of a line: a heading, a quote,
// a bullet, a thematic break, a heading's underline, a fence.
bool starts_block(char16_t c)
{
    return c == u'#' || c == u'>' || c == u'-' || c == u'+' || c == u'=' || c == u'~';
}

bool is_ascii_digit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool is_ascii_alnum(char16_t c)
{
    return is_ascii_digit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// "&" at amp reads as a character reference: "&amp;", "&#123;", "&#x1F;".
bool entity_at(QStringView text, qsizetype amp)
{
    qsizetype i = amp + 1;
    while (i < text.size() && i - amp <= 32 && (is_ascii_alnum(text[i].unicode()) || text[i] == u'#')) {
        ++i;
    }
    return i > amp + 1 && i < text.size() && text[i] == u';';
}

void append_escaped(QString& out, QStringView text, bool start_of_line, bool hash_anywhere)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype chunk = 0;
    if (start_of_line && n > 0) {
        if (starts_block(text[0].unicode())) {
            out += u'\\';
        } else if (is_ascii_digit(text[0].unicode())) {
            // "1." or "1)" starts a numbered item: the mark after the number is escaped.
            qsizetype digits = 1;
            while (digits < n && is_ascii_digit(text[digits].unicode())) {
                ++digits;
            }
            if (digits < n && (text[digits] == u'.' || text[digits] == u')')) {
                out.append(text.first(digits));
                out += u'\\';
                chunk = digits;
                i = digits + 1;
            }
        }
    }
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // Most characters need no second look.
        if (c >= 0x80 || (!escaped_anywhere(c) && c != u'&' && c != u'!' && c != u'#')) {
            continue;
        }
        const bool escape = escaped_anywhere(c) || (c == u'&' && entity_at(text, i))
                            || (c == u'!' && i + 1 < n && text[i + 1] == u'[') || (c == u'#' && hash_anywhere);
        if (escape) {
            out.append(text.sliced(chunk, i - chunk));
            out += u'\\';
            chunk = i;
        }
    }
    out.append(text.sliced(chunk));
}

// CommonMark's white space and punctuation, which decide whether a run of
// asterisks can open or close emphasis. The start and end of a line count
// as white space.
bool is_markdown_space(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c.category() == QChar::Separator_Space;
}

bool is_markdown_punctuation(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        return (u >= 0x21 && u <= 0x2F) || (u >= 0x3A && u <= 0x40) || (u >= 0x5B && u <= 0x60)
               || (u >= 0x7B && u <= 0x7E);
    }
    return c.isPunct();
}

// A link's destination: bare when it can be, else in angle brackets; what
// would end or escape it escaped, line breaks left out.
void append_destination(QString& out, QStringView address)
{
    bool bare = !address.isEmpty();
    for (const QChar c : address) {
        const char16_t u = c.unicode();
        if (u <= 0x20 || u == 0x7F || u == u'<' || u == u'>' || u == u'(' || u == u')' || u == u'\\') {
            bare = false;
            break;
        }
    }
    if (!bare) {
        out += u'<';
    }
    for (qsizetype i = 0; i < address.size(); ++i) {
        const char16_t u = address[i].unicode();
        if (u == u'\n' || u == u'\r') {
            continue;
        }
        if (u == u'\\' || u == u'<' || u == u'>' || (u == u'&' && entity_at(address, i))) {
            out += u'\\';
        }
        out += address[i];
    }
    if (!bare) {
        out += u'>';
    }
}

constexpr std::uint8_t BOLD = 1;
constexpr std::uint8_t ITALIC = 2;

// One line of a paragraph (spans without line breaks) with its emphasis and
// links. Emphasis is written as properly nested runs of asterisks, never
// across a link's brackets and never with white space just inside it. A run
// of asterisks that CommonMark would not read as intended (one that cannot
// open or close where it stands, or one that its rule of three would pair
// otherwise) costs its stretch of text that emphasis, never a word: the line
// is laid out again without it.
class LineWriter {
public:
    void write(QString& out, const ScriptSpan* first, const ScriptSpan* last)
    {
        bool emphasised = false;
        for (const ScriptSpan* s = first; s != last; ++s) {
            emphasised = emphasised || s->style.bold || s->style.italic;
        }
        // Plain words and links, the common case, need no model of the line.
        if (!emphasised) {
            write_plain(out, first, last);
            return;
        }
        read(first, last);
        narrow_to_words();
        for (int attempt = 0;; ++attempt) {
            line_.clear();
            lay_out();
            const qsizetype failed = first_misread_pair();
            if (failed < 0) {
                break;
            }
            const Pair& pair = pairs_[static_cast<std::size_t>(failed)];
            for (qsizetype i = pair.begin; i < pair.end; ++i) {
                style_[static_cast<std::size_t>(i)] &= static_cast<std::uint8_t>(~pair.attribute);
            }
            if (attempt == 64) {
                std::fill(style_.begin(), style_.end(), std::uint8_t(0));  // and the next lay-out has none
            }
        }
        out += line_;
    }

private:
    struct Pair {
        std::uint8_t attribute = 0;
        qsizetype begin = 0;  // the characters it covers
        qsizetype end = 0;
        qsizetype open_run = -1;
        qsizetype close_run = -1;
    };
    struct Run {  // a run of asterisks in line_
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    static void write_plain(QString& out, const ScriptSpan* first, const ScriptSpan* last)
    {
        bool start = true;
        for (const ScriptSpan* s = first; s != last;) {
            if (s->link.isEmpty()) {
                append_escaped(out, s->text, start, false);
                ++s;
            } else {
                out += u'[';
                const QStringView link = s->link;
                for (; s != last && s->link == link; ++s) {
                    append_escaped(out, s->text, false, false);
                }
                out += QStringLiteral("](");
                append_destination(out, link);
                out += u')';
            }
            start = false;
        }
    }

    void read(const ScriptSpan* first, const ScriptSpan* last)
    {
        text_.clear();
        style_.clear();
        link_.clear();
        links_.clear();
        for (const ScriptSpan* s = first; s != last; ++s) {
            int link = -1;
            if (!s->link.isEmpty()) {
                // Neighbouring spans with one address are one link.
                if (links_.empty() || links_.back() != s->link || link_.empty() || link_.back() < 0) {
                    links_.push_back(s->link);
                }
                link = static_cast<int>(links_.size()) - 1;
            }
            text_.append(s->text);
            const auto style = static_cast<std::uint8_t>((s->style.bold ? BOLD : 0) | (s->style.italic ? ITALIC : 0));
            style_.insert(style_.end(), static_cast<std::size_t>(s->text.size()), style);
            link_.insert(link_.end(), static_cast<std::size_t>(s->text.size()), link);
        }
    }

    // Emphasis starts and ends on a character that is not white space:
    // "** bold **" is no emphasis to CommonMark.
    void narrow_to_words()
    {
        const auto n = static_cast<qsizetype>(style_.size());
        for (const std::uint8_t attribute : {BOLD, ITALIC}) {
            for (qsizetype i = 0; i < n;) {
                if (!(style_[static_cast<std::size_t>(i)] & attribute)) {
                    ++i;
                    continue;
                }
                qsizetype end = i;
                while (end < n && (style_[static_cast<std::size_t>(end)] & attribute) && link_[static_cast<std::size_t>(end)] == link_[static_cast<std::size_t>(i)]) {
                    ++end;
                }
                for (qsizetype k = i; k < end && is_markdown_space(text_[k]); ++k) {
                    style_[static_cast<std::size_t>(k)] &= static_cast<std::uint8_t>(~attribute);
                }
                for (qsizetype k = end - 1; k >= i && is_markdown_space(text_[k]); --k) {
                    style_[static_cast<std::size_t>(k)] &= static_cast<std::uint8_t>(~attribute);
                }
                i = end;
            }
        }
    }

    std::uint8_t style_at(qsizetype i) const { return style_[static_cast<std::size_t>(i)]; }
    int link_at(qsizetype i) const { return link_[static_cast<std::size_t>(i)]; }

    // Where the attribute that starts at i stops: within one link.
    qsizetype end_of(std::uint8_t attribute, qsizetype i) const
    {
        const auto n = static_cast<qsizetype>(style_.size());
        qsizetype end = i;
        while (end < n && (style_at(end) & attribute) && link_at(end) == link_at(i)) {
            ++end;
        }
        return end;
    }

    void lay_out()
    {
        const auto n = static_cast<qsizetype>(style_.size());
        pairs_.clear();
        runs_.clear();
        std::vector<std::size_t> open;  // pairs_ indices, outermost first
        for (qsizetype p = 0; p <= n;) {
            const int link_before = p > 0 ? link_at(p - 1) : -1;
            const int link_after = p < n ? link_at(p) : -1;
            const bool link_changes = link_before != link_after;
            const std::uint8_t wanted = p < n ? style_at(p) : 0;
            const std::uint8_t kept = link_changes ? 0 : wanted;
            // Close what is not kept, innermost first, and what was opened inside it.
            std::size_t keep = 0;
            while (keep < open.size() && (kept & pairs_[open[keep]].attribute)) {
                ++keep;
            }
            qsizetype run_begin = line_.size();
            const auto run_index = [&] { return static_cast<qsizetype>(runs_.size()); };
            for (std::size_t j = open.size(); j > keep; --j) {
                Pair& pair = pairs_[open[j - 1]];
                line_ += pair.attribute == BOLD ? QStringLiteral("**") : QStringLiteral("*");
                pair.end = p;
                pair.close_run = run_index();
            }
            open.resize(keep);
            if (link_changes) {
                if (line_.size() > run_begin) {
                    runs_.push_back(Run{run_begin, line_.size()});
                }
                if (link_before >= 0) {
                    line_ += QStringLiteral("](");
                    append_destination(line_, links_[static_cast<std::size_t>(link_before)]);
                    line_ += u')';
                }
                if (link_after >= 0) {
                    line_ += u'[';
                }
                run_begin = line_.size();
            }
            // Open what is wanted, the one that lasts longer outside.
            std::uint8_t opening = wanted;
            for (const std::size_t j : open) {
                opening &= static_cast<std::uint8_t>(~pairs_[j].attribute);
            }
            std::array<std::uint8_t, 2> order = {BOLD, ITALIC};
            if ((opening & BOLD) && (opening & ITALIC) && end_of(ITALIC, p) > end_of(BOLD, p)) {
                order = {ITALIC, BOLD};
            }
            for (const std::uint8_t attribute : order) {
                if (opening & attribute) {
                    line_ += attribute == BOLD ? QStringLiteral("**") : QStringLiteral("*");
                    pairs_.push_back(Pair{attribute, p, p, run_index(), -1});
                    open.push_back(pairs_.size() - 1);
                }
            }
            if (line_.size() > run_begin) {
                runs_.push_back(Run{run_begin, line_.size()});
            }
            if (p == n) {
                break;
            }
            // The text up to the next change of look or link.
            qsizetype q = p + 1;
            while (q < n && style_at(q) == style_at(p) && link_at(q) == link_at(p)) {
                ++q;
            }
            append_escaped(line_, QStringView(text_).sliced(p, q - p), line_.isEmpty(), false);
            p = q;
        }
    }

    // The first pair CommonMark would not read as one emphasis, or -1.
    qsizetype first_misread_pair() const
    {
        for (std::size_t k = 0; k < pairs_.size(); ++k) {
            const Pair& pair = pairs_[k];
            const Run& opener = runs_[static_cast<std::size_t>(pair.open_run)];
            const Run& closer = runs_[static_cast<std::size_t>(pair.close_run)];
            const auto [opener_left, opener_right] = flanking(opener);
            const auto [closer_left, closer_right] = flanking(closer);
            if (!opener_left || !closer_right) {
                return static_cast<qsizetype>(k);
            }
            // The rule of three: a run that can both open and close pairs with
            // another only when their lengths do not add up to a multiple of
            // three, unless both are multiples of three.
            const qsizetype opener_length = opener.end - opener.begin;
            const qsizetype closer_length = closer.end - closer.begin;
            if ((opener_right || closer_left) && closer_length % 3 != 0 && (opener_length + closer_length) % 3 == 0) {
                return static_cast<qsizetype>(k);
            }
        }
        return -1;
    }

    // Whether a run is left-flanking (can open) and right-flanking (can close).
    std::pair<bool, bool> flanking(const Run& run) const
    {
        const QChar before = run.begin > 0 ? line_[run.begin - 1] : QChar(u' ');
        const QChar after = run.end < line_.size() ? line_[run.end] : QChar(u' ');
        const bool space_before = is_markdown_space(before);
        const bool space_after = is_markdown_space(after);
        const bool punctuation_before = is_markdown_punctuation(before);
        const bool punctuation_after = is_markdown_punctuation(after);
        const bool left = !space_after && (!punctuation_after || space_before || punctuation_before);
        const bool right = !space_before && (!punctuation_before || space_after || punctuation_after);
        return {left, right};
    }

    QString text_;
    std::vector<std::uint8_t> style_;
    std::vector<int> link_;
    std::vector<QStringView> links_;
    QString line_;
    std::vector<Pair> pairs_;
    std::vector<Run> runs_;
};

}  // namespace

void append_markdown_text(QString& out, QStringView text, bool start_of_line)
{
    append_escaped(out, text, start_of_line, false);
}

QString markdown_heading(QStringView text)
{
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;  // the line feed after it gives the space
        }
        line += text[i] == u'\n' || text[i] == u'\r' ? QChar(u' ') : text[i];
    }
    QString out;
    out.reserve(line.size() + 8);
    append_escaped(out, line, false, true);
    return out;
}

void append_markdown_notes(QString& out, const notes_extract::SlideNotes& slide)
{
    NotesParagraphs paragraphs(slide);
    LineWriter line_writer;
    // The list items open above the paragraph: a deeper paragraph is
    // indented to its parent's text.
    struct OpenItem {
        int level = 0;
        qsizetype content = 0;  // the column its text starts at
    };
    std::vector<OpenItem> open;
    // The last paragraph at each level since a shallower one: two numbered
    // lists side by side must differ in their mark, or CommonMark makes them one.
    struct Sibling {
        ListKind list = ListKind::none;
        char16_t delimiter = u'.';
    };
    std::array<Sibling, 9> siblings;
    bool first = true;
    int previous_level = 0;
    ListKind previous_list = ListKind::none;
    while (const ScriptParagraph* p = paragraphs.next()) {
        const auto level = static_cast<std::size_t>(p->level);
        while (!open.empty() && open.back().level >= p->level) {
            open.pop_back();
        }
        for (std::size_t deeper = level + 1; deeper < siblings.size(); ++deeper) {
            siblings[deeper] = Sibling();
        }
        const qsizetype indent = open.empty() ? 0 : open.back().content;
        QString marker;
        char16_t delimiter = u'.';
        if (p->list == ListKind::bullet) {
            marker = QStringLiteral("- ");
        } else if (p->list == ListKind::number) {
            const Sibling& before = siblings[level];
            if (before.list == ListKind::number) {
                delimiter = !p->list_start ? before.delimiter : before.delimiter == u'.' ? u')' : u'.';
            }
            marker = QString::number(p->number) + QChar(delimiter) + u' ';
        }
        siblings[level] = Sibling{p->list, delimiter};
        // The items of one list follow each other line by line; every other
        // block is set apart by a blank line, so nothing runs into what is before it.
        const bool continues_list = p->list != ListKind::none && !p->list_start && previous_list != ListKind::none
                                    && previous_level == p->level;
        if (!first) {
            out += continues_list ? QStringLiteral("\n") : QStringLiteral("\n\n");
        }
        first = false;
        out += QString(indent, u' ');
        out += marker;
        const qsizetype content = indent + marker.size();
        const ScriptSpan* spans = p->spans.constData();
        const ScriptSpan* end = spans + p->spans.size();
        for (const ScriptSpan* line = spans; line != end;) {
            const ScriptSpan* stop = line;
            while (stop != end && !stop->line_break) {
                ++stop;
            }
            line_writer.write(out, line, stop);
            if (stop == end) {
                break;
            }
            out += QStringLiteral("\\\n");
            out += QString(content, u' ');
            line = stop + 1;
        }
        if (p->list != ListKind::none) {
            open.push_back(OpenItem{p->level, content});
        }
        previous_level = p->level;
        previous_list = p->list;
    }
}

}  // namespace notes_write
