#include "deck.h"

#include "file_kind.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace notes_extract {

namespace {

const char* local_name(const char* qualified)
{
    const char* colon = std::strrchr(qualified, ':');
    return colon ? colon + 1 : qualified;
}

bool is(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && std::strcmp(local_name(node.name()), name) == 0;
}

// First child element with the local name, whatever prefix the producer chose.
pugi::xml_node child(const pugi::xml_node& parent, const char* name)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (is(n, name)) {
            return n;
        }
    }
    return {};
}

// A shape wrapped in markup-compatibility alternatives stands for the shape of
// its first choice (or its fallback when there is no choice).
pugi::xml_node unwrap_alternate(const pugi::xml_node& node)
{
    if (!is(node, "AlternateContent")) {
        return node;
    }
    for (const char* branch : {"Choice", "Fallback"}) {
        const pugi::xml_node b = child(node, branch);
        for (pugi::xml_node n = b.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                return n;
            }
        }
    }
    return {};
}

void append_text_of(const pugi::xml_node& t, std::string& out)
{
    for (pugi::xml_node n = t.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            out += n.value();
        }
    }
}

// The frame's paragraphs joined by line feeds, read from the tree.
std::string text_of(const pugi::xml_node& shape)
{
    const pugi::xml_node body = child(shape, "txBody");
    std::string out;
    bool first = true;
    for (pugi::xml_node p = body.first_child(); p; p = p.next_sibling()) {
        if (!is(p, "p")) {
            continue;
        }
        if (!first) {
            out += '\n';
        }
        first = false;
        for (pugi::xml_node item = p.first_child(); item; item = item.next_sibling()) {
            if (is(item, "r") || is(item, "fld")) {
                append_text_of(child(item, "t"), out);
            } else if (is(item, "br")) {
                // A soft line break reads as a new line, never as a vertical tab.
                out += '\n';
            }
        }
    }
    return out;
}

std::string placeholder_type_of(const pugi::xml_node& shape)
{
    for (pugi::xml_node n = shape.first_child(); n; n = n.next_sibling()) {
        // nvSpPr, nvPicPr, nvGraphicFramePr, ...: the non-visual properties.
        if (n.type() == pugi::node_element && std::strncmp(local_name(n.name()), "nv", 2) == 0) {
            const pugi::xml_node ph = child(child(n, "nvPr"), "ph");
            if (!ph) {
                return {};
            }
            return ph.attribute("type").value();
        }
    }
    return {};
}

// local == literal, with the literal's length known when compiling.
template <size_t N>
bool named(std::string_view local, const char (&literal)[N])
{
    return local.size() == N - 1 && std::memcmp(local.data(), literal, N - 1) == 0;
}

// True when the qualified name's local part (after its last colon) is literal.
template <size_t N>
bool local_named(std::string_view qualified, const char (&literal)[N])
{
    constexpr size_t n = N - 1;
    return qualified.size() >= n && std::memcmp(qualified.data() + qualified.size() - n, literal, n) == 0 &&
           (qualified.size() == n || qualified[qualified.size() - n - 1] == ':');
}

bool is_skipped_shape(std::string_view local)
{
    // The group properties and extensions of the tree itself are no shapes.
    return named(local, "nvGrpSpPr") || named(local, "grpSpPr") || named(local, "extLst");
}

}  // namespace

// The same reading as read_shapes_parsed, done on the way through the part
// with the quick scanner: the shape tree's top-level shapes, each one's
// placeholder type, whether it has a text body, and that body's text. Each
// rule of the tree walk has its counterpart here, element by element.
class ShapeScan final : public XmlScanHandler {
public:
    explicit ShapeScan(std::vector<Shape>& shapes) : shapes_(shapes) {}

    XmlScanNext start(const XmlScanTag& tag) override
    {
        Frame frame;
        if (!stack_.empty()) {
            frame = child_of(stack_.back(), tag);
            if (frame.role == Role::Placeholder && !read_type(tag, shapes_[static_cast<size_t>(frame.shape)])) {
                return XmlScanNext::stop;
            }
        } else {
            frame.role = Role::Root;
        }
        stack_.push_back(frame);
        // Most elements lie in subtrees that play no part: only checked.
        return frame.role == Role::Other || frame.role == Role::Placeholder ? XmlScanNext::skip_inside
                                                                            : XmlScanNext::go_on;
    }

