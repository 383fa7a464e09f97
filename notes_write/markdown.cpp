// SPDX-License-Identifier: MIT
#include "markdown.h"

#include "script_paragraphs.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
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

// The ASCII characters that may need a backslash, by code: those that start
// inline markup anywhere, and those that do in some places (& before an
// entity, ! before a link, # in a heading, the block starters at the start of
// a line).
constexpr std::array<bool, 128> MAY_ESCAPE = [] {
    std::array<bool, 128> table{};
    for (const char c : std::string_view("\\`*_[]<|&!#")) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

// Whether c, text[i], one of the MAY_ESCAPE characters, takes a backslash before it.
bool takes_backslash(QStringView text, qsizetype i, char16_t c, bool hash_anywhere)
{
    return escaped_anywhere(c) || (c == u'&' && entity_at(text, i))
           // A "!" at the end may stand before the "[" of a link that follows.
           || (c == u'!' && (i + 1 == text.size() || text[i + 1] == u'[')) || (c == u'#' && hash_anywhere);
}

// Where text, standing at the start of a line, takes a backslash that it
// would not take elsewhere: before a block's starting character (0), or
// after the number of "1." or "1)" (before the mark); -1 for nowhere.
qsizetype line_start_backslash(QStringView text)
{
    if (text.isEmpty()) {
        return -1;
    }
    if (starts_block(text[0].unicode())) {
        return 0;
    }
    qsizetype digits = 0;
    while (digits < text.size() && is_ascii_digit(text[digits].unicode())) {
        ++digits;
    }
    return digits > 0 && digits < text.size() && (text[digits] == u'.' || text[digits] == u')') ? digits : -1;
}

// Appends text, escaped: the one escaping rule of the Markdown file. The
// runs between characters that take a backslash are copied whole, and the
// file is turned into UTF-8 once, at the end: a writer that encoded it
// character by character took three times the instructions of the plain
// text's writer (bench_write, callgrind).
void append_escaped(QString& out, QStringView text, bool start_of_line, bool hash_anywhere)
{
    const qsizetype n = text.size();
    qsizetype chunk = 0;
    if (start_of_line) {
        if (const qsizetype at = line_start_backslash(text); at >= 0) {
            out.append(text.first(at));
            out += u'\\';
            chunk = at;
        }
    }
    for (qsizetype i = chunk; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // Nearly every character is passed over on these two tests alone.
        if (c >= 0x80 || !MAY_ESCAPE[c]) {
            continue;
        }
        if (takes_backslash(text, i, c, hash_anywhere)) {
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
// across a link's brackets and never with white space just inside it. Then
// the line is read back as CommonMark reads asterisks (its "process
// emphasis" procedure, with its flanking rules and its rule of three): where
// the reading differs from what was meant (a run that cannot open or close
// where it stands, runs paired otherwise), the emphasis concerned is taken
// off and the line laid out again. Emphasis may be lost that way, never a
// word: every asterisk is read as markup or escaped.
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
        // Each pass that finds a misreading takes some emphasis off, so they end.
        do {
            lay_out();
        } while (take_off_misread());
        out += line_;
    }

private:
    struct Pair {  // one emphasis as meant: an attribute over characters of text_
        std::uint8_t attribute = 0;
        qsizetype begin = 0;
        qsizetype end = 0;
        std::size_t open_run = 0;  // the runs_ its asterisks stand in
        std::size_t close_run = 0;
    };
    struct Run {  // a run of asterisks in line_
        qsizetype begin = 0;
        qsizetype end = 0;
        int link = -1;            // the link whose text it stands in; -1 outside links
        std::vector<int> pair_of = {};  // the pair each of its asterisks opens or closes
    };
    struct Chunk {  // text in line_ with one look
        qsizetype begin = 0;
        qsizetype end = 0;
        qsizetype source = 0;  // where it starts in text_
        std::uint8_t style = 0;
    };
    struct Match {  // asterisks CommonMark pairs: one emphasis as read
        std::uint8_t attribute = 0;
        qsizetype inside_begin = 0;  // what it covers in line_
        qsizetype inside_end = 0;
        std::vector<int> pairs;  // the pairs its asterisks were written for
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

    std::uint8_t& style_at(qsizetype i) { return style_[static_cast<std::size_t>(i)]; }
    std::uint8_t style_at(qsizetype i) const { return style_[static_cast<std::size_t>(i)]; }
    int link_at(qsizetype i) const { return link_[static_cast<std::size_t>(i)]; }
    qsizetype length() const { return static_cast<qsizetype>(style_.size()); }

    void take_off(std::uint8_t attributes, qsizetype begin, qsizetype end)
    {
        for (qsizetype i = begin; i < end; ++i) {
            style_at(i) &= static_cast<std::uint8_t>(~attributes);
        }
    }

    // Emphasis starts and ends on a character that is not white space:
    // "** bold **" is no emphasis to CommonMark.
    void narrow_to_words()
    {
        for (const std::uint8_t attribute : {BOLD, ITALIC}) {
            for (qsizetype i = 0; i < length();) {
                if (!(style_at(i) & attribute)) {
                    ++i;
                    continue;
                }
                const qsizetype end = end_of(attribute, i);
                for (qsizetype k = i; k < end && is_markdown_space(text_[k]); ++k) {
                    style_at(k) &= static_cast<std::uint8_t>(~attribute);
                }
                for (qsizetype k = end - 1; k >= i && is_markdown_space(text_[k]); --k) {
                    style_at(k) &= static_cast<std::uint8_t>(~attribute);
                }
                i = end;
            }
        }
    }

    // Where the attribute that holds at i stops: within one link.
    qsizetype end_of(std::uint8_t attribute, qsizetype i) const
    {
        qsizetype end = i;
        while (end < length() && (style_at(end) & attribute) && link_at(end) == link_at(i)) {
            ++end;
        }
        return end;
    }

    void lay_out()
    {
        const qsizetype n = length();
        line_.clear();
        pairs_.clear();
        runs_.clear();
        chunks_.clear();
        std::vector<int> open;  // pairs_ indices, outermost first
        Run run;
        const auto add_marker = [&](int pair) {
            line_ += pairs_[static_cast<std::size_t>(pair)].attribute == BOLD ? QStringLiteral("**") : QStringLiteral("*");
            run.pair_of.insert(run.pair_of.end(), pairs_[static_cast<std::size_t>(pair)].attribute == BOLD ? 2 : 1, pair);
        };
        const auto end_run = [&](int link) {
            if (!run.pair_of.empty()) {
                run.end = line_.size();
                run.link = link;
                runs_.push_back(std::move(run));
            }
            run = Run{line_.size()};
        };
        for (qsizetype p = 0; p <= n;) {
            const int link_before = p > 0 ? link_at(p - 1) : -1;
            const int link_after = p < n ? link_at(p) : -1;
            const bool link_changes = link_before != link_after;
            const std::uint8_t wanted = p < n ? style_at(p) : 0;
            const std::uint8_t kept = link_changes ? 0 : wanted;
            run = Run{line_.size()};
            // Close what is not kept, innermost first, and what was opened inside it.
            std::size_t keep = 0;
            while (keep < open.size() && (kept & pairs_[static_cast<std::size_t>(open[keep])].attribute)) {
                ++keep;
            }
            for (std::size_t j = open.size(); j > keep; --j) {
                Pair& pair = pairs_[static_cast<std::size_t>(open[j - 1])];
                pair.end = p;
                pair.close_run = runs_.size();
                add_marker(open[j - 1]);
            }
            open.resize(keep);
            if (link_changes) {
                end_run(link_before);
                if (link_before >= 0) {
                    line_ += QStringLiteral("](");
                    append_destination(line_, links_[static_cast<std::size_t>(link_before)]);
                    line_ += u')';
                }
                if (link_after >= 0) {
                    line_ += u'[';
                }
                run = Run{line_.size()};
            }
            // Open what is wanted, the one that lasts longer outside.
            std::uint8_t opening = wanted;
            for (const int j : open) {
                opening &= static_cast<std::uint8_t>(~pairs_[static_cast<std::size_t>(j)].attribute);
            }
            std::array<std::uint8_t, 2> order = {BOLD, ITALIC};
            if ((opening & BOLD) && (opening & ITALIC) && end_of(ITALIC, p) > end_of(BOLD, p)) {
                order = {ITALIC, BOLD};
            }
            // Emphasis closed only to close what was opened inside it, and
            // opened again, waits for the next word: asterisks before white
            // space open nothing.
            const bool waits = p < n && is_markdown_space(text_[p]);
            for (const std::uint8_t attribute : order) {
                if ((opening & attribute) && !waits) {
                    pairs_.push_back(Pair{attribute, p, p, runs_.size(), 0});
                    open.push_back(static_cast<int>(pairs_.size()) - 1);
                    add_marker(open.back());
                }
            }
            end_run(link_after);
            if (p == n) {
                break;
            }
            // The text up to the next change of look or link, or up to the
            // next word that waited emphasis opens on.
            qsizetype q = p + 1;
            while (q < n && style_at(q) == style_at(p) && link_at(q) == link_at(p)
                   && !(waits && opening != 0 && !is_markdown_space(text_[q]))) {
                ++q;
            }
            // What the text is meant to read as is what is open around it:
            // white space where emphasis waits for the next word has none.
            std::uint8_t around = 0;
            for (const int j : open) {
                around |= pairs_[static_cast<std::size_t>(j)].attribute;
            }
            const qsizetype begin = line_.size();
            append_escaped(line_, QStringView(text_).sliced(p, q - p), line_.isEmpty(), false);
            chunks_.push_back(Chunk{begin, line_.size(), p, around});
            p = q;
        }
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

    // CommonMark's reading of the runs of one link's text, or of the line
    // outside links (group): emphasis matched closer by closer, each with the
    // nearest opener it may pair with, from the inner ends of both runs;
    // used[r] counts the asterisks of run r read as markup, left and right.
    void read_emphasis(const std::vector<std::size_t>& group, std::vector<std::pair<int, int>>& used,
                       std::vector<Match>& matches) const
    {
        struct Delimiter {
            std::size_t run = 0;
            int remaining = 0;
            int length = 0;
            bool can_open = false;
            bool can_close = false;
            bool removed = false;
        };
        std::vector<Delimiter> d;
        for (const std::size_t r : group) {
            const auto [left, right] = flanking(runs_[r]);
            const auto length = static_cast<int>(runs_[r].end - runs_[r].begin);
            d.push_back(Delimiter{r, length, length, left, right});
        }
        std::array<std::size_t, 6> openers_bottom{};
        for (std::size_t c = 0; c < d.size();) {
            if (d[c].removed || !d[c].can_close) {
                ++c;
                continue;
            }
            const std::size_t key = (d[c].can_open ? 3 : 0) + static_cast<std::size_t>(d[c].length % 3);
            std::optional<std::size_t> found;
            for (std::size_t o = c; o-- > openers_bottom[key];) {
                if (!d[o].removed && d[o].can_open
                    && (!(d[c].can_open || d[o].can_close) || d[c].length % 3 == 0
                        || (d[o].length + d[c].length) % 3 != 0)) {
                    found = o;
                    break;
                }
            }
            if (!found) {
                openers_bottom[key] = c;
                if (!d[c].can_open) {
                    d[c].removed = true;
                }
                ++c;
                continue;
            }
            Delimiter& opener = d[*found];
            Delimiter& closer = d[c];
            const int use = opener.remaining >= 2 && closer.remaining >= 2 ? 2 : 1;
            const Run& open_run = runs_[opener.run];
            const Run& close_run = runs_[closer.run];
            auto& [open_left, open_right] = used[opener.run];
            auto& [close_left, close_right] = used[closer.run];
            Match match{use == 2 ? BOLD : ITALIC, open_run.end - open_right, close_run.begin + close_left, {}};
            for (int k = 0; k < use; ++k) {
                match.pairs.push_back(open_run.pair_of[static_cast<std::size_t>(open_run.end - open_run.begin - open_right - 1 - k)]);
                match.pairs.push_back(close_run.pair_of[static_cast<std::size_t>(close_left + k)]);
            }
            matches.push_back(std::move(match));
            open_right += use;
            close_left += use;
            opener.remaining -= use;
            closer.remaining -= use;
            for (std::size_t k = *found + 1; k < c; ++k) {
                d[k].removed = true;
            }
            opener.removed = opener.remaining == 0;
            if (closer.remaining == 0) {
                closer.removed = true;
                ++c;
            }
        }
    }

    // Reads the line laid out as CommonMark would; where that is not what
    // was meant, takes the emphasis concerned off and returns true.
    bool take_off_misread()
    {
        std::vector<std::pair<int, int>> used(runs_.size());
        std::vector<Match> matches;
        for (int link = -1; link < static_cast<int>(links_.size()); ++link) {
            std::vector<std::size_t> group;
            for (std::size_t r = 0; r < runs_.size(); ++r) {
                if (runs_[r].link == link) {
                    group.push_back(r);
                }
            }
            read_emphasis(group, used, matches);
        }
        // The first thing read otherwise, in the order of the line: an
        // asterisk left as text, or text whose emphasis differs.
        qsizetype at = line_.size();
        int blamed_pair = -1;
        for (std::size_t r = 0; r < runs_.size(); ++r) {
            const auto [left, right] = used[r];
            const Run& run = runs_[r];
            if (left + right < run.end - run.begin && run.begin + left < at) {
                at = run.begin + left;
                blamed_pair = run.pair_of[static_cast<std::size_t>(left)];
            }
        }
        for (const Chunk& chunk : chunks_) {
            if (chunk.begin >= at) {
                break;
            }
            std::uint8_t read = 0;
            for (const Match& m : matches) {
                if (m.inside_begin <= chunk.begin && chunk.end <= m.inside_end) {
                    read |= m.attribute;
                }
            }
            if (read == chunk.style) {
                continue;
            }
            if (const std::uint8_t missing = chunk.style & ~read) {
                // Meant but not read: the emphasis of this stretch goes.
                take_off(missing, chunk.source, end_of_stretch(chunk.source));
                take_off(missing, start_of_stretch(chunk.source), chunk.source);
            } else {
                // Read but not meant: the pairs whose asterisks were taken for it go.
                for (const Match& m : matches) {
                    if (m.inside_begin <= chunk.begin && chunk.end <= m.inside_end && (m.attribute & ~chunk.style)) {
                        for (const int pair : m.pairs) {
                            const Pair& meant = pairs_[static_cast<std::size_t>(pair)];
                            take_off(meant.attribute, meant.begin, meant.end);
                        }
                    }
                }
            }
            return true;
        }
        if (blamed_pair >= 0) {
            // Asterisks beside punctuation inside a word ("v**:p**") can
            // neither open nor close: the emphasis first gives up that
            // punctuation mark, and only if that does not help the rest.
            const Pair meant = pairs_[static_cast<std::size_t>(blamed_pair)];
            const bool opens = flanking(runs_[meant.open_run]).first;
            const bool closes = flanking(runs_[meant.close_run]).second;
            const qsizetype edge = !opens && is_markdown_punctuation(text_[meant.begin])    ? meant.begin
                                   : !closes && is_markdown_punctuation(text_[meant.end - 1]) ? meant.end - 1
                                                                                             : -1;
            if (meant.end - meant.begin > 1 && edge >= 0) {
                take_off(meant.attribute, edge, edge + 1);
                narrow_to_words();
            } else {
                take_off(meant.attribute, meant.begin, meant.end);
            }
            return true;
        }
        return false;
    }

    // The stretch of emphasised text around i, within its link.
    qsizetype start_of_stretch(qsizetype i) const
    {
        while (i > 0 && style_at(i - 1) != 0 && link_at(i - 1) == link_at(i)) {
            --i;
        }
        return i;
    }
    qsizetype end_of_stretch(qsizetype i) const
    {
        const qsizetype from = i;
        while (i < length() && style_at(i) != 0 && link_at(i) == link_at(from)) {
            ++i;
        }
        return i;
    }

    QString text_;
    std::vector<std::uint8_t> style_;
    std::vector<int> link_;
    std::vector<QStringView> links_;
    QString line_;
    std::vector<Pair> pairs_;
    std::vector<Run> runs_;
    std::vector<Chunk> chunks_;
};

}  // namespace

void append_markdown_heading(QString& out, QStringView text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r')) {
        append_escaped(out, text, false, true);
        return;
    }
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            continue;  // the line feed after it gives the space
        }
        line += text[i] == u'\n' || text[i] == u'\r' ? QChar(u' ') : text[i];
    }
    append_escaped(out, line, false, true);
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
    // The last block at each depth of nesting since a shallower one: two
    // numbered lists side by side must differ in their mark, or CommonMark
    // makes them one (an item whose level has no parent item stands at the
    // depth of the items of a shallower level).
    struct Sibling {
        ListKind list = ListKind::none;
        char16_t delimiter = u'.';
    };
    std::array<Sibling, 10> siblings;
    bool first = true;
    int previous_level = 0;
    ListKind previous_list = ListKind::none;
    while (const ScriptParagraph* p = paragraphs.next()) {
        while (!open.empty() && open.back().level >= p->level) {
            open.pop_back();
        }
        const std::size_t depth = open.size();
        for (std::size_t deeper = depth + 1; deeper < siblings.size(); ++deeper) {
            siblings[deeper] = Sibling();
        }
        const qsizetype indent = open.empty() ? 0 : open.back().content;
        QString marker;
        char16_t delimiter = u'.';
        if (p->list == ListKind::bullet) {
            marker = QStringLiteral("- ");
        } else if (p->list == ListKind::number) {
            const Sibling& before = siblings[depth];
            if (before.list == ListKind::number) {
                delimiter = !p->list_start ? before.delimiter : before.delimiter == u'.' ? u')' : u'.';
            }
            marker = QString::number(p->number) + QChar(delimiter) + u' ';
        }
        siblings[depth] = Sibling{p->list, delimiter};
        // The items of one list follow each other line by line, and so does a
        // list that opens right under its parent item when CommonMark lets it
        // (bullets, or numbers from 1); every other block is set apart by a
        // blank line, so nothing runs into what is before it.
        const bool after_item = previous_list != ListKind::none;
        const bool continues_list = p->list != ListKind::none && !p->list_start && after_item;
        const bool opens_under_item = p->list != ListKind::none && p->list_start && after_item
                                      && previous_level < p->level && !open.empty() && open.back().level == previous_level
                                      && (p->list == ListKind::bullet || p->number == 1);
        if (!first) {
            out += continues_list || opens_under_item ? QLatin1StringView("\n") : QLatin1StringView("\n\n");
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
            out += QLatin1StringView("\\\n");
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
