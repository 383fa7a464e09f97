#pragma once
// The main window: deck header, export card and footer in one column, the
// status bar, and the busy/ready protocol the card drives.

#include <QMainWindow>
#include <QString>

namespace notes_export {

class DeckHeroSection;
class ExportPanel;

class PodiaryNotesExportWindow : public QMainWindow {
    Q_OBJECT
public:
    PodiaryNotesExportWindow();

    // The header's stored deck path; empty while no deck has been chosen.
    QString get_deck_path() const;

    // Marks the window busy: status message, wait cursor, export and Browse
    // buttons disabled; then lets pending events through once.
    void set_busy(const QString& message = QStringLiteral("Working..."));

    // Leaves the busy state: status message, normal cursor, export button
    // enabled when a deck path is stored, Browse enabled; then lets pending
    // events through once.
    void set_ready(const QString& message = QStringLiteral("Ready"));

    DeckHeroSection* hero = nullptr;
    ExportPanel* export_panel = nullptr;

public slots:
    // A deck was chosen: enables the export button for a non-empty path and
    // clears the result banner; the status bar is left alone.
    void on_file_selected(const QString& path);

private:
    void setup_ui();

    bool _busy = false;
};

}  // namespace notes_export
