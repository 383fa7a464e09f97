// SPDX-License-Identifier: MIT
#include "ole_file.h"

#include <QMap>

#include <cstdint>

namespace ole {

namespace {

// Builds the file in memory, starting with the directory, whose sectors are then placed by number
// in a map. The header and the FAT are written from those positions, and the sectors follow in
// number order. The header fills the first sector-sized block, so sector n starts at (n + 1) *
// sector_size. Keeping sectors in a map lets a layout leave gaps between them.
constexpr std::uint32_t FREE = 0xFFFFFFFF;
constexpr std::uint32_t END_OF_CHAIN = 0xFFFFFFFE;
constexpr std::uint32_t FAT_SECTOR = 0xFFFFFFFD;
constexpr std::uint32_t DIFAT_SECTOR = 0xFFFFFFFC;

void put16(QByteArray& b, qsizetype at, std::uint16_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

}  // namespace

// Overwrites four bytes that must already be there; it does not lengthen b.
void put32(QByteArray& b, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

QByteArray ole_file(const QList<OleEntry>& entries, int shift, Layout layout)
{
    const std::uint32_t sector_size = 1u << shift;
    const std::uint32_t per_fat = sector_size / 4;
    const int per_sector = static_cast<int>(sector_size / 128);

    // Directory: the root, then the entries; a parent's children are linked
    // through their right siblings.
    const int count = static_cast<int>(entries.size()) + 1;
    // Rounds up to whole sectors: at shift 9 a sector holds 4 records, so 4 entries and the root
    // take 2 sectors and leave 3 records blank.
    QByteArray directory(((count + per_sector - 1) / per_sector) * static_cast<int>(sector_size), '\0');
    for (int id = 0; id < directory.size() / 128; ++id) {
        // Left, right and child links. Zero would name record 0, the root, so blank records need
        // FREE as well.
        put32(directory, id * 128 + 0x44, FREE);
        put32(directory, id * 128 + 0x48, FREE);
        put32(directory, id * 128 + 0x4C, FREE);
    }
    QMap<int, int> last_child;
    for (int id = 0; id < count; ++id) {
        const qsizetype at = static_cast<qsizetype>(id) * 128;
        const QString name = id == 0 ? QStringLiteral("Root Entry") : entries[id - 1].name;
        for (qsizetype i = 0; i < name.size(); ++i) {
            put16(directory, at + 2 * i, name.at(i).unicode());
        }
        // The length in bytes, with the closing zero. The name's field is the 64 bytes before this
        // one, so a name may have at most 31 characters.
        put16(directory, at + 0x40, static_cast<std::uint16_t>(2 * (name.size() + 1)));
        directory[at + 0x42] = static_cast<char>(id == 0 ? 5 : entries[id - 1].type);
        put32(directory, at + 0x74, END_OF_CHAIN);  // no data
        if (id > 0) {
            const int parent = entries[id - 1].parent;
            // The first child goes into the parent's child link, a later one into the right link
            // of the child before it. With entries 1 and 2 both under the root, the root's 0x4C
            // holds 1 and record 1's 0x48 holds 2.
            const qsizetype link = last_child.contains(parent) ? last_child[parent] * 128 + 0x48 : parent * 128 + 0x4C;
            put32(directory, link, static_cast<std::uint32_t>(id));
            last_child[parent] = id;
        }
    }

    QMap<std::uint32_t, QByteArray> sectors;
    QMap<std::uint32_t, std::uint32_t> fat;  // sector -> next in chain, or a mark
    QMap<std::uint32_t, std::uint32_t> fat_location;  // index of a FAT sector -> where it is
    // At shift 9 Far starts at 109 * 128 = 13952, the first sector whose chain entry lies in FAT
    // sector 109, one past the header's slots 0 to 108.
    const std::uint32_t first_dir = layout == Layout::Far ? 109 * per_fat : 1;
    const std::uint32_t step = layout == Layout::Scattered ? 2 : 1;
    const auto dir_count = static_cast<std::uint32_t>(directory.size() / sector_size);
    for (std::uint32_t i = 0; i < dir_count; ++i) {
        const std::uint32_t s = first_dir + i * step;
        sectors[s] = directory.mid(i * sector_size, sector_size);
        fat[s] = i + 1 < dir_count ? s + step : END_OF_CHAIN;
        // Three scattered directory sectors land at 1, 3 and 5, with filler at 2 and 4; the last
        // one needs none after it.
        if (step == 2 && i + 1 < dir_count) {
            sectors[s + 1] = QByteArray(static_cast<qsizetype>(sector_size), '\xFF');
        }
    }
    QByteArray header(static_cast<qsizetype>(sector_size), '\0');
    header.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
    put16(header, 0x18, 0x3E);
    put16(header, 0x1A, shift == 9 ? 3 : 4);
    put16(header, 0x1C, 0xFFFE);
    put16(header, 0x1E, static_cast<std::uint16_t>(shift));
    put16(header, 0x20, 6);
    put32(header, 0x30, first_dir);
    put32(header, 0x38, 4096);
    put32(header, 0x3C, END_OF_CHAIN);
    put32(header, 0x44, END_OF_CHAIN);
    for (int i = 0; i < 109; ++i) {
        put32(header, 0x4C + 4 * i, FREE);
    }
    if (layout == Layout::Far) {
        // Sector 0 continues the header's list of FAT sectors; its first slot
        // names sector 1 as FAT sector 109, the one covering the directory.
        QByteArray difat(static_cast<qsizetype>(sector_size), '\xFF');
        put32(difat, 0, 1);
        put32(difat, sector_size - 4, END_OF_CHAIN);
        sectors[0] = difat;
        fat[0] = DIFAT_SECTOR;
        fat_location[109] = 1;
        put32(header, 0x2C, 110);
        put32(header, 0x44, 0);
        put32(header, 0x48, 1);
    } else {
        // This one FAT sector covers per_fat sectors, so at shift 9 a packed directory may take
        // sectors 1 to 127.
        fat_location[0] = 0;
        put32(header, 0x2C, 1);
        put32(header, 0x4C, 0);
    }
    for (auto [index, location] : fat_location.asKeyValueRange()) {
        // Must come before the table is filled, so that a FAT sector can list itself.
        fat[location] = FAT_SECTOR;
        QByteArray table(static_cast<qsizetype>(sector_size), '\xFF');
        for (auto [sector, next] : fat.asKeyValueRange()) {
            // Keeps the sectors this table covers: 13952 / 128 is 109, and 13952 % 128 puts it in
            // the first slot.
            if (sector / per_fat == index) {
                put32(table, (sector % per_fat) * 4, next);
            }
        }
        sectors[location] = table;
    }

    QByteArray file = header;
    const std::uint32_t last = sectors.lastKey();
    file.reserve(static_cast<qsizetype>((last + 2) * sector_size));
    for (std::uint32_t s = 0; s <= last; ++s) {
        // Numbers without a sector are filled with zeros to keep later ones at their offsets; a
        // Far file at shift 9 is thus about 7 MB.
        file += sectors.value(s, QByteArray(static_cast<qsizetype>(sector_size), '\0'));
    }
    return file;
}

}  // namespace ole
