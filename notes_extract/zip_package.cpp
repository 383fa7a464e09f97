#include "zip_package.h"

#include <zlib.h>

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

std::uint64_t hash_name(std::string_view name)
{
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (const char c : name) {
        h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return h;
}

}  // namespace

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
        throw PackageError(quoted(path) +
                           " is password-protected or in the old .ppt format; save it as an "
                           "unprotected .pptx file and try again.");
    }
    read_directory(not_readable);
    index_names();

    inflater_ = std::make_unique<z_stream_s>();
    std::memset(inflater_.get(), 0, sizeof(z_stream_s));
    if (inflateInit2(inflater_.get(), -MAX_WBITS) != Z_OK) {
        inflater_.reset();
    }
}

ZipPackage::~ZipPackage()
{
    if (inflater_) {
        inflateEnd(inflater_.get());
    }
}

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
    if (cd_offset > size_ || cd_size > size_ - cd_offset) {
        throw PackageError(damaged);
    }
    // Each record takes at least 46 bytes, so a count beyond that is a lie.
    entries_.reserve(static_cast<size_t>(std::min<std::uint64_t>(count, cd_size / 46)));
    std::uint64_t pos = cd_offset;
    const std::uint64_t cd_end = cd_offset + cd_size;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (cd_end - pos < 46 || u32(data_ + pos) != SIG_CENTRAL) {
            throw PackageError(damaged);
        }
        const unsigned char* r = data_ + pos;
        Entry e;
        e.flags = u16(r + 8);
        e.method = u16(r + 10);
        e.crc = u32(r + 16);
        e.compressed_size = u32(r + 20);
        e.size = u32(r + 24);
        const std::uint16_t name_len = u16(r + 28);
        const std::uint16_t extra_len = u16(r + 30);
        const std::uint16_t comment_len = u16(r + 32);
        e.local_offset = u32(r + 42);
        const std::uint64_t record = 46ull + name_len + extra_len + comment_len;
        if (cd_end - pos < record) {
            throw PackageError(damaged);
        }
        e.name = std::string_view(reinterpret_cast<const char*>(r + 46), name_len);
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
        entries_.push_back(e);
        pos += record;
    }
}

void ZipPackage::index_names()
{
    size_t capacity = 16;
    while (capacity < entries_.size() * 2) {
        capacity *= 2;
    }
    slots_.assign(capacity, 0);
    const size_t mask = capacity - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        size_t slot = static_cast<size_t>(hash_name(entries_[i].name)) & mask;
        while (slots_[slot] != 0) {
            if (entries_[slots_[slot] - 1].name == entries_[i].name) {
                break;  // a duplicate name: the first entry keeps it
            }
            slot = (slot + 1) & mask;
        }
        if (slots_[slot] == 0) {
            slots_[slot] = static_cast<std::uint32_t>(i + 1);
        }
    }
}

std::optional<std::int64_t> ZipPackage::find(const std::string& name) const
{
    if (name.empty() || name.back() == '/') {
        return std::nullopt;
    }
    const size_t mask = slots_.size() - 1;
    for (size_t slot = static_cast<size_t>(hash_name(name)) & mask; slots_[slot] != 0;
         slot = (slot + 1) & mask) {
        if (entries_[slots_[slot] - 1].name == name) {
            return static_cast<std::int64_t>(slots_[slot] - 1);
        }
    }
    // Part names are case-insensitive; the folded index is built only when a
    // writer's names differ in case from its relationships.
    build_folded_index();
    const auto it = folded_.constFind(QString::fromUtf8(name).toCaseFolded());
    if (it == folded_.constEnd()) {
        return std::nullopt;
    }
    return *it;
}

void ZipPackage::build_folded_index() const
{
    if (folded_built_) {
        return;
    }
    folded_built_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        const std::string_view name = entries_[i].name;
        if (name.empty() || name.back() == '/') {
            continue;
        }
        const QString key =
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded();
        if (!folded_.contains(key)) {
            folded_.insert(key, static_cast<std::int64_t>(i));
        }
    }
}

void ZipPackage::read(std::int64_t index, const std::string& name, std::string& out)
{
    const Entry& e = entries_.at(static_cast<size_t>(index));
    if (e.flags & FLAG_ENCRYPTED) {
        throw PartReadError(name + " is encrypted");
    }
    if (e.size > MAX_PART_SIZE) {
        throw PartTooLargeError(name + " inflates to " + std::to_string(e.size) +
                                " bytes, more than the limit of " +
                                std::to_string(MAX_PART_SIZE) + " bytes for one part");
    }
    // The local header repeats the name and may carry its own extra field;
    // the data follows both.
    if (e.local_offset > size_ || size_ - e.local_offset < 30 || u32(data_ + e.local_offset) != SIG_LOCAL) {
        throw PartReadError(name + " is damaged (no local header)");
    }
    const std::uint64_t data_offset =
        e.local_offset + 30 + u16(data_ + e.local_offset + 26) + u16(data_ + e.local_offset + 28);
    if (data_offset > size_ || e.compressed_size > size_ - data_offset) {
        throw PartReadError(name + " is damaged (truncated entry)");
    }
    const unsigned char* raw = data_ + data_offset;
    const auto size = static_cast<size_t>(e.size);

    if (e.method == 0) {
        if (e.compressed_size != e.size) {
            throw PartReadError(name + " does not have its declared size");
        }
        out.assign(reinterpret_cast<const char*>(raw), size);
    } else if (e.method == 8 && inflater_) {
        out.resize(size);
        z_stream* z = inflater_.get();
        inflateReset(z);
        z->next_in = const_cast<Bytef*>(raw);
        std::uint64_t in_left = e.compressed_size;
        z->next_out = reinterpret_cast<Bytef*>(out.data());
        z->avail_out = static_cast<uInt>(size);
        int rc = Z_OK;
        while (rc == Z_OK) {
            const auto chunk = static_cast<uInt>(std::min<std::uint64_t>(in_left, 1u << 30));
            z->avail_in = chunk;
            in_left -= chunk;
            rc = inflate(z, Z_FINISH);
            in_left += z->avail_in;
            if (rc == Z_BUF_ERROR && z->avail_out == 0) {
                // Output full but the stream goes on: one spare byte tells a
                // size that lies (how a ZIP bomb slips past the size check).
                char spare = 0;
                z->next_out = reinterpret_cast<Bytef*>(&spare);
                z->avail_out = 1;
                rc = inflate(z, Z_FINISH);
                if (z->avail_out == 0) {
                    throw PartTooLargeError(name + " inflates to more than its declared " +
                                            std::to_string(size) + " bytes");
                }
            } else if (rc == Z_BUF_ERROR && in_left > 0) {
                rc = Z_OK;  // more input to give
            }
        }
        if (rc != Z_STREAM_END) {
            throw PartReadError(name + " is damaged (" + (z->msg ? z->msg : "bad deflate data") + ")");
        }
        if (z->total_out != size) {
            throw PartReadError(name + " does not have its declared size");
        }
    } else {
        throw PartReadError(name + " uses an unsupported compression method (" +
                            std::to_string(e.method) + ")");
    }
    uLong crc = crc32(0L, Z_NULL, 0);
    for (size_t done = 0; done < out.size();) {
        const auto chunk = static_cast<uInt>(std::min<size_t>(out.size() - done, 1u << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(out.data() + done), chunk);
        done += chunk;
    }
    if (crc != e.crc) {
        throw PartReadError(name + " is damaged (CRC mismatch)");
    }
}

}  // namespace notes_extract
