// SPDX-License-Identifier: MIT
#pragma once
// Open and Show in Folder answered by the test: a record of what the window
// asked the desktop to show, and whether the desktop could.

#include "desktop_opener.h"

#include <QStringList>

class FakeOpener : public notes_export::DesktopOpener {
public:
    bool can_open = true;           // a program is set up for the file
    bool can_show_folder = true;    // a file manager is there
    QStringList opened;             // files handed to open_file
    QStringList shown;              // files handed to show_in_folder

    void open_file(const QString& path, std::function<void()> failed) override
    {
        opened.append(path);
        if (!can_open && failed) {
            failed();
        }
    }

    void show_in_folder(const QString& path, std::function<void()> failed) override
    {
        shown.append(path);
        if (!can_show_folder && failed) {
            failed();
        }
    }
};
