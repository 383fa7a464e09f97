// SPDX-License-Identifier: MIT
#include "deck.h"

#include "compound_file.h"
#include "file_kind.h"
#include "text.h"

#include <algorithm>
#include <unordered_map>

namespace notes_extract {

namespace {

// A shape wrapped in markup-compatibility alternatives stands for the shape of
// its first choice (or its fallback when there is no choice).
pugi::xml_node unwrap_alternate(const pugi::xml_node& node)
{
    if (!is_element(node, "AlternateContent")) {
        return node;
    }
    for (const char* branch : {"Choice", "Fallback"}) {
        const pugi::xml_node b = child_element(node, branch);
        for (pugi::xml_node n = b.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                return n;
            }
        }
    }
    return {};
}

template <typename Piece>
void for_each_text_of(const pugi::xml_node& t, Piece& piece)
{
    for (pugi::xml_node n = t.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            piece(std::string_view(n.value()));
        }
    }
}

// What for_each_piece tells beside the text, for a reader that keeps how
// the text was written: where each paragraph starts (after the line feed that
// parts it from the one before) and ends, the run or field whose text comes
// next, and a line break inside a paragraph (before its line feed). Reading
// plain text takes none of it.
struct NoStructure {
    void paragraph(const pugi::xml_node&) {}
    void paragraph_end() {}
    void run(const pugi::xml_node&) {}
    void line_break() {}
};

// Calls piece() with each piece of the frame's text in order: the text of
// its runs and fields, and a line feed between paragraphs and for a line
// break. A slide-number field reads as slide_number, not as the text stored
// in it (whatever number the writing program last showed, or "<number>");
// numbered is set when the text holds one.
template <typename Piece, typename Structure = NoStructure>
void for_each_piece(const pugi::xml_node& body, std::string_view slide_number, bool& numbered, Piece piece,
                    Structure&& structure = {})
{
    bool first = true;
    for (pugi::xml_node p = body.first_child(); p; p = p.next_sibling()) {
        if (!is_element(p, "p")) {
            continue;
        }
        if (!first) {
            piece("\n");
        }
        first = false;
        structure.paragraph(p);
        for (pugi::xml_node item = p.first_child(); item; item = item.next_sibling()) {
            if (is_element(item, "fld") && std::string_view(item.attribute("type").value()) == "slidenum") {
                structure.run(item);
                piece(slide_number);
                numbered = true;
            } else if (is_element(item, "r") || is_element(item, "fld")) {
                structure.run(item);
                for_each_text_of(child_element(item, "t"), piece);
            } else if (is_element(item, "br")) {
                // A soft line break reads as a new line, never as a vertical tab.
                structure.line_break();
                piece("\n");
            }
        }
        structure.paragraph_end();
    }
}

// The frame's paragraphs joined by line feeds, as UTF-8, into out; false,
// with out untouched, when they hold more than max_bytes bytes. They are
// measured first, so a text past the limit takes no memory.
bool text_of(const pugi::xml_node& body, std::string_view slide_number, bool& numbered, std::size_t max_bytes,
             std::string& out)
{
    std::size_t size = 0;
    for_each_piece(body, slide_number, numbered, [&size](std::string_view piece) { size += piece.size(); });
    if (size > max_bytes) {
        return false;
    }
    out.clear();
    out.reserve(size);
    for_each_piece(body, slide_number, numbered, [&out](std::string_view piece) { out += piece; });
    return true;
}

// A text paragraph's or run's properties (a:pPr, a:rPr): by the schema its
// first child, so the runs after it are never looked at for one.
pugi::xml_node properties_of(const pugi::xml_node& node, std::string_view name)
{
    pugi::xml_node first = node.first_child();
    while (first && first.type() != pugi::node_element) {
        first = first.next_sibling();
    }
    return is_element(first, name) ? first : pugi::xml_node();
}

// An xsd:boolean attribute that says true.
bool is_true(const pugi::xml_attribute& a)
{
    const std::string_view v = a.value();
    return v == "1" || v == "true";
}

// The relationship id a hyperlink element names (its r:id, whatever the
// prefix); empty for none.
std::string_view relationship_id(const pugi::xml_node& link)
{
    for (pugi::xml_attribute a = link.first_attribute(); a; a = a.next_attribute()) {
        if (local_name(a.name()) == "id" && std::string_view(a.name()) != "id") {
            return a.value();
        }
    }
    return {};
}

