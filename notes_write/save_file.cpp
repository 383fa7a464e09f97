// SPDX-License-Identifier: MIT
#include "save_file.h"

#include "file_name.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#ifdef _WIN32
#include <QFileInfo>
#include <QSaveFile>
#else
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace notes_write {

namespace fs = std::filesystem;

namespace {

using Reason = WriteError::Reason;

// The folder a file at path goes into, absolute.
fs::path folder_of(const QString& path)
{
    std::error_code ec;
    return fs::absolute(notes_base::native_path(path), ec).lexically_normal().parent_path();
}

WriteDetail in_folder(const fs::path& folder)
{
    WriteDetail detail;
    detail.folder = notes_base::from_native_path(folder);
    return detail;
}

// Why no file can be written at path, whatever its contents; no value when
// nothing stands in the way that we can see.
std::optional<WriteError> obstacle(const QString& path)
{
    if (path.isEmpty()) {
        return WriteError(Reason::EmptyName, path);
    }
    std::error_code ec;
    if (fs::is_directory(notes_base::native_path(path), ec)) {
        return WriteError(Reason::IsFolder, path);
    }
    const fs::path folder = folder_of(path);
    if (!fs::exists(folder, ec)) {
        return WriteError(Reason::FolderMissing, path, in_folder(folder));
    }
    if (!fs::is_directory(folder, ec)) {
        return WriteError(Reason::FolderIsFile, path, in_folder(folder));
    }
    return std::nullopt;
}

// Why writing bytes to path failed, in plain words where the cause can be
// found out afterwards; otherwise the system's reason as it came.
[[noreturn]] void fail(const QString& path, qint64 size, const QString& system_reason)
{
    if (std::optional<WriteError> error = obstacle(path)) {
        throw *error;
    }
    const fs::path folder = folder_of(path);
#ifndef _WIN32
    // The effective identity, as the kernel checked it when the file was
    // made; access() alone would ask with the real one.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM) {
            throw WriteError(Reason::NoPermission, path, in_folder(folder));
        }
        if (errno == EROFS) {
            throw WriteError(Reason::ReadOnlyDisk, path, in_folder(folder));
        }
    }
#endif
    std::error_code ec;
    const fs::space_info space = fs::space(folder, ec);
    if (!ec && space.available < static_cast<std::uintmax_t>(size)) {
        WriteDetail detail = in_folder(folder);
        detail.kb_free = space.available / 1024;
        detail.kb_needed = (static_cast<quint64>(size) + 1023) / 1024;
        throw WriteError(Reason::DiskFull, path, detail);
    }
#ifdef _WIN32
    // Replacing a read-only file fails here, whatever the folder allows.
    if (QFileInfo(path).exists() && !QFileInfo(path).isWritable()) {
        throw WriteError(Reason::ReadOnlyFile, path);
    }
#endif
    WriteDetail detail;
    detail.system_reason = system_reason;
    throw WriteError(Reason::System, path, detail);
}

#ifdef _WIN32

// QSaveFile opens by the UTF-16 name, which is the name itself there.
void replace_whole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Writing straight into the target would truncate it before we know the
    // new contents can be written; a read-only folder must fail instead.
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that fails only when flushed (a full disk)
    // would go unnoticed, and commit() would put an empty file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(path, bytes.size(), file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(path, bytes.size(), reason);
    }
    if (!file.commit()) {
        fail(path, bytes.size(), file.errorString());
    }
}

#else

QString system_reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The file a save replaces: path itself, or the file a symbolic link at path
// leads to, so that the link stays a link.
fs::path replaced_file(const fs::path& path)
{
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        fs::path target = fs::canonical(path, ec);
        if (!ec) {
            return target;
        }
    }
    return path;
}

// A new file beside the one it will replace, removed again unless renamed
// over it. QSaveFile does the same, but opens by QFile's lossy encoding of a
// name; this opens by the name's own bytes.
class TempFile {
public:
    explicit TempFile(const fs::path& target)
    {
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray suffix = QByteArray::number(QRandomGenerator::global()->generate(), 36);
            path_ = folder / (target.filename().native() + "." + suffix.toStdString() + ".part");
            // 0666 less the umask, as any new file; an existing file's mode is copied below.
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0 || errno != EEXIST) {
                break;
            }
        }
        error_ = fd_ < 0 ? errno : 0;
        created_ = fd_ >= 0;
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (created_ && !renamed_) {
            ::unlink(path_.c_str());
        }
    }

    // 0 when the file was made, else the errno of the failure.
    int open_error() const { return error_; }

    // Writes all of bytes; 0 or the errno of the failure.
    int write(const QByteArray& bytes)
    {
        const char* data = bytes.constData();
        auto left = static_cast<size_t>(bytes.size());
        while (left > 0) {
            const ssize_t n = ::write(fd_, data, left);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            data += n;
            left -= static_cast<size_t>(n);
        }
        return 0;
    }

    // Gives the file the mode of the one it replaces; 0 or the errno.
    int copy_mode_of(const fs::path& target)
    {
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::fchmod(fd_, st.st_mode & 07777) != 0) {
            return errno;
        }
        return 0;
    }

    // Puts the bytes on disk, closes the file and renames it over target;
    // 0 or the errno of the failure. Some file systems report a full disk
    // only here.
    int commit(const fs::path& target)
    {
        if (::fsync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP) {
            return errno;
        }
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            return errno;
        }
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            return errno;
        }
        renamed_ = true;
        return 0;
    }

private:
    fs::path path_;
    int fd_ = -1;
    int error_ = 0;
    bool created_ = false;  // path_ is ours to remove
    bool renamed_ = false;
};

void replace_whole(const QString& path, const QByteArray& bytes)
{
    const fs::path target = replaced_file(notes_base::native_path(path));
    TempFile file(target);
    int error = file.open_error();
    if (error == 0) {
        error = file.copy_mode_of(target);
    }
    if (error == 0) {
        error = file.write(bytes);
    }
    if (error == 0) {
        error = file.commit(target);
    }
    if (error != 0) {
        fail(path, bytes.size(), system_reason(error));
    }
}

#endif

}  // namespace

void save_file(const QString& path, const QByteArray& bytes)
{
    replace_whole(path, bytes);
}

void check_output_path(const QString& path)
{
    if (std::optional<WriteError> error = obstacle(path)) {
        throw *error;
    }
}

}  // namespace notes_write
