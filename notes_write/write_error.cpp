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
    // Converted once for the cases that name the folder. The others ignore it, so an empty
    // detail.folder does them no harm.
    const QString folder = QDir::toNativeSeparators(detail.folder);
    switch (reason) {
    case Reason::FolderMissing:
        return QStringLiteral("the folder %1 does not exist").arg(folder);
    case Reason::FolderIsFile:
        return QStringLiteral("%1 is a file, not a folder").arg(folder);
    case Reason::IsFolder:
        return QStringLiteral("it is a folder, not a file");
    case Reason::NotRegularFile:
        return QStringLiteral("it is not a regular file");
    case Reason::UnsafeLink:
        return QStringLiteral("it is a symbolic link owned by another user in the shared folder %1").arg(folder);
    case Reason::IsDeck:
        return QStringLiteral("it is the deck being read");
    case Reason::NoPermission:
        return QStringLiteral("no permission to write in the folder %1").arg(folder);
    case Reason::ReadOnlyDisk:
        return QStringLiteral("the folder %1 is on a read-only disk").arg(folder);
    case Reason::DiskFull:
        // One arg() call with three strings fills the markers in a single pass, so a "%2" inside
        // the folder's name stays as it is. With folder "/data/%2", 12 KB free and 40 KB needed,
        // the text reads "/data/%2 is full (12 KB free, 40 KB needed)"; chained calls would put a
        // number into the name.
        return QStringLiteral("the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)")
            .arg(folder, QString::number(detail.kb_free), QString::number(detail.kb_needed));
    case Reason::ReadOnlyFile:
        return QStringLiteral("the file is read-only");
    case Reason::RefusesFiles:
        return QStringLiteral("the folder %1 does not take new files").arg(folder);
    case Reason::EmptyName:
        return QStringLiteral("the file name is empty");
    case Reason::OnlyExtension:
        return QStringLiteral("its name is only an extension, with nothing before the dot");
    case Reason::EndsInDot:
        return QStringLiteral("its name ends in a dot, with no extension after it");
    case Reason::NoExtension:
        return QStringLiteral("its name has no extension: end it in .docx, .txt, .md or .json");
    case Reason::System:
        break;
    }
    // Reached through System; an empty system_reason leaves nothing after the colon.
    return detail.system_reason;
}

}  // namespace

QString english_sentence(WriteError::Reason reason, const QString& path, const WriteDetail& detail)
{
    // An empty path would leave "Cannot write : ...".
    if (path.isEmpty()) {
        return QStringLiteral("Cannot write: ") + reason_text(reason, detail);
    }
    // Path and reason go in together for the same reason: "a%2.txt" must not have the reason text
    // put into its name.
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason_text(reason, detail));
}

// The base class is built before the members, so the sentence is made from the parameters;
// reason_, path_ and detail_ are not yet set there. path_ keeps the separators it was given,
// though the sentence shows native ones.
WriteError::WriteError(Reason reason, const QString& path, const WriteDetail& detail)
    : std::runtime_error(notes_base::message_bytes(english_sentence(reason, path, detail)).toStdString()),
      reason_(reason),
      path_(path),
      detail_(detail)
{
}

}  // namespace notes_write
