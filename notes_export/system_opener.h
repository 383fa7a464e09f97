// SPDX-License-Identifier: MIT
#pragma once
// The desktop's own programs, reached the way each platform offers them.

#include "desktop_opener.h"

namespace notes_export {

// open_file: QDesktopServices. show_in_folder: on Windows Explorer with the
// file selected; elsewhere the freedesktop file manager interface over D-Bus
// (org.freedesktop.FileManager1.ShowItems) when the build has Qt D-Bus and the
// session offers the service, else the folder through QDesktopServices.
class SystemOpener : public DesktopOpener {
public:
    bool open_file(const QString& path) override;
    void show_in_folder(const QString& path, std::function<void()> failed) override;
};

}  // namespace notes_export
