#pragma once
// The ZIP layer of the deck reader: the only place that knows the ZIP format
// and the inflater. It reads the central directory straight from a memory map
// of the file and inflates entries from the map into a caller's buffer, so
// opening a deck of tens of thousands of entries costs one pass over its
// directory and nothing more.

#include "name_table.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct libdeflate_decompressor;

namespace notes_extract {

// A growable byte buffer whose bytes are left uninitialised: a part is
// inflated straight into it, so zero-filling it first would be wasted work.
// A zero byte always follows the contents, so a scan can stop at the end
// without counting. Its memory is kept for the next part.
class ByteBuffer {
public:
    char* data() { return data_.get(); }
    const char* data() const { return data_.get(); }
    size_t size() const { return size_; }

    // Sets the size to n; the bytes are unspecified until written, the byte
    // after them is zero.
    char* resize(size_t n);

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// The file is not a package we can open; the message is for the user.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry could not be read (bad CRC, unknown compression, encrypted entry).
class PartReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry inflates beyond the size cap or beyond its declared size (a ZIP
// bomb); refused before its memory is taken. Unlike other damage to one
// slide's parts, this ends the whole read.
class PartTooLargeError : public PartReadError {
public:
    using PartReadError::PartReadError;
};

// A read-only ZIP archive, opened from a memory map of the file.
class ZipPackage {
public:
    // Largest entry we inflate; an XML part of a deck is far below this.
    static constexpr std::uint64_t MAX_PART_SIZE = 256ull * 1024 * 1024;

    // Opens the file at path. Throws PackageError for an empty file, an OLE
    // compound file (encrypted deck, old .ppt), or a file without a readable
    // ZIP central directory.
    explicit ZipPackage(const QString& path);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // The entry whose name equals name exactly, or else differs only in letter
    // case; no value when there is none (directories never match). Of two
    // entries with one name, the first in the directory wins.
    std::optional<std::int64_t> find(std::string_view name) const;

    // Inflates the entry find() gave into out (replacing its contents) and
    // checks its size and CRC. Throws PartTooLargeError or PartReadError; name
    // is used in messages.
    void read(std::int64_t entry, std::string_view name, ByteBuffer& out);

private:
    // An entry is known by where its record starts in the central directory
    // (relative to the directory's start); its fields are read from the
    // record when needed, so opening the archive stores nothing per entry but
    // a slot of the name index.
    struct Entry {
        std::uint64_t compressed_size = 0;
        std::uint64_t size = 0;
        std::uint64_t local_offset = 0;
        std::uint32_t crc = 0;
        std::uint16_t method = 0;
        std::uint16_t flags = 0;
    };

    struct FreeDecompressor {
        void operator()(libdeflate_decompressor* d) const;
    };

    void read_directory(const std::string& not_readable);
    std::string_view name_of(std::uint32_t record) const;
    Entry entry(std::uint32_t record) const;
    void build_folded_index() const;

    QFile file_;
    QByteArray fallback_;  // file contents when the file cannot be mapped
    const unsigned char* data_ = nullptr;
    std::uint64_t size_ = 0;
    const unsigned char* directory_ = nullptr;  // the central directory's first record
    std::uint64_t entry_count_ = 0;
    NameTable names_;  // entry names, exactly as stored
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater_;
    // Case-folded names, built on the first look-up that finds no exact match.
    mutable bool folded_built_ = false;
    mutable std::string folded_bytes_;
    mutable std::vector<std::pair<std::uint32_t, std::uint32_t>> folded_names_;  // offset, length
    mutable std::vector<std::uint32_t> folded_entries_;                         // record of each
    mutable NameTable folded_;
};

}  // namespace notes_extract
