// SPDX-License-Identifier: MIT
#include "write_error.h"

#include "file_name.h"

#include <QDir>

namespace notes_write {

namespace {

// What follows "Cannot write {path}: ".
QString reason_text(WriteError::Reason reason, const WriteDetail& detail)
{
    using Reason = WriteError::Reason;
    const QString folder = QDir::toNativeSeparators(detail.folder);
    switch (reason) {
    case Reason::FolderMissing:
        return QStringLiteral("the folder %1 does not exist").arg(folder);
    case Reason::FolderIsFile:
        return QStringLiteral("%1 is a file, not a folder").arg(folder);
    case Reason::IsFolder:
        return QStringLiteral("it is a folder, not a file");
    case Reason::IsDeck:
        return QStringLiteral("it is the deck being read");
    case Reason::NoPermission:
        return QStringLiteral("no permission to write in the folder %1").arg(folder);
    case Reason::ReadOnlyDisk:
        return QStringLiteral("the folder %1 is on a read-only disk").arg(folder);
    case Reason::DiskFull:
        return QStringLiteral("the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)")
            .arg(folder, QString::number(detail.kb_free), QString::number(detail.kb_needed));
    case Reason::ReadOnlyFile:
        return QStringLiteral("the file is read-only");
    case Reason::System:
        break;
    }
    return detail.system_reason;
}

}  // namespace

QString english_sentence(WriteError::Reason reason, const QString& path, const WriteDetail& detail)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason_text(reason, detail));
}

WriteError::WriteError(Reason reason, const QString& path, const WriteDetail& detail)
    : std::runtime_error(notes_base::message_bytes(english_sentence(reason, path, detail)).toStdString()),
      reason_(reason),
      path_(path),
      detail_(detail)
{
}

}  // namespace notes_write