    bool end(int) override
    {
        const Frame frame = stack_.back();
        stack_.pop_back();
        if (frame.role == Role::Alternate) {
            // The first choice's first element stands for the whole; the
            // fallback's only when there is no such choice. Both records are
            // the last ones; the later goes first, so the other's index holds.
            const int keep = frame.choice_found     ? frame.choice_shape
                             : frame.fallback_found ? frame.fallback_shape
                                                    : -1;
            const int later = std::max(frame.choice_shape, frame.fallback_shape);
            const int earlier = std::min(frame.choice_shape, frame.fallback_shape);
            for (const int drop : {later, earlier}) {
                if (drop >= 0 && drop != keep) {
                    shapes_.erase(shapes_.begin() + drop);
                }
            }
        }
        return true;
    }

    bool text(const XmlScanText& text) override
    {
        Frame& parent = stack_.back();
        if (parent.role != Role::Text) {
            return true;
        }
        std::string& out = shapes_[static_cast<size_t>(parent.shape)].text_;
        if (text.cdata) {
            append_xml_cdata(text.raw, out);
        } else if (!(text.before_end && !parent.has_child) && is_xml_blank(text.raw)) {
            return true;  // white space between tags, which the parser drops
        } else if (!append_xml_text(text.raw, out)) {
            return false;
        }
        parent.has_child = true;
        return true;
    }

private:
    enum class Role : unsigned char {
        Other, Root, Slide, Tree, Alternate, Choice, Fallback, Shape, NonVisual, NvPr, Placeholder, Body,
        Paragraph, Run, Text
    };

    struct Frame {
        Role role = Role::Other;
        int shape = -1;  // the shape record this element belongs to
        // Which of the children looked for have been met (only the first of
        // each name counts).
        bool first_found = false;
        bool second_found = false;
        bool has_child = false;  // Text: a node of the text element exists already
        // Alternate: the records made for the choice and the fallback.
        bool choice_found = false;
        bool fallback_found = false;
        int choice_shape = -1;
        int fallback_shape = -1;
    };

    Frame new_shape(std::string_view local)
    {
        Frame frame;
        if (is_skipped_shape(local)) {
            return frame;
        }
        frame.role = Role::Shape;
        frame.shape = static_cast<int>(shapes_.size());
        shapes_.emplace_back();
        return frame;
    }

    Frame child_of(Frame& parent, const XmlScanTag& tag)
    {
        const std::string_view name = tag.name;
        Frame frame;
        frame.shape = parent.shape;
        switch (parent.role) {
        case Role::Root:
            if (!parent.first_found && local_named(name, "cSld")) {
                parent.first_found = true;
                frame.role = Role::Slide;
            }
            break;
        case Role::Slide:
            if (!parent.first_found && local_named(name, "spTree")) {
                parent.first_found = true;
                frame.role = Role::Tree;
            }
            break;
        case Role::Tree:
            if (local_named(name, "AlternateContent")) {
                frame.role = Role::Alternate;
            } else {
                frame = new_shape(local_xml_name(name));
            }
            break;
        case Role::Alternate:
            if (!parent.first_found && local_named(name, "Choice")) {
                parent.first_found = true;
                frame.role = Role::Choice;
            } else if (!parent.second_found && local_named(name, "Fallback")) {
                parent.second_found = true;
                frame.role = Role::Fallback;
            }
            break;
        case Role::Choice:
        case Role::Fallback:
            if (!parent.first_found) {
                parent.first_found = true;
                frame = new_shape(local_xml_name(name));
                Frame& alternate = stack_[stack_.size() - 2];
                if (parent.role == Role::Choice) {
                    alternate.choice_found = true;
                    alternate.choice_shape = frame.shape;
                } else {
                    alternate.fallback_found = true;
                    alternate.fallback_shape = frame.shape;
                }
            }
            break;
        case Role::Shape:
            if (!parent.first_found && local_xml_name(name).starts_with("nv")) {
                parent.first_found = true;
                frame.role = Role::NonVisual;
            } else if (!parent.second_found && local_named(name, "txBody")) {
                parent.second_found = true;
                shapes_[static_cast<size_t>(parent.shape)].has_text_frame_ = true;
                frame.role = Role::Body;
            }
            break;
        case Role::NonVisual:
            if (!parent.first_found && local_named(name, "nvPr")) {
                parent.first_found = true;
                frame.role = Role::NvPr;
            }
            break;
        case Role::NvPr:
            if (!parent.first_found && local_named(name, "ph")) {
                parent.first_found = true;
                frame.role = Role::Placeholder;
            }
            break;
        case Role::Body:
            if (local_named(name, "p")) {
                std::string& out = shapes_[static_cast<size_t>(parent.shape)].text_;
                if (parent.first_found) {
                    out += '\n';
                }
                parent.first_found = true;
                frame.role = Role::Paragraph;
            }
            break;
        case Role::Paragraph:
            if (local_named(name, "r") || local_named(name, "fld")) {
                frame.role = Role::Run;
            } else if (local_named(name, "br")) {
                // A soft line break reads as a new line, never as a vertical tab.
                shapes_[static_cast<size_t>(parent.shape)].text_ += '\n';
            }
            break;
        case Role::Run:
            if (!parent.first_found && local_named(name, "t")) {
                parent.first_found = true;
                frame.role = Role::Text;
            }
            break;
        case Role::Text:
            parent.has_child = true;
            break;
        case Role::Other:
        case Role::Placeholder:
            break;
        }
        return frame;
    }

