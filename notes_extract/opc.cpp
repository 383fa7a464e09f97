// SPDX-License-Identifier: MIT
#include "opc.h"

#include <algorithm>

namespace notes_extract {

namespace {

// Whitespace-only text is kept where it is an element's only child, so that a
// run holding a single blank keeps it; indentation between elements is dropped.
constexpr unsigned int PARSE_OPTIONS = pugi::parse_default | pugi::parse_ws_pcdata_single;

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

// The name of the relationships part of source_part, into out.
void rels_part_of(std::string_view source_part, std::string& out)
{
    const size_t slash = source_part.rfind('/');
    const size_t name_start = slash == std::string_view::npos ? 0 : slash + 1;
    out.assign(source_part.substr(0, name_start));
    out.append("_rels/");
    out.append(source_part.substr(name_start));
    out.append(".rels");
}

// The folder of a part: its name up to the last slash, "" at the top.
std::string_view folder_of(std::string_view part_name)
{
    const size_t slash = part_name.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : part_name.substr(0, slash);
}

// The part name a relationship target resolves to (no leading slash) against
// the folder of its source part ("" for the package root), into out; empty
// when the target climbs out of the package or is empty.
void resolve(std::string_view source_folder, std::string_view target, std::string& out)
{
    out.clear();
    const std::string_view t = target.substr(0, target.find('#'));
    if (t.empty()) {
        return;
    }
    // The source part's folder (unless the target is absolute), then each
    // segment of the target, ".." taking the last folder back off. Some
    // writers use Windows separators.
    if (t.front() != '/' && t.front() != '\\') {
        out.append(source_folder);
    }
    const auto is_separator = [](char c) { return c == '/' || c == '\\'; };
    for (auto start = t.begin();;) {
        const auto stop = std::find_if(start, t.end(), is_separator);
        const std::string_view segment(start, stop);
        if (segment == "..") {
            if (out.empty()) {
                return;  // climbs out of the package
            }
            const size_t slash = out.rfind('/');
            out.resize(slash == std::string::npos ? 0 : slash);
        } else if (!segment.empty() && segment != ".") {
            if (!out.empty()) {
                out += '/';
            }
            out.append(segment);
        }
        if (stop == t.end()) {
            return;
        }
        start = stop + 1;
    }
}

// A part in an 8-bit encoding may hold raw NUL bytes, which XML forbids and
// the parser takes for the end of the text. When the part has no NUL_MARK
// byte of its own, each NUL becomes one, so the part parses and its text
// keeps the character; other ill-formed markup still fails.
bool mark_nuls(char* data, std::size_t size)
{
    const std::string_view bytes(data, size);
    const bool wide = size >= 2 && (bytes[0] == '\0' || bytes[1] == '\0' || (bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                                    (bytes[0] == '\xFE' && bytes[1] == '\xFF'));
    if (wide || bytes.find('\0') == std::string_view::npos || bytes.find(NUL_MARK) != std::string_view::npos) {
        return false;
    }
    std::replace(data, data + size, '\0', NUL_MARK);
    return true;
}

// True when pugixml may parse a part of these bytes from a UTF-8 copy of its
// own: UTF-16 and UTF-32 put a zero byte or a byte-order mark among the first
// four bytes, and an 8-bit part is converted when its declaration names
// Latin-1 (any name but UTF-8 counts here, to be safe).
bool may_be_converted(std::string_view bytes)
{
    const std::string_view start = bytes.substr(0, 4);
    if (start.find('\0') != std::string_view::npos || start.starts_with("\xFE\xFF") || start.starts_with("\xFF\xFE")) {
        return true;
    }
    const std::string_view head = bytes.substr(0, 512);
    const std::string_view declaration = head.substr(0, head.find('>'));
    const size_t encoding = declaration.find("encoding");
    if (encoding == std::string_view::npos) {
        return false;
    }
    std::string name(declaration.substr(encoding));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name.find("utf-8") == std::string::npos;
}

}  // namespace

void XmlPart::release()
{
    doc.reset();
    size = 0;
    nul_marked = false;
    if (buffer.size() > KEPT_BUFFER_SIZE) {
        buffer = std::string();
    }
}

std::size_t tree_size_bound(std::string_view bytes)
{
    // Every element starts at a '<' that no '/' follows, every run of text
    // right after a '>' that no '<' follows, and every attribute holds a
    // '=': counting them bounds the tree from above in any encoding, since
    // a '<', '>' or '=' is one byte of that value in each. pugixml keeps a
    // node in 8 pointers and an attribute in 5, in pages that add under 1 %
    // (measured: 8,486,912 bytes for a slide of 79,617 nodes and 83,673
    // attributes); the document and a leading text node add two nodes.
    std::size_t nodes = 2;
    std::size_t attributes = 0;
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '<') {
            nodes += i + 1 < n && bytes[i + 1] == '/' ? 0 : 1;
        } else if (c == '>') {
            nodes += i + 1 < n && bytes[i + 1] != '<' ? 1 : 0;
        } else if (c == '=') {
            ++attributes;
        }
    }
    const std::size_t tree = nodes * 8 * sizeof(void*) + attributes * 5 * sizeof(void*);
    // A part in another encoding is parsed from a UTF-8 copy: at most twice
    // its size (Latin-1; UTF-16 takes 1.5 times).
    return tree + tree / 64 + (may_be_converted(bytes) ? 2 * n : 0);
}

