// SPDX-License-Identifier: MIT
// make_bench_decks: writes the benchmark decks into a folder.
//
//   make_bench_decks <folder>
//
// Writes slides-10.pptx, slides-200.pptx, slides-2000.pptx, slides-10000.pptx
// pictures-200.pptx (200 slides carrying 100 MB of pictures that are nothing
// but incompressible bytes, for the reader) and photos-200.pptx (200 slides
// carrying 20 MB of real photograph-like PNG pictures, which LibreOffice can
// draw, for the storyboard). The packages
// are shaped like the ones a presentation application saves: every slide has a
// title and a bulleted body placeholder, points at a slide layout and at its
// notes slide; every notes slide points back at its slide and at the notes
// master; masters, layouts, themes and document properties are present. Texts
// come from a seeded generator, so each run writes the same parts.

#include <zip.h>
#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The string constants here are plain pointers, so a concatenation that starts with one of them
// has to wrap it in std::string first; adding two pointers does not compile.
const char* const XML_DECL = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
const char* const NS_A = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char* const NS_R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char* const NS_P = "http://schemas.openxmlformats.org/presentationml/2006/main";
// Ends in a slash because rels_xml appends the last segment, as in "slide" or "notesMaster".
const char* const REL_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
const char* const CT_PML = "application/vnd.openxmlformats-officedocument.presentationml.";

// Sizes the name and type tables in layout_xml and drives the layout loops in master_xml,
// content_types and write_deck. Raising it without adding table entries would leave null pointers
// at the end of both tables, which layout_xml would then append to a string.
constexpr int LAYOUT_COUNT = 11;
// With 200 slides, each of the 40 pictures is used by five slides.
constexpr int PICTURE_COUNT = 40;
// 104857600 / 40 = 2621440 bytes per picture. This divides evenly by 8, which write_deck relies on
// when it fills a picture as 64-bit words.
constexpr std::size_t PICTURE_BYTES = 100u * 1024 * 1024 / PICTURE_COUNT;
// The photographs: 20 of about 1 MB each, every one on 10 of the 200 slides.
constexpr int PHOTO_COUNT = 20;
constexpr int PHOTO_WIDTH = 1024;
constexpr int PHOTO_HEIGHT = 768;

// What a deck's slides carry besides their text.
enum class Pictures {
    // The numeric values of this enum go into write_deck's seed, so reordering the enumerators
    // changes the texts of the decks that carry pictures.
    none,
    incompressible,  // random bytes behind a PNG signature: heavy to read, not an image
    photos,          // real PNG images of smooth colour and grain, as photographs compress
};

// xorshift64*: small, seeded, and the same on every platform.
class Random {
public:
    // A state of zero would stay zero through all the shifts and exclusive-ors, so a zero seed is
    // replaced by a fixed non-zero one.
    explicit Random(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    // Advances the state and returns a scrambled copy of it. The multiplication shapes only the
    // result and is not stored back; the state itself changes by the three shift steps alone.
    // Overflow wraps, as it is defined to for unsigned types.
    std::uint64_t next()
    {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545F4914F6CDD1Dull;
    }
    // Gives 0 to n - 1 and uses up one draw. n must be positive: zero would divide by zero, and a
    // negative value would turn into a huge unsigned divisor.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

// The entries are raw UTF-8, not XML: some hold &, < or multi-byte characters, so text built from
// them has to pass through escaped before it goes into a part. Adding, removing or moving an entry
// changes the text of the decks, because words picks by index.
const char* const WORDS[] = {
    "the", "of", "and", "to", "in", "we", "our", "this", "that", "for", "with", "on", "is",
    "are", "it", "as", "customers", "quarter", "revenue", "growth", "pipeline", "team",
    "product", "launch", "market", "region", "margin", "forecast", "roadmap", "feedback",
    "platform", "release", "pilot", "partners", "support", "onboarding", "pricing", "churn",
    "retention", "survey", "results", "numbers", "trend", "chart", "slide", "example",
    "question", "answer", "remember", "mention", "pause", "here", "next", "before", "after",
    "because", "although", "therefore", "however", "first", "second", "finally", "story",
    "audience", "budget", "hiring", "risks", "timeline", "milestone", "decision", "option",
    "cost", "benefit", "users", "teams", "Europe", "Asia", "Americas", "weekly", "monthly",
    "targets", "reached", "missed", "improved", "doubled", "halved", "steady", "slower",
    "faster", "simpler", "clearer", "café", "naïve", "résumé", "Zürich", "São", "Paulo",
    "R&D", "Q&A", "“quoted”", "—", "3%", "12", "2024", "1.5×", "<draft>",
};
constexpr int WORD_COUNT = static_cast<int>(sizeof(WORDS) / sizeof(WORDS[0]));

// Works byte by byte, which leaves UTF-8 intact because the bytes of a multi-byte character are
// all above the ASCII range and fall to the default case. "R&D" becomes "R&amp;D". Text must be
// escaped once only, or the ampersand of an entity would be escaped again.
std::string escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Joins count random words with single spaces. As a sentence it also gets a capital, occasional
// commas and a final full stop; a count of 0 would then give just ".". The result is unescaped.
std::string words(Random& rng, int count, bool sentence)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i > 0) out += ' ';
        std::string w = WORDS[rng.below(WORD_COUNT)];
        // Only an ASCII lower-case first letter is raised. A word that starts with a digit, a
        // quotation mark or another multi-byte character stays as it is, since changing one byte
        // of such a character would break the UTF-8.
        if (sentence && i == 0 && w[0] >= 'a' && w[0] <= 'z') {
            w[0] = static_cast<char>(w[0] - 'a' + 'A');
        }
        out += w;
        // About one word in nine is followed by a comma, but not the last, which gets the full
        // stop. The draw comes last in the condition so that plain word lists and last words do
        // not use one up; reordering the tests would shift the random sequence.
        if (sentence && i + 1 < count && rng.below(9) == 0) out += ',';
    }
    if (sentence) out += '.';
    return out;
}

