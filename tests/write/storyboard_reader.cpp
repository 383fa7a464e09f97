// SPDX-License-Identifier: MIT
#include "storyboard_reader.h"

#include "docx_body.h"
#include "read_package.h"

#include <QBuffer>
#include <QImage>

#include <pugixml.hpp>

namespace storyboard_reader {

namespace {

// The text of a paragraph's runs, without marks.
QString plain_text(const pugi::xml_node& p)
{
    QString text;
    // Only runs directly under the paragraph count; those inside a w:hyperlink add nothing here,
    // though render_paragraph shows them.
    for (const pugi::xml_node& r : p.children("w:r")) {
        for (const pugi::xml_node& c : r.children()) {
            const QByteArrayView name(c.name());
            if (name == "w:t") {
                text += QString::fromUtf8(c.text().get());
            } else if (name == "w:tab") {
                text += u'\t';
            } else if (name == "w:br") {
                text += u'\n';
            }
        }
    }
    return text;
}

// Relationship id to target, of word/document.xml.
QMap<QString, QString> relationships(const QByteArray& rels_xml)
{
    QMap<QString, QString> targets;
    pugi::xml_document doc;
    // Empty or malformed XML leaves the map empty, so the rows are still read, just without their
    // pictures.
    if (doc.load_buffer(rels_xml.constData(), static_cast<size_t>(rels_xml.size()))) {
        for (const pugi::xml_node& rel : doc.child("Relationships").children("Relationship")) {
            targets.insert(QString::fromUtf8(rel.attribute("Id").value()),
                           QString::fromUtf8(rel.attribute("Target").value()));
        }
    }
    return targets;
}

// Appends to both lists in step, so the same index means the same paragraph in each. A null cell
// adds nothing.
void read_cell(const pugi::xml_node& tc, QStringList& texts, QStringList& rendered)
{
    for (const pugi::xml_node& p : tc.children("w:p")) {
        texts << plain_text(p);
        rendered << render_paragraph(p);
    }
}

}  // namespace

std::optional<Storyboard> read_storyboard(const QString& path)
{
    Storyboard board;
    board.parts = read_package(path);
    const QByteArray xml = board.parts.value(QStringLiteral("word/document.xml"));
    pugi::xml_document doc;
    // A file that is no package gives an empty map from read_package, so it ends here just like a
    // package without this part.
    if (xml.isEmpty() || !doc.load_buffer(xml.constData(), static_cast<size_t>(xml.size()))) {
        return std::nullopt;
    }
    const QMap<QString, QString> targets
        = relationships(board.parts.value(QStringLiteral("word/_rels/document.xml.rels")));
    const pugi::xml_node body = doc.child("w:document").child("w:body");
    for (const pugi::xml_node& p : body.children("w:p")) {
        // Looks for a table anywhere later among the siblings, not just next to p, so paragraphs
        // after the last table are left out.
        if (p.next_sibling("w:tbl")) {
            board.before << render_paragraph(p);
        }
    }
    const pugi::xml_node table = body.child("w:tbl");
    if (!table) {
        return std::nullopt;
    }
    for (const pugi::xml_node& col : table.child("w:tblGrid").children("w:gridCol")) {
        board.grid << col.attribute("w:w").as_int();
    }
    for (const pugi::xml_node& tr : table.children("w:tr")) {
        Row row;
        row.header = bool(tr.child("w:trPr").child("w:tblHeader"));
        row.cant_split = bool(tr.child("w:trPr").child("w:cantSplit"));
        const pugi::xml_node left = tr.child("w:tc");
        // In a row with a single cell this is a null node, and the right-hand lists stay empty.
        const pugi::xml_node right = left.next_sibling("w:tc");
        read_cell(left, row.left, row.left_rendered);
        read_cell(right, row.right, row.right_rendered);
        for (const pugi::xml_node& tc : tr.children("w:tc")) {
            // property_text gives "tcW w=3610 type=dxa" and mid(4) cuts "tcW ". A cell without
            // w:tcW adds an empty string, so there is one entry per cell.
            row.cell_widths << property_text(tc.child("w:tcPr").child("w:tcW")).mid(4);
        }
        // Counts through all cells, so a drawing outside the left cell shows up here although the
        // picture fields ignore it.
        row.pictures = static_cast<int>(tr.select_nodes(".//w:drawing").size());
        // pugixml matches the prefix literally, without resolving namespaces. The leading dot
        // keeps the search within this cell, and the first match supplies all the picture's
        // fields.
        if (const pugi::xpath_node inline_node = left.select_node(".//wp:inline")) {
            const pugi::xml_node extent = inline_node.node().child("wp:extent");
            row.width_emu = extent.attribute("cx").as_llong();
            row.height_emu = extent.attribute("cy").as_llong();
            row.description = QString::fromUtf8(inline_node.node().child("wp:docPr").attribute("descr").value());
            const pugi::xpath_node blip = inline_node.node().select_node(".//a:blip");
            // With no blip or no r:embed the id is empty; an id without a relationship gives an
            // empty target, and the picture stays unset.
            const QString target = targets.value(QString::fromUtf8(blip.node().attribute("r:embed").value()));
            if (!target.isEmpty()) {
                // Targets are taken as relative to the word folder: "media/image2.png" becomes
                // "word/media/image2.png".
                row.picture_part = QStringLiteral("word/") + target;
                // When the package lacks the part, picture_part still names it while picture has
                // no value, which differs from a part holding no bytes.
                if (board.parts.contains(row.picture_part)) {
                    row.picture = board.parts.value(row.picture_part);
                }
            }
        }
        board.rows << row;
    }
    return board;
}

QColor colour_of(const QByteArray& picture)
{
    const QImage image = QImage::fromData(picture);
    // Halves round down, so a 5 by 3 picture is sampled at (2, 1) and a single pixel at (0, 0).
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// JPEG is lossy, so the colour read back through colour_of can differ slightly from the one given;
// PNG keeps it exact.
QByteArray solid_picture(const QColor& colour, int width, int height, bool jpeg)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes into bytes itself, so the encoded picture is there once save has run.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, jpeg ? "JPEG" : "PNG");
    return bytes;
}

}  // namespace storyboard_reader