// The emphasis a run's properties (a:rPr) set.
TextStyle style_of(const pugi::xml_node& rpr)
{
    TextStyle style;
    for (pugi::xml_attribute a = rpr.first_attribute(); a; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (name == "b") {
            style.bold = is_true(a);
        } else if (name == "i") {
            style.italic = is_true(a);
        } else if (name == "u") {
            style.underline = std::string_view(a.value()) != "none";
        } else if (name == "strike") {
            style.strike = std::string_view(a.value()) != "noStrike";
        }
    }
    return style;
}

// The link a run's properties make it, by relationship id; empty for none.
std::string_view link_id_of(const pugi::xml_node& rpr)
{
    return relationship_id(child_element(rpr, "hlinkClick"));
}

// The numbers of an a:buAutoNum type ("arabicPeriod", "romanLcParenR", ...):
// Latin letters and Roman numerals as themselves, every other script's
// numbers as Arabic ones.
void read_scheme(std::string_view type, LevelList& list)
{
    list.numeral = type.starts_with("alphaLc")   ? Numeral::lower_letter
                   : type.starts_with("alphaUc") ? Numeral::upper_letter
                   : type.starts_with("romanLc") ? Numeral::lower_roman
                   : type.starts_with("romanUc") ? Numeral::upper_roman
                                                 : Numeral::arabic;
    list.punctuation = type.ends_with("ParenBoth") ? NumberPunctuation::parens
                       : type.ends_with("ParenR")  ? NumberPunctuation::paren_right
                       : type.ends_with("Period") || type.empty() ? NumberPunctuation::period
                                                                  : NumberPunctuation::plain;
}

// What paragraph properties (a:pPr, or a list style's a:lvlNpPr) say of the
// paragraph's list: the first bullet element decides.
LevelList list_said(const pugi::xml_node& ppr)
{
    LevelList list;
    for (pugi::xml_node n = ppr.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) {
            continue;
        }
        const std::string_view name = local_name(n.name());
        if (name == "buNone") {
            list.said = LevelList::Said::none;
            return list;
        }
        if (name == "buChar" || name == "buBlip") {
            list.said = LevelList::Said::bullet;
            return list;
        }
        if (name == "buAutoNum") {
            list.said = LevelList::Said::number;
            read_scheme(n.attribute("type").value(), list);
            // The schema's range; a number outside it is no start a list can have.
            list.start_at = std::clamp(n.attribute("startAt").as_int(1), 1, 32767);
            return list;
        }
    }
    return list;
}

// The text level a paragraph's properties give it, 0 to 8.
int level_of(const pugi::xml_node& ppr)
{
    return std::clamp(ppr.attribute("lvl").as_int(0), 0, 8);
}

// inherited with what a list style (a:lstStyle) says of each level laid over it.
ListLevels with_list_style(const ListLevels& inherited, const pugi::xml_node& list_style)
{
    ListLevels levels = inherited;
    for (pugi::xml_node n = list_style.first_child(); n; n = n.next_sibling()) {
        const std::string_view name = n.type() == pugi::node_element ? local_name(n.name()) : std::string_view();
        // lvl1pPr to lvl9pPr
        if (name.size() == 7 && name.starts_with("lvl") && name.ends_with("pPr") && name[3] >= '1' && name[3] <= '9') {
            const LevelList said = list_said(n);
            if (said.said != LevelList::Said::nothing) {
                levels[static_cast<std::size_t>(name[3] - '1')] = said;
            }
        }
    }
    return levels;
}

// The list a paragraph is in: what its own properties say, else what its
// level's list style says; no list when neither says.
LevelList list_of(const pugi::xml_node& ppr, int level, const ListLevels& levels)
{
    const LevelList own = list_said(ppr);
    return own.said != LevelList::Said::nothing ? own : levels[static_cast<std::size_t>(level)];
}

// Looks, as for_each_piece walks a frame, at whether its text was written
// beyond plain words, and counts its paragraphs and runs, fields and line
// breaks: what keeping its format can take. It rides on the walk that
// measures the text, so plain notes are walked no more than before.
class FormatSurvey {
public:
    explicit FormatSurvey(const ListLevels& levels) : levels_(levels) {}

