// SPDX-License-Identifier: MIT
#pragma once
// Why an output file could not be written, as data: what stood in the way,
// the path, and the details a sentence about it needs. what() is the English
// sentence the command-line programs print; the window words the same data
// in its own language.

#include <QString>
#include <QtGlobal>

#include <stdexcept>

namespace notes_write {

// What a sentence about a refusal needs beyond its reason and path; each
// reason says which of these it fills.
struct WriteDetail {
    QString folder;         // the folder the file goes into, absolute, as from_native_path gives it
    quint64 kb_free = 0;    // room left on its disk, in KB (1024 bytes), rounded down
    quint64 kb_needed = 0;  // the file's size in KB, rounded up
    QString system_reason;  // the system's own words for the failure
};

// The output file could not be written; a file already at the path is left as it was.
class WriteError : public std::runtime_error {
public:
    // Each with the sentence after "Cannot write {path}: " that what() gives it.
    enum class Reason {
        FolderMissing,   // "the folder {folder} does not exist"
        FolderIsFile,    // "{folder} is a file, not a folder"
        IsFolder,        // "it is a folder, not a file": path names a folder, or a link leads to one
        NotRegularFile,  // "it is not a regular file": a device, fifo or socket, or a link to one
        UnsafeLink,      // "it is a symbolic link owned by another user in the shared folder {folder}":
                         // a link in a sticky, world-writable folder is followed only for its own
                         // user or the folder's owner (folder: the link's folder)
        IsDeck,          // "it is the deck being read": the same file, by any name or link
        NoPermission,    // "no permission to write in the folder {folder}"
        ReadOnlyDisk,    // "the folder {folder} is on a read-only disk"
        DiskFull,        // "the disk that holds the folder {folder} is full ({kb_free} KB free,
                         // {kb_needed} KB needed)": the system said so, no guess from free space
        ReadOnlyFile,    // "the file is read-only" (Windows, which will not replace one)
        RefusesFiles,    // "the folder {folder} does not take new files": a folder of the system's
                         // own (/proc, /sys) that refused a new file whatever its permissions say
        EmptyName,       // "Cannot write: the file name is empty", the whole sentence (path empty)
        OnlyExtension,   // "its name is only an extension, with nothing before the dot": ".txt"
        EndsInDot,       // "its name ends in a dot, with no extension after it": "out."
        NoExtension,     // "its name has no extension: end it in .docx, .txt, .md or .json": "notes"
        System,          // "{system_reason}", as the system said it
    };

    WriteError(Reason reason, const QString& path, const WriteDetail& detail = {});

    Reason reason() const { return reason_; }
    // The output path as it was given (a name's undecodable bytes as
    // decode_file_name's escapes).
    const QString& path() const { return path_; }
    // The details the reason fills; the others are empty or 0.
    const WriteDetail& detail() const { return detail_; }

private:
    Reason reason_;
    QString path_;
    WriteDetail detail_;
};

// The English sentence of a refusal, as what() gives it in UTF-8 (with a
// name's undecodable bytes as their escapes): "Cannot write {path}: {reason}",
// the paths in native separators.
QString english_sentence(WriteError::Reason reason, const QString& path, const WriteDetail& detail);

}  // namespace notes_write
