#include "opc.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace notes_extract {

// Whitespace-only text is kept where it is an element's only child, so that a
// run holding a single blank keeps it; indentation between elements is dropped.
constexpr unsigned int PARSE_OPTIONS = pugi::parse_default | pugi::parse_ws_pcdata_single;

struct PartSlot {
    ByteBuffer bytes;
    pugi::xml_document doc;
    bool parsed = false;
};

namespace {

int hex_value(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string percent_decoded(std::string_view s)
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

void rels_part_of(std::string_view source_part, std::string& out)
{
    const size_t slash = source_part.rfind('/');
    out.clear();
    if (slash != std::string_view::npos) {
        out.append(source_part.substr(0, slash + 1));
    }
    out.append("_rels/");
    out.append(slash == std::string_view::npos ? source_part : source_part.substr(slash + 1));
    out.append(".rels");
}

// Characters of a relationship target that need a closer look when resolving.
constexpr unsigned char TARGET_NEVER_PLAIN = 1;  // '#' (a fragment follows), '\\'
constexpr unsigned char TARGET_SLASH = 2;
constexpr unsigned char TARGET_DOT = 4;

struct TargetClasses {
    unsigned char table[256] = {};
    constexpr TargetClasses()
    {
        table[static_cast<unsigned char>('#')] = TARGET_NEVER_PLAIN;
        table[static_cast<unsigned char>('\\')] = TARGET_NEVER_PLAIN;
        table[static_cast<unsigned char>('/')] = TARGET_SLASH;
        table[static_cast<unsigned char>('.')] = TARGET_DOT;
    }
};

constexpr TargetClasses TARGET_CLASSES;

// True for a relative target of plain segments: no fragment, no backslash,
// no empty segment and none that starts with a dot (so no "." or ".."). It
// resolves to the source folder and itself.
bool is_plain_relative(std::string_view target)
{
    bool segment_start = true;
    for (const char c : target) {
        const unsigned char k = TARGET_CLASSES.table[static_cast<unsigned char>(c)];
        if (k == 0) {
            segment_start = false;
        } else if (k == TARGET_NEVER_PLAIN || segment_start) {
            return false;
        } else {
            segment_start = k == TARGET_SLASH;
        }
    }
    return !segment_start;
}

// The folder of a part: its name up to the last slash, "" at the top.
std::string_view folder_of(std::string_view part_name)
{
    const size_t slash = part_name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part_name.substr(0, slash);
}

// Appends the part name a relationship target resolves to (no leading slash)
// against the folder of its source part ("" for the package root); appends
// nothing when the target climbs out of the package or is empty.
template <typename String>
void resolve_in(std::string_view source_folder, std::string_view target, String& out)
{
    if (is_plain_relative(target)) {
        // The common case, "slides/slide1.xml": the folder, a slash and the target.
        if (!source_folder.empty()) {
            out.append(source_folder);
            out.push_back('/');
        }
        out.append(target);
        return;
    }
    const size_t hash = target.find('#');
    const std::string_view t = target.substr(0, hash);
    if (t.empty()) {
        return;
    }
    // Built in place after what out holds: the source part's folder (unless
    // the target is absolute), then each segment of the target, ".." taking
    // the last folder back off. Some writers use Windows separators.
    const size_t base = out.size();
    if (t.front() != '/' && t.front() != '\\') {
        out.append(source_folder);
    }
    const char* p = t.data();
    const char* const end = p + t.size();
    for (;;) {
        const char* seg = p;
        while (p != end && *p != '/' && *p != '\\') {
            ++p;
        }
        const auto len = static_cast<size_t>(p - seg);
        if (len == 2 && seg[0] == '.' && seg[1] == '.') {
            if (out.size() == base) {
                return;  // climbs out of the package: nothing was appended
            }
            const size_t slash = out.rfind('/');
            out.resize(slash == String::npos || slash < base ? base : slash);
        } else if (len != 0 && !(len == 1 && seg[0] == '.')) {
            if (out.size() != base) {
                out += '/';
            }
            out.append(seg, len);
        }
        if (p == end) {
            break;
        }
        ++p;
    }
}

}  // namespace

// ---- XmlPart ----

XmlPart::~XmlPart()
{
    release();
}

XmlPart::XmlPart(XmlPart&& other) noexcept : package_(other.package_), slot_(other.slot_)
{
    other.slot_ = nullptr;
}

XmlPart& XmlPart::operator=(XmlPart&& other) noexcept
{
    if (this != &other) {
        release();
        package_ = other.package_;
        slot_ = other.slot_;
        other.slot_ = nullptr;
    }
    return *this;
}

void XmlPart::release()
{
    if (slot_ != nullptr) {
        package_->give_back(slot_);
        slot_ = nullptr;
    }
}

std::string_view XmlPart::bytes() const
{
    return slot_ ? std::string_view(slot_->bytes.data(), slot_->bytes.size()) : std::string_view();
}

pugi::xml_node_struct* XmlPart::root() const
{
    return slot_ && slot_->parsed ? slot_->doc.document_element().internal_object() : nullptr;
}

// ---- OpcPackage ----

OpcPackage::OpcPackage(const QString& path) : zip_(path) {}

OpcPackage::~OpcPackage() = default;

PartSlot* OpcPackage::take_slot()
{
    if (free_slots_.empty()) {
        return new PartSlot;
    }
    PartSlot* slot = free_slots_.back().release();
    free_slots_.pop_back();
    return slot;
}

void OpcPackage::give_back(PartSlot* slot)
{
    slot->parsed = false;
    free_slots_.emplace_back(slot);
}

bool OpcPackage::exists(std::string_view part_name) const
{
    return !part_name.empty() && zip_.find(part_name).has_value();
}

XmlPart OpcPackage::read(std::string_view part_name)
{
    XmlPart part;
    const auto index = zip_.find(part_name);
    if (!index) {
        return part;
    }
    part.package_ = this;
    part.slot_ = take_slot();
    zip_.read(*index, part_name, part.slot_->bytes);
    return part;
}

void OpcPackage::parse(XmlPart& part, std::string_view part_name)
{
    PartSlot& slot = *part.slot_;
    const pugi::xml_parse_result result = slot.doc.load_buffer_inplace(
        slot.bytes.data(), slot.bytes.size(), PARSE_OPTIONS, pugi::encoding_auto);
    if (!result) {
        throw XmlError(std::string(part_name) + " is not well-formed XML (" + result.description() +
                       " at offset " + std::to_string(result.offset) + ")");
    }
    slot.parsed = true;
}

XmlPart OpcPackage::load(std::string_view part_name)
{
    XmlPart part = read(part_name);
    if (part) {
        parse(part, part_name);
    }
    return part;
}

Relationships OpcPackage::relationships(std::string_view source_part)
{
    Relationships rels;
    rels_part_of(source_part, rels_name_);
    const std::string_view name = rels_name_;
    rels.part_ = read(name);
    if (!rels.part_) {
        return rels;
    }
    const std::string_view folder = folder_of(source_part);
    if (!scan_relationships(rels.part_.bytes(), folder, rels)) {
        rels.clear();
        parse(rels.part_, name);
        const pugi::xml_node root(rels.part_.root());
        for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
            if (node.type() != pugi::node_element || !has_local_name(node.name(), "Relationship")) {
                continue;
            }
            add_relationship(rels, folder, node.attribute("Id").value(), node.attribute("Type").value(),
                             node.attribute("TargetMode").value(), node.attribute("Target").value());
        }
    }
    return rels;
}