    bool formatted = false;
    std::size_t paragraphs = 0;
    std::size_t items = 0;

    void paragraph(const pugi::xml_node& p)
    {
        ++paragraphs;
        if (!formatted) {
            const pugi::xml_node ppr = properties_of(p, "pPr");
            const int level = level_of(ppr);
            const LevelList::Said list = list_of(ppr, level, levels_).said;
            formatted = level > 0 || list == LevelList::Said::bullet || list == LevelList::Said::number;
        }
    }
    void paragraph_end() {}
    void run(const pugi::xml_node& item)
    {
        ++items;
        if (!formatted) {
            const pugi::xml_node rpr = properties_of(item, "rPr");
            formatted = !style_of(rpr).plain() || !link_id_of(rpr).empty();
        }
    }
    void line_break()
    {
        ++items;
        formatted = true;
    }

private:
    const ListLevels& levels_;
};

// UTF-16 units that UTF-8 bytes decode to: one per byte that starts a code
// point, two for a code point beyond U+FFFF. What QString::fromUtf8 gives for
// well-formed text; a mismatch over the whole text shows ill-formed bytes.
qsizetype utf16_length(std::string_view utf8)
{
    qsizetype units = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        units += (b & 0xC0) != 0x80 ? 1 : 0;
        units += b >= 0xF0 && b <= 0xF7 ? 1 : 0;
    }
    return units;
}

// Keeps how a frame's text was written as for_each_piece walks it: each
// paragraph's span, level and list, the styled or linked stretches (joined
// where neighbours match), the links' addresses by id through link_address.
template <typename LinkAddress>
class FormatRecorder {
public:
    FormatRecorder(NotesFormat& format, const ListLevels& levels, LinkAddress link_address)
        : format_(format), levels_(levels), link_address_(std::move(link_address))
    {
    }

    qsizetype units() const { return offset_; }

    void text(std::string_view piece) { offset_ += utf16_length(piece); }

    void paragraph(const pugi::xml_node& p)
    {
        const pugi::xml_node ppr = properties_of(p, "pPr");
        const int level = level_of(ppr);
        const LevelList list = list_of(ppr, level, levels_);
        paragraph_ = NotesParagraph{};
        paragraph_.begin = offset_;
        paragraph_.level = static_cast<std::uint8_t>(level);
        paragraph_.list = list.said == LevelList::Said::bullet   ? ListKind::bullet
                          : list.said == LevelList::Said::number ? ListKind::number
                                                                 : ListKind::none;
        if (paragraph_.list == ListKind::number) {
            paragraph_.numeral = list.numeral;
            paragraph_.punctuation = list.punctuation;
            paragraph_.start_at = list.start_at;
        }
        start_stretch({}, -1);
    }

    void paragraph_end()
    {
        end_stretch();
        paragraph_.end = offset_;
        format_.paragraphs.append(paragraph_);
    }

    void run(const pugi::xml_node& item)
    {
        end_stretch();
        const pugi::xml_node rpr = properties_of(item, "rPr");
        const std::string_view id = link_id_of(rpr);
        start_stretch(style_of(rpr), id.empty() ? -1 : link_index(id));
    }

    void line_break()
    {
        end_stretch();
        start_stretch({}, -1);
    }

private:
    void start_stretch(TextStyle style, int link)
    {
        stretch_begin_ = offset_;
        style_ = style;
        link_ = link;
    }

    void end_stretch()
    {
        if (offset_ == stretch_begin_ || (style_.plain() && link_ < 0)) {
            return;
        }
        if (!format_.runs.isEmpty()) {
            NotesRun& last = format_.runs.last();
            if (last.end == stretch_begin_ && last.style == style_ && last.link == link_) {
                last.end = offset_;
                return;
            }
        }
        format_.runs.append(NotesRun{stretch_begin_, offset_, style_, link_});
    }

