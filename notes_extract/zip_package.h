#pragma once
// The ZIP layer of the deck reader: the only place that knows the ZIP format
// and zlib. It reads the central directory straight from a memory map of the
// file and inflates entries from the map, so opening a deck of tens of
// thousands of entries costs one pass over its directory and nothing more.

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct z_stream_s;

namespace notes_extract {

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

    // Index of the entry whose name equals name exactly, or else differs only in
    // letter case; no value when there is none (directories never match). Of
    // two entries with one name, the first in the directory wins.
    std::optional<std::int64_t> find(const std::string& name) const;

    // Inflates entry index into out (replacing its contents) and checks its size
    // and CRC. Throws PartTooLargeError or PartReadError; name is used in messages.
    void read(std::int64_t index, const std::string& name, std::string& out);

private:
    struct Entry {
        std::string_view name;
        std::uint64_t compressed_size = 0;
        std::uint64_t size = 0;
        std::uint64_t local_offset = 0;
        std::uint32_t crc = 0;
        std::uint16_t method = 0;
        std::uint16_t flags = 0;
    };

    void read_directory(const std::string& not_readable);
    void index_names();
    void build_folded_index() const;

    QFile file_;
    QByteArray fallback_;  // file contents when the file cannot be mapped
    const unsigned char* data_ = nullptr;
    std::uint64_t size_ = 0;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // open addressing: entry index + 1, 0 = empty
    std::unique_ptr<z_stream_s> inflater_;
    mutable bool folded_built_ = false;
    mutable QHash<QString, std::int64_t> folded_;
};

}  // namespace notes_extract
