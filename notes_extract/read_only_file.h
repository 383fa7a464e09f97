// SPDX-License-Identifier: MIT
#pragma once
// A file opened for reading by its name's own bytes and read only by
// positioned reads: the one place where the reader touches the file system.

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

class QFile;

namespace notes_extract {

// The file could not be opened; what() is the system's reason.
class FileOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReadOnlyFile {
public:
    // Opens path by its own bytes (notes_base::open_for_reading). Throws
    // FileOpenError.
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(ReadOnlyFile&&) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&&) noexcept;

    // The size the file had when it was opened.
    std::uint64_t size() const { return size_; }

    // Reads up to n bytes at offset into dest; returns how many it read,
    // fewer only at the end of the file or on a read error.
    std::uint64_t read_at(std::uint64_t offset, char* dest, std::uint64_t n);

private:
    std::unique_ptr<QFile> file_;
    std::uint64_t size_ = 0;
};

}  // namespace notes_extract