    // The link's index in format_.links, added on first use; -1 when the id
    // names no address outside the package (a jump to another slide, say).
    int link_index(std::string_view id)
    {
        const auto [known, fresh] = indices_.try_emplace(std::string(id), -1);
        if (fresh) {
            const std::string_view address = link_address_(id);
            if (!address.empty()) {
                known->second = static_cast<int>(format_.links.size());
                format_.links.append(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())));
            }
        }
        return known->second;
    }

    NotesFormat& format_;
    const ListLevels& levels_;
    LinkAddress link_address_;
    std::unordered_map<std::string, int> indices_;
    NotesParagraph paragraph_;
    qsizetype offset_ = 0;
    qsizetype stretch_begin_ = 0;
    TextStyle style_;
    int link_ = -1;
};

// Placeholders the layout fills in on every slide: never what the slide
// says, so neither its title nor its on-screen text.
bool is_furniture(std::string_view placeholder_type)
{
    return placeholder_type == "sldNum" || placeholder_type == "dt" || placeholder_type == "ftr";
}

// A shape's description, as a screen reader would read it: a picture's
// alternative text.
std::string_view description_of(const pugi::xml_node& shape)
{
    for (pugi::xml_node n = shape.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_element && local_name(n.name()).starts_with("nv")) {
            return child_element(n, "cNvPr").attribute("descr").value();
        }
    }
    return {};
}

std::string_view placeholder_type_of(const pugi::xml_node& shape)
{
    for (pugi::xml_node n = shape.first_child(); n; n = n.next_sibling()) {
        // nvSpPr, nvPicPr, nvGraphicFramePr, ...: the non-visual properties.
        if (n.type() == pugi::node_element && local_name(n.name()).starts_with("nv")) {
            return child_element(child_element(n, "nvPr"), "ph").attribute("type").value();
        }
    }
    return {};
}

bool is_skipped_shape(std::string_view local)
{
    // The group properties and extensions of the tree itself are no shapes.
    return local == "nvGrpSpPr" || local == "grpSpPr" || local == "extLst";
}

}  // namespace


void SlidePart::open(std::string_view part_name, PartEntry entry)
{
    part_name_.assign(part_name);
    entry_ = entry;
    loaded_ = false;
    numbered_ = false;
    shapes_.clear();
}

const std::vector<Shape>& SlidePart::shapes()
{
    if (loaded_) {
        return shapes_;
    }
    loaded_ = true;  // a part that cannot be read has no shapes on a second look either
    package_->load(part_name_, entry_, part_);
    const pugi::xml_node tree = child_element(child_element(part_.doc.document_element(), "cSld"), "spTree");
    for (pugi::xml_node n = tree.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) {
            continue;
        }
        const pugi::xml_node node = unwrap_alternate(n);
        if (!node || is_skipped_shape(local_name(node.name()))) {
            continue;
        }
        Shape& shape = shapes_.emplace_back();
        shape.placeholder_type = placeholder_type_of(node);
        shape.furniture = is_furniture(shape.placeholder_type);
        shape.has_text_frame = static_cast<bool>(child_element(node, "txBody"));
        shape.node = node;
    }
    return shapes_;
}

const Shape* SlidePart::placeholder(std::initializer_list<std::string_view> types)
{
    for (const Shape& shape : shapes()) {
        for (const std::string_view wanted : types) {
            if (shape.placeholder_type == wanted) {
                return &shape;
            }
        }
    }
    return nullptr;
}

void SlidePart::set_slide_number(int number)
{
    slide_number_ = std::to_string(number);
}

QString SlidePart::take_text()
{
    if (part_.nul_marked) {
        restore_nuls(text_);
    }
    text_bytes_ = text_.size();
    QString text = text_from_utf8(text_);
    if (text_.capacity() > XmlPart::KEPT_BUFFER_SIZE) {
        text_ = std::string();
    }
    return text;
}

std::optional<QString> SlidePart::text(const Shape& shape, std::size_t max_bytes)
{
    if (!text_of(child_element(shape.node, "txBody"), slide_number_, numbered_, max_bytes, text_)) {
        return std::nullopt;
    }
    return take_text();
}

