// notes_export: the window application. It takes no options of its own; Qt
// reads its own from the arguments.

#include "application_font.h"
#include "main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(notes_export::application_font());
    notes_export::PodiaryNotesExportWindow window;
    window.show();
    return QApplication::exec();
}
