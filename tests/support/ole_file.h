// SPDX-License-Identifier: MIT
#pragma once
// Minimal OLE compound files (the container of old .ppt/.doc/.xls files and
// of password-protected Office packages), built byte by byte for tests.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>

namespace ole {

// One storage (type 1) or stream (type 2) of an OLE compound file; parent 0
// is the root storage, k the k-th entry of the list.
struct OleEntry {
    QString name;
    int type = 2;
    int parent = 0;
};

// Where the directory's sectors go.
enum class Layout {
    Packed,     // one after another from sector 1
    Scattered,  // every other sector, filler between: only the FAT's chain finds them
    Far,        // beyond what the header's 109 FAT sectors cover: found through a DIFAT sector
};

// A minimal OLE compound file: a header, the FAT sectors that chain the
// directory, and the directory itself. Streams hold no data.
QByteArray ole_file(const QList<OleEntry>& entries, int shift = 9, Layout layout = Layout::Packed);

// Writes v at b[at] in little-endian order, as every number of the format is
// stored: for tests that damage a built file on purpose.
void put32(QByteArray& b, qsizetype at, std::uint32_t v);

}  // namespace ole