std::optional<QString> SlidePart::notes_text(const Shape& shape, std::size_t max_bytes, const ListLevels& inherited,
                                             NotesFormat& format)
{
    format = NotesFormat();
    format_bytes_ = 0;
    const pugi::xml_node body = child_element(shape.node, "txBody");
    const ListLevels levels = with_list_style(inherited, child_element(body, "lstStyle"));
    // The text is measured before any of it is copied, and so is what its
    // format would take: a notes page of millions of runs takes no memory
    // for them past the limit.
    FormatSurvey survey(levels);
    std::size_t size = 0;
    for_each_piece(body, slide_number_, numbered_, [&size](std::string_view piece) { size += piece.size(); }, survey);
    const std::size_t most =
        survey.formatted ? survey.paragraphs * sizeof(NotesParagraph) + survey.items * sizeof(NotesRun) : 0;
    if (size > max_bytes || most > max_bytes - size) {
        return std::nullopt;
    }
    text_.clear();
    text_.reserve(size);
    if (!survey.formatted) {
        for_each_piece(body, slide_number_, numbered_, [this](std::string_view piece) { text_ += piece; });
        return take_text();
    }
    format.paragraphs.reserve(static_cast<qsizetype>(survey.paragraphs));
    bool rels_read = false;
    std::unordered_map<std::string_view, std::string_view> addresses;
    const auto address_of = [&](std::string_view id) -> std::string_view {
        if (!rels_read) {
            rels_read = true;
            package_->relationships(part_name_, rels_);
            for (const Relationship& rel : rels_.list) {
                addresses.try_emplace(rel.id, rel.external);
            }
        }
        const auto found = addresses.find(id);
        return found == addresses.end() ? std::string_view() : found->second;
    };
    FormatRecorder recorder(format, levels, address_of);
    for_each_piece(
        body, slide_number_, numbered_,
        [&](std::string_view piece) {
            text_ += piece;
            recorder.text(piece);
        },
        recorder);
    if (rels_.list.capacity() > KEPT_RELATIONSHIPS) {
        rels_.list = std::vector<Relationship>();
    }
    QString text = take_text();
    if (recorder.units() != text.size()) {
        format = NotesFormat();  // ill-formed UTF-8: the offsets would not fit the text
        return text;
    }
    format_bytes_ = static_cast<std::size_t>(format.paragraphs.size()) * sizeof(NotesParagraph)
                    + static_cast<std::size_t>(format.runs.size()) * sizeof(NotesRun);
    for (const QString& link : format.links) {
        format_bytes_ += static_cast<std::size_t>(link.size()) * sizeof(QChar);
    }
    return text;
}

namespace {

// What a shape shows as text, in reading order, appended to out one line per
// paragraph: its frame, a group's shapes, a table's cells row by row, a
// picture's description.
void append_shown_text(const pugi::xml_node& shape, std::string_view slide_number, std::string& out,
                       bool& numbered, int depth = 0)
{
    const auto append_frame = [&](const pugi::xml_node& body) {
        for_each_piece(body, slide_number, numbered, [&out](std::string_view piece) { out += piece; });
    };
    const auto add = [&out](auto&& append) {
        const std::size_t before = out.size();
        if (!out.empty()) {
            out += '\n';
        }
        const std::size_t start = out.size();
        append();
        if (out.size() == start) {
            out.resize(before);  // nothing shown: no empty line
        }
    };
    const std::string_view kind = local_name(shape.name());
    if (kind == "grpSp") {
        // Deeper nesting than any editor makes is not followed.
        if (depth < 32) {
            for (pugi::xml_node n = shape.first_child(); n; n = n.next_sibling()) {
                const pugi::xml_node child = unwrap_alternate(n);
                if (child && child.type() == pugi::node_element && !is_skipped_shape(local_name(child.name()))
                    && !is_furniture(placeholder_type_of(child))) {
                    append_shown_text(child, slide_number, out, numbered, depth + 1);
                }
            }
        }
        return;
    }
    if (const pugi::xml_node body = child_element(shape, "txBody")) {
        add([&] { append_frame(body); });
    }
    if (kind == "graphicFrame") {
        const pugi::xml_node table = child_element(child_element(child_element(shape, "graphic"), "graphicData"), "tbl");
        for (pugi::xml_node row = child_element(table, "tr"); row; row = row.next_sibling()) {
            if (!is_element(row, "tr")) {
                continue;
            }
            for (pugi::xml_node cell = child_element(row, "tc"); cell; cell = cell.next_sibling()) {
                if (is_element(cell, "tc")) {
                    add([&] { append_frame(child_element(cell, "txBody")); });
                }
            }
        }
    }
    if (kind == "pic") {
        const std::string_view description = description_of(shape);
        add([&] { out += description; });
    }
}

}  // namespace

