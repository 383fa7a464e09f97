// SPDX-License-Identifier: MIT
#pragma once
// A file opened for reading by its name's own bytes and read only by
// positioned reads: the one place where the reader reads a file. It is never
// mapped into memory, so a file that is written over or cut short while it
// is read gives other bytes or short reads, never a signal.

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

    // The size the file had when it was opened; it is not looked at again.
    std::uint64_t size() const { return size_; }

    // Reads up to n bytes at offset into dest, as the file is now; returns
    // how many it read, fewer only at the end of the file (which may have
    // moved since it was opened) or on a read error.
    std::uint64_t read_at(std::uint64_t offset, char* dest, std::uint64_t n);

private:
    std::unique_ptr<QFile> file_;
    std::uint64_t size_ = 0;
};

}  // namespace notes_extract