void restore_nuls(std::string& text)
{
    std::replace(text.begin(), text.end(), NUL_MARK, '\0');
}

std::string_view local_name(std::string_view qualified)
{
    const size_t colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

bool is_element(const pugi::xml_node& node, std::string_view name)
{
    if (node.type() != pugi::node_element) {
        return false;
    }
    // The qualified name ends in name, after a colon or alone: then name,
    // which holds no colon, is what follows the last colon.
    const std::string_view qualified = node.name();
    return qualified.ends_with(name) &&
           (qualified.size() == name.size() || qualified[qualified.size() - name.size() - 1] == ':');
}

pugi::xml_node child_element(const pugi::xml_node& parent, std::string_view name)
{
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        if (is_element(n, name)) {
            return n;
        }
    }
    return {};
}

std::size_t count_elements(pugi::xml_node node, std::string_view name, std::size_t max)
{
    std::size_t count = 0;
    for (; node && count < max; node = node.next_sibling()) {
        count += is_element(node, name) ? 1 : 0;
    }
    return count;
}

OpcPackage::OpcPackage(ReadOnlyFile file) : zip_(std::move(file)) {}

bool OpcPackage::exists(std::string_view part_name) const
{
    return !part_name.empty() && zip_.find(part_name).has_value();
}

std::optional<PartEntry> OpcPackage::find(std::string_view part_name) const
{
    return zip_.find(part_name);
}

bool OpcPackage::load(std::string_view part_name, XmlPart& part)
{
    const auto entry = zip_.find(part_name);
    if (!entry) {
        part.doc.reset();
        part.size = 0;
        part.nul_marked = false;
        return false;
    }
    load(part_name, *entry, part);
    return true;
}

void OpcPackage::load(std::string_view part_name, PartEntry entry, XmlPart& part)
{
    part.doc.reset();
    part.size = 0;
    part.nul_marked = false;
    part.size = zip_.read(entry, part_name, part.buffer);
    // A part of up to 1.4 MB cannot come near the limit with its tree, which
    // takes at most 65 bytes per byte, and a copy in UTF-8 two more: only
    // larger ones are counted.
    constexpr std::size_t WORST_BYTES_PER_BYTE = 8 * sizeof(void*) + 8 * sizeof(void*) / 64 + 2;
    if (part.size > MAX_PART_MEMORY / (1 + WORST_BYTES_PER_BYTE)) {
        const std::size_t tree = tree_size_bound(std::string_view(part.buffer.data(), part.size));
        if (tree > MAX_PART_MEMORY - part.size) {
            const std::size_t bytes = part.size;
            part.release();
            throw PartTooLargeError(std::string(part_name) + " would take up to " + std::to_string(bytes + tree) +
                                    " bytes to read, more than the limit of " + std::to_string(MAX_PART_MEMORY) +
                                    " bytes for one part");
        }
    }
    part.nul_marked = mark_nuls(part.buffer.data(), part.size);
    const pugi::xml_parse_result result =
        part.doc.load_buffer_inplace(part.buffer.data(), part.size, PARSE_OPTIONS, pugi::encoding_auto);
    if (!result) {
        // Nothing of a part that fails to parse is read: the parser keeps what
        // it built up to the fault.
        part.doc.reset();
        part.size = 0;
        const std::string what = std::string("not well-formed XML (") + result.description() + " at offset " +
                                 std::to_string(result.offset) + ")";
        throw PartReadError(part_name, what, std::string(part_name) + " is " + what);
    }
}

