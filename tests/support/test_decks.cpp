// SPDX-License-Identifier: MIT
#include "test_decks.h"

#include "raw_zip.h"

#include <QFile>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace test_decks {

namespace {

// The prefixes a, r and p are declared on the root elements only. The shape builders below use
// them undeclared, so what they return is well-formed XML only inside a root written by
// sp_tree_part or deck_entries.
const char* const NS =
    "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
const char* const REL_NS = "http://schemas.openxmlformats.org/package/2006/relationships";
// Ends in a slash: each use appends the last word of the type, such as slide, notesSlide or
// hyperlink.
const char* const REL_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// Wraps shapes in the root element p:sld or p:notes. Id 1 is taken by the shape tree itself, so
// the shape builders start at 2. All markers are filled by one arg() call, which does not scan
// what it inserts: a slide text such as "%1" stays as written.
QByteArray sp_tree_part(const char* root, const QString& shapes, const QString& attributes = {})
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<p:%1 %2%3><p:cSld><p:spTree>"
               "<p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>"
               "<p:grpSpPr/>%4</p:spTree></p:cSld></p:%1>")
        .arg(QLatin1String(root), QLatin1String(NS), attributes.isEmpty() ? QString() : u' ' + attributes, shapes)
        .toUtf8();
}

// The number goes in first, filling both places of %1. ph and body then follow together in one
// call, so a percent sign with a digit in a test's text is not taken for a marker.
QString shape(int id, const QString& ph, const QString& body)
{
    return QStringLiteral("<p:sp><p:nvSpPr><p:cNvPr id=\"%1\" name=\"Shape %1\"/><p:cNvSpPr/>"
                          "<p:nvPr>%2</p:nvPr></p:nvSpPr><p:spPr/>%3</p:sp>")
        .arg(id)
        .arg(ph, body);
}

QString tx_body(const QString& text)
{
    return QStringLiteral("<p:txBody><a:bodyPr/><a:lstStyle/>%1</p:txBody>").arg(paragraphs(text));
}

}  // namespace

