// SPDX-License-Identifier: MIT
#pragma once
// A storyboard .docx read back for the tests: its table row by row, each
// cell's paragraphs, and the bytes of the picture each row shows, found
// through the row's own relationship.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace storyboard_reader {

struct Row {
    bool header = false;      // w:tblHeader
    bool cant_split = false;  // w:cantSplit
    QStringList left;         // the slide's cell, one plain text per paragraph
    QStringList right;        // the narration's cell, likewise
    QStringList left_rendered;   // the same paragraphs as render_paragraph shows them
    QStringList right_rendered;
    QStringList cell_widths;  // each cell's w:tcW as "w=3610 type=dxa"
    // The bytes of the one picture in the slide's cell, read from the part
    // its relationship names; no value when the cell holds none.
    std::optional<QByteArray> picture;
    QString picture_part;     // e.g. "word/media/image2.png"
    qint64 width_emu = 0;     // the picture's wp:extent
    qint64 height_emu = 0;
    QString description;      // its wp:docPr descr
    int pictures = 0;         // drawings anywhere in the row
};

struct Storyboard {
    QStringList before;           // body paragraphs before the table, rendered
    QList<int> grid;              // w:gridCol widths in twips
    QList<Row> rows;              // header row included
    QMap<QString, QByteArray> parts;
};

// The first table of the document at path; no value when the file is no
// package, its main document is not well-formed or holds no table.
std::optional<Storyboard> read_storyboard(const QString& path);

// The colour at the middle of an encoded picture; invalid when the bytes
// are no picture Qt reads.
QColor colour_of(const QByteArray& picture);

// A picture of width x height pixels all of one colour, encoded as PNG, or
// as JPEG when jpeg is set.
QByteArray solid_picture(const QColor& colour, int width, int height, bool jpeg = false);

}  // namespace storyboard_reader
