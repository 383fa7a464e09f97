// SPDX-License-Identifier: MIT
#pragma once
// The desktop's own programs, reached the way each platform offers them.

#include "desktop_opener.h"

namespace notes_export {

// open_file: on Windows and macOS QDesktopServices; elsewhere xdg-open, the
// freedesktop opener, whose answer is heard ("no method available": nothing
// to open it with), QDesktopServices where there is no xdg-open.
// show_in_folder: on Windows Explorer with the file selected; elsewhere the
// freedesktop file manager interface over D-Bus
// (org.freedesktop.FileManager1.ShowItems) when the build has Qt D-Bus and the
// session offers the service, else the folder opened as open_file opens a file.
class SystemOpener : public DesktopOpener {
public:
    void open_file(const QString& path, std::function<void()> failed) override;
    void show_in_folder(const QString& path, std::function<void()> failed) override;
};

}  // namespace notes_export
