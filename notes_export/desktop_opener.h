// SPDX-License-Identifier: MIT
#pragma once
// Handing a file to the desktop: its default program, or the file manager.
// The program asks the system (SystemOpener); tests hand in their own, so a
// test neither opens windows nor depends on the desktop it runs on.

#include <QString>

#include <functional>

namespace notes_export {

class DesktopOpener {
public:
    virtual ~DesktopOpener() = default;

    // Opens the file in the program the desktop has for its kind. Calls
    // failed (maybe later, from the event loop) when the desktop has no
    // program for it or could not start one.
    virtual void open_file(const QString& path, std::function<void()> failed) = 0;

    // Shows the file in the desktop's file manager, selected where the
    // desktop offers that, else its folder. Calls failed (maybe later, from
    // the event loop) when neither could be shown.
    virtual void show_in_folder(const QString& path, std::function<void()> failed) = 0;
};

}  // namespace notes_export
