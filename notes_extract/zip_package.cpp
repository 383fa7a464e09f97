// SPDX-License-Identifier: MIT
#include "zip_package.h"

#include "file_kind.h"
#include "file_name.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace notes_extract {

namespace {

constexpr unsigned char OLE_MAGIC[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t SIG_LOCAL = 0x04034b50;
constexpr std::uint32_t SIG_CENTRAL = 0x02014b50;
constexpr std::uint32_t SIG_END = 0x06054b50;
constexpr std::uint32_t SIG_ZIP64_END = 0x06064b50;
constexpr std::uint32_t SIG_ZIP64_LOCATOR = 0x07064b50;
constexpr std::uint16_t FLAG_ENCRYPTED = 0x0001;
// Deflate spends at least two bits on a match of 258 bytes, so no stream
// inflates to more than 1,032 times its size (plus a little for a tiny one).
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;
constexpr std::uint64_t DEFLATE_SLACK = 1024;

std::string quoted(const QString& path)
{
    return "'" + notes_write::message_bytes(path).toStdString() + "'";
}

std::uint16_t u16(const char* q)
{
    const auto* p = reinterpret_cast<const unsigned char*>(q);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t u32(const char* q)
{
    const auto* p = reinterpret_cast<const unsigned char*>(q);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint64_t u64(const char* p)
{
    return static_cast<std::uint64_t>(u32(p)) | (static_cast<std::uint64_t>(u32(p + 4)) << 32);
}

// The name with its letter case folded. Pure ASCII names take the short way;
// its bytes are what the full Unicode folding gives for them.
std::string folded(std::string_view name)
{
    const bool ascii = std::all_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        std::string out(name);
        for (char& c : out) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return out;
    }
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toStdString();
}

// The fields of a central directory record that reading its entry needs.
struct Entry {
    std::uint64_t compressed_size = 0;
    std::uint64_t size = 0;
    std::uint64_t local_offset = 0;
    std::uint32_t crc = 0;
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
};

Entry entry_at(const char* r)
{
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
    const char* extra = r + 46 + name_len;
    for (std::uint32_t x = 0; x + 4 <= extra_len;) {
        const std::uint16_t id = u16(extra + x);
        const std::uint16_t len = u16(extra + x + 2);
        if (x + 4 + len > extra_len) {
            break;
        }
        if (id == 0x0001) {
            const char* f = extra + x + 4;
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

[[noreturn]] void damaged(std::string_view name, const std::string& what)
{
    throw PartReadError(name, what, std::string(name) + " is damaged (" + what + ")");
}

[[noreturn]] void wrong_size(std::string_view name)
{
    throw PartReadError(name, "not of its declared size", std::string(name) + " does not have its declared size");
}

}  // namespace

void ZipPackage::FreeDecompressor::operator()(libdeflate_decompressor* d) const
{
    libdeflate_free_decompressor(d);
}

ZipPackage::ZipPackage(const QString& path) : path_(path)
{
    const std::string not_readable = quoted(path) + " is not a readable PowerPoint (.pptx) file";
    if (const QString error = notes_write::open_for_reading(file_, path, QIODevice::Unbuffered); !error.isEmpty()) {
        throw PackageError(quoted(path) + " cannot be opened: " + error.toStdString());
    }
    const qint64 size = file_.size();
    if (size <= 0) {
        throw PackageError(not_readable + " (the file is empty).");
    }
    size_ = static_cast<std::uint64_t>(size);
    char head[8] = {};
    read_at(0, head, std::min<std::uint64_t>(size_, 8));
    if (size_ >= 8 && std::memcmp(head, OLE_MAGIC, 8) == 0) {
        throw_if_recognised(path, kind_of_file(path));
        throw PackageError(quoted(path) +
                           " is password-protected or in the old .ppt format; save it as an "
                           "unprotected .pptx file and try again.");
    }
    const bool zip_start = size_ >= 4 && u32(head) == SIG_LOCAL;
    try {
        read_directory(not_readable + (zip_start ? " (damaged or truncated ZIP package)."
                                                 : " (it is not a ZIP package)."));
    } catch (const PackageError&) {
        throw_if_recognised(path, kind_of_file(path));  // a PDF, say: tell what it is
        throw;
    }
    inflater_.reset(libdeflate_alloc_decompressor());
}

ZipPackage::~ZipPackage() = default;

void ZipPackage::read_at(std::uint64_t offset, char* dest, std::uint64_t n)
{
    std::uint64_t done = 0;
#ifndef _WIN32
    const int fd = file_.handle();
    while (done < n) {
        const ssize_t got = ::pread(fd, dest + done, static_cast<size_t>(n - done), static_cast<off_t>(offset + done));
        if (got <= 0) {
            break;
        }
        done += static_cast<std::uint64_t>(got);
    }
#else
    if (file_.seek(static_cast<qint64>(offset))) {
        const qint64 got = file_.read(dest, static_cast<qint64>(n));
        done = got > 0 ? static_cast<std::uint64_t>(got) : 0;
    }
#endif
    if (done != n) {
        // Every read lies within the size the file had when it was opened.
        throw PackageError(quoted(path_) +
                           " is not a readable PowerPoint (.pptx) file (damaged or truncated ZIP "
                           "package: it changed while it was read).");
    }
}

void ZipPackage::read_directory(const std::string& damaged_package)
{
    // The end record sits in the last 22 bytes plus a comment of up to 64 KiB.
    if (size_ < 22) {
        throw PackageError(damaged_package);
    }
    const std::uint64_t tail_start = size_ > 22 + 0xFFFF ? size_ - 22 - 0xFFFF : 0;
    std::string tail(static_cast<size_t>(size_ - tail_start), '\0');
    read_at(tail_start, tail.data(), tail.size());
    std::uint64_t end = tail.size() - 22;  // in tail
    while (u32(tail.data() + end) != SIG_END) {
        if (end == 0) {
            throw PackageError(damaged_package);
        }
        --end;
    }
    const char* eocd = tail.data() + end;
    std::uint64_t count = u16(eocd + 10);
    std::uint64_t cd_size = u32(eocd + 12);
    std::uint64_t cd_offset = u32(eocd + 16);
    const std::uint64_t end_in_file = tail_start + end;
    if ((count == 0xFFFF || cd_size == 0xFFFFFFFF || cd_offset == 0xFFFFFFFF) && end_in_file >= 20) {
        char locator[20];
        read_at(end_in_file - 20, locator, 20);
        if (u32(locator) == SIG_ZIP64_LOCATOR) {
            const std::uint64_t z64 = u64(locator + 8);
            char record[56];
            if (z64 > size_ || size_ - z64 < 56) {
                throw PackageError(damaged_package);
            }
            read_at(z64, record, 56);
            if (u32(record) != SIG_ZIP64_END) {
                throw PackageError(damaged_package);
            }
            count = u64(record + 32);
            cd_size = u64(record + 40);
            cd_offset = u64(record + 48);
        }
    }
    // Records are known by their offset in the directory, a 32-bit number;
    // a deck's directory is a few megabytes at most.
    if (cd_offset > size_ || cd_size > size_ - cd_offset || cd_size >= 0xFFFFFFFFu) {
        throw PackageError(damaged_package);
    }
    // Left unfilled: the read overwrites every byte, and zeroing a directory
    // of megabytes first is time the slide count notices.
    directory_ = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(cd_size));
    read_at(cd_offset, directory_.get(), cd_size);
    std::uint64_t pos = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (cd_size - pos < 46 || u32(directory_.get() + pos) != SIG_CENTRAL) {
            throw PackageError(damaged_package);
        }
        const char* r = directory_.get() + pos;
        const std::uint64_t record = 46ull + u16(r + 28) + u16(r + 30) + u16(r + 32);
        if (cd_size - pos < record) {
            throw PackageError(damaged_package);
        }
        pos += record;
    }
    entry_count_ = count;
}

std::string_view ZipPackage::name_of(std::uint32_t record) const
{
    const char* r = directory_.get() + record;
    return std::string_view(r + 46, u16(r + 28));
}

template <typename Visit>
void ZipPackage::walk_directory(Visit visit) const
{
    std::uint64_t pos = 0;  // read_directory checked every record's bounds
    for (std::uint64_t i = 0; i < entry_count_; ++i) {
        const char* r = directory_.get() + pos;
        if (visit(name_of(static_cast<std::uint32_t>(pos)), static_cast<std::uint32_t>(pos))) {
            return;
        }
        pos += 46ull + u16(r + 28) + u16(r + 30) + u16(r + 32);
    }
}

std::optional<std::uint32_t> ZipPackage::find(std::string_view name) const
{
    if (name.empty() || name.back() == '/') {
        return std::nullopt;
    }
    if (const auto exact = find_exact(name)) {
        return exact;
    }
    return find_folded(name);
}

std::vector<std::optional<std::uint32_t>> ZipPackage::find_all(const std::vector<std::string_view>& names) const
{
    std::vector<std::optional<std::uint32_t>> found(names.size());
    if (names_built_ || names.size() < 2) {
        std::transform(names.begin(), names.end(), found.begin(), [this](std::string_view n) { return find(n); });
        return found;
    }
    ++walks_;
    // Each distinct wanted name gets a number, and the first record that
    // carries it.
    std::unordered_map<std::string_view, std::uint32_t> wanted;
    wanted.reserve(names.size());
    std::vector<std::optional<std::uint32_t>> first_record;
    std::vector<std::optional<std::uint32_t>> number(names.size());
    // The lengths of the wanted names: most entries (relationships, notes
    // pages) are passed over without hashing their names.
    std::vector<bool> wanted_length(0x10000);
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string_view name = names[i];
        if (!name.empty() && name.back() != '/') {
            number[i] = wanted.try_emplace(name, static_cast<std::uint32_t>(first_record.size())).first->second;
            if (*number[i] == first_record.size()) {
                first_record.emplace_back();
            }
            if (name.size() < wanted_length.size()) {  // no longer name is in the directory
                wanted_length[name.size()] = true;
            }
        }
    }
    walk_directory([&](std::string_view name, std::uint32_t record) {
        if (wanted_length[name.size()]) {
            if (const auto n = wanted.find(name); n != wanted.end() && !first_record[n->second]) {
                first_record[n->second] = record;
            }
        }
        return false;
    });
    for (size_t i = 0; i < names.size(); ++i) {
        if (number[i]) {
            const auto record = first_record[*number[i]];
            found[i] = record ? record : find_folded(names[i]);
        }
    }
    return found;
}

std::optional<std::uint32_t> ZipPackage::find_exact(std::string_view name) const
{
    if (!names_built_ && walks_ < LINEAR_FINDS) {
        ++walks_;
        std::optional<std::uint32_t> found;
        walk_directory([&](std::string_view n, std::uint32_t record) {
            if (n == name) {
                found = record;
            }
            return found.has_value();
        });
        return found;
    }
    if (!names_built_) {
        names_built_ = true;
        names_.reserve(static_cast<size_t>(entry_count_));
        // Names go in in directory order, so of two equal names the first stays.
        walk_directory([&](std::string_view n, std::uint32_t record) {
            names_.emplace(n, record);
            return false;
        });
    }
    if (const auto exact = names_.find(name); exact != names_.end()) {
        return exact->second;
    }
    return std::nullopt;
}

std::optional<std::uint32_t> ZipPackage::find_folded(std::string_view name) const
{
    // Part names are case-insensitive; the folded index is built only when a
    // writer's names differ in case from its relationships.
    build_folded_index();
    if (const auto match = folded_.find(folded(name)); match != folded_.end()) {
        return match->second;
    }
    return std::nullopt;
}

void ZipPackage::build_folded_index() const
{
    if (folded_built_) {
        return;
    }
    folded_built_ = true;
    walk_directory([this](std::string_view name, std::uint32_t record) {
        if (!name.empty() && name.back() != '/') {
            folded_.emplace(folded(name), record);  // of two equal names the first stays
        }
        return false;
    });
}

std::string ZipPackage::read(std::uint32_t record, std::string_view name)
{
    const Entry e = entry_at(directory_.get() + record);
    if (e.flags & FLAG_ENCRYPTED) {
        throw PartReadError(name, "encrypted", std::string(name) + " is encrypted");
    }
    if (e.size > MAX_PART_SIZE) {
        throw PartTooLargeError(std::string(name) + " inflates to " + std::to_string(e.size) +
                                " bytes, more than the limit of " + std::to_string(MAX_PART_SIZE) +
                                " bytes for one part");
    }
    if (e.method != 0 && e.method != 8) {
        const std::string what = "unsupported compression method (" + std::to_string(e.method) + ")";
        throw PartReadError(name, what, std::string(name) + " uses an " + what);
    }
    if (e.method == 0 && e.compressed_size != e.size) {
        wrong_size(name);
    }
    // The declared size is trusted only as far as the compressed bytes can
    // reach, so a few bytes that claim hundreds of megabytes take none. (The
    // size is below MAX_PART_SIZE here, so the product cannot overflow.)
    const std::uint64_t reachable = std::min<std::uint64_t>(e.compressed_size, MAX_PART_SIZE) * MAX_DEFLATE_RATIO;
    if (e.method == 8 && e.size > reachable + DEFLATE_SLACK) {
        damaged(name, "declares " + std::to_string(e.size) + " bytes, more than its " +
                          std::to_string(e.compressed_size) + " compressed bytes hold");
    }
    // The local header repeats the name and may carry its own extra field;
    // the data follows both. One read takes the header and the data when the
    // header is about as long as the directory's record says, a second one
    // the data otherwise.
    if (e.local_offset > size_ || size_ - e.local_offset < 30) {
        damaged(name, "no local header");
    }
    const char* r = directory_.get() + record;
    const std::uint64_t guess = 30ull + u16(r + 28) + u16(r + 30) + 256 + e.compressed_size;
    compressed_.resize(static_cast<size_t>(std::min(size_ - e.local_offset, guess)));
    read_at(e.local_offset, compressed_.data(), compressed_.size());
    if (u32(compressed_.data()) != SIG_LOCAL) {
        damaged(name, "no local header");
    }
    const std::uint64_t header = 30ull + u16(compressed_.data() + 26) + u16(compressed_.data() + 28);
    if (header > size_ - e.local_offset || e.compressed_size > size_ - e.local_offset - header) {
        damaged(name, "truncated entry");
    }
    if (header + e.compressed_size > compressed_.size()) {
        compressed_.resize(static_cast<size_t>(header + e.compressed_size));
        read_at(e.local_offset + header, compressed_.data() + header, e.compressed_size);
    }
    const char* raw = compressed_.data() + header;
    const auto size = static_cast<size_t>(e.size);
    std::string out;
    if (e.method == 0) {
        out.assign(raw, size);
    } else {
        // The declared size is the whole output buffer: a stream that goes
        // on beyond it (how a ZIP bomb slips past the size check) stops at
        // that size instead of taking more memory.
        out.resize(size);
        size_t produced = 0;
        const libdeflate_result rc = libdeflate_deflate_decompress(
            inflater_.get(), raw, static_cast<size_t>(e.compressed_size), out.data(), size, &produced);
        if (rc == LIBDEFLATE_INSUFFICIENT_SPACE) {
            throw PartTooLargeError(std::string(name) + " inflates to more than its declared " +
                                    std::to_string(size) + " bytes");
        }
        if (rc != LIBDEFLATE_SUCCESS) {
            damaged(name, "bad deflate data");
        }
        if (produced != size) {
            wrong_size(name);
        }
    }
    if (libdeflate_crc32(0, out.data(), out.size()) != e.crc) {
        damaged(name, "CRC mismatch");
    }
    return out;
}

}  // namespace notes_extract
