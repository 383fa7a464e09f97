// SPDX-License-Identifier: MIT
#pragma once
// The parts-and-relationships layer of the deck reader: finds parts through
// relationships and parses them. The only place that knows _rels.

#include "zip_package.h"

#include <pugixml.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace notes_extract {

// A part read and parsed, in place: the tree points into the bytes, so both
// live here. Reading another part into the same XmlPart reuses its buffer
// (grown as needed) and its document.
struct XmlPart {
    std::string buffer;  // the part's bytes are its first size bytes
    std::size_t size = 0;
    pugi::xml_document doc;
    // The part held raw NUL bytes, which the parser cannot take: they were
    // read as NUL_MARK, a byte that UTF-8 never uses (see restore_nuls).
    bool nul_marked = false;

    // Lets go of the tree, and of the buffer when it is larger than parts
    // usually are (KEPT_BUFFER_SIZE), so that a large part's memory is not
    // held while the next part is read. The part reads as empty.
    void release();

    static constexpr std::size_t KEPT_BUFFER_SIZE = 1024 * 1024;
};

inline constexpr char NUL_MARK = '\xFF';

// One relationship of a part, with its target resolved to a part name.
struct Relationship {
    std::string id;
    // The type URI's last segment ("slide", "notesSlide"), empty when it has
    // no slash: Transitional and Strict types differ only before it.
    std::string type;
    std::string target;  // resolved part name without leading slash; empty if unusable
    // The target as written when it points outside the package
    // (TargetMode="External": a web address, say); empty otherwise.
    std::string external;
};

// The relationships of one part in document order, and the part they were
// read from: reading the relationships of part after part into one
// Relationships reuses its buffers and strings.
struct Relationships {
    std::vector<Relationship> list;
    XmlPart part;
};

// Text of a part read with nul_marked: each NUL_MARK back to the NUL it stood for.
void restore_nuls(std::string& text);

// The most memory pugixml's tree of a part of these bytes can take, parsed
// in place, counted in one pass over them without parsing.
std::size_t tree_size_bound(std::string_view bytes);

// The local part of a qualified element or attribute name (after its last colon).
std::string_view local_name(std::string_view qualified);

// True for an element whose local name is name, whatever prefix the producer chose.
bool is_element(const pugi::xml_node& node, std::string_view name);

// First child element with the local name.
pugi::xml_node child_element(const pugi::xml_node& parent, std::string_view name);

// Number of elements with the local name among node and its following
// siblings, counted up to max.
std::size_t count_elements(pugi::xml_node node, std::string_view name, std::size_t max = SIZE_MAX);

// Where a part is kept in its package: what find() gives and load() takes.
using PartEntry = std::uint32_t;

// A ZIP package read as an Open Packaging Conventions package.
class OpcPackage {
public:
    // Most memory one part may take once parsed: its bytes and its tree,
    // the tree counted from the bytes before it is built (tree_size_bound).
    // Real parts take far less: a slide's tree takes about 5 times its bytes
    // (8.5 MB for the largest slide of 277 decks that other programs wrote,
    // of 1.7 MB), the relationships of 100,000 slides 31 MB with their tree.
    // With the ZIP layer's caps, this bounds what a single part costs.
    static constexpr std::size_t MAX_PART_MEMORY = 96ull * 1024 * 1024;

    // Reads the package in the opened file; throws ZipError (see ZipPackage).
    explicit OpcPackage(ReadOnlyFile file);

    // True when a part of that name exists (any letter case).
    bool exists(std::string_view part_name) const;

    // Where the part of that name (any letter case) is kept, for load(); no
    // value when there is none.
    std::optional<PartEntry> find(std::string_view part_name) const;

    // Reads and parses the part into part; false, with part left empty, when
    // the part is absent. Throws PartReadError (damaged or not well-formed),
    // PartTooLargeError (beyond the ZIP layer's caps, or bytes and tree
    // beyond MAX_PART_MEMORY), ZipError.
    bool load(std::string_view part_name, XmlPart& part);

    // load() for a part already found, without a second look-up.
    void load(std::string_view part_name, PartEntry entry, XmlPart& part);

    // The part's bytes as stored, not parsed; no value when it is absent.
    // Throws as load() for a damaged entry.
    std::optional<std::string> raw(std::string_view part_name);

    // Reads the relationships of a part ("" for the package itself) into
    // rels; an absent relationships part gives none. Targets are resolved
    // against the source part; external targets and targets that leave the
    // package resolve to "" (an external one keeps its address in external). source_part must not view into rels. The
    // relationships part itself is released once its list is taken. Throws
    // as load().
    void relationships(std::string_view source_part, Relationships& rels);

private:
    void read_relationships(std::string_view source_part, Relationships& relationships);

    ZipPackage zip_;
    std::string rels_name_;  // scratch: the name of the relationships part being read
};

}  // namespace notes_extract