// Formats two draws as a braced identifier in 8-4-4-4-12 form. The first draw supplies the first
// three groups (32 + 16 + 16 bits), the second the last two (16 + 48 bits).
std::string guid(Random& rng)
{
    // The text takes 36 digits and dashes, two braces and the terminator, 39 bytes in all.
    char buf[40];
    const std::uint64_t a = rng.next();
    const std::uint64_t b = rng.next();
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%04X-%012llX}", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xFFFF), static_cast<unsigned>(a & 0xFFFF),
                  static_cast<unsigned>(b >> 48),
                  static_cast<unsigned long long>(b & 0xFFFFFFFFFFFFull));
    return buf;
}

// Builds one text run. This is where slide and notes text gets escaped, so callers pass it raw.
// The dirty flag only adds an attribute, which lets notes_xml give neighbouring runs different
// properties.
std::string run(const std::string& text, bool dirty)
{
    return std::string("<a:r><a:rPr lang=\"en-US\"") + (dirty ? " dirty=\"0\"" : "") + "/><a:t>" +
           escaped(text) + "</a:t></a:r>";
}

// The name goes into the attribute unescaped, so it must not contain XML special characters;
// callers pass fixed names. The id has to be unique within its part, and 1 is already taken by
// GROUP_PROPS, so shapes count from 2. The creation id uses two draws.
std::string shape_name_props(Random& rng, int id, const std::string& name)
{
    return "<p:cNvPr id=\"" + std::to_string(id) + "\" name=\"" + name +
           "\"><a:extLst><a:ext uri=\"{FF2B5EF4-FFF2-40B4-BE49-F238E27FC236}\">"
           "<a16:creationId xmlns:a16=\"http://schemas.microsoft.com/office/drawing/2014/main\" id=\"" +
           guid(rng) + "\"/></a:ext></a:extLst></p:cNvPr>";
}

// A placeholder shape up to its shape properties: its name and creation id,
// its locks (the attributes of a:spLocks) and its p:ph element.
std::string placeholder_open(Random& rng, int id, const std::string& name, const char* locks, const std::string& ph)
{
    // The p:sp element is left open: the caller still has to append p:spPr, a text body if there
    // is one, and the closing tag. Both locks and ph are inserted as ready-made XML.
    return "<p:sp><p:nvSpPr>" + shape_name_props(rng, id, name) + "<p:cNvSpPr><a:spLocks " + locks +
           "/></p:cNvSpPr><p:nvPr>" + ph + "</p:nvPr></p:nvSpPr>";
}

// The fixed properties of the root group, which must come first inside p:spTree, ahead of the
// shapes.
const char* const GROUP_PROPS =
    "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
    "<p:grpSpPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/>"
    "<a:chOff x=\"0\" y=\"0\"/><a:chExt cx=\"0\" cy=\"0\"/></a:xfrm></p:grpSpPr>";

// A master's background and the opening of its shape tree, and its colour
// map: the slide master's and the notes master's are alike.
const char* const MASTER_TREE_OPEN =
    "<p:cSld><p:bg><p:bgRef idx=\"1001\"><a:schemeClr val=\"bg1\"/></p:bgRef></p:bg><p:spTree>";
// The values on the right name colour slots that theme_xml writes, so renaming a slot there means
// changing this map too.
const char* const MASTER_COLOR_MAP =
    "<p:clrMap bg1=\"lt1\" tx1=\"dk1\" bg2=\"lt2\" tx2=\"dk2\" accent1=\"accent1\" accent2=\"accent2\" "
    "accent3=\"accent3\" accent4=\"accent4\" accent5=\"accent5\" accent6=\"accent6\" hlink=\"hlink\" "
    "folHlink=\"folHlink\"/>";

// The result must end with the closing ">" of the root tag. layout_xml and presentation_xml add
// their own attributes by inserting at size() - 1, just before that character, so anything
// appended here would make them write in the wrong place.
std::string root_open(const char* tag)
{
    return std::string(XML_DECL) + "<p:" + tag + " xmlns:a=\"" + NS_A + "\" xmlns:r=\"" + NS_R +
           "\" xmlns:p=\"" + NS_P + "\">";
}

// The remainder keeps the id below 4000000000, so it fits an unsigned 32-bit value.
std::string creation_ext(Random& rng)
{
    return "<p:extLst><p:ext uri=\"{BB962C8B-B14F-4D97-AF65-F5344CB8AC3E}\">"
           "<p14:creationId xmlns:p14=\"http://schemas.microsoft.com/office/powerpoint/2010/main\" "
           "val=\"" + std::to_string(rng.next() % 4000000000ull) + "\"/></p:ext></p:extLst>";
}

// Builds one slide from a title, a bulleted body and, if picture is above zero, a picture frame.
// The title and body have empty shape properties, so their position comes from the matching
// placeholders of the layout. The picture number serves only as a yes or no here; which image is
// shown is decided by the relationship that write_deck adds.
std::string slide_xml(Random& rng, int number, int picture)
{
    std::string x = root_open("sld") + "<p:cSld><p:spTree>" + GROUP_PROPS;
    // Title placeholder.
    x += placeholder_open(rng, 2, "Title 1", "noGrp=\"1\"", "<p:ph type=\"title\"/>") +
         "<p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/><a:p>" +
         run(std::to_string(number) + ". " + words(rng, 2 + rng.below(5), false), true) +
         "<a:endParaRPr lang=\"en-US\" dirty=\"0\"/></a:p></p:txBody></p:sp>";
    // Body placeholder with a few bullets, some of them indented.
    x += placeholder_open(rng, 3, "Content Placeholder 2", "noGrp=\"1\"", "<p:ph idx=\"1\"/>") +
         "<p:spPr/><p:txBody><a:bodyPr><a:normAutofit/></a:bodyPr><a:lstStyle/>";
    // Gives 3 to 5 bullets, each of 3 to 10 words.
    const int bullets = 3 + rng.below(3);
    for (int b = 0; b < bullets; ++b) {
        // One bullet in three on average is indented. Levels count from zero, so lvl="1" is the
        // second level.
        x += rng.below(3) == 0 ? "<a:p><a:pPr lvl=\"1\"/>" : "<a:p>";
        x += run(words(rng, 3 + rng.below(8), false), true);
        x += "</a:p>";
    }
    x += "</p:txBody></p:sp>";
    if (picture > 0) {
        // The embed id rId3 must match the image relationship that write_deck adds under the same
        // condition, picture above zero. Without that relationship the slide would point at
        // nothing.
        x += "<p:pic><p:nvPicPr>" + shape_name_props(rng, 4, "Picture 3") +
             "<p:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></p:cNvPicPr><p:nvPr/></p:nvPicPr>"
             "<p:blipFill><a:blip r:embed=\"rId3\"/><a:stretch><a:fillRect/></a:stretch></p:blipFill>"
             "<p:spPr><a:xfrm><a:off x=\"7315200\" y=\"1825625\"/><a:ext cx=\"4038600\" "
             "cy=\"3028950\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></p:spPr>"
             "</p:pic>";
    }
    x += std::string("</p:spTree>") + creation_ext(rng) +
         "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sld>";
    return x;
}