void write_zip(const QString& path, const QList<Entry>& entries)
{
    int err = 0;
    const QByteArray native = path.toUtf8();
    // The two flags together give an empty archive whether or not a file already exists at path,
    // so no entry of an earlier deck survives.
    zip_t* za = zip_open(native.constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (za == nullptr) {
        throw std::runtime_error("cannot create " + native.toStdString());
    }
    for (const Entry& e : entries) {
        // libzip keeps the buffer until zip_close, so each gets its own copy.
        void* copy = std::malloc(static_cast<size_t>(e.second.size()) + 1);
        // The extra byte allocated above keeps the size from being zero for an empty entry, where
        // malloc may return null.
        std::memcpy(copy, e.second.constData(), static_cast<size_t>(e.second.size()));
        // The last argument, 1, hands the copy over to the source, which releases it with free();
        // that is why it comes from malloc and not from new.
        zip_source_t* src =
            zip_source_buffer(za, copy, static_cast<zip_uint64_t>(e.second.size()), 1);
        const QByteArray name = e.first.toUtf8();
        if (src == nullptr ||
            zip_file_add(za, name.constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // After a failed add the source still belongs to the caller and must be freed here;
            // after a successful one the archive owns it. zip_discard then drops the archive
            // without writing anything.
            zip_source_free(src);
            zip_discard(za);
            throw std::runtime_error("cannot add " + name.toStdString());
        }
    }
    // libzip reads the sources, compresses and writes only here, so a full disk or an unwritable
    // folder shows up at this point. A failed close leaves the archive open: its message has to be
    // copied before zip_discard frees it.
    if (zip_close(za) != 0) {
        const std::string msg = zip_strerror(za);
        zip_discard(za);
        throw std::runtime_error("cannot write " + native.toStdString() + ": " + msg);
    }
}

// One pass over the slides grows four things side by side: the content types, the slide id list,
// the presentation's relationships and the parts themselves. The parts that refer to all slides
// can be completed only after the loop, yet they are placed first in the result.
QList<Entry> deck_entries(const QList<SlideSpec>& slides, const QString& notes_master)
{
    QString types = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/ppt/presentation.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml\"/>");
    QString ids;
    QString pres_rels;
    QList<Entry> parts;
    for (int k = 1; k <= slides.size(); ++k) {
        const SlideSpec& s = slides[k - 1];
        types += QStringLiteral("<Override PartName=\"/ppt/slides/slide%1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.slide+xml\"/>").arg(k);
        // Slide 1 gets id 256, the lowest PresentationML allows for a slide, and rId2. The
        // relationship id must equal the one written to pres_rels in the next statement, since it
        // is what leads from the list to the slide part.
        ids += QStringLiteral("<p:sldId id=\"%1\" r:id=\"rId%2\"/>").arg(255 + k).arg(k + 1);
        pres_rels += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2slide\" Target=\"slides/slide%3.xml\"/>")
                         .arg(k + 1)
                         .arg(QLatin1String(REL_TYPE))
                         .arg(k);
        parts.append({QStringLiteral("ppt/slides/slide%1.xml").arg(k), sp_tree_part("sld", s.shapes, s.slide_attributes)});
        QString slide_rels;
        // Tests for a value, not for text: an empty string still makes a notes slide, one without
        // shapes. With no value the slide's relationships part is written all the same, with no
        // elements in it.
        if (s.notes_shapes) {
            types += QStringLiteral("<Override PartName=\"/ppt/notesSlides/notesSlide%1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.notesSlide+xml\"/>").arg(k);
            // Relationship ids count per part, so this rId2 does not collide with the
            // presentation's. The target is relative to ppt/slides, hence the step up.
            slide_rels = QStringLiteral("<Relationship Id=\"rId2\" Type=\"%1notesSlide\" Target=\"../notesSlides/notesSlide%2.xml\"/>")
                             .arg(QLatin1String(REL_TYPE))
                             .arg(k);
            parts.append({QStringLiteral("ppt/notesSlides/notesSlide%1.xml").arg(k),
                          sp_tree_part("notes", *s.notes_shapes)});
            // Reached only for a slide with notes; relationships given without notes_shapes are
            // not written.
            if (!s.notes_relationships.isEmpty()) {
                parts.append({QStringLiteral("ppt/notesSlides/_rels/notesSlide%1.xml.rels").arg(k),
                              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"%1\">%2</Relationships>")
                                  .arg(QLatin1String(REL_NS), s.notes_relationships)
                                  .toUtf8()});
            }
        }
        parts.append({QStringLiteral("ppt/slides/_rels/slide%1.xml.rels").arg(k),
                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"%1\">%2</Relationships>")
                          .arg(QLatin1String(REL_NS), slide_rels)
                          .toUtf8()});
    }
    if (!notes_master.isEmpty()) {
        types += QStringLiteral("<Override PartName=\"/ppt/notesMasters/notesMaster1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.presentationml.notesMaster+xml\"/>");
        // A name instead of a number keeps this id apart from the rId2, rId3 and so on of the
        // slides, however many there are.
        pres_rels += QStringLiteral("<Relationship Id=\"rIdMaster\" Type=\"%1notesMaster\" Target=\"notesMasters/notesMaster1.xml\"/>")
                         .arg(QLatin1String(REL_TYPE));
        parts.append({QStringLiteral("ppt/notesMasters/notesMaster1.xml"),
                      QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                     "<p:notesMaster %1>%2</p:notesMaster>")
                          .arg(QLatin1String(NS), notes_master)
                          .toUtf8()});
    }
    // Closed only now, because the loop and the notes master both add Override elements.
    types += QStringLiteral("</Types>");
    QList<Entry> entries;
    entries.append({QStringLiteral("[Content_Types].xml"), types.toUtf8()});
    entries.append({QStringLiteral("_rels/.rels"),
                    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"%1\">"
                                   "<Relationship Id=\"rId1\" Type=\"%2officeDocument\" Target=\"ppt/presentation.xml\"/>"
                                   "</Relationships>")
                        .arg(QLatin1String(REL_NS), QLatin1String(REL_TYPE))
                        .toUtf8()});
    entries.append({QStringLiteral("ppt/presentation.xml"),
                    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                   "<p:presentation %1><p:sldIdLst>%2</p:sldIdLst>"
                                   "<p:sldSz cx=\"9144000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
                                   "</p:presentation>")
                        .arg(QLatin1String(NS), ids)
                        .toUtf8()});
    entries.append({QStringLiteral("ppt/_rels/presentation.xml.rels"),
                    QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"%1\">%2</Relationships>")
                        .arg(QLatin1String(REL_NS), pres_rels)
                        .toUtf8()});
    entries.append(parts);
    return entries;
}

