// SPDX-License-Identifier: MIT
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

// A top-level shape of a slide's shape tree, as read from its part; valid
// while the SlidePart that gave it lives.
struct Shape {
    std::string placeholder_type;  // "title", "body", ...; empty for no placeholder or no type
    bool has_text_frame = false;   // true when the shape has a text body

    // The frame's paragraphs joined by line feeds; a line break inside a
    // paragraph is a line feed too. Empty when the shape has no text frame.
    // Built when asked for: most shapes of a slide are never looked at.
    QString text() const;

    pugi::xml_node node;
    const XmlPart* part = nullptr;
};

// A slide or a notes slide: a part with a shape tree, read on first use.
class SlidePart {
public:
    SlidePart(OpcPackage& package, std::string part_name)
        : package_(&package), part_name_(std::move(part_name))
    {
    }

    const std::string& part_name() const { return part_name_; }

    // The top-level shapes of the shape tree in document order; group contents
    // are not included. Throws when the part cannot be read or parsed.
    const std::vector<Shape>& shapes();

    // The first shape whose placeholder type is one of the given ones; null
    // when there is none. Valid while the slide part lives.
    const Shape* placeholder(std::initializer_list<std::string_view> types);

    // True when the slide's root says show="0": the slide show skips it.
    // Throws as shapes() when the part cannot be read.
    bool hidden();

    // The notes slide of this slide, found through its relationships; no value
    // when it has none or the target part is missing. Throws on unreadable rels.
    std::optional<std::string> notes_slide_part();

private:
    OpcPackage* package_;
    std::string part_name_;
    bool loaded_ = false;
    XmlPart part_;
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