// Builds the notes page of one slide: the slide image, the notes text and the slide number. The
// notes text is the part whose size varies, with 2 to 4 paragraphs of 1 to 3 runs, each run
// holding two sentences.
std::string notes_xml(Random& rng, int number)
{
    std::string x = root_open("notes") + "<p:cSld><p:spTree>" + GROUP_PROPS;
    x += placeholder_open(rng, 2, "Slide Image Placeholder 1", "noGrp=\"1\" noRot=\"1\" noChangeAspect=\"1\"",
                          "<p:ph type=\"sldImg\"/>") +
         "<p:spPr/></p:sp>";
    x += placeholder_open(rng, 3, "Notes Placeholder 2", "noGrp=\"1\"", "<p:ph type=\"body\" idx=\"1\"/>") +
         "<p:spPr/><p:txBody><a:bodyPr/><a:lstStyle/>";
    const int paragraphs = 2 + rng.below(3);
    for (int p = 0; p < paragraphs; ++p) {
        x += "<a:p>";
        // Editors split a paragraph into runs wherever the formatting or the
        // spell checker's state changed.
        const int runs = 1 + rng.below(3);
        for (int r = 0; r < runs; ++r) {
            // The two sentences have 2 to 5 and 6 to 19 words, so one run carries between 8 and 24
            // words.
            std::string text = words(rng, 2 + rng.below(4), true);
            text += ' ';
            text += words(rng, 6 + rng.below(14), true);
            // The space between two runs has to be part of the text, because runs are joined
            // without a separator. Without it "end." and "Next" would read as "end.Next". The last
            // run of a paragraph needs none.
            if (r + 1 < runs) text += ' ';
            x += run(text, r == 0);
        }
        x += "<a:endParaRPr lang=\"en-US\" dirty=\"0\"/></a:p>";
    }
    x += "</p:txBody></p:sp>";
    // The slide number is a field, and the text inside it is the stored value, so it has to be the
    // number of the slide these notes belong to.
    x += placeholder_open(rng, 4, "Slide Number Placeholder 3", "noGrp=\"1\"",
                          "<p:ph type=\"sldNum\" sz=\"quarter\" idx=\"5\"/>") +
         "<p:spPr/><p:txBody><a:bodyPr/>"
         "<a:lstStyle/><a:p><a:fld id=\"" + guid(rng) +
         "\" type=\"slidenum\"><a:rPr lang=\"en-US\"/><a:t>" + std::to_string(number) +
         "</a:t></a:fld><a:endParaRPr lang=\"en-US\"/></a:p></p:txBody></p:sp>";
    x += std::string("</p:spTree>") + creation_ext(rng) +
         "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:notes>";
    return x;
}

// One relationship of a part. The id must be unique within its list and is what the part's own XML
// refers to. The target is relative to the folder of the part that owns the list, so a slide
// reaches an image as "../media/image3.png".
struct Rel {
    std::string id;
    std::string type;  // last segment of the relationship type
    std::string target;
};

// Writes the relationships in the order given. Ids, types and targets are inserted unescaped, so
// they must be free of XML special characters.
std::string rels_xml(const std::vector<Rel>& rels)
{
    std::string x = std::string(XML_DECL) +
                    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const Rel& r : rels) {
        // A type that contains "://" is taken as complete; others get the common prefix. "slide"
        // is expanded with REL_TYPE, while the core properties type, which lies under a different
        // prefix, is passed in full by write_deck.
        const std::string type = r.type.find("://") != std::string::npos ? r.type : REL_TYPE + r.type;
        x += "<Relationship Id=\"" + r.id + "\" Type=\"" + type + "\" Target=\"" + r.target + "\"/>";
    }
    return x + "</Relationships>";
}

// Produces the nine list levels shared by the slide master's three text styles, the notes style
// and the presentation's default style. Each level is indented by a further 457200 units, half an
// inch: level 1 starts at 0, level 3 at 914400.
std::string text_styles()
{
    std::string x;
    for (int lvl = 1; lvl <= 9; ++lvl) {
        const std::string l = std::to_string(lvl);
        x += "<a:lvl" + l + "pPr marL=\"" + std::to_string((lvl - 1) * 457200) +
             "\" algn=\"l\" defTabSz=\"914400\" rtl=\"0\" eaLnBrk=\"1\" latinLnBrk=\"0\" "
             "hangingPunct=\"1\"><a:defRPr sz=\"1800\" kern=\"1200\"><a:solidFill>"
             "<a:schemeClr val=\"tx1\"/></a:solidFill><a:latin typeface=\"+mn-lt\"/>"
             "<a:ea typeface=\"+mn-ea\"/><a:cs typeface=\"+mn-cs\"/></a:defRPr></a:lvl" + l + "pPr>";
    }
    return x;
}