bool OpcPackage::scan_relationships(std::string_view xml, std::string_view source_folder, Relationships& rels)
{
    // A relationship takes some 100 bytes of XML or more; its three texts
    // take 24 bytes of references and its resolved target some 25 bytes.
    rels.refs_.reserve(xml.size() / 48);
    rels.text_.reserve(xml.size() / 4);
    return scanner_.scan(xml, 1, [&](const XmlScanTag& tag) {
        if (tag.depth == 0 || !has_local_name(tag.name, "Relationship")) {
            return true;
        }
        // The first attribute of each name counts, as with the full parser.
        std::string_view values[4];
        bool seen[4] = {false, false, false, false};
        for (size_t a = 0; a < tag.attribute_count; ++a) {
            const std::string_view name = tag.attributes[a].name;
            int k = -1;
            switch (name.size()) {
            case 2: k = name == "Id" ? 0 : -1; break;
            case 4: k = name == "Type" ? 1 : -1; break;
            case 10: k = name == "TargetMode" ? 2 : -1; break;
            case 6: k = name == "Target" ? 3 : -1; break;
            default: break;
            }
            if (k >= 0 && !seen[k]) {
                seen[k] = true;
                if (!xml_value(tag.attributes[a], values_[k], values[k])) {
                    return false;
                }
            }
        }
        add_relationship(rels, source_folder, values[0], values[1], values[2], values[3]);
        return true;
    });
}

void OpcPackage::add_relationship(Relationships& rels, std::string_view source_folder, std::string_view id,
                                  std::string_view type_uri, std::string_view target_mode,
                                  std::string_view target)
{
    rels.add(id);
    rels.add(type_uri);
    auto& text = rels.text_;
    const size_t start = text.size();
    if (target_mode != "External") {
        resolve_in(source_folder, target, text);
        // A target may be written percent-encoded while the entry name is not.
        if (text.size() != start && target.find('%') != std::string_view::npos &&
            !exists(std::string_view(text).substr(start))) {
            resolved_.clear();
            resolve_in(source_folder, percent_decoded(target), resolved_);
            if (exists(resolved_)) {
                text.resize(start);
                text.append(resolved_);
            }
        }
    }
    // Each target starts with its source part's folder, so a relationships
    // part of many tiny entries under a folder name of thousands of characters
    // would resolve to far more than it holds (a bomb of its own kind). Real
    // targets take less room than the XML that holds them.
    const size_t limit = std::max<size_t>(16u << 20, 4 * rels.part_.bytes().size());
    if (text.size() > limit) {
        throw PartTooLargeError(rels_name_ + " resolves to more than " + std::to_string(limit) +
                                " bytes of part names");
    }
    rels.refs_.push_back(
        {static_cast<std::uint32_t>(start) | Relationships::IN_TEXT, static_cast<std::uint32_t>(text.size() - start)});
}

}  // namespace notes_extract
