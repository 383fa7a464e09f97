#pragma once
// The model layer of the deck reader: a deck's slides in presentation order,
// a slide's shapes and title placeholder, its notes slide and notes text.

#include "opc.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace notes_extract {

// A top-level shape of a slide's shape tree, as read from its part.
class Shape {
public:
    // True when the shape has a text body (only such a shape has a text frame).
    bool has_text_frame() const { return has_text_frame_; }

    // The frame's paragraphs joined by line feeds; a line break inside a
    // paragraph is a line feed too. Empty when the shape has no text frame.
    QString text() const { return QString::fromUtf8(text_.data(), static_cast<qsizetype>(text_.size())); }

    // The placeholder type ("title", "body", ...); empty for a shape that is
    // no placeholder or names no type.
    const std::string& placeholder_type() const { return type_; }

private:
    friend class ShapeScan;
    friend void parsed_shapes(pugi::xml_node_struct* root, std::vector<Shape>& shapes);
    std::string type_;
    bool has_text_frame_ = false;
    std::string text_;  // UTF-8
};

// The top-level shapes of a slide part's shape tree, read on the way through
// its XML by the quick scanner. False, with no shapes, when the part holds
// markup the scanner leaves to the full parser.
bool scan_shapes(XmlScanner& scanner, std::string_view xml, std::vector<Shape>& shapes);

// The same shapes read from the part's parsed tree (root: its document element).
void parsed_shapes(pugi::xml_node_struct* root, std::vector<Shape>& shapes);

// A slide or a notes slide: a part with a shape tree, read on first use.
class SlidePart {
public:
    // The name must stay valid while the slide part lives.
    SlidePart(OpcPackage& package, std::string_view part_name) : package_(&package), part_name_(part_name) {}

    std::string_view part_name() const { return part_name_; }

    // The top-level shapes of the shape tree in document order; group contents
    // are not included. Throws when the part cannot be read or parsed.
    const std::vector<Shape>& shapes();

    // The first shape whose placeholder type is one of the given ones; null
    // when there is none. Valid while the slide part lives.
    const Shape* placeholder(std::initializer_list<const char*> types);

    // The notes slide of this slide, found through its relationships; no value
    // when it has none or the target part is missing. Throws on unreadable rels.
    std::optional<std::string> notes_slide_part();

private:
    OpcPackage* package_;
    std::string_view part_name_;
    bool loaded_ = false;
    std::vector<Shape> shapes_;
};

// An opened deck: its package and its slide parts in presentation order.
class Deck {
public:
    // Opens the package and reads the presentation part's slide list. Throws
    // PackageError when the file is no presentation package.
    explicit Deck(const QString& path);

    // Part names of the slides, in presentation order (a part may repeat).
    // Valid while the deck lives.
    const std::vector<std::string_view>& slide_parts() const { return slide_parts_; }

    OpcPackage& package() { return package_; }

private:
    OpcPackage package_;
    Relationships presentation_rels_;  // holds the names in slide_parts_
    std::vector<std::string_view> slide_parts_;
};

}  // namespace notes_extract
