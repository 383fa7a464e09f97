// SPDX-License-Identifier: MIT
#include "save_file.h"

#include "notes_write.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <optional>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace notes_write {

namespace {

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw WriteError(QStringLiteral("Cannot write %1: %2").arg(native(path), reason).toStdString());
}

// Why no file can be written at path, whatever its contents; no value when
// nothing stands in the way that we can see.
std::optional<QString> obstacle(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir()) {
        return QStringLiteral("it is a folder, not a file");
    }
    const QFileInfo folder(target.absolutePath());
    if (!folder.exists()) {
        return QStringLiteral("the folder %1 does not exist").arg(native(folder.filePath()));
    }
    if (!folder.isDir()) {
        return QStringLiteral("%1 is a file, not a folder").arg(native(folder.filePath()));
    }
    return std::nullopt;
}

// Why writing bytes to path failed, in plain words where the cause can be
// found out afterwards; otherwise the system's reason as it came.
QString plain_reason(const QString& path, qint64 size, const QString& system_reason)
{
    if (std::optional<QString> reason = obstacle(path)) {
        return *reason;
    }
    const QString folder = QFileInfo(path).absolutePath();
#ifdef Q_OS_UNIX
    // The effective identity, as the kernel checked it when the file was
    // made; access() alone would ask with the real one.
    if (faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM) {
            return QStringLiteral("no permission to write in the folder %1").arg(native(folder));
        }
        if (errno == EROFS) {
            return QStringLiteral("the folder %1 is on a read-only disk").arg(native(folder));
        }
    }
#endif
    const QStorageInfo storage(folder);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < size) {
        return QStringLiteral("the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)")
            .arg(native(folder))
            .arg(storage.bytesAvailable() / 1024)
            .arg((size + 1023) / 1024);
    }
#ifdef Q_OS_WIN
    // Replacing a read-only file fails here, whatever the folder allows.
    if (QFileInfo(path).exists() && !QFileInfo(path).isWritable()) {
        return QStringLiteral("the file is read-only");
    }
#endif
    return system_reason;
}

}  // namespace

void save_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Writing straight into the target would truncate it before we know the
    // new contents can be written; a read-only folder must fail instead.
    file.setDirectWriteFallback(false);
    // Unbuffered: a buffered write that fails only when flushed (a full disk)
    // would go unnoticed, and commit() would put an empty file in place.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fail(path, plain_reason(path, bytes.size(), file.errorString()));
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(path, plain_reason(path, bytes.size(), reason));
    }
    if (!file.commit()) {
        fail(path, plain_reason(path, bytes.size(), file.errorString()));
    }
}

void check_output_path(const QString& path)
{
    if (std::optional<QString> reason = obstacle(path)) {
        fail(path, *reason);
    }
}

}  // namespace notes_write
