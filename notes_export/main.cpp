// SPDX-License-Identifier: MIT
// notes_export: the window application. --help and --version are answered on
// standard output without a window; Qt reads its own options from the
// arguments, and a deck named after them (as a file manager's "Open With"
// passes it) is loaded as Browse would load it.

#include "application_font.h"
#include "command_line.h"
#include "main_window.h"
#include "notes_export.h"
#include "window_language.h"

#include <save_file.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

namespace {

void set_application_names()
{
    QCoreApplication::setApplicationName(QStringLiteral("notes_export"));
    // "v1.0.0" in the title bar, "1.0.0" for --version, as the other programs print it.
    QCoreApplication::setApplicationVersion(QLatin1String(notes_export::APP_VERSION).mid(1));
}

}  // namespace

int main(int argc, char** argv)
{
    if (notes_export::asks_help_or_version(notes_export::program_arguments(argc, argv))) {
        // No display is needed, nor opened: a core application is enough.
        QCoreApplication core(argc, argv);
        set_application_names();
        QCommandLineParser parser;
        notes_export::describe_command_line(parser);
        parser.process(notes_export::program_arguments(argc, argv));  // prints, then exits with 0
        return 0;
    }
    // QApplication removes the options it takes (-platform, -style ...) from
    // argc and argv, so what remains is ours.
    QApplication app(argc, argv);
    set_application_names();
    // A session that ends (logout, a terminal closed) while a script is being
    // saved leaves no temporary file beside it.
    notes_write::remove_temporary_file_on_signals();
    QCommandLineParser parser;
    notes_export::describe_command_line(parser);
    // An unknown option: the reason on standard error, status 1.
    parser.process(notes_export::program_arguments(argc, argv));
    // The window speaks the user's language where it can: after the command
    // line, whose messages stay English like the other programs', and before
    // any widget exists, so every one is built in it and laid out in its
    // direction.
    const notes_export::WindowLanguage language(QLocale::system());
    // Lets Wayland desktops match the window to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.nuvorasuite.podiary.notes_export"));
    QApplication::setFont(notes_export::application_font());
    notes_export::PodiaryNotesExportWindow window;
    window.show();
    const QStringList decks = parser.positionalArguments();
    if (!decks.isEmpty()) {
        // Loaded once the window is laid out, as Browse would load it, so a
        // refusal's banner is measured at the window's real width. The name
        // keeps bytes that are not valid UTF-8 (program_arguments).
        window.load_deck(decks.first());
    }
    return QApplication::exec();
}
