#pragma once
// The parts-and-relationships layer of the deck reader: finds parts through
// relationships and parses them. The only place that knows pugixml and _rels.

#include "memory.h"
#include "xml_scan.h"
#include "zip_package.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace notes_extract {

class OpcPackage;

// A part whose XML is not well-formed; the message names the part and offset.
class XmlError : public PartReadError {
public:
    using PartReadError::PartReadError;
};

// One relationship of a part, with its target resolved to a part name. The
// texts belong to the Relationships that gave it.
struct Relationship {
    std::string_view id;
    std::string_view type;    // the type URI
    std::string_view target;  // resolved part name without leading slash; empty if unusable
};

// Memory for reading one part: its bytes and, once parsed, its tree. The
// package keeps the ones not in use, so reading part after part reuses them.
struct PartSlot;

// A part read from the package, parsed or not. Gives its memory back to the
// package when it goes, so it must not outlive the package.
class XmlPart {
public:
    XmlPart() = default;
    ~XmlPart();
    XmlPart(XmlPart&& other) noexcept;
    XmlPart& operator=(XmlPart&& other) noexcept;

    // False when the part is absent.
    explicit operator bool() const { return slot_ != nullptr; }

    // The part's bytes as read.
    std::string_view bytes() const;

    // The document element once parsed; null when the part is absent.
    pugi::xml_node_struct* root() const;

private:
    friend class OpcPackage;
    void release();

    OpcPackage* package_ = nullptr;
    PartSlot* slot_ = nullptr;
};

// The relationships of one part, in document order. Ids and types written
// plainly are read where they stand in the part, which it keeps; other texts
// (resolved targets, values with references) live one after another in one
// block of memory.
class Relationships {
public:
    size_t size() const { return refs_.size() / 3; }
    bool empty() const { return refs_.empty(); }
    Relationship operator[](size_t i) const { return {text(3 * i), text(3 * i + 1), text(3 * i + 2)}; }
    std::string_view id(size_t i) const { return text(3 * i); }
    std::string_view type(size_t i) const { return text(3 * i + 1); }
    std::string_view target(size_t i) const { return text(3 * i + 2); }

    class Iterator {
    public:
        Iterator(const Relationships* rels, size_t i) : rels_(rels), i_(i) {}
        Relationship operator*() const { return (*rels_)[i_]; }
        Iterator& operator++()
        {
            ++i_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return i_ != other.i_; }

    private:
        const Relationships* rels_;
        size_t i_;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

private:
    friend class OpcPackage;
    static constexpr std::uint32_t IN_TEXT = 0x80000000u;  // set: offset into text_, else into the part
    struct Ref {
        std::uint32_t offset;
        std::uint32_t size;
    };

    std::string_view text(size_t k) const
    {
        const Ref r = refs_[k];
        return r.offset & IN_TEXT ? std::string_view(text_).substr(r.offset & ~IN_TEXT, r.size)
                                  : part_.bytes().substr(r.offset, r.size);
    }
    void clear()
    {
        text_.clear();
        refs_.clear();
    }
    // Adds a text that lies in the part's bytes, else copies it.
    void add(std::string_view s)
    {
        const std::string_view bytes = part_.bytes();
        const auto at = reinterpret_cast<std::uintptr_t>(s.data());
        const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
        if (!bytes.empty() && at >= begin && at + s.size() <= begin + bytes.size()) {
            refs_.push_back({static_cast<std::uint32_t>(at - begin), static_cast<std::uint32_t>(s.size())});
        } else {
            refs_.push_back({static_cast<std::uint32_t>(text_.size()) | IN_TEXT, static_cast<std::uint32_t>(s.size())});
            text_.append(s);
        }
    }

    XmlPart part_;
    std::basic_string<char, std::char_traits<char>, PrefaultingAllocator<char>> text_;
    std::vector<Ref, PrefaultingAllocator<Ref>> refs_;  // id, type and target of each relationship
};

// A ZIP package read as an Open Packaging Conventions package.
class OpcPackage {
public:
    // Opens the package; throws PackageError (see ZipPackage).
    explicit OpcPackage(const QString& path);
    ~OpcPackage();
    OpcPackage(const OpcPackage&) = delete;
    OpcPackage& operator=(const OpcPackage&) = delete;

    // True when a part of that name exists (any letter case).
    bool exists(std::string_view part_name) const;

    // Reads and parses the part; an absent part gives an empty XmlPart.
    // Throws PartReadError / XmlError / PartTooLargeError.
    XmlPart load(std::string_view part_name);

    // Reads the part without parsing it; an absent part gives an empty XmlPart.
    XmlPart read(std::string_view part_name);

    // Parses a part that read() gave. Throws XmlError.
    void parse(XmlPart& part, std::string_view part_name);

    // Relationships of a part ("" for the package itself); an absent
    // relationships part gives none. Targets are resolved against the source
    // part; external targets and targets that leave the package resolve to "".
    Relationships relationships(std::string_view source_part);

    // A scanner for quick looks at package-structure parts.
    XmlScanner& scanner() { return scanner_; }

private:
    friend class XmlPart;
    PartSlot* take_slot();
    void give_back(PartSlot* slot);
    bool scan_relationships(std::string_view xml, std::string_view source_folder, Relationships& rels);
    void add_relationship(Relationships& rels, std::string_view source_folder, std::string_view id,
                          std::string_view type_uri, std::string_view target_mode,
                          std::string_view target);

    ZipPackage zip_;
    std::vector<std::unique_ptr<PartSlot>> free_slots_;
    XmlScanner scanner_;
    std::string rels_name_;  // scratch: the name of a relationships part
    std::string values_[4];  // scratch: attribute values of one relationship with references
    std::string resolved_;   // scratch: a resolved target
};

// True when the relationship type URI ends with "/{name}": Transitional and
// Strict types differ only before that last segment.
inline bool has_type(std::string_view type_uri, std::string_view name)
{
    return type_uri.size() > name.size() && type_uri.ends_with(name) &&
           type_uri[type_uri.size() - name.size() - 1] == '/';
}

inline bool has_type(const Relationship& rel, std::string_view name)
{
    return has_type(rel.type, name);
}

}  // namespace notes_extract
