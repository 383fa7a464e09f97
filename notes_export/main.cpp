// SPDX-License-Identifier: MIT
// notes_export: the window application. It takes no options of its own; Qt
// reads its own from the arguments, and a deck named after them (as a file
// manager's "Open With" passes it) is loaded as Browse would load it.

#include "application_font.h"
#include "main_window.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    // QApplication removes the options it takes (-platform, -style ...) from
    // argc and argv, so what remains first is ours.
    QApplication app(argc, argv);
    // Lets Wayland desktops match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.nuvorasuite.podiary.notes_export"));
    QApplication::setFont(notes_export::application_font());
    notes_export::PodiaryNotesExportWindow window;
    if (argc > 1) {
        // decodeName keeps a file name that is not valid UTF-8 as its bytes.
        window.load_deck(QFile::decodeName(argv[1]));
    }
    window.show();
    return QApplication::exec();
}