std::optional<std::string> OpcPackage::raw(std::string_view part_name)
{
    const auto entry = zip_.find(part_name);
    if (!entry) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(zip_.read(*entry, part_name, bytes));
    return bytes;
}

void OpcPackage::relationships(std::string_view source_part, Relationships& relationships)
{
    try {
        read_relationships(source_part, relationships);
    } catch (...) {
        relationships.list.clear();  // none of an earlier part's are left to be taken for these
        throw;
    }
}

void OpcPackage::read_relationships(std::string_view source_part, Relationships& relationships)
{
    std::vector<Relationship>& rels = relationships.list;
    const XmlPart& part = relationships.part;
    rels_part_of(source_part, rels_name_);
    if (!load(rels_name_, relationships.part)) {
        rels.clear();
        return;
    }
    const std::string_view folder = folder_of(source_part);
    // Each target starts with its source part's folder, so a relationships
    // part of many tiny entries under a folder name of thousands of characters
    // would resolve to far more than it holds (a bomb of its own kind). Real
    // targets take less room than the XML that holds them.
    const size_t limit = std::max<size_t>(16u << 20, 4 * part.size);
    size_t resolved = 0;
    // The first count elements of rels are this part's relationships; the
    // strings of the others are reused, and what is left over goes at the end.
    // Room for all of them at once: a presentation's thousands of slide
    // relationships would otherwise be moved again at each doubling.
    const pugi::xml_node first = part.doc.document_element().first_child();
    rels.reserve(count_elements(first, "Relationship"));
    size_t count = 0;
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        if (!is_element(node, "Relationship")) {
            continue;
        }
        // The first attribute of each name counts.
        const char* values[4] = {nullptr, nullptr, nullptr, nullptr};  // Id, Type, Target, TargetMode
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = a.name();
            const int k = name == "Id" ? 0 : name == "Type" ? 1 : name == "Target" ? 2 : name == "TargetMode" ? 3 : -1;
            if (k >= 0 && values[k] == nullptr) {
                values[k] = a.value();
            }
        }
        if (count == rels.size()) {
            rels.emplace_back();
        }
        Relationship& rel = rels[count++];
        rel.id.assign(values[0] ? values[0] : "");
        const std::string_view type = values[1] ? values[1] : "";
        const size_t slash = type.rfind('/');
        rel.type.assign(slash == std::string_view::npos ? std::string_view() : type.substr(slash + 1));
        rel.target.clear();
        rel.external.clear();
        const std::string_view target = values[2] ? values[2] : "";
        if (values[3] != nullptr && std::string_view(values[3]) == "External") {
            rel.external.assign(target);
        } else {
            resolve(folder, target, rel.target);
            // A target may be written percent-encoded while the entry name is not.
            if (!rel.target.empty() && target.find('%') != std::string_view::npos && !exists(rel.target)) {
                std::string decoded;
                resolve(folder, percent_decoded(target), decoded);
                if (exists(decoded)) {
                    rel.target = std::move(decoded);
                }
            }
        }
        resolved += rel.target.size() + rel.external.size();
        if (resolved > limit) {
            throw PartTooLargeError(rels_name_ + " resolves to more than " + std::to_string(limit) +
                                    " bytes of part names");
        }
    }
    rels.resize(count);
    relationships.part.release();
}

}  // namespace notes_extract