void write_deck(const QString& path, const QList<SlideSpec>& slides, const QString& notes_master)
{
    write_zip(path, deck_entries(slides, notes_master));
}

// Goes through raw_zip instead of write_zip, because libzip computes each checksum itself and
// would store a correct one. Names in damaged must equal entry names exactly, such as
// "ppt/slides/slide1.xml"; a name that matches no entry is ignored without an error.
void write_damaged_deck(const QString& path, const QList<SlideSpec>& slides, const QStringList& damaged)
{
    QList<raw_zip::RawEntry> entries;
    for (const Entry& e : deck_entries(slides)) {
        entries.append(raw_zip::deflated(e.first.toUtf8(), e.second));
        if (damaged.contains(e.first)) {
            // Flipping one bit makes the value differ from what it was, whatever that was, and
            // leaves the compressed data alone.
            entries.last().crc ^= 1;
        }
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(raw_zip::build(entries)) < 0) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QString xml_escape(const QString& text)
{
    QString out = text.toHtmlEscaped();  // & < > "
    // Runs from the end, so a replacement that lengthens the string does not move the positions
    // still to be visited. It must come after toHtmlEscaped, which would otherwise escape the & of
    // each reference. U+0001 becomes &#x1; while tab, line feed and carriage return stay literal.
    for (qsizetype i = out.size() - 1; i >= 0; --i) {
        // Control characters go in as character references, as writers emit them.
        const char16_t c = out.at(i).unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') {
            out.replace(i, 1, QStringLiteral("&#x%1;").arg(int(c), 0, 16));
        }
    }
    return out;
}

// An empty line becomes a paragraph without a run: "a\n\nb" gives three paragraphs, the middle one
// empty. Empty text still gives one, so a text body built from it is never without a paragraph, as
// the schema demands.
QString paragraphs(const QString& text)
{
    QString out;
    for (const QString& line : text.split(u'\n')) {
        out += line.isEmpty() ? QStringLiteral("<a:p/>")
                              : QStringLiteral("<a:p><a:r><a:rPr lang=\"en-US\"/><a:t>%1</a:t></a:r></a:p>")
                                    .arg(xml_escape(line));
    }
    return out;
}

QString title_shape(const QString& text, const QString& type)
{
    // Shape ids are fixed per builder: 2 here, 3 for text boxes and notes bodies, higher ones for
    // the other kinds.
    return shape(2, QStringLiteral("<p:ph type=\"%1\"/>").arg(type), tx_body(text));
}

QString text_box(const QString& text)
{
    return shape(3, QString(), tx_body(text));
}

QString shape_without_text()
{
    // The empty body leaves out p:txBody altogether, unlike text_box with empty text, which has a
    // text body holding one empty paragraph.
    return shape(4, QStringLiteral("<p:ph type=\"pic\" idx=\"1\"/>"), QString());
}

QString filled_slide(const QString& rgb)
{
    // The extent equals the p:sldSz that deck_entries writes, 10 by 7.5 inches at 914400 units per
    // inch; change both together or the rectangle no longer covers the slide.
    return QStringLiteral(
               "<p:sp><p:nvSpPr><p:cNvPr id=\"5\" name=\"Background\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
               "<p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"9144000\" cy=\"6858000\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
               "<a:solidFill><a:srgbClr val=\"%1\"/></a:solidFill></p:spPr></p:sp>")
        .arg(rgb);
}

