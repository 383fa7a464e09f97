// SPDX-License-Identifier: MIT
#include "file_kind.h"
#include "file_name.h"

#include "opc.h"
#include "zip_package.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_set>
#include <vector>

namespace notes_extract {

namespace {

constexpr unsigned char OLE_MAGIC[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t MAX_SECTOR = 0xFFFFFFFA;  // higher numbers mark free sectors and chain ends
constexpr std::uint32_t NO_ENTRY = 0xFFFFFFFF;    // a directory entry's missing sibling or child
constexpr int ENTRY_SIZE = 128;
// The top-level names of real files sit in the directory's first few
// sectors; reading further would only let a hostile file cost us its size.
constexpr qsizetype MAX_DIRECTORY = 1 << 20;
constexpr int HEADER_FAT_SECTORS = 109;  // FAT sector numbers held by the header itself

std::uint32_t u32(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint16_t u16(const QByteArray& b, qsizetype at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// The directory of an OLE compound file, read with positioned reads: only the
// header, the directory's sectors and the FAT sectors that chain them are
// touched, so a large old deck costs a few reads.
class CompoundFile {
public:
    CompoundFile(QFile& file, const QByteArray& header) : file_(file), header_(header) {}

    // Names of the storages and streams directly under the root storage; no
    // value when the header or the directory cannot be followed.
    std::optional<QStringList> top_level_names()
    {
        if (header_.size() < 512 || u16(header_, 0x1C) != 0xFFFE) {
            return std::nullopt;
        }
        const std::uint16_t shift = u16(header_, 0x1E);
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
        QByteArray directory;
        std::uint64_t steps = 0;
        for (std::uint32_t s = u32(header_, 0x30); s <= MAX_SECTOR && directory.size() < MAX_DIRECTORY;
             s = next_sector(s)) {
            if (++steps > max_steps_) {
                return std::nullopt;
            }
            const QByteArray sector = read_sector(s);
            if (sector.isEmpty()) {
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
    QByteArray read_sector(std::uint32_t sector)
    {
        const qint64 at = (static_cast<qint64>(sector) + 1) * sector_size_;
        if (at >= file_.size() || !file_.seek(at)) {
            return {};
        }
        QByteArray bytes = file_.read(sector_size_);
        if (bytes.isEmpty()) {
            return {};
        }
        bytes.resize(static_cast<qsizetype>(sector_size_), '\0');
        return bytes;
    }

    // The FAT's sectors: 109 named in the header, the rest in a chain of
    // DIFAT sectors whose last slot points to the next one. Only as many as
    // it takes to cover every sector of the file are read.
    bool read_fat_locations()
    {
        for (int i = 0; i < HEADER_FAT_SECTORS; ++i) {
            fat_sectors_.push_back(u32(header_, 0x4C + 4 * i));
        }
        const std::uint32_t per_sector = sector_size_ / 4;
        const std::uint64_t useful = max_steps_ / per_sector + 1;
        std::uint32_t difat = u32(header_, 0x44);
        for (std::uint64_t steps = 0; difat <= MAX_SECTOR && fat_sectors_.size() < useful; ++steps) {
            const QByteArray sector = read_sector(difat);
            if (steps > max_steps_ || sector.isEmpty()) {
                return false;
            }
            for (std::uint32_t i = 0; i + 1 < per_sector; ++i) {
                fat_sectors_.push_back(u32(sector, 4 * i));
            }
            difat = u32(sector, 4 * (per_sector - 1));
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
            cached_index_ = cached_fat_.isEmpty() ? NO_ENTRY : index;
            if (cached_fat_.isEmpty()) {
                broken_ = true;
                return NO_ENTRY;
            }
        }
        return u32(cached_fat_, 4 * (sector % per_sector));
    }

    // The root (entry 0) keeps its children in a binary tree linked through
    // each entry's left and right sibling; storages nested deeper (say, a
    // presentation embedded in a document) are not visited.
    static QStringList children_of_root(const QByteArray& directory)
    {
        const std::uint32_t count = static_cast<std::uint32_t>(directory.size() / ENTRY_SIZE);
        QStringList names;
        std::unordered_set<std::uint32_t> seen;
        std::vector<std::uint32_t> pending{u32(directory, 0x4C)};
        while (!pending.empty()) {
            const std::uint32_t id = pending.back();
            pending.pop_back();
            if (id >= count || !seen.insert(id).second) {
                continue;
            }
            const qsizetype at = static_cast<qsizetype>(id) * ENTRY_SIZE;
            const std::uint16_t name_bytes = u16(directory, at + 0x40);
            const char type = directory.at(at + 0x42);
            if ((type == 1 || type == 2) && name_bytes >= 2 && name_bytes <= 64 && name_bytes % 2 == 0) {
                QString name;
                for (int i = 0; i + 2 < name_bytes; i += 2) {
                    name += QChar(u16(directory, at + i));
                }
                names << name;
            }
            pending.push_back(u32(directory, at + 0x44));
            pending.push_back(u32(directory, at + 0x48));
        }
        return names;
    }

    QFile& file_;
    const QByteArray& header_;
    std::uint32_t sector_size_ = 512;
    std::uint64_t max_steps_ = 0;
    std::vector<std::uint32_t> fat_sectors_;
    std::uint32_t cached_index_ = NO_ENTRY;
    QByteArray cached_fat_;
    bool broken_ = false;
};

FileKind kind_of_compound_file(QFile& file, const QByteArray& header)
{
    const std::optional<QStringList> names = CompoundFile(file, header).top_level_names();
    if (!names) {
        return FileKind::Unknown;
    }
    // Stream names compare without regard to letter case.
    const auto has = [&names](const char* name) { return names->contains(QLatin1String(name), Qt::CaseInsensitive); };
    if (has("EncryptedPackage") && has("EncryptionInfo")) {
        return FileKind::EncryptedPackage;
    }
    if (has("PowerPoint Document")) {
        return FileKind::OldPowerPoint;
    }
    return FileKind::OldOffice;
}

FileKind kind_of_mimetype(std::string_view mimetype)
{
    constexpr std::string_view OPENDOCUMENT = "application/vnd.oasis.opendocument.";
    if (!mimetype.starts_with(OPENDOCUMENT)) {
        return FileKind::Unknown;
    }
    // Templates ("presentation-template") are told by the same first word.
    const std::string_view kind = mimetype.substr(OPENDOCUMENT.size());
    if (kind.starts_with("presentation")) {
        return FileKind::OpenDocumentPresentation;
    }
    if (kind.starts_with("text")) {
        return FileKind::OpenDocumentText;
    }
    if (kind.starts_with("spreadsheet")) {
        return FileKind::OpenDocumentSpreadsheet;
    }
    return FileKind::OpenDocumentOther;
}

// The "mimetype" entry's text; empty when there is none or it cannot be read.
std::string mimetype_of(OpcPackage& package)
{
    try {
        const std::optional<std::string> bytes = package.raw("mimetype");
        return bytes ? bytes->substr(0, 200) : std::string();
    } catch (const PartTooLargeError&) {
        throw;
    } catch (const PartReadError&) {
        return {};  // the package is refused anyway; only the advice is less precise
    }
}

std::string quoted(const QString& path)
{
    return "'" + notes_write::message_bytes(path).toStdString() + "'";
}

}  // namespace

FileKind kind_of_file(const QString& path)
{
    QFile file;
    if (!notes_write::open_for_reading(file, path).isEmpty()) {
        return FileKind::Unknown;
    }
    const QByteArray header = file.read(1024);
    if (header.size() >= 8 && std::memcmp(header.constData(), OLE_MAGIC, 8) == 0) {
        return kind_of_compound_file(file, header);
    }
    // Readers accept a PDF whose header comes after up to 1 KiB of other bytes.
    if (header.contains("%PDF-")) {
        return FileKind::Pdf;
    }
    return FileKind::Unknown;
}

FileKind kind_of_package(OpcPackage& package, std::string_view main_part, std::string_view main_root)
{
    if (const FileKind odf = kind_of_mimetype(mimetype_of(package)); odf != FileKind::Unknown) {
        return odf;
    }
    if (package.exists("Index/Document.iwa")) {
        return FileKind::Keynote;
    }
    if (main_root == "document" || main_part.starts_with("word/") ||
        (main_part.empty() && package.exists("word/document.xml"))) {
        return FileKind::Word;
    }
    if (main_root == "workbook" || main_part.starts_with("xl/") ||
        (main_part.empty() && package.exists("xl/workbook.xml"))) {
        return FileKind::Excel;
    }
    return FileKind::Unknown;
}

std::string refusal_message(const QString& path, FileKind kind)
{
    const std::string not_readable = quoted(path) + " is not a readable PowerPoint (.pptx) file (it is ";
    const std::string other_file = ", not a presentation: choose the deck's .pptx file instead).";
    switch (kind) {
    case FileKind::Unknown:
        return {};
    case FileKind::EncryptedPackage:
        return quoted(path) + " is password-protected: open it in PowerPoint, remove the password "
                              "(File > Info > Protect Presentation), save, and try again.";
    case FileKind::OldPowerPoint:
        return quoted(path) + " is in the old PowerPoint .ppt format: open it in PowerPoint or "
                              "LibreOffice Impress and save it as .pptx.";
    case FileKind::OldOffice:
        return not_readable + "an older Office file, such as a .doc or .xls" + other_file;
    case FileKind::Pdf:
        return not_readable + "a PDF document; speaker notes can only be read from the .pptx it was made from).";
    case FileKind::OpenDocumentPresentation:
        return not_readable + "an OpenDocument presentation: open it in LibreOffice Impress and save it as "
                              "PowerPoint .pptx).";
    case FileKind::OpenDocumentText:
        return not_readable + "an OpenDocument text document" + other_file;
    case FileKind::OpenDocumentSpreadsheet:
        return not_readable + "an OpenDocument spreadsheet" + other_file;
    case FileKind::OpenDocumentOther:
        return not_readable + "an OpenDocument file" + other_file;
    case FileKind::Keynote:
        return not_readable + "a Keynote presentation: in Keynote choose File > Export To > PowerPoint).";
    case FileKind::Word:
        return not_readable + "a Word document" + other_file;
    case FileKind::Excel:
        return not_readable + "an Excel workbook" + other_file;
    }
    return {};
}

void throw_if_recognised(const QString& path, FileKind kind)
{
    if (kind != FileKind::Unknown) {
        throw PackageError(refusal_message(path, kind));
    }
}

}  // namespace notes_extract
