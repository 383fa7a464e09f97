#include "main_window.h"

#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

namespace notes_export {

PodiaryNotesExportWindow::PodiaryNotesExportWindow()
{
    setup_ui();
}

void PodiaryNotesExportWindow::setup_ui()
{
    setWindowTitle(QStringLiteral("%1 %2").arg(QLatin1String(APP_NAME), QLatin1String(APP_VERSION)));
    setMinimumSize(560, 520);
    resize(600, 560);
    auto* central = new QWidget;
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(16);
    layout->addStretch();
    statusBar()->showMessage(QStringLiteral("Ready"));
}

}  // namespace notes_export
