// SPDX-License-Identifier: MIT
#include "deck.h"

#include "file_kind.h"
#include "file_name.h"
#include "text.h"

#include <cstring>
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

void append_text_of(const pugi::xml_node& t, std::string& out)
{
    for (pugi::xml_node n = t.first_child(); n; n = n.next_sibling()) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
            out += n.value();
        }
    }
}

// The frame's paragraphs joined by line feeds, as UTF-8.
std::string text_of(const pugi::xml_node& shape)
{
    const pugi::xml_node body = child_element(shape, "txBody");
    std::string out;
    bool first = true;
    for (pugi::xml_node p = body.first_child(); p; p = p.next_sibling()) {
        if (!is_element(p, "p")) {
            continue;
        }
        if (!first) {
            out += '\n';
        }
        first = false;
        for (pugi::xml_node item = p.first_child(); item; item = item.next_sibling()) {
            if (is_element(item, "r") || is_element(item, "fld")) {
                append_text_of(child_element(item, "t"), out);
            } else if (is_element(item, "br")) {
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

QString Shape::text() const
{
    std::string utf8 = text_of(node);
    return text_from_utf8(part != nullptr && part->nul_marked ? nul_restored(std::move(utf8)) : utf8);
}

const std::vector<Shape>& SlidePart::shapes()
{
    if (loaded_) {
        return shapes_;
    }
    if (package_->load(part_name_, part_)) {
        const pugi::xml_node tree =
            child_element(child_element(part_.doc.document_element(), "cSld"), "spTree");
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
            shape.has_text_frame = static_cast<bool>(child_element(node, "txBody"));
            shape.node = node;
            shape.part = &part_;
        }
    }
    loaded_ = true;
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

bool SlidePart::hidden()
{
    shapes();
    // An xsd:boolean: "false" says the same as "0".
    const std::string_view show = part_.doc.document_element().attribute("show").value();
    return show == "0" || show == "false";
}

std::optional<std::string> SlidePart::notes_slide_part()
{
    Relationships rels;
    package_->relationships(part_name_, rels);
    for (const Relationship& rel : rels.list) {
        if (has_type(rel.type, "notesSlide") && package_->exists(rel.target)) {
            return std::string(rel.target);
        }
    }
    return std::nullopt;
}

namespace {

// The relationship ids of the presentation's slide list, in order: of the
// first slide id list, each slide id's prefixed "id" attribute (r:id; the
// plain "id" is the slide's numeric identifier), or "" when it has none.
std::vector<std::string_view> slide_ids(const pugi::xml_node& presentation)
{
    std::vector<std::string_view> ids;
    for (pugi::xml_node id = child_element(child_element(presentation, "sldIdLst"), "sldId"); id;
         id = id.next_sibling()) {
        if (!is_element(id, "sldId")) {
            continue;
        }
        std::string_view rid;
        for (pugi::xml_attribute a = id.first_attribute(); a; a = a.next_attribute()) {
            if (std::string_view(a.name()).ends_with(":id")) {
                rid = a.value();
                break;
            }
        }
        ids.push_back(rid);
    }
    return ids;
}

}  // namespace

Deck::Deck(const QString& path) : package_(path)
{
    const std::string quoted = "'" + notes_write::message_bytes(path).toStdString() + "'";
    const std::string not_readable = quoted + " is not a readable PowerPoint (.pptx) file";

    std::string main_part;
    try {
        Relationships package_rels;
        package_.relationships("", package_rels);
        for (const Relationship& rel : package_rels.list) {
            if (has_type(rel.type, "officeDocument") && package_.exists(rel.target)) {
                main_part = rel.target;
                break;
            }
        }
    } catch (const PackageError&) {
        throw;
    } catch (const std::runtime_error& e) {  // a damaged or oversized part
        throw PackageError(not_readable + " (" + e.what() + ").");
    }
    if (main_part.empty()) {
        throw_if_recognised(path, kind_of_package(package_, {}, {}));
        throw PackageError(not_readable + " (the package has no main document part).");
    }

    XmlPart presentation;
    try {
        // Read first, so its errors come first.
        package_.load(main_part, presentation);
        package_.relationships(main_part, presentation_rels_);
    } catch (const PackageError&) {
        throw;
    } catch (const std::runtime_error& e) {  // a damaged or oversized part
        throw PackageError(quoted + ": " + e.what() + ".");
    }
    const pugi::xml_node root = presentation.doc.document_element();
    if (local_name(root.name()) != "presentation") {
        throw_if_recognised(path, kind_of_package(package_, main_part, local_name(root.name())));
        throw PackageError(not_readable + " (its main part " + main_part + " is no presentation).");
    }

    // Slide relationships by id; of two with one id the first counts.
    const std::vector<Relationship>& rels = presentation_rels_.list;
    std::unordered_map<std::string_view, size_t> slides_by_id;
    slides_by_id.reserve(rels.size());
    for (size_t i = 0; i < rels.size(); ++i) {
        if (has_type(rels[i].type, "slide")) {
            slides_by_id.try_emplace(rels[i].id, i);
        }
    }
    // A slide whose relationship or part is missing is not part of the deck.
    for (const std::string_view id : slide_ids(root)) {
        if (const auto found = slides_by_id.find(id); found != slides_by_id.end()) {
            slide_parts_.push_back(rels[found->second].target);
        }
    }
    const std::vector<bool> present = package_.exist(slide_parts_);
    size_t kept = 0;
    for (size_t i = 0; i < slide_parts_.size(); ++i) {
        if (present[i]) {
            slide_parts_[kept++] = slide_parts_[i];
        }
    }
    slide_parts_.resize(kept);
}

}  // namespace notes_extract
