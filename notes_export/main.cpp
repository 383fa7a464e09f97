#include "main_window.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("SF Pro Display"),
                      QStringLiteral("-apple-system"), QStringLiteral("BlinkMacSystemFont")});
    font.setPointSize(10);
    font.setStyleStrategy(QFont::PreferAntialias);
    QApplication::setFont(font);
    notes_export::PodiaryNotesExportWindow window;
    window.show();
    return app.exec();
}