    // The placeholder's "type" attribute (the first of that name), as the parser gives it.
    bool read_type(const XmlScanTag& tag, Shape& shape)
    {
        for (size_t a = 0; a < tag.attribute_count; ++a) {
            if (named(tag.attributes[a].name, "type")) {
                std::string_view value;
                if (!xml_value(tag.attributes[a], scratch_, value)) {
                    return false;
                }
                shape.type_.assign(value);
                return true;
            }
        }
        return true;
    }

    std::vector<Shape>& shapes_;
    std::vector<Frame> stack_;
    std::string scratch_;
};

bool scan_shapes(XmlScanner& scanner, std::string_view xml, std::vector<Shape>& shapes)
{
    shapes.clear();
    ShapeScan scan(shapes);
    if (!scanner.scan(xml, scan)) {
        shapes.clear();
        return false;
    }
    return true;
}

void parsed_shapes(pugi::xml_node_struct* root, std::vector<Shape>& shapes)
{
    shapes.clear();
    const pugi::xml_node tree = child(child(pugi::xml_node(root), "cSld"), "spTree");
    for (pugi::xml_node n = tree.first_child(); n; n = n.next_sibling()) {
        if (n.type() != pugi::node_element) {
            continue;
        }
        const pugi::xml_node node = unwrap_alternate(n);
        if (!node || is_skipped_shape(local_name(node.name()))) {
            continue;
        }
        Shape& shape = shapes.emplace_back();
        shape.type_ = placeholder_type_of(node);
        shape.has_text_frame_ = static_cast<bool>(child(node, "txBody"));
        shape.text_ = text_of(node);
    }
}

const std::vector<Shape>& SlidePart::shapes()
{
    if (!loaded_) {
        XmlPart part = package_->read(part_name_);
        if (part && !scan_shapes(package_->scanner(), part.bytes(), shapes_)) {
            package_->parse(part, part_name_);
            parsed_shapes(part.root(), shapes_);
        }
        loaded_ = true;
    }
    return shapes_;
}

const Shape* SlidePart::placeholder(std::initializer_list<const char*> types)
{
    for (const Shape& shape : shapes()) {
        for (const char* wanted : types) {
            if (shape.placeholder_type() == wanted) {
                return &shape;
            }
        }
    }
    return nullptr;
}

std::optional<std::string> SlidePart::notes_slide_part()
{
    for (const Relationship& rel : package_->relationships(part_name_)) {
        if (has_type(rel, "notesSlide") && package_->exists(rel.target)) {
            return std::string(rel.target);
        }
    }
    return std::nullopt;
}

namespace {

// The relationship ids of the presentation's slide list, in order: of the
// first slide id list, each slide id's prefixed "id" attribute (r:id; the
// plain "id" is the slide's numeric identifier), or "" when it has none.
struct SlideIds {
    std::string root_name;  // local name of the document element
    std::string text;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spans;  // offset and size in text