QString group_shape(const QString& shapes)
{
    return QStringLiteral("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"20\" name=\"Group\"/><p:cNvGrpSpPr/><p:nvPr/>"
                          "</p:nvGrpSpPr><p:grpSpPr/>%1</p:grpSp>")
        .arg(shapes);
}

QString table_shape(const QList<QStringList>& rows)
{
    QString table = QStringLiteral(
        "<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=\"30\" name=\"Table\"/><p:cNvGraphicFramePr/><p:nvPr/>"
        "</p:nvGraphicFramePr><p:xfrm/><a:graphic>"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/table\"><a:tbl><a:tblGrid/>");
    for (const QStringList& row : rows) {
        table += QStringLiteral("<a:tr h=\"1\">");
        for (const QString& cell : row) {
            // Cells go through paragraphs, so their text is escaped and a line feed inside a cell
            // starts a new paragraph there.
            table += QStringLiteral("<a:tc><a:txBody><a:bodyPr/>%1</a:txBody></a:tc>").arg(paragraphs(cell));
        }
        table += QStringLiteral("</a:tr>");
    }
    return table + QStringLiteral("</a:tbl></a:graphicData></a:graphic></p:graphicFrame>");
}

QString picture_shape(const QString& description)
{
    // xml_escape also turns double quotes into entities, without which a quote in the description
    // would end the attribute.
    return QStringLiteral("<p:pic><p:nvPicPr><p:cNvPr id=\"40\" name=\"Picture\" descr=\"%1\"/><p:cNvPicPr/><p:nvPr/>"
                          "</p:nvPicPr><p:blipFill/><p:spPr/></p:pic>")
        .arg(xml_escape(description));
}

QString notes_body(const QString& text)
{
    return shape(3, QStringLiteral("<p:ph type=\"body\" idx=\"1\"/>"), tx_body(text));
}

QString text_run(const QString& text, const QString& attributes, const QString& children)
{
    // The markers are matched by number, not by position: %2 is the text although it stands after
    // %3. With attributes b="1" the tag reads lang="en-US" dirty="0" b="1"; the space before them
    // is added only when there are any.
    return QStringLiteral("<a:r><a:rPr lang=\"en-US\" dirty=\"0\"%1>%3</a:rPr><a:t>%2</a:t></a:r>")
        .arg(attributes.isEmpty() ? QString() : u' ' + attributes, xml_escape(text), children);
}

QString text_paragraph(const QString& runs, const QString& properties)
{
    // Properties come first although they are the second parameter: a:pPr has to precede the runs.
    return QStringLiteral("<a:p>%1%2</a:p>").arg(properties, runs);
}

// Both parameters are XML and go in unescaped; the parameter paragraphs hides the function of that
// name here. Build the value with text_paragraph and text_run, which escapes its text.
QString notes_body_paragraphs(const QString& paragraphs, const QString& list_style)
{
    return shape(3, QStringLiteral("<p:ph type=\"body\" idx=\"1\"/>"),
                 QStringLiteral("<p:txBody><a:bodyPr/><a:lstStyle>%1</a:lstStyle>%2</p:txBody>").arg(list_style, paragraphs));
}

QString link_relationship(const QString& id, const QString& target)
{
    // id has to match the r:id of the a:hlinkClick in the notes text, and the result belongs in
    // SlideSpec::notes_relationships. An address with a=1&b=2 is stored as a=1&amp;b=2.
    return QStringLiteral("<Relationship Id=\"%1\" Type=\"%2hyperlink\" Target=\"%3\" TargetMode=\"External\"/>")
        .arg(id, QLatin1String(REL_TYPE), target.toHtmlEscaped());
}

SlideSpec slide(const QString& title, const QString& notes)
{
    // Empty notes still give a notes slide, whose body holds one empty paragraph. For a slide
    // without any, leave notes_shapes without a value.
    return SlideSpec{title_shape(title), notes_body(notes)};
}

}  // namespace test_decks
