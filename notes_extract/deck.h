// SPDX-License-Identifier: MIT
#pragma once
// The model layer of the deck reader: a deck's slides in presentation order,
// a slide's shapes and title placeholder, its notes slide and notes text.

#include "notes_format.h"
#include "opc.h"
#include "read_error.h"

#include <QString>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace notes_extract {

// What a list style says of one text level's list: nothing (the level
// above it in the chain decides), no list, bullets, or numbers.
struct LevelList {
    enum class Said : std::uint8_t { nothing, none, bullet, number };
    Said said = Said::nothing;
    Numeral numeral = Numeral::arabic;
    NumberPunctuation punctuation = NumberPunctuation::period;
    int start_at = 1;
};

// The lists of the nine text levels, 0 to 8.
using ListLevels = std::array<LevelList, 9>;

// The lists the notes master gives the notes of each level: its notes body
// placeholder's own list style, else its notes style. Nothing said for a
// master that is absent (part_name empty or no such part). Throws as
// OpcPackage::load.
ListLevels notes_master_lists(OpcPackage& package, std::string_view part_name);

// A top-level shape of a slide's shape tree, as read from its part; valid
// until the SlidePart that gave it reads another part.
struct Shape {
    std::string_view placeholder_type;  // "title", "body", ...; empty for no placeholder or no type
    bool has_text_frame = false;        // true when the shape has a text body
    bool furniture = false;             // a slide-number, date or footer placeholder
    pugi::xml_node node;
};

// A slide or a notes slide: a part with a shape tree, read on first use. One
// SlidePart reads part after part, reusing its buffers.
class SlidePart {
public:
    explicit SlidePart(OpcPackage& package) : package_(&package) {}

    // Turns to the part of that name, which the package holds at entry;
    // nothing is read until it is asked for.
    void open(std::string_view part_name, PartEntry entry);

    const std::string& part_name() const { return part_name_; }

    // The top-level shapes of the shape tree in document order; group contents
    // are not included. Throws when the part cannot be read or parsed.
    const std::vector<Shape>& shapes();

    // The first shape whose placeholder type is one of the given ones; null
    // when there is none. Valid until the next open().
    const Shape* placeholder(std::initializer_list<std::string_view> types);

    // The number a slide-number field in this part's text reads as: the
    // slide's own number in the deck.
    void set_slide_number(int number);

    // True when a text given since open() held a slide-number field, so the
    // same part listed under another number reads differently.
    bool numbered() const { return numbered_; }

    // The text of one of its shapes: the frame's paragraphs joined by line
    // feeds, a line break inside a paragraph a line feed too; empty when the
    // shape has no text frame. Built when asked for: most shapes of a slide
    // are never looked at. No value when it holds more than max_bytes bytes
    // (UTF-8, as read), which is found before any of it is copied.
    std::optional<QString> text(const Shape& shape, std::size_t max_bytes);

    // text() for the notes page's body, with how the text was written into
    // format when it was written beyond plain words (a style, a link, a list,
    // a level, a line break inside a paragraph); format is left empty when
    // it was not. Its offsets count UTF-16 units of the text returned, before
    // it is cleaned. A paragraph that says nothing of its list takes it from
    // the shape's list style, else from inherited (the notes master's). A
    // link's address comes from the part's relationships, read only when a
    // run links. No value, as for text(), when the text with its format would
    // take more than max_bytes.
    std::optional<QString> notes_text(const Shape& shape, std::size_t max_bytes, const ListLevels& inherited,
                                      NotesFormat& format);

    // The memory format took of what notes_text() gave last, in bytes.
    std::size_t format_bytes() const { return format_bytes_; }

    // The bytes (UTF-8, as read) of the text that text() or screen_text() gave last.
    std::size_t text_bytes() const { return text_bytes_; }

    // Everything the slide shows as text, a line per paragraph, in the shape
    // tree's order (the order a screen reader follows): text frames, shapes
    // inside groups, table cells row by row, pictures' descriptions; not
    // title (the shape the title came from, or null) nor the slide-number,
    // date and footer placeholders. Throws as shapes().
    QString screen_text(const Shape* title);

    // True when the slide's root says show="0": the slide show skips it.
    // Throws as shapes() when the part cannot be read.
    bool hidden();

    // Turns notes_page to this slide's notes slide, found through its
    // relationships; false when it has none or the target part is missing.
    // Throws on unreadable relationships. Needs no part read: it may follow
    // close().
    bool open_notes_slide(SlidePart& notes_page);

    // Lets go of the part read, its tree and its shapes, and of its buffers
    // where they are large, so a large part is not held while the next one
    // is read; shapes() would read it again.
    void close();

private:
    OpcPackage* package_;
    std::string part_name_;
    PartEntry entry_ = 0;
    bool loaded_ = false;
    XmlPart part_;
    std::vector<Shape> shapes_;
    std::string text_;  // scratch: a shape's text as UTF-8 while it is gathered
    std::size_t text_bytes_ = 0;
    std::size_t format_bytes_ = 0;
    std::string slide_number_ = "1";
    bool numbered_ = false;

    // text_ as a QString, its NUL marks restored; a large buffer let go of.
    QString take_text();
    Relationships rels_;
    static constexpr std::size_t KEPT_RELATIONSHIPS = 1024;
};

// One slide of a deck: its part's name and where the package holds it.
struct SlideRef {
    std::string part;
    PartEntry entry = 0;
};

// An opened deck: its package and its slide parts in presentation order.
class Deck {
public:
    // Opens the file and reads the presentation part's slide list. Throws
    // DeckReadError when the file is no presentation package.
    explicit Deck(const QString& path);

    // The slides' parts, in presentation order (a part may repeat).
    const std::vector<SlideRef>& slides() const { return slides_; }

    // The notes master's part, as the presentation lists it; empty when it
    // lists none that the package holds.
    const std::string& notes_master() const { return notes_master_; }

    OpcPackage& package() { return package_; }

private:
    void read_slide_list(const QString& path);

    OpcPackage package_;
    std::vector<SlideRef> slides_;
    std::string notes_master_;
};

}  // namespace notes_extract
