// SPDX-License-Identifier: MIT
#pragma once
// Replacing a file whole: the one way every writer of this unit puts bytes on disk.

#include "write_error.h"

#include <QByteArray>
#include <QString>

#include <atomic>

namespace notes_write {

// Writes bytes to a temporary file beside path, under a short name of its own
// (so any name the file system takes can be written), and renames it over
// path once everything is on disk. path is opened by its own bytes
// (native_path), and a symbolic link at path keeps leading to the file it
// replaces. Refuses first what check_output_path refuses, and again just
// before the rename should a folder, device, fifo or socket have taken the
// name meanwhile. On a failure while writing throws WriteError with the
// reason where it can be told (no permission, a read-only disk, a disk the
// system calls full, a system folder that takes no files), else the
// system's reason. Whatever fails, the file that was at path stays as it was
// and no temporary file remains.
void save_file(const QString& path, const QByteArray& bytes);

// Throws WriteError when path can be written in no case: the name is empty
// (EmptyName); it names a folder (IsFolder) or a device, fifo or socket
// (NotRegularFile), itself or through symbolic links; a link on the way is
// owned by another user in a shared sticky folder such as /tmp (UnsafeLink,
// the rule the kernel's protected_symlinks setting applies, kept here
// whatever that setting); its folder is missing (FolderMissing) or a file
// (FolderIsFile). Changes nothing, so a caller can refuse before doing the
// work whose result would be written.
void check_output_path(const QString& path);

// For a program's main: SIGINT, SIGTERM and SIGHUP first remove the temporary
// file of a save in progress, then end the process by the same signal, as
// they would have ended it. A signal the process ignores stays ignored (a
// SIGHUP under nohup). Does nothing on Windows.
void remove_temporary_file_on_signals();

// For a step of a program that must end cleanly when the program is stopped
// (LibreOffice drawing a deck's slides, whose processes and files the step
// owns): while one lives, SIGINT, SIGTERM and SIGHUP set stop instead of
// ending the process, except while a save writes its temporary file, which
// they remove and end the process as before. When it goes, after what the
// step owns has gone, a signal that came meanwhile ends the process by that
// very signal. One at a time; it changes nothing on Windows, or for a signal
// remove_temporary_file_on_signals did not take (one the process ignores).
class StopSignalsDeferred {
public:
    explicit StopSignalsDeferred(std::atomic<bool>& stop);
    ~StopSignalsDeferred();
    StopSignalsDeferred(const StopSignalsDeferred&) = delete;
    StopSignalsDeferred& operator=(const StopSignalsDeferred&) = delete;
};

}  // namespace notes_write
