#pragma once
// A quick, allocation-free scanner for the XML the deck reader reads:
// relationship parts, the presentation part's slide list, slides and notes
// pages. Only a few attributes and texts of a few elements matter in them, so
// building a whole document tree costs more than the reading itself (for
// 10,000 relationships, more than everything else get_slide_count does).
//
// The scanner accepts only a plain subset of XML: UTF-8, ASCII names,
// elements, attributes in either quote, text, comments, processing
// instructions and CDATA sections, and entity references only where the full
// parser resolves them the same way. Every document it accepts is
// well-formed and yields the same elements and attribute values as the full
// parser (pugixml with the reader's options); on anything else it gives up
// and the caller parses the part in full, which then decides (including the
// error a damaged part gets). Giving up costs time, never a different answer.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace notes_extract {

struct XmlScanAttribute {
    std::string_view name;
    std::string_view raw;  // as written: references not yet resolved
    bool plain = false;    // raw holds no '&', tab, line break or other control byte: it is the value
};

struct XmlScanTag {
    std::string_view name;  // qualified name, as written
    int depth = 0;          // 0 for the document element
    const XmlScanAttribute* attributes = nullptr;
    size_t attribute_count = 0;
};

// The value of an attribute: its raw text when plain, else the text with its
// references resolved, put in scratch. False as for append_xml_value.
bool xml_value(const XmlScanAttribute& attribute, std::string& scratch, std::string_view& value);

// Appends the value of an attribute with its references resolved, as the full
// parser gives it. False when the value holds something only the full parser
// should interpret (an unknown or odd reference, a tab or line break, which
// it turns into blanks); out may then hold part of the value.
bool append_xml_value(std::string_view raw, std::string& out);

// The part of a qualified name after its last colon.
inline std::string_view local_xml_name(std::string_view qualified)
{
    const size_t colon = qualified.rfind(':');
    return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

// True when the part of qualified after its last colon is local (a name
// without a colon), whatever the prefix.
inline bool has_local_name(std::string_view qualified, std::string_view local)
{
    return qualified.ends_with(local) &&
           (qualified.size() == local.size() || qualified[qualified.size() - local.size() - 1] == ':');
}

// Text between tags inside the document element, as written.
struct XmlScanText {
    std::string_view raw;
    int depth = 0;            // the depth an element in its place would have
    bool cdata = false;       // a CDATA section (raw is its content)
    bool before_end = false;  // directly followed by an end tag
};

// True for character data of white space only (as the parser counts it).
bool is_xml_blank(std::string_view raw);

// What a scan does after reporting a start tag.
enum class XmlScanNext {
    stop,         // end the scan (it returns false)
    go_on,        // report what the element holds
    skip_inside,  // check what the element holds, but report only its end
};

// What a full scan reports, in document order. A false return ends the scan
// (and the scan then returns false).
class XmlScanHandler {
public:
    virtual ~XmlScanHandler() = default;
    virtual XmlScanNext start(const XmlScanTag& tag) = 0;
    // The end of the element at depth (an empty element ends right after its start).
    virtual bool end(int depth) = 0;
    virtual bool text(const XmlScanText& text) = 0;
};

// Appends character data as the full parser gives it: references resolved,
// each carriage return (alone or before a line feed) made a line feed. False
// as for append_xml_value, for an unknown or odd reference.
bool append_xml_text(std::string_view raw, std::string& out);

// Appends the content of a CDATA section as the full parser gives it: each
// carriage return (alone or before a line feed) made a line feed.
void append_xml_cdata(std::string_view raw, std::string& out);

class XmlScanner {
public:
    // Scans the whole document and calls visit(const XmlScanTag&) for every
    // start tag at depth max_depth or less, in document order. The byte after
    // the document must be a zero byte, as it is after an XmlPart's bytes.
    // Returns false when the document is outside the subset described above
    // or visit returned false; the caller then falls back to the full parser.
    // The document is not modified.
    template <typename Visit>
    bool scan(std::string_view xml, int max_depth, Visit&& visit)
    {
        struct Starts final : XmlScanHandler {
            explicit Starts(Visit& v) : visit(v) {}
            XmlScanNext start(const XmlScanTag& tag) override
            {
                return visit(tag) ? XmlScanNext::go_on : XmlScanNext::stop;
            }
            bool end(int) override { return true; }
            bool text(const XmlScanText&) override { return true; }
            Visit& visit;
        } handler(visit);
        return scan_impl(xml, max_depth, handler, false);
    }

    // The same, reporting every start tag, end and text to handler.
    bool scan(std::string_view xml, XmlScanHandler& handler)
    {
        return scan_impl(xml, INT_MAX, handler, true);
    }

private:
    bool scan_impl(std::string_view xml, int max_depth, XmlScanHandler& handler, bool everything);

    std::vector<XmlScanAttribute> attributes_;
    std::vector<std::string_view> open_;  // names of the open elements
};

}  // namespace notes_extract
