// SPDX-License-Identifier: MIT
// notes_export: the window application. It takes no options of its own; Qt
// reads its own from the arguments, and a deck named after them (as a file
// manager's "Open With" passes it) is loaded as Browse would load it.

#include "application_font.h"
#include "file_name.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // QApplication removes the options it takes (-platform, -style ...) from
    // argc and argv, so what remains first is ours.
    QApplication app(argc, argv);
    // Lets Wayland desktops match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.nuvorasuite.podiary.notes_export"));
    QApplication::setFont(notes_export::application_font());
    notes_export::PodiaryNotesExportWindow window;
    window.show();
    if (argc > 1) {
        // Loaded once the window is laid out, as Browse would load it, so a
        // refusal's banner is measured at the window's real width. The name
        // keeps bytes that are not valid UTF-8 (QFile::decodeName would not).
        window.load_deck(notes_write::decode_file_name(QByteArray(argv[1])));
    }
    return QApplication::exec();
}