// Builds a complete theme without random draws, so the two themes of a deck have the same content.
// The name goes into an attribute unescaped.
std::string theme_xml(const char* name)
{
    std::string x = std::string(XML_DECL) + "<a:theme xmlns:a=\"" + NS_A + "\" name=\"" + name +
                    "\"><a:themeElements><a:clrScheme name=\"Office\">";
    const char* const slots[] = {"dk1", "lt1", "dk2", "lt2", "accent1", "accent2", "accent3",
                                 "accent4", "accent5", "accent6", "hlink", "folHlink"};
    // Runs parallel to slots: the colour at an index belongs to the slot at the same index, and
    // the loop below expects twelve of each.
    const char* const colours[] = {"000000", "FFFFFF", "44546A", "E7E6E6", "4472C4", "ED7D31",
                                   "A5A5A5", "FFC000", "5B9BD5", "70AD47", "0563C1", "954F72"};
    for (int i = 0; i < 12; ++i) {
        x += std::string("<a:") + slots[i] + "><a:srgbClr val=\"" + colours[i] + "\"/></a:" +
             slots[i] + ">";
    }
    x += "</a:clrScheme><a:fontScheme name=\"Office\"><a:majorFont><a:latin typeface=\"Calibri Light\"/>"
         "<a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:majorFont><a:minorFont>"
         "<a:latin typeface=\"Calibri\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/></a:minorFont>"
         "</a:fontScheme><a:fmtScheme name=\"Office\"><a:fillStyleLst>";
    // The format scheme needs at least three entries in each of its lists: fills, lines, effects
    // and background fills. The fills here differ only by position, so one gradient is repeated.
    for (int i = 0; i < 3; ++i) {
        x += "<a:gradFill rotWithShape=\"1\"><a:gsLst><a:gs pos=\"0\"><a:schemeClr val=\"phClr\">"
             "<a:lumMod val=\"110000\"/><a:satMod val=\"105000\"/><a:tint val=\"67000\"/></a:schemeClr>"
             "</a:gs><a:gs pos=\"100000\"><a:schemeClr val=\"phClr\"><a:lumMod val=\"105000\"/>"
             "<a:satMod val=\"109000\"/><a:tint val=\"81000\"/></a:schemeClr></a:gs></a:gsLst>"
             "<a:lin ang=\"5400000\" scaled=\"0\"/></a:gradFill>";
    }
    x += "</a:fillStyleLst><a:lnStyleLst>";
    // Line widths are in units of 12700 to the point, which makes these 0.5, 1 and 1.5 points.
    for (int w : {6350, 12700, 19050}) {
        x += "<a:ln w=\"" + std::to_string(w) + "\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\">"
             "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:prstDash val=\"solid\"/>"
             "<a:miter lim=\"800000\"/></a:ln>";
    }
    x += "</a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle>"
         "<a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst>"
         "<a:outerShdw blurRad=\"57150\" dist=\"19050\" dir=\"5400000\" algn=\"ctr\" "
         "rotWithShape=\"0\"><a:srgbClr val=\"000000\"><a:alpha val=\"63000\"/></a:srgbClr>"
         "</a:outerShdw></a:effectLst></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst>"
         "<a:solidFill><a:schemeClr val=\"phClr\"/></a:solidFill><a:solidFill><a:schemeClr "
         "val=\"phClr\"><a:tint val=\"95000\"/><a:satMod val=\"170000\"/></a:schemeClr></a:solidFill>"
         "<a:solidFill><a:schemeClr val=\"phClr\"><a:shade val=\"98000\"/></a:schemeClr>"
         "</a:solidFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements><a:objectDefaults/>"
         "<a:extraClrSchemeLst/></a:theme>";
    return x;
}

// Builds a complete placeholder for masters and layouts. Unlike those on slides, it has a position
// of its own, the same rectangle for all of them. The text is escaped by run, whereas ph is
// ready-made XML; an empty text leaves an empty run.
std::string placeholder_shape(Random& rng, int id, const std::string& name, const std::string& ph,
                              const std::string& text)
{
    return placeholder_open(rng, id, name, "noGrp=\"1\"", ph) +
           "<p:spPr><a:xfrm><a:off x=\"838200\" y=\"365125\"/>"
           "<a:ext cx=\"10515600\" cy=\"1325563\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/>"
           "</a:prstGeom></p:spPr><p:txBody><a:bodyPr vert=\"horz\" lIns=\"91440\" tIns=\"45720\" "
           "rIns=\"91440\" bIns=\"45720\" rtlCol=\"0\" anchor=\"ctr\"><a:normAutofit/></a:bodyPr>"
           "<a:lstStyle/><a:p>" + run(text, false) +
           "<a:endParaRPr lang=\"en-US\"/></a:p></p:txBody></p:sp>";
}

// Builds the slide master with five placeholders, the list of layouts and the text styles. Its
// relationship ids depend on the order in which write_deck fills master_rels: layouts first, then
// the theme.
std::string master_xml(Random& rng)
{
    std::string x = root_open("sldMaster") + MASTER_TREE_OPEN + GROUP_PROPS;
    x += placeholder_shape(rng, 2, "Title Placeholder 1", "<p:ph type=\"title\"/>",
                           "Click to edit Master title style");
    x += placeholder_shape(rng, 3, "Text Placeholder 2", "<p:ph type=\"body\" idx=\"1\"/>",
                           "Click to edit Master text styles");
    x += placeholder_shape(rng, 4, "Date Placeholder 3", "<p:ph type=\"dt\" sz=\"half\" idx=\"2\"/>",
                           "1/1/2024");
    x += placeholder_shape(rng, 5, "Footer Placeholder 4", "<p:ph type=\"ftr\" sz=\"quarter\" idx=\"3\"/>",
                           "");
    x += placeholder_shape(rng, 6, "Slide Number Placeholder 5",
                           "<p:ph type=\"sldNum\" sz=\"quarter\" idx=\"4\"/>", "‹#›");
    x += "</p:spTree>" + creation_ext(rng) +
         "</p:cSld>" + MASTER_COLOR_MAP + "<p:sldLayoutIdLst>";
    for (int i = 1; i <= LAYOUT_COUNT; ++i) {
        // Masters and layouts share one range of ids starting at 2147483648. The master takes that
        // first value in presentation_xml, so layouts get 2147483649 to 2147483659. The sum is
        // unsigned because these values do not fit an int. The ids rId1 to rId11 must match the
        // layout relationships.
        x += "<p:sldLayoutId id=\"" + std::to_string(2147483648u + static_cast<unsigned>(i)) +
             "\" r:id=\"rId" + std::to_string(i) + "\"/>";
    }
    x += "</p:sldLayoutIdLst><p:txStyles><p:titleStyle>" + text_styles() +
         "</p:titleStyle><p:bodyStyle>" + text_styles() + "</p:bodyStyle><p:otherStyle>" +
         text_styles() + "</p:otherStyle></p:txStyles></p:sldMaster>";
    return x;
}

