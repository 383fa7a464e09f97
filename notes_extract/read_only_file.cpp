// SPDX-License-Identifier: MIT
#include "read_only_file.h"

#include "file_name.h"

#include <QFile>

#ifndef _WIN32
#include <cerrno>
#include <unistd.h>
#endif

namespace notes_extract {

// Opens a file, notes its size once, and then serves reads that each carry their own offset, so no
// read depends on where an earlier one stopped. A failed open throws from the constructor.
ReadOnlyFile::ReadOnlyFile(const QString& path) : file_(std::make_unique<QFile>())
{
    // Unbuffered: every read is a positioned one of its own.
    if (const QString error = notes_base::open_for_reading(*file_, path, QIODevice::Unbuffered); !error.isEmpty()) {
        throw FileOpenError(error.toStdString());
    }
    const qint64 size = file_->size();
    // A negative size becomes 0 here; cast directly, it would wrap to a huge unsigned value.
    size_ = size > 0 ? static_cast<std::uint64_t>(size) : 0;
}

// Defaulted here because the header only forward-declares QFile, and unique_ptr needs the complete
// type to delete it.
ReadOnlyFile::~ReadOnlyFile() = default;
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&&) noexcept = default;
ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&&) noexcept = default;

std::uint64_t ReadOnlyFile::read_at(std::uint64_t offset, char* dest, std::uint64_t n)
{
    std::uint64_t done = 0;
#ifdef _WIN32
    if (file_->seek(static_cast<qint64>(offset))) {
        const qint64 got = file_->read(dest, static_cast<qint64>(n));
        done = got > 0 ? static_cast<std::uint64_t>(got) : 0;
    }
#else
    const int fd = file_->handle();
    // pread may return less than asked: with n = 100 and a first read of 60, the next asks for 40
    // at offset + 60.
    while (done < n) {
        const ssize_t got =
            ::pread(fd, dest + done, static_cast<size_t>(n - done), static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) {
            continue;  // a signal came first: no error, and no end of the file
        }
        if (got <= 0) {
            break;
        }
        done += static_cast<std::uint64_t>(got);
    }
#endif
    return done;
}

}  // namespace notes_extract
