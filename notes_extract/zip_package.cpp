// SPDX-License-Identifier: MIT
#include "zip_package.h"

#include "little_endian.h"

#include <QString>

#include <libdeflate.h>

#include <algorithm>
#include <cstring>

namespace notes_extract {

namespace {

// The signatures that open each kind of record.
enum Signature : std::uint32_t {
    SIG_LOCAL = 0x04034b50,
    SIG_CENTRAL = 0x02014b50,
    SIG_END = 0x06054b50,
    SIG_ZIP64_END = 0x06064b50,
    SIG_ZIP64_LOCATOR = 0x07064b50,
    SIG_DIGITAL_SIGNATURE = 0x05054b50,
};
constexpr std::uint16_t FLAG_ENCRYPTED = 0x0001;
// Deflate spends at least two bits on a match of 258 bytes, so no stream
// inflates to more than 1,032 times its size (plus a little for a tiny one).
constexpr std::uint64_t MAX_DEFLATE_RATIO = 1032;
constexpr std::uint64_t DEFLATE_SLACK = 1024;

const char* reason_text(ZipError::Reason reason)
{
    switch (reason) {
    case ZipError::Reason::Empty:
        return "empty file";
    case ZipError::Reason::NotZip:
        return "not a ZIP archive";
    case ZipError::Reason::Damaged:
        return "damaged or truncated ZIP archive";
    case ZipError::Reason::Changed:
        return "the file changed while it was read";
    case ZipError::Reason::TooLarge:
        return "ZIP directory too large";
    }
    return "unreadable ZIP archive";
}

bool is_ascii(std::string_view name)
{
    return std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char ascii_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The Unicode case folding of a name, by which a name that is not ASCII is
// hashed and compared each time it is looked at: such names are rare, and a
// folded copy of each kept beside the directory could take as much memory
// again.
std::string folded(std::string_view name)
{
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toCaseFolded().toStdString();
}

std::uint64_t record_size(const char* r)
{
    return 46ull + u16(r + 28) + u16(r + 30) + u16(r + 32);
}

std::string_view name_of(const char* r)
{
    return std::string_view(r + 46, u16(r + 28));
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

std::size_t ZipPackage::CaselessHash::operator()(std::string_view name) const
{
    // FNV-1a over the bytes with ASCII capitals lowered; a name that is not
    // ASCII over its folding, which lowers them too.
    const bool ascii = is_ascii(name);
    const std::string other = ascii ? std::string() : folded(name);
    const std::string_view key = ascii ? name : std::string_view(other);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const char c : key) {
        h = (h ^ static_cast<unsigned char>(ascii_lower(c))) * 0x100000001b3ull;
    }
    return static_cast<std::size_t>(h);
}

bool ZipPackage::CaselessEqual::operator()(std::string_view a, std::string_view b) const
{
    // Most names are looked up as they are written: the plain comparison first.
    if (a == b) {
        return true;
    }
    if (!is_ascii(a) || !is_ascii(b)) {
        return folded(a) == folded(b);
    }
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

ZipError::ZipError(Reason reason) : std::runtime_error(reason_text(reason)), reason_(reason) {}

void ZipPackage::FreeDecompressor::operator()(libdeflate_decompressor* d) const
{
    libdeflate_free_decompressor(d);
}

ZipPackage::ZipPackage(ReadOnlyFile file) : file_(std::move(file))
{
    if (file_.size() == 0) {
        throw ZipError(ZipError::Reason::Empty);
    }
    read_directory();
    inflater_.reset(libdeflate_alloc_decompressor());
}

ZipPackage::~ZipPackage() = default;

void ZipPackage::read_exactly(std::uint64_t offset, char* dest, std::uint64_t n)
{
    // Every read lies within the size the file had when it was opened.
    if (file_.read_at(offset, dest, n) != n) {
        throw ZipError(ZipError::Reason::Changed);
    }
}

void ZipPackage::release_large()
{
    if (large_.size() > KEPT_BUFFER_SIZE) {
        large_ = std::string();
    }
}

const char* ZipPackage::bytes_at(std::uint64_t offset, std::uint64_t n)
{
    ++reads_;
    if (n > READ_AHEAD) {
        if (large_.size() < n) {
            large_.resize(static_cast<size_t>(n));
        }
        read_exactly(offset, large_.data(), n);
        return large_.data();
    }
    for (Window& w : windows_) {
        if (offset >= w.start && n <= w.size && offset - w.start <= w.size - n) {
            w.last_use = reads_;
            return w.bytes.data() + (offset - w.start);
        }
    }
    Window& w = *std::min_element(windows_.begin(), windows_.end(),
                                  [](const Window& a, const Window& b) { return a.last_use < b.last_use; });
    const std::uint64_t size = std::max(n, std::min(READ_AHEAD, file_.size() - offset));
    w.bytes.resize(static_cast<size_t>(READ_AHEAD));
    w.size = 0;  // until the read has succeeded
    read_exactly(offset, w.bytes.data(), size);
    w.start = offset;
    w.size = size;
    w.last_use = reads_;
    return w.bytes.data();
}

void ZipPackage::read_directory()
{
    const std::uint64_t size = file_.size();
    char head[4] = {};
    read_exactly(0, head, std::min<std::uint64_t>(size, 4));
    // A file that starts like an archive is a damaged one; any other is none.
    const ZipError unreadable(size >= 4 && u32(head) == SIG_LOCAL ? ZipError::Reason::Damaged
                                                                    : ZipError::Reason::NotZip);
    // The end record sits in the last 22 bytes plus a comment of up to 64 KiB.
    if (size < 22) {
        throw unreadable;
    }
    const std::uint64_t tail_start = size > 22 + 0xFFFF ? size - 22 - 0xFFFF : 0;
    std::string tail(static_cast<size_t>(size - tail_start), '\0');
    read_exactly(tail_start, tail.data(), tail.size());
    std::uint64_t end = tail.size() - 22;  // in tail
    while (u32(tail.data() + end) != SIG_END) {
        if (end == 0) {
            throw unreadable;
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
        read_exactly(end_in_file - 20, locator, 20);
        if (u32(locator) == SIG_ZIP64_LOCATOR) {
            const std::uint64_t z64 = u64(locator + 8);
            char record[56];
            if (z64 > size || size - z64 < 56) {
                throw unreadable;
            }
            read_exactly(z64, record, 56);
            if (u32(record) != SIG_ZIP64_END) {
                throw unreadable;
            }
            count = u64(record + 32);
            cd_size = u64(record + 40);
            cd_offset = u64(record + 48);
        }
    }
    if (cd_offset > size || cd_size > size - cd_offset) {
        throw unreadable;
    }
    if (cd_size > MAX_DIRECTORY_SIZE) {
        throw ZipError(ZipError::Reason::TooLarge);
    }
    // Left unfilled: the read overwrites every byte, and zeroing a directory
    // of megabytes first is time the slide count notices.
    directory_ = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(cd_size));
    read_exactly(cd_offset, directory_.get(), cd_size);
    // One walk checks every record's bounds and indexes its name. It goes to
    // the directory's stated size, as unzip does, not to the end record's
    // count: writers store that count modulo 65,536 (a deck of more than
    // about 21,800 slides), so it may fall short of the records, but never
    // exceed them. The records fill the directory exactly, save for a
    // digital signature record that may end it. (The count is the file's
    // word: no more records than 46 bytes each fit.)
    names_.reserve(static_cast<size_t>(std::min<std::uint64_t>(count, cd_size / 46)));
    std::uint64_t records = 0;
    std::uint64_t pos = 0;
    while (pos < cd_size) {
        if (cd_size - pos >= 6 && u32(directory_.get() + pos) == SIG_DIGITAL_SIGNATURE &&
            cd_size - pos - 6 == u16(directory_.get() + pos + 4)) {
            break;
        }
        if (cd_size - pos < 46 || u32(directory_.get() + pos) != SIG_CENTRAL) {
            throw unreadable;
        }
        const char* r = directory_.get() + pos;
        const std::uint64_t record = record_size(r);
        if (cd_size - pos < record) {
            throw unreadable;
        }
        index_name(name_of(r), static_cast<std::uint32_t>(pos));
        pos += record;
        ++records;
    }
    if (records < count) {
        throw unreadable;
    }
}

void ZipPackage::index_name(std::string_view name, std::uint32_t record)
{
    if (name.empty() || name.back() == '/') {
        return;  // a folder is no part
    }
    // Names go in in directory order, so of two names alike but for letter
    // case the first stays in names_; a later one is kept in shadowed_ by its
    // exact name, where again the first stays.
    if (!names_.try_emplace(name, record).second) {
        shadowed_.try_emplace(name, record);
    }
}

std::optional<std::uint32_t> ZipPackage::find(std::string_view name) const
{
    if (name.empty() || name.back() == '/') {
        return std::nullopt;
    }
    const auto caseless = names_.find(name);
    if (caseless == names_.end()) {
        return std::nullopt;
    }
    // Part names are case-insensitive, but an entry of exactly this name
    // wins over one that differs in letter case.
    if (name_of(directory_.get() + caseless->second) == name) {
        return caseless->second;
    }
    if (const auto exact = shadowed_.find(name); exact != shadowed_.end()) {
        return exact->second;
    }
    return caseless->second;
}

std::size_t ZipPackage::read(std::uint32_t record, std::string_view name, std::string& buffer)
{
    const Entry e = entry_at(directory_.get() + record);
    if (e.flags & FLAG_ENCRYPTED) {
        throw PartReadError(name, "encrypted", std::string(name) + " is encrypted");
    }
    // Its stored bytes are held while they are inflated: they have the cap of
    // the inflated ones, which no deflate stream of a part below it comes near.
    if (e.compressed_size > MAX_PART_SIZE) {
        throw PartTooLargeError(std::string(name) + " is stored in " + std::to_string(e.compressed_size) +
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
    // reach, so a few bytes that claim tens of megabytes take none. (Both
    // are below MAX_PART_SIZE here, so the product cannot overflow.)
    const std::uint64_t reachable = e.compressed_size * MAX_DEFLATE_RATIO;
    if (e.method == 8 && e.size > reachable + DEFLATE_SLACK) {
        damaged(name, "declares " + std::to_string(e.size) + " bytes, more than its " +
                          std::to_string(e.compressed_size) + " compressed bytes hold");
    }
    if (e.size > MAX_PART_SIZE) {
        throw PartTooLargeError(std::string(name) + " inflates to " + std::to_string(e.size) +
                                " bytes, more than the limit of " + std::to_string(MAX_PART_SIZE) +
                                " bytes for one part");
    }
    // The local header repeats the name and may carry its own extra field;
    // the data follows both.
    const std::uint64_t file_size = file_.size();
    if (e.local_offset > file_size || file_size - e.local_offset < 30) {
        damaged(name, "no local header");
    }
    const char* local = bytes_at(e.local_offset, 30);
    if (u32(local) != SIG_LOCAL) {
        damaged(name, "no local header");
    }
    const std::uint64_t header = 30ull + u16(local + 26) + u16(local + 28);
    if (header > file_size - e.local_offset || e.compressed_size > file_size - e.local_offset - header) {
        damaged(name, "truncated entry");
    }
    const auto size = static_cast<size_t>(e.size);
    if (buffer.size() < size) {
        buffer.resize(size);
    }
    if (e.method == 0 && size > READ_AHEAD) {
        // Read where it goes: a copy through large_ would hold it twice.
        ++reads_;
        read_exactly(e.local_offset + header, buffer.data(), size);
    } else if (e.method == 0) {
        std::memcpy(buffer.data(), bytes_at(e.local_offset + header, size), size);
    } else {
        const char* raw = bytes_at(e.local_offset + header, e.compressed_size);
        // The declared size is the whole output room: a stream that goes on
        // beyond it (how a ZIP bomb slips past the size check) stops at that
        // size instead of taking more memory. It is damaged like one that
        // ends short of it, which is also what becomes of an entry whose
        // bytes were written over since the directory was read.
        size_t produced = 0;
        const libdeflate_result rc = libdeflate_deflate_decompress(
            inflater_.get(), raw, static_cast<size_t>(e.compressed_size), buffer.data(), size, &produced);
        release_large();
        if (rc == LIBDEFLATE_INSUFFICIENT_SPACE) {
            damaged(name, "inflates to more than its declared " + std::to_string(size) + " bytes");
        }
        if (rc != LIBDEFLATE_SUCCESS) {
            damaged(name, "bad deflate data");
        }
        if (produced != size) {
            wrong_size(name);
        }
    }
    if (libdeflate_crc32(0, buffer.data(), size) != e.crc) {
        damaged(name, "CRC mismatch");
    }
    return size;
}

}  // namespace notes_extract