QString SlidePart::screen_text(const Shape* title)
{
    text_.clear();
    for (const Shape& shape : shapes()) {
        if (&shape != title && !shape.furniture) {
            append_shown_text(shape.node, slide_number_, text_, numbered_);
        }
    }
    return take_text();
}

bool SlidePart::hidden()
{
    shapes();
    // An xsd:boolean: "false" says the same as "0".
    const std::string_view show = part_.doc.document_element().attribute("show").value();
    return show == "0" || show == "false";
}

void SlidePart::close()
{
    loaded_ = false;
    part_.release();
    // The shapes point into the tree; their room goes with it when large.
    if (shapes_.capacity() * sizeof(Shape) > XmlPart::KEPT_BUFFER_SIZE) {
        shapes_ = std::vector<Shape>();
    }
    shapes_.clear();
}

ListLevels notes_master_lists(OpcPackage& package, std::string_view part_name)
{
    ListLevels levels;
    XmlPart master;
    if (part_name.empty() || !package.load(part_name, master)) {
        return levels;
    }
    const pugi::xml_node root = master.doc.document_element();
    levels = with_list_style(levels, child_element(root, "notesStyle"));
    const pugi::xml_node tree = child_element(child_element(root, "cSld"), "spTree");
    for (pugi::xml_node n = tree.first_child(); n; n = n.next_sibling()) {
        const pugi::xml_node shape = unwrap_alternate(n);
        if (shape.type() == pugi::node_element && placeholder_type_of(shape) == "body") {
            return with_list_style(levels, child_element(child_element(shape, "txBody"), "lstStyle"));
        }
    }
    return levels;
}

bool SlidePart::open_notes_slide(SlidePart& notes_page)
{
    package_->relationships(part_name_, rels_);
    bool found = false;
    for (const Relationship& rel : rels_.list) {
        if (rel.type == "notesSlide") {
            if (const std::optional<PartEntry> entry = package_->find(rel.target)) {
                notes_page.open(rel.target, *entry);
                found = true;
                break;
            }
        }
    }
    // A slide has a few relationships; the room of a list of thousands is
    // not kept while the notes page is read.
    if (rels_.list.capacity() > KEPT_RELATIONSHIPS) {
        rels_.list = std::vector<Relationship>();
    }
    return found;
}

namespace {

// The relationship ids of the presentation's slide list, in order: of the
// first slide id list, each slide id's prefixed "id" attribute (r:id; the
// plain "id" is the slide's numeric identifier), or "" when it has none. No
// value when the list holds more than max ids: they are counted as they are
// taken, so a list of millions takes no memory for its ids.
std::optional<std::vector<std::string>> slide_ids(const pugi::xml_node& presentation, std::size_t max)
{
    const pugi::xml_node first = child_element(child_element(presentation, "sldIdLst"), "sldId");
    std::vector<std::string> ids;
    ids.reserve(std::min(count_elements(first, "sldId", max + 1), max));
    for (pugi::xml_node id = first; id; id = id.next_sibling()) {
        if (!is_element(id, "sldId")) {
            continue;
        }
        if (ids.size() == max) {
            return std::nullopt;
        }
        std::string_view rid;
        for (pugi::xml_attribute a = id.first_attribute(); a; a = a.next_attribute()) {
            if (std::string_view(a.name()).ends_with(":id")) {
                rid = a.value();
                break;
            }
        }
        ids.emplace_back(rid);
    }
    return ids;
}

// The file's first bytes (up to 1 KiB), by which a file that is no ZIP
// archive is told.
std::string head_of(ReadOnlyFile& file)
{
    std::string head(static_cast<size_t>(std::min<std::uint64_t>(file.size(), 1024)), '\0');
    head.resize(static_cast<size_t>(file.read_at(0, head.data(), head.size())));
    return head;
}

ReadOnlyFile open_file(const QString& path)
{
    try {
        return ReadOnlyFile(path);
    } catch (const FileOpenError& e) {
        throw DeckReadError(ReadError::Kind::CannotOpen, path, quoted(path) + " cannot be opened: " + e.what(), e.what());
    }
}

// The package in the file at path, or the refusal that says what the file is.
OpcPackage open_package(const QString& path)
{
    ReadOnlyFile file = open_file(path);
    const std::string head = head_of(file);
    if (is_compound_file(head)) {
        throw_if_recognised(path, kind_of_compound_file(file, head));
        throw DeckReadError(ReadError::Kind::LockedOrOld, path,
                            quoted(path) +
                                " is password-protected or in the old .ppt format; save it as an "
                                "unprotected .pptx file and try again.");
    }
    try {
        return OpcPackage(std::move(file));
    } catch (const ZipError& e) {
        if (is_pdf(head)) {
            throw_if_recognised(path, FileKind::Pdf);
        }
        if (e.reason() == ZipError::Reason::NotZip && is_plain_text(head)) {
            throw_if_recognised(path, FileKind::PlainText);
        }
        throw_unreadable(path, e.reason());
    }
}

}  // namespace

