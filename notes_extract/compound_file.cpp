// SPDX-License-Identifier: MIT
#include "compound_file.h"

#include "little_endian.h"

#include <QString>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

namespace notes_extract {

namespace {

constexpr unsigned char OLE_MAGIC[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t MAX_SECTOR = 0xFFFFFFFA;  // higher numbers mark free sectors and chain ends
constexpr std::uint32_t NO_ENTRY = 0xFFFFFFFF;    // a directory entry's missing sibling or child
constexpr std::size_t ENTRY_SIZE = 128;
// The top-level names of real files sit in the directory's first few
// sectors; reading further would only let a hostile file cost us its size.
constexpr std::size_t MAX_DIRECTORY = 1 << 20;
constexpr int HEADER_FAT_SECTORS = 109;  // FAT sector numbers held by the header itself

// The directory of an OLE compound file, read with positioned reads: only the
// header, the directory's sectors and the FAT sectors that chain them are
// touched, so a large old deck costs a few reads.
class CompoundFile {
public:
    CompoundFile(ReadOnlyFile& file, std::string_view header) : file_(file), header_(header) {}

    // Names of the storages and streams directly under the root storage; no
    // value when the header or the directory cannot be followed.
    std::optional<QStringList> top_level_names()
    {
        if (header_.size() < 512 || u16(header_.data() + 0x1C) != 0xFFFE) {
            return std::nullopt;
        }
        const std::uint16_t shift = u16(header_.data() + 0x1E);
        if (shift != 9 && shift != 12) {
            return std::nullopt;
        }
        sector_size_ = 1u << shift;
        // Each step of a chain reads one sector, so a chain longer than the
        // file has sectors is a loop.
        max_steps_ = static_cast<std::uint64_t>(file_.size() >> shift) + 1;
        if (!read_fat_locations()) {
            return std::nullopt;
        }
        std::string directory;
        std::uint64_t steps = 0;
        for (std::uint32_t s = u32(header_.data() + 0x30); s <= MAX_SECTOR && directory.size() < MAX_DIRECTORY;
             s = next_sector(s)) {
            if (++steps > max_steps_) {
                return std::nullopt;
            }
            const std::string sector = read_sector(s);
            if (sector.empty()) {
                return std::nullopt;
            }
            directory += sector;
        }
        if (broken_ || directory.size() < ENTRY_SIZE) {
            return std::nullopt;
        }
        return children_of_root(directory);
    }

private:
    // The bytes of a sector; empty when it starts beyond the end of the file.
    // A last sector cut short is filled up with zeros, as some writers leave it.
    std::string read_sector(std::uint32_t sector)
    {
        const std::uint64_t at = (static_cast<std::uint64_t>(sector) + 1) * sector_size_;
        if (at >= file_.size()) {
            return {};
        }
        std::string bytes(sector_size_, '\0');
        if (file_.read_at(at, bytes.data(), bytes.size()) == 0) {
            return {};
        }
        return bytes;
    }

    // The FAT's sectors: 109 named in the header, the rest in a chain of
    // DIFAT sectors whose last slot points to the next one. Only as many as
    // it takes to cover every sector of the file are read.
    bool read_fat_locations()
    {
        for (int i = 0; i < HEADER_FAT_SECTORS; ++i) {
            fat_sectors_.push_back(u32(header_.data() + 0x4C + 4 * i));
        }
        const std::uint32_t per_sector = sector_size_ / 4;
        const std::uint64_t useful = max_steps_ / per_sector + 1;
        std::uint32_t difat = u32(header_.data() + 0x44);
        for (std::uint64_t steps = 0; difat <= MAX_SECTOR && fat_sectors_.size() < useful; ++steps) {
            const std::string sector = read_sector(difat);
            if (steps > max_steps_ || sector.empty()) {
                return false;
            }
            for (std::uint32_t i = 0; i + 1 < per_sector; ++i) {
                fat_sectors_.push_back(u32(sector.data() + 4 * i));
            }
            difat = u32(sector.data() + 4 * (per_sector - 1));
        }
        return true;
    }

    // The sector after this one in its chain; marks the walk broken and ends
    // it when the FAT sector that says so cannot be read.
    std::uint32_t next_sector(std::uint32_t sector)
    {
        const std::uint32_t per_sector = sector_size_ / 4;
        const std::uint32_t index = sector / per_sector;
        if (index >= fat_sectors_.size() || fat_sectors_[index] > MAX_SECTOR) {
            broken_ = true;
            return NO_ENTRY;
        }
        if (index != cached_index_) {
            cached_fat_ = read_sector(fat_sectors_[index]);
            cached_index_ = cached_fat_.empty() ? NO_ENTRY : index;
            if (cached_fat_.empty()) {
                broken_ = true;
                return NO_ENTRY;
            }
        }
        return u32(cached_fat_.data() + 4 * (sector % per_sector));
    }

    // The root (entry 0) keeps its children in a binary tree linked through
    // each entry's left and right sibling; storages nested deeper (say, a
    // presentation embedded in a document) are not visited.
    static QStringList children_of_root(const std::string& directory)
    {
        const std::uint32_t count = static_cast<std::uint32_t>(directory.size() / ENTRY_SIZE);
        QStringList names;
        std::unordered_set<std::uint32_t> seen;
        std::vector<std::uint32_t> pending{u32(directory.data() + 0x4C)};
        while (!pending.empty()) {
            const std::uint32_t id = pending.back();
            pending.pop_back();
            if (id >= count || !seen.insert(id).second) {
                continue;
            }
            const char* entry = directory.data() + static_cast<std::size_t>(id) * ENTRY_SIZE;
            const std::uint16_t name_bytes = u16(entry + 0x40);
            const char type = entry[0x42];
            if ((type == 1 || type == 2) && name_bytes >= 2 && name_bytes <= 64 && name_bytes % 2 == 0) {
                QString name;
                for (int i = 0; i + 2 < name_bytes; i += 2) {
                    name += QChar(u16(entry + i));
                }
                names << name;
            }
            pending.push_back(u32(entry + 0x44));
            pending.push_back(u32(entry + 0x48));
        }
        return names;
    }

    ReadOnlyFile& file_;
    std::string_view header_;
    std::uint32_t sector_size_ = 512;
    std::uint64_t max_steps_ = 0;
    std::vector<std::uint32_t> fat_sectors_;
    std::uint32_t cached_index_ = NO_ENTRY;
    std::string cached_fat_;
    bool broken_ = false;
};

}  // namespace

bool is_compound_file(std::string_view head)
{
    return head.size() >= sizeof OLE_MAGIC && std::memcmp(head.data(), OLE_MAGIC, sizeof OLE_MAGIC) == 0;
}

std::optional<QStringList> compound_file_names(ReadOnlyFile& file, std::string_view head)
{
    return CompoundFile(file, head).top_level_names();
}

}  // namespace notes_extract
