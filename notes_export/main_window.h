// SPDX-License-Identifier: MIT
#pragma once
// The main window: deck header, export card and footer in one column, the
// status bar, the busy/ready protocol the card drives, and decks dropped
// anywhere on the window.

#include <QMainWindow>
#include <QString>

#include <array>
#include <optional>

class QMimeData;

namespace notes_export {

class DeckHeroSection;
class ExportPanel;

class PodiaryNotesExportWindow : public QMainWindow {
    Q_OBJECT
public:
    // File-name endings a dropped file must have (compared in lower case):
    // every package kind the reader reads.
    static constexpr std::array<const char*, 6> DROP_EXTENSIONS{".pptx", ".pptm", ".ppsx",
                                                                ".ppsm", ".potx", ".potm"};

    PodiaryNotesExportWindow();

    // The header's stored deck path; empty while no deck has been chosen.
    QString get_deck_path() const;

    // Marks the window busy: status message, wait cursor, export and Browse
    // buttons disabled; then lets pending events through once.
    void set_busy(const QString& message = QStringLiteral("Working..."));

    // Leaves the busy state: status message, normal cursor, export button
    // enabled when a readable deck is stored, Browse enabled; then lets
    // pending events through once.
    void set_ready(const QString& message = QStringLiteral("Ready"));

    // Loads a deck as Browse does (set_file, then fileSelected): a dropped
    // deck, or the one named on the command line.
    void load_deck(const QString& path);

    // Switches drops off on every line edit, text edit, list widget and combo
    // box inside the window, so a drag over one reaches the window's handlers.
    // The constructor calls it once; widgets added later are not covered.
    void _release_child_drops();

    DeckHeroSection* hero = nullptr;
    ExportPanel* export_panel = nullptr;

public slots:
    // A deck was chosen: clears the result banner, enables the export button
    // when the header could read the deck, and shows "Loaded {file_name}" or
    // the reason it cannot be read.
    void on_file_selected(const QString& path);

    // Keeps the whole column visible: the window's minimum height follows
    // what the column needs at the current width (a long banner wraps to more
    // lines when narrow), and a window shorter than that grows.
    void fit_to_content();

protected:
    // A drag is accepted as a copy only when the window is not busy and its
    // data names an existing .pptx file; enter then lights up the header.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    // Always: highlight off and "Ready".
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    // Highlight off; loads the deck, or refuses the drop with "Ready" (or why
    // a dragged file is no deck).
    void dropEvent(QDropEvent* event) override;
    // A narrower window may need more height for the wrapped banner.
    void resizeEvent(QResizeEvent* event) override;

private:
    void setup_ui();

    // The first URL that is a local, existing regular file ending in a
    // DROP_EXTENSIONS entry (any case), as toLocalFile gives it; no value when
    // none is. Looks at the file system on every call.
    std::optional<QString> _deck_from_mime(const QMimeData* mime) const;

    // The file name of the first local regular file in the data; empty when
    // there is none. Names what a refused drag carried.
    static QString refused_file_name(const QMimeData* mime);

    bool _busy = false;
};

}  // namespace notes_export
