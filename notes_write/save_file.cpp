#include "save_file.h"

#include "notes_write.h"

#include <QDir>
#include <QSaveFile>

namespace notes_write {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw WriteError(QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason).toStdString());
}

}  // namespace

void save_file(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Writing straight into the target would truncate it before we know the
    // new contents can be written; a read-only folder must fail instead.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        fail(path, file.errorString());
    }
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(path, reason);
    }
    if (!file.commit()) {
        fail(path, file.errorString());
    }
}

}  // namespace notes_write
