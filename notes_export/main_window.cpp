#include "main_window.h"

#include "deck_hero_section.h"
#include "export_panel.h"
#include "notes_export.h"

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

namespace notes_export {

PodiaryNotesExportWindow::PodiaryNotesExportWindow()
{
    _busy = false;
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

    hero = new DeckHeroSection;
    connect(hero, &DeckHeroSection::fileSelected, this, &PodiaryNotesExportWindow::on_file_selected);
    layout->addWidget(hero);

    export_panel = new ExportPanel([this] { return get_deck_path(); },
                                   [this](const QString& message) { set_busy(message); },
                                   [this](const QString& message) { set_ready(message); });
    layout->addWidget(export_panel);

    // All spare height goes between the card and the footer.
    layout->addStretch();

    statusBar()->showMessage(QStringLiteral("Ready"));
}

QString PodiaryNotesExportWindow::get_deck_path() const
{
    return hero->get_file();
}

void PodiaryNotesExportWindow::set_busy(const QString& message)
{
    _busy = true;
    statusBar()->showMessage(message);
    setCursor(Qt::WaitCursor);
    export_panel->export_btn->setEnabled(false);
    hero->browse_btn->setEnabled(false);
    // The export runs on this thread; let the message and cursor paint first.
    QApplication::processEvents();
}

void PodiaryNotesExportWindow::set_ready(const QString& message)
{
    _busy = false;
    statusBar()->showMessage(message);
    unsetCursor();
    export_panel->export_btn->setEnabled(!get_deck_path().isEmpty());
    hero->browse_btn->setEnabled(true);
    QApplication::processEvents();
}

void PodiaryNotesExportWindow::on_file_selected(const QString& path)
{
    export_panel->set_deck_loaded(!path.isEmpty());
    export_panel->reset_result();
}

}  // namespace notes_export
