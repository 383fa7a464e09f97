#pragma once
// A quick, allocation-free scanner for the XML of the package's structure:
// relationship parts and the presentation part's slide list. Those parts are
// large in a big deck (10,000 relationships) and only a few attributes of a
// few elements matter, so building a whole document tree for them costs more
// than everything else that reads the slide list.
//
// The scanner accepts only a plain subset of XML: UTF-8, ASCII names,
// elements, attributes in either quote, text, comments, processing
// instructions and CDATA sections, and entity references only where the full
// parser resolves them the same way. Every document it accepts is
// well-formed and yields the same elements and attribute values as the full
// parser (pugixml with the reader's options); on anything else it gives up
// and the caller parses the part in full, which then decides (including the
// error a damaged part gets). Giving up costs time, never a different answer.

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

class XmlScanner {
public:
    // Scans the whole document and calls visit(const XmlScanTag&) for every
    // start tag at depth max_depth or less, in document order. The byte after
    // the document must be a zero byte, as it is after an XmlPart's bytes. Returns false
    // when the document is outside the subset described above or visit
    // returned false; the caller then falls back to the full parser. The
    // document is not modified.
    template <typename Visit>
    bool scan(std::string_view xml, int max_depth, Visit&& visit)
    {
        return scan_impl(xml, max_depth, &call<std::remove_reference_t<Visit>>, &visit);
    }

private:
    using Callback = bool (*)(void*, const XmlScanTag&);

    template <typename Visit>
    static bool call(void* visit, const XmlScanTag& tag)
    {
        return (*static_cast<Visit*>(visit))(tag);
    }

    bool scan_impl(std::string_view xml, int max_depth, Callback callback, void* context);

    std::vector<XmlScanAttribute> attributes_;
    std::vector<std::string_view> open_;  // names of the open elements
};

}  // namespace notes_extract