// Builds layout i, counted from 1 to LAYOUT_COUNT, so the tables are read at i - 1. Layouts 6 and
// 7 leave out placeholders to suit their types; the rest have a title, one content placeholder,
// date, footer and number.
std::string layout_xml(Random& rng, int i)
{
    const char* const names[LAYOUT_COUNT] = {
        "Title Slide", "Title and Content", "Section Header", "Two Content", "Comparison",
        "Title Only", "Blank", "Content with Caption", "Picture with Caption", "Title and Vertical Text",
        "Vertical Title and Text"};
    const char* const types[LAYOUT_COUNT] = {"title", "obj", "secHead", "twoObj", "twoTxTwoObj",
                                             "titleOnly", "blank", "objTx", "picTx", "vertTx",
                                             "vertTitleAndTx"};
    std::string x = root_open("sldLayout");
    // Puts the two attributes in front of the ">" that ends root_open's text.
    x.insert(x.size() - 1, std::string(" type=\"") + types[i - 1] + "\" preserve=\"1\"");
    x += std::string("<p:cSld name=\"") + names[i - 1] + "\"><p:spTree>" + GROUP_PROPS;
    // Layout 7 is the blank one and has no title.
    if (i != 7) {
        x += placeholder_shape(rng, 2, "Title 1", i == 1 ? "<p:ph type=\"ctrTitle\"/>" : "<p:ph type=\"title\"/>",
                               "Click to edit Master title style");
    }
    // Layout 6 has only a title and layout 7 has neither, so both go without the content
    // placeholder.
    if (i != 6 && i != 7) {
        x += placeholder_shape(rng, 3, "Content Placeholder 2", "<p:ph idx=\"1\"/>",
                               "Click to edit Master text styles");
    }
    x += placeholder_shape(rng, 4, "Date Placeholder 3", "<p:ph type=\"dt\" sz=\"half\" idx=\"10\"/>",
                           "1/1/2024");
    x += placeholder_shape(rng, 5, "Footer Placeholder 4", "<p:ph type=\"ftr\" sz=\"quarter\" idx=\"11\"/>", "");
    x += placeholder_shape(rng, 6, "Slide Number Placeholder 5",
                           "<p:ph type=\"sldNum\" sz=\"quarter\" idx=\"12\"/>", "‹#›");
    x += "</p:spTree>" + creation_ext(rng) +
         "</p:cSld><p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>";
    return x;
}

// Builds the notes master, which the notes slides point to. It has one text style list where the
// slide master has three, and it refers to no layouts.
std::string notes_master_xml(Random& rng)
{
    std::string x = root_open("notesMaster") + MASTER_TREE_OPEN + GROUP_PROPS;
    x += placeholder_shape(rng, 2, "Header Placeholder 1", "<p:ph type=\"hdr\" sz=\"quarter\"/>", "");
    x += placeholder_shape(rng, 3, "Date Placeholder 2", "<p:ph type=\"dt\" idx=\"1\"/>", "1/1/2024");
    x += placeholder_shape(rng, 4, "Notes Placeholder 4", "<p:ph type=\"body\" sz=\"quarter\" idx=\"3\"/>",
                           "Click to edit Master text styles");
    x += placeholder_shape(rng, 5, "Slide Number Placeholder 6",
                           "<p:ph type=\"sldNum\" sz=\"quarter\" idx=\"5\"/>", "‹#›");
    x += "</p:spTree>" + creation_ext(rng) +
         "</p:cSld>" + MASTER_COLOR_MAP + "<p:notesStyle>" +
         text_styles() + "</p:notesStyle></p:notesMaster>";
    return x;
}

// Builds the presentation part, whose slide list sets the order of the slides. Its relationship
// ids must agree with pres_rels in write_deck.
std::string presentation_xml(int slides)
{
    std::string x = root_open("presentation");
    x.insert(x.size() - 1, " saveSubsetFonts=\"1\"");
    x += "<p:sldMasterIdLst><p:sldMasterId id=\"2147483648\" r:id=\"rId1\"/></p:sldMasterIdLst>"
         "<p:notesMasterIdLst><p:notesMasterId r:id=\"rId2\"/></p:notesMasterIdLst><p:sldIdLst>";
    for (int i = 1; i <= slides; ++i) {
        // Slide ids must be at least 256, hence the offset of 255. Relationship ids are shifted by
        // 2 because rId1 and rId2 belong to the two masters: slide 10 gets id 265 and rId12.
        x += "<p:sldId id=\"" + std::to_string(255 + i) + "\" r:id=\"rId" + std::to_string(i + 2) + "\"/>";
    }
    x += "</p:sldIdLst><p:sldSz cx=\"12192000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" "
         "cy=\"9144000\"/><p:defaultTextStyle>" + text_styles() +
         "</p:defaultTextStyle></p:presentation>";
    return x;
}

