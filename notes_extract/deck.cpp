#include "deck.h"

#include <pugixml.hpp>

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

}  // namespace

bool Shape::has_text_frame() const
{
    return static_cast<bool>(child(pugi::xml_node(node_), "txBody"));
}

QString Shape::text() const
{
    const pugi::xml_node body = child(pugi::xml_node(node_), "txBody");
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
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

std::string Shape::placeholder_type() const
{
    const pugi::xml_node shape(node_);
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

const std::vector<Shape>& SlidePart::shapes()
{
    if (!loaded_) {
        xml_ = package_->load(part_name_);
        loaded_ = true;
        const pugi::xml_node tree = child(child(pugi::xml_node(xml_.root()), "cSld"), "spTree");
        for (pugi::xml_node n = tree.first_child(); n; n = n.next_sibling()) {
            if (n.type() != pugi::node_element) {
                continue;
            }
            const pugi::xml_node shape = unwrap_alternate(n);
            const char* name = shape ? local_name(shape.name()) : "";
            if (std::strcmp(name, "nvGrpSpPr") == 0 || std::strcmp(name, "grpSpPr") == 0 ||
                std::strcmp(name, "extLst") == 0 || !shape) {
                continue;
            }
            shapes_.emplace_back(shape.internal_object());
        }
    }
    return shapes_;
}

std::optional<Shape> SlidePart::placeholder(std::initializer_list<const char*> types)
{
    for (const Shape& shape : shapes()) {
        const std::string type = shape.placeholder_type();
        for (const char* wanted : types) {
            if (type == wanted) {
                return shape;
            }
        }
    }
    return std::nullopt;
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
