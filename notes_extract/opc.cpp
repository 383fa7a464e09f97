#include "opc.h"

#include <pugixml.hpp>

#include <cstring>

namespace notes_extract {

namespace {

// Whitespace-only text is kept where it is an element's only child, so that a
// run holding a single blank keeps it; indentation between elements is dropped.
constexpr unsigned int PARSE_OPTIONS = pugi::parse_default | pugi::parse_ws_pcdata_single;

const char* local_name(const char* qualified)
{
    const char* colon = std::strrchr(qualified, ':');
    return colon ? colon + 1 : qualified;
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percent_decoded(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int hi = hex_value(s[i + 1]);
            const int lo = hex_value(s[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out.push_back(s[i]);
    }
    return out;
}

std::string rels_part_of(const std::string& source_part)
{
    const size_t slash = source_part.rfind('/');
    if (slash == std::string::npos) {
        return "_rels/" + source_part + ".rels";
    }
    return source_part.substr(0, slash + 1) + "_rels/" + source_part.substr(slash + 1) + ".rels";
}

}  // namespace

XmlPart::XmlPart() = default;
XmlPart::~XmlPart() = default;
XmlPart::XmlPart(XmlPart&&) noexcept = default;
XmlPart& XmlPart::operator=(XmlPart&&) noexcept = default;

pugi::xml_node_struct* XmlPart::root() const
{
    return doc_ ? doc_->document_element().internal_object() : nullptr;
}

OpcPackage::OpcPackage(const QString& path) : zip_(path) {}

std::optional<std::string> OpcPackage::locate(const std::string& part_name) const
{
    if (part_name.empty()) {
        return std::nullopt;
    }
    if (zip_.find(part_name)) {
        return part_name;
    }
    return std::nullopt;
}

XmlPart OpcPackage::load(const std::string& part_name)
{
    XmlPart part;
    const auto index = zip_.find(part_name);
    if (!index) {
        return part;
    }
    zip_.read(*index, part_name, part.bytes_);
    part.doc_ = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result result = part.doc_->load_buffer_inplace(
        part.bytes_.data(), part.bytes_.size(), PARSE_OPTIONS, pugi::encoding_auto);
    if (!result) {
        throw XmlError(part_name + " is not well-formed XML (" + result.description() +
                       " at offset " + std::to_string(result.offset) + ")");
    }
    return part;
}

std::vector<Relationship> OpcPackage::relationships(const std::string& source_part)
{
    std::vector<Relationship> rels;
    const XmlPart part = load(rels_part_of(source_part));
    const pugi::xml_node root(part.root());
    for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element ||
            std::strcmp(local_name(node.name()), "Relationship") != 0) {
            continue;
        }
        Relationship rel;
        rel.id = node.attribute("Id").value();
        // Transitional and Strict types differ only before the last segment.
        const char* type = node.attribute("Type").value();
        const char* slash = std::strrchr(type, '/');
        rel.type = slash ? slash + 1 : "";
        if (std::strcmp(node.attribute("TargetMode").value(), "External") != 0) {
            const std::string target = node.attribute("Target").value();
            rel.target = resolve_target(source_part, target);
            // A target may be written percent-encoded while the entry name is not.
            if (!rel.target.empty() && !locate(rel.target) && target.find('%') != std::string::npos) {
                const std::string decoded = resolve_target(source_part, percent_decoded(target));
                if (locate(decoded)) {
                    rel.target = decoded;
                }
            }
        }
        rels.push_back(std::move(rel));
    }
    return rels;
}

std::string OpcPackage::resolve_target(const std::string& source_part, const std::string& target)
{
    const size_t hash = target.find('#');
    const std::string_view t(target.data(), hash == std::string::npos ? target.size() : hash);
    if (t.empty()) {
        return {};
    }
    // Built in place: the source part's folder (unless the target is absolute),
    // then each segment of the target, ".." taking the last folder back off.
    std::string name;
    name.reserve(source_part.size() + t.size());
    if (t.front() != '/' && t.front() != '\\') {
        const size_t slash = source_part.rfind('/');
        if (slash != std::string::npos) {
            name.assign(source_part, 0, slash);
        }
    }
    size_t start = 0;
    while (start <= t.size()) {
        size_t end = t.find_first_of("/\\", start);  // some writers use Windows separators
        if (end == std::string_view::npos) {
            end = t.size();
        }
        const std::string_view seg = t.substr(start, end - start);
        if (seg == "..") {
            if (name.empty()) {
                return {};  // climbs out of the package
            }
            const size_t slash = name.rfind('/');
            name.resize(slash == std::string::npos ? 0 : slash);
        } else if (!seg.empty() && seg != ".") {
            if (!name.empty()) {
                name += '/';
            }
            name += seg;
        }
        start = end + 1;
    }
    return name;
}

bool has_type(const Relationship& rel, const char* name)
{
    return rel.type == name;
}

}  // namespace notes_extract
