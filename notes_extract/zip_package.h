#pragma once
// The ZIP layer of the deck reader: the only place that knows libzip and zlib.

#include <QFile>
#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

struct zip;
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
    // compound file (encrypted deck, old .ppt), or anything libzip cannot open.
    explicit ZipPackage(const QString& path);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // Index of the entry whose name equals name exactly, or else differs only in
    // letter case; no value when there is none (directories never match).
    std::optional<std::int64_t> find(const std::string& name) const;

    // Inflates entry index into out (replacing its contents) and checks its CRC.
    // Throws PartTooLargeError or PartReadError; name is used in messages.
    void read(std::int64_t index, const std::string& name, std::string& out);

private:
    void build_folded_index() const;

    QFile file_;
    QByteArray fallback_;  // file contents when the file cannot be mapped
    zip* archive_ = nullptr;
    std::unique_ptr<z_stream_s> inflater_;
    std::string compressed_;
    mutable bool folded_built_ = false;
    mutable QHash<QString, std::int64_t> folded_;
};

}  // namespace notes_extract
