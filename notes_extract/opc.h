#pragma once
// The parts-and-relationships layer of the deck reader: finds parts through
// relationships and parses them. The only place that knows pugixml and _rels.

#include "zip_package.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pugi {
struct xml_node_struct;
class xml_document;
}  // namespace pugi

namespace notes_extract {

// A part whose XML is not well-formed; the message names the part and offset.
class XmlError : public PartReadError {
public:
    using PartReadError::PartReadError;
};

// One relationship of a part, with its target resolved to a part name.
struct Relationship {
    std::string id;
    std::string type;    // last segment of the type URI ("slide", "notesSlide", ...)
    std::string target;  // resolved part name without leading slash; empty if unusable
};

// A parsed XML part. Keeps its bytes alive for the document parsed in place.
class XmlPart {
public:
    XmlPart();
    ~XmlPart();
    XmlPart(XmlPart&&) noexcept;
    XmlPart& operator=(XmlPart&&) noexcept;

    // The document element, or null when the part is absent.
    pugi::xml_node_struct* root() const;

private:
    friend class OpcPackage;
    std::string bytes_;
    std::unique_ptr<pugi::xml_document> doc_;
};

// A ZIP package read as an Open Packaging Conventions package.
class OpcPackage {
public:
    // Opens the package; throws PackageError (see ZipPackage).
    explicit OpcPackage(const QString& path);

    // The part name as stored, if a part of that name exists (any letter case).
    std::optional<std::string> locate(const std::string& part_name) const;

    // Parses the part. Throws PartReadError / XmlError / PartTooLargeError.
    XmlPart load(const std::string& part_name);

    // Relationships of a part ("" for the package itself); an absent
    // relationships part gives none. Targets are resolved against the source
    // part; external targets and targets that leave the package resolve to "".
    std::vector<Relationship> relationships(const std::string& source_part);

    // Resolves a relationship target to a part name (no leading slash); "" when
    // the target climbs out of the package or is empty.
    static std::string resolve_target(const std::string& source_part, const std::string& target);

private:
    ZipPackage zip_;
};

// True when the relationship type URI ends with "/{name}" (either OOXML flavour).
bool has_type(const Relationship& rel, const char* name);

}  // namespace notes_extract