Deck::Deck(const QString& path) : package_(open_package(path))
{
    try {
        read_slide_list(path);
    } catch (const ZipError& e) {
        throw_unreadable(path, e.reason());
    }
}

void Deck::read_slide_list(const QString& path)
{
    std::string main_part;
    try {
        Relationships package_rels;
        package_.relationships("", package_rels);
        for (const Relationship& rel : package_rels.list) {
            if (rel.type == "officeDocument" && package_.exists(rel.target)) {
                main_part = rel.target;
                break;
            }
        }
    } catch (const ZipError&) {
        throw;
    } catch (const std::runtime_error& e) {  // a damaged or oversized part
        throw DeckReadError(ReadError::Kind::NotReadable, path, not_readable(path, e.what()), e.what());
    }
    if (main_part.empty()) {
        throw_if_recognised(path, kind_of_package(package_, {}, {}));
        throw DeckReadError(ReadError::Kind::NotReadable, path, not_readable(path, "the package has no main document part"),
                            "the package has no main document part");
    }

    // The presentation is read first, so its errors come first; its tree
    // goes before the relationships are read, which in a large deck take as
    // much memory again.
    std::string root_name;
    std::optional<std::vector<std::string>> ids;
    Relationships rels;
    try {
        XmlPart presentation;
        package_.load(main_part, presentation);
        const pugi::xml_node root = presentation.doc.document_element();
        root_name = local_name(root.name());
        ids = slide_ids(root, static_cast<std::size_t>(MAX_SLIDES));
    } catch (const ZipError&) {
        throw;
    } catch (const std::runtime_error& e) {  // a damaged or oversized part
        throw DeckReadError(ReadError::Kind::PartUnreadable, path, quoted(path) + ": " + e.what() + ".", e.what());
    }
    if (root_name == "presentation" && !ids) {
        throw DeckReadError(ReadError::Kind::TooManySlides, path, too_many_slides(path));
    }
    try {
        package_.relationships(main_part, rels);
    } catch (const ZipError&) {
        throw;
    } catch (const std::runtime_error& e) {
        throw DeckReadError(ReadError::Kind::PartUnreadable, path, quoted(path) + ": " + e.what() + ".", e.what());
    }
    if (root_name != "presentation") {
        throw_if_recognised(path, kind_of_package(package_, main_part, root_name));
        const std::string why = "its main part " + main_part + " is no presentation";
        throw DeckReadError(ReadError::Kind::NotReadable, path, not_readable(path, why), why);
    }

    for (const Relationship& rel : rels.list) {
        if (rel.type == "notesMaster" && package_.exists(rel.target)) {
            notes_master_ = rel.target;
            break;
        }
    }

    // Slide relationships by id; of two with one id the first counts.
    std::unordered_map<std::string_view, const Relationship*> slides_by_id;
    slides_by_id.reserve(rels.list.size());
    for (const Relationship& rel : rels.list) {
        if (rel.type == "slide") {
            slides_by_id.try_emplace(rel.id, &rel);
        }
    }
    // A slide whose relationship or part is missing is not part of the deck.
    slides_.reserve(ids->size());
    for (const std::string& id : *ids) {
        if (const auto found = slides_by_id.find(id); found != slides_by_id.end()) {
            const std::string& target = found->second->target;
            if (const std::optional<PartEntry> entry = package_.find(target)) {
                slides_.push_back(SlideRef{target, *entry});
            }
        }
    }
}

}  // namespace notes_extract
