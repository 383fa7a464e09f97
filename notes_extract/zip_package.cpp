#include "zip_package.h"

#include "file_kind.h"
#include "memory.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

namespace notes_extract {

namespace {

constexpr unsigned char OLE_MAGIC[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t SIG_LOCAL = 0x04034b50;
constexpr std::uint32_t SIG_CENTRAL = 0x02014b50;
constexpr std::uint32_t SIG_END = 0x06054b50;
constexpr std::uint32_t SIG_ZIP64_END = 0x06064b50;
constexpr std::uint32_t SIG_ZIP64_LOCATOR = 0x07064b50;
constexpr std::uint16_t FLAG_ENCRYPTED = 0x0001;

std::string quoted(const QString& path)
{
    return "'" + path.toStdString() + "'";
}

std::uint16_t u16(const unsigned char* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t u32(const unsigned char* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t u64(const unsigned char* p)
{
    return static_cast<std::uint64_t>(u32(p)) | (static_cast<std::uint64_t>(u32(p + 4)) << 32);
}

// Appends the name with its letter case folded. Pure ASCII names take the
// short way; its bytes are what the full Unicode folding gives for them.
void append_folded(std::string_view name, std::string& out)
{
    const bool ascii = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        for (const char c : name) {
            out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
        }
        return;
    }
    const QByteArray folded =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toUtf8();
    out.append(folded.constData(), static_cast<size_t>(folded.size()));
}

}  // namespace

char* ByteBuffer::resize(size_t n)
{
    if (n >= capacity_ || !data_) {
        const size_t capacity = std::max<size_t>(n + 1, 16 * 1024);
        data_ = std::make_unique_for_overwrite<char[]>(capacity);
        capacity_ = capacity;
        prefault(data_.get(), capacity);
    }
    size_ = n;
    data_[n] = '\0';
    return data_.get();
}

void ZipPackage::FreeDecompressor::operator()(libdeflate_decompressor* d) const
{
    libdeflate_free_decompressor(d);
}

ZipPackage::ZipPackage(const QString& path) : file_(path)
{
    const std::string not_readable = quoted(path) + " is not a readable PowerPoint (.pptx) file";
    if (!file_.open(QIODevice::ReadOnly)) {
        throw PackageError(quoted(path) + " cannot be opened: " + file_.errorString().toStdString());
    }
    const qint64 size = file_.size();
    if (size <= 0) {
        throw PackageError(not_readable + " (the file is empty).");
    }
    data_ = file_.map(0, size);
    if (data_ == nullptr) {
        fallback_ = file_.readAll();
        if (fallback_.size() != size) {
            throw PackageError(quoted(path) + " cannot be read: " + file_.errorString().toStdString());
        }
        data_ = reinterpret_cast<const unsigned char*>(fallback_.constData());
    }
    size_ = static_cast<std::uint64_t>(size);
    if (size_ >= 8 && std::memcmp(data_, OLE_MAGIC, 8) == 0) {
        throw_if_recognised(path, kind_of_file(path));
        throw PackageError(quoted(path) +
                           " is password-protected or in the old .ppt format; save it as an "
                           "unprotected .pptx file and try again.");
    }
    try {
        read_directory(not_readable);
    } catch (const PackageError&) {
        throw_if_recognised(path, kind_of_file(path));  // a PDF, say: tell what it is
        throw;
    }
    inflater_.reset(libdeflate_alloc_decompressor());
}

ZipPackage::~ZipPackage() = default;

void ZipPackage::read_directory(const std::string& not_readable)
{
    const bool zip_start = size_ >= 4 && u32(data_) == SIG_LOCAL;
    const std::string damaged = not_readable + (zip_start ? " (damaged or truncated ZIP package)."
                                                          : " (it is not a ZIP package).");
    // The end record sits in the last 22 bytes plus a comment of up to 64 KiB.
    if (size_ < 22) {
        throw PackageError(damaged);
    }
    std::uint64_t end = size_ - 22;
    const std::uint64_t lowest = size_ > 22 + 0xFFFF ? size_ - 22 - 0xFFFF : 0;
    while (u32(data_ + end) != SIG_END) {
        if (end == lowest) {
            throw PackageError(damaged);
        }
        --end;
    }
    std::uint64_t count = u16(data_ + end + 10);
    std::uint64_t cd_size = u32(data_ + end + 12);
    std::uint64_t cd_offset = u32(data_ + end + 16);
    if ((count == 0xFFFF || cd_size == 0xFFFFFFFF || cd_offset == 0xFFFFFFFF) && end >= 20 &&
        u32(data_ + end - 20) == SIG_ZIP64_LOCATOR) {
        const std::uint64_t z64 = u64(data_ + end - 20 + 8);
        if (z64 > size_ || size_ - z64 < 56 || u32(data_ + z64) != SIG_ZIP64_END) {
            throw PackageError(damaged);
        }
        count = u64(data_ + z64 + 32);
        cd_size = u64(data_ + z64 + 40);
        cd_offset = u64(data_ + z64 + 48);
    }
    // Records are numbered by their place in the directory, which must fit
    // the name index; a deck's directory is a few megabytes at most.
    if (cd_offset > size_ || cd_size > size_ - cd_offset || cd_size >= 0xFFFFFFFFu) {
        throw PackageError(damaged);
    }
    directory_ = data_ + cd_offset;
    prefault_read(directory_, static_cast<size_t>(cd_size));
    // Each record takes at least 46 bytes, so a count beyond that is a lie.
    names_.reset(static_cast<size_t>(std::min<std::uint64_t>(count, cd_size / 46)));
    const auto key = [this](std::uint32_t record) { return name_of(record); };
    // The index is filled a few records behind the walk: each name's slot is
    // fetched while the next names are read, instead of waited for. Names go
    // in in directory order, so of two equal names the first stays.
    constexpr size_t LAG = 8;
    std::uint32_t pending_record[LAG];
    std::uint64_t pending_hash[LAG];
    std::uint64_t pos = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (cd_size - pos < 46 || u32(directory_ + pos) != SIG_CENTRAL) {
            throw PackageError(damaged);
        }
        const unsigned char* r = directory_ + pos;
        const std::uint64_t record = 46ull + u16(r + 28) + u16(r + 30) + u16(r + 32);
        if (cd_size - pos < record) {
            throw PackageError(damaged);
        }
#if defined(__GNUC__) || defined(__clang__)
        if (cd_size - pos > 1024) {
            __builtin_prefetch(r + 1024);  // the next pages of the directory, ahead of the walk
        }
#endif
        const size_t k = static_cast<size_t>(i % LAG);
        if (i >= LAG) {
            names_.insert_hashed(pending_record[k], pending_hash[k], key);
        }
        pending_record[k] = static_cast<std::uint32_t>(pos);
        pending_hash[k] = hash_bytes(name_of(static_cast<std::uint32_t>(pos)));
        names_.prefetch(pending_hash[k]);
        pos += record;
    }
    for (std::uint64_t i = count > LAG ? count - LAG : 0; i < count; ++i) {
        const size_t k = static_cast<size_t>(i % LAG);
        names_.insert_hashed(pending_record[k], pending_hash[k], key);
    }
    entry_count_ = count;
}

std::string_view ZipPackage::name_of(std::uint32_t record) const
{
    const unsigned char* r = directory_ + record;
    return std::string_view(reinterpret_cast<const char*>(r + 46), u16(r + 28));
}

ZipPackage::Entry ZipPackage::entry(std::uint32_t record) const
{
    const unsigned char* r = directory_ + record;
    Entry e;
    e.flags = u16(r + 8);
    e.method = u16(r + 10);
    e.crc = u32(r + 16);
    e.compressed_size = u32(r + 20);
    e.size = u32(r + 24);
    const std::uint16_t name_len = u16(r + 28);
    const std::uint16_t extra_len = u16(r + 30);
    e.local_offset = u32(r + 42);
    // ZIP64 sizes and offset, present for the fields that hold all ones.
    const unsigned char* extra = r + 46 + name_len;
    for (std::uint32_t x = 0; x + 4 <= extra_len;) {
        const std::uint16_t id = u16(extra + x);
        const std::uint16_t len = u16(extra + x + 2);
        if (x + 4 + len > extra_len) {
            break;
        }
        if (id == 0x0001) {
            const unsigned char* f = extra + x + 4;
            std::uint32_t used = 0;
            auto take = [&](std::uint64_t& field) {
                if (field == 0xFFFFFFFF && used + 8 <= len) {
                    field = u64(f + used);
                    used += 8;
                }
            };
            take(e.size);
            take(e.compressed_size);
            take(e.local_offset);
        }
        x += 4u + len;
    }
    return e;
}

std::optional<std::int64_t> ZipPackage::find(std::string_view name) const
{
    if (name.empty() || name.back() == '/') {
        return std::nullopt;
    }
    const std::uint32_t exact = names_.find(name, [this](std::uint32_t record) { return name_of(record); });
    if (exact != NameTable::NONE) {
        return static_cast<std::int64_t>(exact);
    }
    // Part names are case-insensitive; the folded index is built only when a
    // writer's names differ in case from its relationships.
    build_folded_index();
    std::string key;
    append_folded(name, key);
    const std::uint32_t folded = folded_.find(key, [this](std::uint32_t k) {
        return std::string_view(folded_bytes_).substr(folded_names_[k].first, folded_names_[k].second);
    });
    if (folded == NameTable::NONE) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(folded_entries_[folded]);
}

void ZipPackage::build_folded_index() const
{
    if (folded_built_) {
        return;
    }
    folded_built_ = true;
    std::uint64_t pos = 0;
    for (std::uint64_t i = 0; i < entry_count_; ++i) {
        const unsigned char* r = directory_ + pos;
        const std::string_view name = name_of(static_cast<std::uint32_t>(pos));
        if (!name.empty() && name.back() != '/') {
            const size_t offset = folded_bytes_.size();
            append_folded(name, folded_bytes_);
            folded_names_.emplace_back(static_cast<std::uint32_t>(offset),
                                       static_cast<std::uint32_t>(folded_bytes_.size() - offset));
            folded_entries_.push_back(static_cast<std::uint32_t>(pos));
        }
        pos += 46ull + u16(r + 28) + u16(r + 30) + u16(r + 32);
    }
    folded_.reset(folded_names_.size());
    const auto key = [this](std::uint32_t k) {
        return std::string_view(folded_bytes_).substr(folded_names_[k].first, folded_names_[k].second);
    };
    for (size_t k = 0; k < folded_names_.size(); ++k) {
        folded_.insert(static_cast<std::uint32_t>(k), key);  // of two equal names the first stays
    }
}

void ZipPackage::read(std::int64_t record, std::string_view name, ByteBuffer& out)
{
    const Entry e = entry(static_cast<std::uint32_t>(record));
    if (e.flags & FLAG_ENCRYPTED) {
        throw PartReadError(std::string(name) + " is encrypted");
    }
    if (e.size > MAX_PART_SIZE) {
        throw PartTooLargeError(std::string(name) + " inflates to " + std::to_string(e.size) +
                                " bytes, more than the limit of " +
                                std::to_string(MAX_PART_SIZE) + " bytes for one part");
    }
    // The local header repeats the name and may carry its own extra field;
    // the data follows both.
    if (e.local_offset > size_ || size_ - e.local_offset < 30 || u32(data_ + e.local_offset) != SIG_LOCAL) {
        throw PartReadError(std::string(name) + " is damaged (no local header)");
    }
    const std::uint64_t data_offset =
        e.local_offset + 30 + u16(data_ + e.local_offset + 26) + u16(data_ + e.local_offset + 28);
    if (data_offset > size_ || e.compressed_size > size_ - data_offset) {
        throw PartReadError(std::string(name) + " is damaged (truncated entry)");
    }
    const unsigned char* raw = data_ + data_offset;
    const auto size = static_cast<size_t>(e.size);

    if (e.method == 0) {
        if (e.compressed_size != e.size) {
            throw PartReadError(std::string(name) + " does not have its declared size");
        }
        std::memcpy(out.resize(size), raw, size);
    } else if (e.method == 8 && inflater_) {
        // The declared size is the whole output buffer: a stream that goes
        // on beyond it (how a ZIP bomb slips past the size check) stops at
        // that size instead of taking more memory.
        char* dest = out.resize(size);
        size_t produced = 0;
        const libdeflate_result rc = libdeflate_deflate_decompress(
            inflater_.get(), raw, static_cast<size_t>(e.compressed_size), dest, size, &produced);
        if (rc == LIBDEFLATE_INSUFFICIENT_SPACE) {
            throw PartTooLargeError(std::string(name) + " inflates to more than its declared " +
                                    std::to_string(size) + " bytes");
        }
        if (rc != LIBDEFLATE_SUCCESS) {
            throw PartReadError(std::string(name) + " is damaged (bad deflate data)");
        }
        if (produced != size) {
            throw PartReadError(std::string(name) + " does not have its declared size");
        }
    } else {
        throw PartReadError(std::string(name) + " uses an unsupported compression method (" +
                            std::to_string(e.method) + ")");
    }
    if (libdeflate_crc32(0, out.data(), out.size()) != e.crc) {
        throw PartReadError(std::string(name) + " is damaged (CRC mismatch)");
    }
}

}  // namespace notes_extract