// Lists the type of the package's parts. Relationship files and pictures are covered by their
// extension; the other parts need an entry of their own, since the default for xml is only the
// generic type. A part added in write_deck needs its entry here as well.
std::string content_types(int slides, Pictures pictures)
{
    std::string x = std::string(XML_DECL) +
                    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                    "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    if (pictures != Pictures::none) x += "<Default Extension=\"png\" ContentType=\"image/png\"/>";
    // Part names are absolute here, so the slash is added in front of the name used for the zip
    // entry.
    auto over = [&x](const std::string& part, const std::string& type) {
        x += "<Override PartName=\"/" + part + "\" ContentType=\"" + type + "\"/>";
    };
    over("ppt/presentation.xml", std::string(CT_PML) + "presentation.main+xml");
    over("ppt/slideMasters/slideMaster1.xml", std::string(CT_PML) + "slideMaster+xml");
    over("ppt/notesMasters/notesMaster1.xml", std::string(CT_PML) + "notesMaster+xml");
    for (int i = 1; i <= slides; ++i) {
        over("ppt/slides/slide" + std::to_string(i) + ".xml", std::string(CT_PML) + "slide+xml");
        over("ppt/notesSlides/notesSlide" + std::to_string(i) + ".xml",
             std::string(CT_PML) + "notesSlide+xml");
    }
    for (int i = 1; i <= LAYOUT_COUNT; ++i) {
        over("ppt/slideLayouts/slideLayout" + std::to_string(i) + ".xml",
             std::string(CT_PML) + "slideLayout+xml");
    }
    over("ppt/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml");
    over("ppt/theme/theme2.xml", "application/vnd.openxmlformats-officedocument.theme+xml");
    over("ppt/presProps.xml", std::string(CT_PML) + "presProps+xml");
    over("ppt/viewProps.xml", std::string(CT_PML) + "viewProps+xml");
    over("ppt/tableStyles.xml", std::string(CT_PML) + "tableStyles+xml");
    over("docProps/core.xml", "application/vnd.openxmlformats-package.core-properties+xml");
    over("docProps/app.xml", "application/vnd.openxmlformats-officedocument.extended-properties+xml");
    return x + "</Types>";
}

// Collects entries and writes them in one go; libzip deflates at close.
class ZipWriter {
public:
    // Truncation makes libzip ignore the contents of an archive already at this path. If opening
    // fails, the constructor throws and the destructor does not run, so there is nothing to
    // release.
    explicit ZipWriter(const std::string& path) : path_(path)
    {
        int err = 0;
        za_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        if (za_ == nullptr) throw std::runtime_error("cannot create " + path);
    }
    ~ZipWriter()
    {
        // Reached with an open archive only if close was not called or failed, for example when an
        // exception leaves write_deck. Discarding frees the collected entries without writing the
        // archive.
        if (za_ != nullptr) zip_discard(za_);
    }
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // The data may be a temporary, as it is in write_deck's calls, because add_bytes takes a copy.
    void add(const std::string& name, const std::string& data)
    {
        add_bytes(name, data.data(), data.size());
    }

    // Copies the data and hands the copy to libzip, which reads it only when the archive is
    // closed. All entries therefore stay in memory, uncompressed, until then. Adding a name twice
    // fails, because overwriting is not requested.
    void add_bytes(const std::string& name, const void* data, std::size_t size)
    {
        // The copy must come from malloc, because the last argument of zip_source_buffer tells
        // libzip to release it with free. Asking for at least one byte makes a null result mean
        // failure even for an empty entry.
        void* copy = std::malloc(size ? size : 1);
        if (copy == nullptr) throw std::runtime_error("out of memory");
        std::memcpy(copy, data, size);
        zip_source_t* src = zip_source_buffer(za_, copy, size, 1);
        if (src == nullptr) {
            // No source was created, so the copy still belongs to this method.
            std::free(copy);
            throw std::runtime_error("cannot add " + name);
        }
        const zip_int64_t index = zip_file_add(za_, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // A failed add leaves the source with the caller, and freeing it also frees the copy.
            // After a successful add both belong to the archive and must not be freed here.
            zip_source_free(src);
            throw std::runtime_error("cannot add " + name + ": " + zip_strerror(za_));
        }
        // A fixed time stamp keeps the packages identical from run to run.
        zip_file_set_mtime(za_, static_cast<zip_uint64_t>(index), FIXED_TIME, 0);
        zip_set_file_compression(za_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 6);
    }

    // Compresses and writes the collected entries. It may succeed only once, and nothing can be
    // added afterwards, since the handle is gone.
    void close()
    {
        if (zip_close(za_) != 0) {
            // After a failed close the handle is still valid: it supplies the error text here, and
            // the destructor then discards it.
            throw std::runtime_error("cannot write " + path_ + ": " + zip_strerror(za_));
        }
        // libzip has freed the archive, so the pointer is cleared to keep the destructor from
        // discarding it a second time.
        za_ = nullptr;
    }

private:
    static constexpr time_t FIXED_TIME = 1704103200;  // 2024-01-01 10:00 UTC
    std::string path_;
    zip_t* za_ = nullptr;
};

