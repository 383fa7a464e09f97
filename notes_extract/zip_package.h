// SPDX-License-Identifier: MIT
#pragma once
// The ZIP layer of the deck reader: the only place that knows the ZIP format
// and the inflater. It reads the central directory and each entry with
// positioned reads into buffers it owns, so a file that shrinks or changes
// while it is read gives an error, never a signal.

#include <QFile>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct libdeflate_decompressor;

namespace notes_extract {

// The file is not a package we can open, or it changed while it was read;
// the message is for the user.
class PackageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One part could not be read (bad CRC, unknown compression, encrypted entry,
// not well-formed XML). part() names it, reason() says what went wrong in a
// few words; what() is the whole sentence.
class PartReadError : public std::runtime_error {
public:
    PartReadError(std::string_view part, std::string reason, const std::string& message)
        : std::runtime_error(message), part_(part), reason_(std::move(reason))
    {
    }
    const std::string& part() const { return part_; }
    const std::string& reason() const { return reason_; }

private:
    std::string part_;
    std::string reason_;
};

// One entry inflates beyond the size cap or beyond its declared size (a ZIP
// bomb); refused before its memory is taken. Unlike other damage to one
// slide's parts, this ends the whole read.
class PartTooLargeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only ZIP archive.
class ZipPackage {
public:
    // Largest entry we inflate; an XML part of a deck is far below this.
    static constexpr std::uint64_t MAX_PART_SIZE = 256ull * 1024 * 1024;

    // Opens the file at path and reads its central directory. Throws
    // PackageError for a file that cannot be opened, an empty file, an OLE
    // compound file (encrypted deck, old .ppt), or a file without a readable
    // ZIP central directory.
    explicit ZipPackage(const QString& path);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // The entry whose name equals name exactly, or else differs only in letter
    // case; no value when there is none (directories never match). Of two
    // entries with one name, the first in the directory wins.
    std::optional<std::uint32_t> find(std::string_view name) const;

    // find() for each of names, in their order. While no name index is built
    // this is one walk over the directory, so a caller with many names (a
    // deck's slide list) does not pay for indexing every entry.
    std::vector<std::optional<std::uint32_t>> find_all(const std::vector<std::string_view>& names) const;

    // The entry's bytes, inflated and checked against its size and CRC.
    // Throws PartReadError for a damaged entry, PartTooLargeError for a bomb,
    // PackageError when the file has become shorter than it was when opened.
    std::string read(std::uint32_t entry, std::string_view name);

private:
    struct FreeDecompressor {
        void operator()(libdeflate_decompressor* d) const;
    };

    void read_directory(const std::string& not_readable);
    // Reads n bytes at offset into dest; a short read means the file changed.
    void read_at(std::uint64_t offset, char* dest, std::uint64_t n);
    std::string_view name_of(std::uint32_t record) const;
    // Calls visit(name, record) for each record in directory order until it returns true.
    template <typename Visit>
    void walk_directory(Visit visit) const;
    std::optional<std::uint32_t> find_exact(std::string_view name) const;
    std::optional<std::uint32_t> find_folded(std::string_view name) const;
    void build_folded_index() const;

    QFile file_;
    QString path_;
    std::uint64_t size_ = 0;  // the file's size when it was opened
    // The central directory; entries are known by their record's offset in it.
    std::unique_ptr<char[]> directory_;
    std::uint64_t entry_count_ = 0;
    // Exact names, views into directory_, indexed on the first look-up after
    // LINEAR_FINDS walks. Opening a deck of 10,000 slides for its slide count
    // makes a handful of look-ups in 40,000 entries: indexing them all was
    // about a quarter of the 28 ms that count cost (perf profile, Release),
    // while a walk over the directory takes a fraction of a millisecond.
    static constexpr unsigned LINEAR_FINDS = 8;
    mutable unsigned walks_ = 0;
    mutable bool names_built_ = false;
    mutable std::unordered_map<std::string_view, std::uint32_t> names_;
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater_;
    std::string compressed_;  // scratch: the local header and raw bytes of the entry being read
    // Case-folded names, built on the first look-up that finds no exact match.
    mutable bool folded_built_ = false;
    mutable std::unordered_map<std::string, std::uint32_t> folded_;
};

}  // namespace notes_extract
