// SPDX-License-Identifier: MIT
#include "write_error_text.h"

#include "display_text.h"

#include <file_name.h>

#include <QCoreApplication>
#include <QDir>

namespace notes_export {

namespace {

QString tr_write(const char* text)
{
    return QCoreApplication::translate("notes_export::WriteErrorText", text);
}

// The reason after "Cannot write {file}: ", %1 standing for the folder.
QString reason_text(const notes_write::WriteError& error)
{
    using Reason = notes_write::WriteError::Reason;
    const notes_write::WriteDetail& detail = error.detail();
    const QString folder = notes_base::readable_file_name(QDir::toNativeSeparators(detail.folder));
    switch (error.reason()) {
    case Reason::FolderMissing:
        //: Why a file cannot be written; %1 is a folder's full path.
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "the folder %1 does not exist")).arg(folder);
    case Reason::FolderIsFile:
        //: Why a file cannot be written: the path %1 names a file where a folder should be.
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "%1 is a file, not a folder")).arg(folder);
    case Reason::IsFolder:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "it is a folder, not a file"));
    case Reason::NotRegularFile:
        //: Why a file cannot be written: the name is a device, a pipe or a socket.
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "it is not a regular file"));
    case Reason::UnsafeLink:
        //: Why a file cannot be written; %1 is a shared folder such as /tmp.
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText",
                                          "it is a symbolic link owned by another user in the shared folder %1"))
            .arg(folder);
    case Reason::IsDeck:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "it is the deck being read"));
    case Reason::NoPermission:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "no permission to write in the folder %1"))
            .arg(folder);
    case Reason::ReadOnlyDisk:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "the folder %1 is on a read-only disk"))
            .arg(folder);
    case Reason::DiskFull:
        //: %1 is the folder, %2 the room left and %3 the room needed, in KB.
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText",
                                          "the disk that holds the folder %1 is full (%2 KB free, %3 KB needed)"))
            .arg(folder, QString::number(detail.kb_free), QString::number(detail.kb_needed));
    case Reason::ReadOnlyFile:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "the file is read-only"));
    case Reason::RefusesFiles:
        //: Why a file cannot be written: %1 is a folder of the system's own, such as /proc.
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "the folder %1 does not take new files"))
            .arg(folder);
    case Reason::EmptyName:
        break;  // a whole sentence of its own
    case Reason::OnlyExtension:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText",
                                          "its name is only an extension, with nothing before the dot"));
    case Reason::EndsInDot:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText",
                                          "its name ends in a dot, with no extension after it"));
    case Reason::NoExtension:
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText",
                                          "its name has no extension: end it in .docx, .txt, .md or .json"));
    case Reason::System:
        return message_text(detail.system_reason.toUtf8().constData());
    }
    return {};
}

}  // namespace

QString write_error_text(const notes_write::WriteError& error)
{
    if (error.reason() == notes_write::WriteError::Reason::EmptyName) {
        return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "Cannot write: the file name is empty"));
    }
    //: %1 is the file's name, %2 why it cannot be written.
    return tr_write(QT_TRANSLATE_NOOP("notes_export::WriteErrorText", "Cannot write %1: %2"))
        .arg(display_name(error.path()), reason_text(error));
}

}  // namespace notes_export