// A PNG chunk: length, type, data and the CRC of type and data.
void png_chunk(std::string& png, const char* type, const std::string& data)
{
    // PNG stores numbers with the highest byte first, so 1024 is written as 00 00 04 00.
    const auto be32 = [&png](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((v >> shift) & 0xFF);
    };
    // The length counts the data alone, not the type or the checksum. For the closing IEND chunk
    // it is 0.
    be32(static_cast<std::uint32_t>(data.size()));
    const std::string body = type + data;
    png += body;
    be32(static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

// A photograph-like RGB picture as a PNG: broad colour waves that differ from
// picture to picture, with grain, which leaves it about 1 MB compressed.
std::string photo_png(Random& rng, int number)
{
    // Collects the uncompressed image, row by row, each row being a filter byte followed by three
    // bytes per pixel.
    std::string raw;
    // 768 rows of 1024 * 3 + 1 bytes make 2360064 bytes, reserved at once so that the string does
    // not grow byte by byte.
    raw.reserve(static_cast<std::size_t>(PHOTO_HEIGHT) * (PHOTO_WIDTH * 3 + 1));
    const double phase = number * 0.7;
    for (int y = 0; y < PHOTO_HEIGHT; ++y) {
        raw += '\1';  // filter type Sub: each byte as the difference from the pixel to its left
        // The pixel to the left of a row's first one counts as zero, so the values start afresh on
        // each row. Carrying them over would shift the colours when the picture is decoded.
        int left[3] = {0, 0, 0};
        for (int x = 0; x < PHOTO_WIDTH; ++x) {
            const double u = x / static_cast<double>(PHOTO_WIDTH);
            const double v = y / static_cast<double>(PHOTO_HEIGHT);
            // Each sum of a sine and a cosine lies between -2 and 2, so a channel runs from about
            // 18 to 238 before the grain of -3 to 3 is added. The clamp below thus matters only if
            // the factor 55 or the grain is raised.
            const double waves[3] = {std::sin(6.0 * u + phase) + std::cos(4.0 * v),
                                     std::sin(5.0 * v - phase) + std::cos(3.0 * u + 2.0 * v),
                                     std::sin(4.0 * (u + v) + 2.0 * phase) + std::cos(7.0 * u)};
            for (int k = 0; k < 3; ++k) {
                const int grain = rng.below(7) - 3;
                int c = static_cast<int>(128.0 + 55.0 * waves[k]) + grain;
                c = c < 0 ? 0 : c > 255 ? 255 : c;
                // The difference is stored modulo 256. With c = 100 and 103 to its left, -3
                // becomes 253, and a decoder gets 103 + 253 = 356, which is 100 again modulo 256.
                // What is remembered for the next pixel is the clamped colour, not the difference.
                raw += static_cast<char>((c - left[k]) & 0xFF);
                left[k] = c;
            }
        }
    }
    // The bound covers the worst case, so the output buffer cannot turn out too small. packed_size
    // goes into compress2 as the capacity and comes back as the length actually used.
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                  reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    // Cuts off the unused end of the buffer, which would otherwise become part of the IDAT chunk.
    packed.resize(packed_size);
    std::string header;
    // The header chunk starts with width and then height, four bytes each.
    for (std::uint32_t v : {static_cast<std::uint32_t>(PHOTO_WIDTH), static_cast<std::uint32_t>(PHOTO_HEIGHT)}) {
        for (int shift = 24; shift >= 0; shift -= 8) header += static_cast<char>((v >> shift) & 0xFF);
    }
    // The explicit length is needed because the text contains zero bytes, at the first of which a
    // plain literal would end. With width and height this makes the 13 bytes of the header.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, deflate, no interlace
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // The order matters to decoders: the header chunk has to be first and the end chunk last.
    png_chunk(png, "IHDR", header);
    png_chunk(png, "IDAT", packed);
    png_chunk(png, "IEND", {});
    return png;
}

// Adds all parts of one deck to a zip in memory, then writes it and moves it into place. A single
// generator runs through the whole deck, so adding, removing or reordering a step that draws from
// it changes everything generated after that step.
void write_deck(const std::string& path, int slides, Pictures pictures)
{
    // The seed depends on the number of slides and the kind of pictures. The three decks of 200
    // slides are thus offset by 0, 7 and 14 and start from different seeds.
    Random rng(0xC0FFEEull * static_cast<std::uint64_t>(slides) + static_cast<std::uint64_t>(pictures) * 7);
    // The archive is built under a temporary name in the same folder, so a failure while writing
    // does not leave a half-finished file under the final name, and the rename stays within one
    // file system.
    const std::string tmp = path + ".part";
    ZipWriter zip(tmp);

    zip.add("[Content_Types].xml", content_types(slides, pictures));
    // Targets in this list are relative to the package root, hence no "../".
    zip.add("_rels/.rels",
            rels_xml({{"rId3", "extended-properties", "docProps/app.xml"},
                      {"rId2", "http://schemas.openxmlformats.org/package/2006/relationships/"
                               "metadata/core-properties", "docProps/core.xml"},
                      {"rId1", "officeDocument", "ppt/presentation.xml"}}));
    zip.add("ppt/presentation.xml", presentation_xml(slides));

    // These two ids and the ones pushed in the loop are the ones presentation_xml writes into its
    // master and slide lists.
    std::vector<Rel> pres_rels{{"rId1", "slideMaster", "slideMasters/slideMaster1.xml"},
                               {"rId2", "notesMaster", "notesMasters/notesMaster1.xml"}};
    for (int i = 1; i <= slides; ++i) {
        pres_rels.push_back({"rId" + std::to_string(i + 2), "slide", "slides/slide" + std::to_string(i) + ".xml"});
    }
    // The first id after the slides. With 10 slides, which take rId3 to rId12, it is 13, and the
    // four remaining parts get rId13 to rId16.
    const int next = slides + 3;
    pres_rels.push_back({"rId" + std::to_string(next), "presProps", "presProps.xml"});
    pres_rels.push_back({"rId" + std::to_string(next + 1), "viewProps", "viewProps.xml"});
    pres_rels.push_back({"rId" + std::to_string(next + 2), "theme", "theme/theme1.xml"});
    pres_rels.push_back({"rId" + std::to_string(next + 3), "tableStyles", "tableStyles.xml"});
    zip.add("ppt/_rels/presentation.xml.rels", rels_xml(pres_rels));

    for (int i = 1; i <= slides; ++i) {
        const std::string n = std::to_string(i);
        // Pictures are numbered from 1 and handed out in turn; 0 means none. Among 40 pictures,
        // slide 40 gets number 40 and slide 41 gets number 1 again.
        const int picture = pictures == Pictures::incompressible ? (i - 1) % PICTURE_COUNT + 1
                            : pictures == Pictures::photos       ? (i - 1) % PHOTO_COUNT + 1
                                                                 : 0;
        zip.add("ppt/slides/slide" + n + ".xml", slide_xml(rng, i, picture));
        // All slides use layout 2, which has both a title and a content placeholder with index 1,
        // the two that slide_xml fills.
        std::vector<Rel> rels{{"rId2", "notesSlide", "../notesSlides/notesSlide" + n + ".xml"},
                              {"rId1", "slideLayout", "../slideLayouts/slideLayout2.xml"}};
        if (picture > 0) {
            // The id is the one slide_xml embeds, and the file name is the one under which the
            // loops at the end store the pictures.
            rels.push_back({"rId3", "image", "../media/image" + std::to_string(picture) + ".png"});
        }
        zip.add("ppt/slides/_rels/slide" + n + ".xml.rels", rels_xml(rels));
    }
    // The notes come in a loop of their own, after all slides. Merging the two loops would
    // interleave their random draws and change the texts of the deck.
    for (int i = 1; i <= slides; ++i) {
        const std::string n = std::to_string(i);
        zip.add("ppt/notesSlides/notesSlide" + n + ".xml", notes_xml(rng, i));
        zip.add("ppt/notesSlides/_rels/notesSlide" + n + ".xml.rels",
                rels_xml({{"rId2", "slide", "../slides/slide" + n + ".xml"},
                          {"rId1", "notesMaster", "../notesMasters/notesMaster1.xml"}}));
    }

    zip.add("ppt/slideMasters/slideMaster1.xml", master_xml(rng));
    std::vector<Rel> master_rels;
    for (int i = 1; i <= LAYOUT_COUNT; ++i) {
        master_rels.push_back({"rId" + std::to_string(i), "slideLayout",
                               "../slideLayouts/slideLayout" + std::to_string(i) + ".xml"});
    }
    // Takes the id after the layouts, rId12, so that rId1 to rId11 stay in step with the layout
    // list in master_xml.
    master_rels.push_back({"rId" + std::to_string(LAYOUT_COUNT + 1), "theme", "../theme/theme1.xml"});
    zip.add("ppt/slideMasters/_rels/slideMaster1.xml.rels", rels_xml(master_rels));
    for (int i = 1; i <= LAYOUT_COUNT; ++i) {
        const std::string n = std::to_string(i);
        zip.add("ppt/slideLayouts/slideLayout" + n + ".xml", layout_xml(rng, i));
        zip.add("ppt/slideLayouts/_rels/slideLayout" + n + ".xml.rels",
                rels_xml({{"rId1", "slideMaster", "../slideMasters/slideMaster1.xml"}}));
    }
    zip.add("ppt/notesMasters/notesMaster1.xml", notes_master_xml(rng));
    // The notes master has a theme part of its own, which is why two are written although their
    // content is the same.
    zip.add("ppt/notesMasters/_rels/notesMaster1.xml.rels",
            rels_xml({{"rId1", "theme", "../theme/theme2.xml"}}));
    zip.add("ppt/theme/theme1.xml", theme_xml("Office Theme"));
    zip.add("ppt/theme/theme2.xml", theme_xml("Office Theme"));
    zip.add("ppt/presProps.xml", std::string(XML_DECL) + "<p:presentationPr xmlns:a=\"" + NS_A +
                                     "\" xmlns:r=\"" + NS_R + "\" xmlns:p=\"" + NS_P + "\"/>");
    zip.add("ppt/viewProps.xml", std::string(XML_DECL) + "<p:viewPr xmlns:a=\"" + NS_A +
                                     "\" xmlns:r=\"" + NS_R + "\" xmlns:p=\"" + NS_P +
                                     "\" lastView=\"notesView\"><p:gridSpacing cx=\"76200\" cy=\"76200\"/></p:viewPr>");
    zip.add("ppt/tableStyles.xml", std::string(XML_DECL) + "<a:tblStyleLst xmlns:a=\"" + NS_A +
                                       "\" def=\"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}\"/>");
    zip.add("docProps/core.xml",
            std::string(XML_DECL) +
                "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/"
                "core-properties\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>Benchmark deck</dc:title>"
                "<dc:creator>Bench</dc:creator><dcterms:created xsi:type=\"dcterms:W3CDTF\">"
                "2024-01-01T10:00:00Z</dcterms:created></cp:coreProperties>");
    // The word count is a nominal 180 per slide, not counted from the generated text; 10 slides
    // give 1800.
    zip.add("docProps/app.xml",
            std::string(XML_DECL) +
                "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
                "<TotalTime>42</TotalTime><Words>" + std::to_string(slides * 180) + "</Words>"
                "<PresentationFormat>Widescreen</PresentationFormat><Slides>" + std::to_string(slides) +
                "</Slides><Notes>" + std::to_string(slides) + "</Notes></Properties>");

    // The photographs are generated last, so their many draws do not affect the texts. All of them
    // are stored whatever the number of slides, so a deck with fewer slides than photographs would
    // hold some that no slide uses.
    if (pictures == Pictures::photos) {
        for (int p = 1; p <= PHOTO_COUNT; ++p) {
            zip.add("ppt/media/image" + std::to_string(p) + ".png", photo_png(rng, p));
        }
    }
    if (pictures == Pictures::incompressible) {
        // Incompressible bytes behind a PNG signature: as heavy to store as real photographs.
        std::vector<std::uint64_t> block(PICTURE_BYTES / sizeof(std::uint64_t));
        for (int p = 1; p <= PICTURE_COUNT; ++p) {
            for (std::uint64_t& word : block) word = rng.next();
            static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
            // The signature replaces exactly the first 64-bit word, so the size of the picture
            // stays the same.
            std::memcpy(block.data(), SIGNATURE, sizeof SIGNATURE);
            // add_bytes copies the block, which is why it can be refilled for the next picture.
            // The 40 copies together hold 100 MB until the archive is closed.
            zip.add_bytes("ppt/media/image" + std::to_string(p) + ".png", block.data(),
                          block.size() * sizeof(std::uint64_t));
        }
    }
    // Closing is the step that writes the file, so it must come before the rename; until then
    // there is nothing to move.
    zip.close();
    // Replaces a deck left by an earlier run.
    std::filesystem::rename(tmp, path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_bench_decks <folder>\n");
        return 64;
    }
    try {
        const std::filesystem::path dir(argv[1]);
        // Creates missing parent folders too and accepts a folder that already exists.
        std::filesystem::create_directories(dir);
        struct Spec {
            const char* file;
            int slides;
            Pictures pictures;
        };
        const Spec specs[] = {{"slides-10.pptx", 10, Pictures::none},
                              {"slides-200.pptx", 200, Pictures::none},
                              {"slides-2000.pptx", 2000, Pictures::none},
                              {"slides-10000.pptx", 10000, Pictures::none},
                              {"pictures-200.pptx", 200, Pictures::incompressible},
                              {"photos-200.pptx", 200, Pictures::photos}};
        for (const Spec& s : specs) {
            const std::string path = (dir / s.file).string();
            // Decks are written one after another, and the memory of each is released before the
            // next begins.
            write_deck(path, s.slides, s.pictures);
            std::printf("%s  %d slides  %.1f MB\n", path.c_str(), s.slides,
                        static_cast<double>(std::filesystem::file_size(path)) / (1024.0 * 1024.0));
        }
        return 0;
    } catch (const std::exception& e) {
        // File system errors arrive here as well. Decks finished before the failure stay in the
        // folder, and the ones after it are not attempted.
        std::fprintf(stderr, "make_bench_decks: %s\n", e.what());
        return 1;
    }
}