    std::string_view operator[](size_t i) const
    {
        return std::string_view(text).substr(spans[i].first, spans[i].second);
    }
    void add(std::string_view id)
    {
        spans.emplace_back(static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(id.size()));
        text.append(id);
    }
};

// A prefixed "id" attribute: one whose name ends in ":id" (the local name after
// the last colon is then "id").
bool is_relationship_id(std::string_view attribute_name)
{
    return attribute_name.ends_with(":id");
}

// The quick way; false when the part must be parsed in full instead.
bool scan_slide_ids(XmlScanner& scanner, std::string_view xml, SlideIds& ids)
{
    // A slide id takes some 30 bytes of XML.
    ids.spans.reserve(xml.size() / 32);
    ids.text.reserve(xml.size() / 4);
    bool in_list = false;
    bool list_seen = false;
    return scanner.scan(xml, 2, [&](const XmlScanTag& tag) {
        if (tag.depth == 0) {
            ids.root_name.assign(local_xml_name(tag.name));
        } else if (tag.depth == 1) {
            in_list = !list_seen && has_local_name(tag.name, "sldIdLst");
            list_seen = list_seen || in_list;
        } else if (in_list && has_local_name(tag.name, "sldId")) {
            const size_t offset = ids.text.size();
            for (size_t a = 0; a < tag.attribute_count; ++a) {
                if (is_relationship_id(tag.attributes[a].name)) {
                    if (tag.attributes[a].plain) {
                        ids.text.append(tag.attributes[a].raw);
                    } else if (!append_xml_value(tag.attributes[a].raw, ids.text)) {
                        return false;
                    }
                    break;
                }
            }
            ids.spans.emplace_back(static_cast<std::uint32_t>(offset),
                                   static_cast<std::uint32_t>(ids.text.size() - offset));
        }
        return true;
    });
}

void parse_slide_ids(const XmlPart& presentation, SlideIds& ids)
{
    const pugi::xml_node root(presentation.root());
    ids.root_name.assign(local_name(root.name()));
    if (!is(root, "presentation")) {
        return;
    }
    for (pugi::xml_node id = child(child(root, "sldIdLst"), "sldId"); id; id = id.next_sibling()) {
        if (!is(id, "sldId")) {
            continue;
        }
        std::string_view rid;
        for (pugi::xml_attribute a = id.first_attribute(); a; a = a.next_attribute()) {
            if (is_relationship_id(a.name())) {
                rid = a.value();
                break;
            }
        }
        ids.add(rid);
    }
}

}  // namespace

Deck::Deck(const QString& path) : package_(path)
{
    const std::string quoted = "'" + path.toStdString() + "'";
    const std::string not_readable = quoted + " is not a readable PowerPoint (.pptx) file";

    std::string main_part;
    try {
        for (const Relationship& rel : package_.relationships("")) {
            if (has_type(rel, "officeDocument") && package_.exists(rel.target)) {
                main_part = rel.target;
                break;
            }
        }
    } catch (const PartReadError& e) {
        throw PackageError(not_readable + " (" + e.what() + ").");
    }
    if (main_part.empty()) {
        throw_if_recognised(path, kind_of_package(package_, {}, {}));
        throw PackageError(not_readable + " (the package has no main document part).");
    }

    SlideIds ids;
    try {
        {
            // Read first, so its errors come first; its memory then serves
            // the relationships.
            XmlPart presentation = package_.read(main_part);
            if (!scan_slide_ids(package_.scanner(), presentation.bytes(), ids)) {
                ids = SlideIds();
                package_.parse(presentation, main_part);
                parse_slide_ids(presentation, ids);
            }
        }
        presentation_rels_ = package_.relationships(main_part);
    } catch (const PartReadError& e) {
        throw PackageError(quoted + ": " + e.what() + ".");
    }
    if (ids.root_name != "presentation") {
        throw_if_recognised(path, kind_of_package(package_, main_part, ids.root_name));
        throw PackageError(not_readable + " (its main part " + main_part + " is no presentation).");
    }

    // Slide relationships by id; of two with one id the first counts.
    const Relationships& rels = presentation_rels_;
    const auto id_of = [&rels](std::uint32_t i) { return rels.id(i); };
    NameTable targets;
    targets.reset(rels.size());
    for (size_t i = 0; i < rels.size(); ++i) {
        if (has_type(rels.type(i), "slide")) {
            targets.insert(static_cast<std::uint32_t>(i), id_of);
        }
    }
    slide_parts_.reserve(ids.spans.size());
    for (size_t i = 0; i < ids.spans.size(); ++i) {
        const std::uint32_t rel = targets.find(ids[i], id_of);
        // A slide whose relationship or part is missing is not part of the deck.
        if (rel != NameTable::NONE && package_.exists(rels.target(rel))) {
            slide_parts_.push_back(rels.target(rel));
        }
    }
}

}  // namespace notes_extract
