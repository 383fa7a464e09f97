#include "deck.h"

#include <pugixml.hpp>

#include <cstring>
#include <unordered_map>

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
        if (has_type(rel, "notesSlide")) {
            if (auto stored = package_->locate(rel.target)) {
                return stored;
            }
        }
    }
    return std::nullopt;
}

Deck::Deck(const QString& path) : package_(path)
{
    const std::string quoted = "'" + path.toStdString() + "'";
    const std::string not_readable = quoted + " is not a readable PowerPoint (.pptx) file";

    std::string main_part;
    try {
        for (const Relationship& rel : package_.relationships("")) {
            if (has_type(rel, "officeDocument") && package_.locate(rel.target)) {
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

    XmlPart presentation;
    std::vector<Relationship> rels;
    try {
        presentation = package_.load(main_part);
        rels = package_.relationships(main_part);
    } catch (const PartReadError& e) {
        throw PackageError(quoted + ": " + e.what() + ".");
    }
    const pugi::xml_node root(presentation.root());
    if (!is(root, "presentation")) {
        throw PackageError(not_readable + " (its main part " + main_part + " is no presentation).");
    }

    std::unordered_map<std::string, std::string> targets;
    for (const Relationship& rel : rels) {
        if (has_type(rel, "slide")) {
            targets.emplace(rel.id, rel.target);
        }
    }
    for (pugi::xml_node id = child(child(root, "sldIdLst"), "sldId"); id;
         id = id.next_sibling()) {
        if (!is(id, "sldId")) {
            continue;
        }
        // The relationship id is the prefixed "id" attribute (r:id); the plain
        // "id" is the slide's numeric identifier.
        std::string rid;
        for (pugi::xml_attribute a = id.first_attribute(); a; a = a.next_attribute()) {
            if (std::strchr(a.name(), ':') != nullptr && std::strcmp(local_name(a.name()), "id") == 0) {
                rid = a.value();
                break;
            }
        }
        const auto rel = targets.find(rid);
        // A slide whose relationship or part is missing is not part of the deck.
        if (rel != targets.end() && package_.locate(rel->second)) {
            slide_parts_.push_back(rel->second);
        }
    }
}

}  // namespace notes_extract
