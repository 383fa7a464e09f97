// SPDX-License-Identifier: MIT
#pragma once
// The main window: deck header, export card and footer in one column, the
// status bar, the busy/ready protocol the card drives, and decks dropped
// anywhere on the window.

#include "loaded_course.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <QPointer>

#include <array>
#include <optional>

class QMimeData;

namespace notes_export {

class DeckHeroSection;
class DeckWatcher;
class ExportPanel;
class PreviewWindow;

class PodiaryNotesExportWindow : public QMainWindow {
    Q_OBJECT
public:
    // File-name endings a dropped file must have (compared in lower case):
    // every package kind the reader reads.
    static constexpr std::array<const char*, 6> DROP_EXTENSIONS = DECK_EXTENSIONS;

    PodiaryNotesExportWindow();

    // The header's stored deck path; empty while no deck has been chosen.
    QString get_deck_path() const;

    // Marks the window busy: status message, wait cursor, export and Browse
    // buttons disabled; then lets pending events through once.
    void set_busy(const QString& message = tr("Working..."));

    // Leaves the busy state: status message, normal cursor, export button
    // enabled when a readable deck is stored, Browse enabled; then lets
    // pending events through once.
    void set_ready(const QString& message = tr("Ready"));

    // Loads a deck as Browse does (the header's load): a dropped file, or the
    // one named on the command line.
    void load_deck(const QString& path);

    // Loads several decks as one course (the header's load_decks); one path
    // is load_deck.
    void load_decks(const QStringList& paths);

    // The notes preview of the loaded deck, opened by the header's Preview
    // button; null until first opened.
    PreviewWindow* preview() const;

    // Switches drops off on every line edit, text edit, list widget and combo
    // box inside the window, so a drag over one reaches the window's handlers.
    // The constructor calls it once; widgets added later are not covered.
    void _release_child_drops();

    DeckHeroSection* hero = nullptr;
    ExportPanel* export_panel = nullptr;

public slots:
    // A deck is being read: the banner cleared, export off until it is read,
    // "Reading {file_name}..." in the status bar.
    void on_reading_started(const QString& path);

    // A chosen deck was read: enables the export button when it is readable,
    // and shows "Loaded {file_name}" or the reason it cannot be read (in the
    // banner too); the title bar names the deck.
    void on_file_selected(const QString& path);

    // Several decks are being read: as on_reading_started, with "Reading {n}
    // decks..." in the status bar.
    void on_course_reading_started(int decks);

    // Several decks were read: export enabled when one of them can be
    // exported (with "One script for all decks" offered), "Loaded {n} decks"
    // in the status bar, the title bar names the course. Their files are not
    // watched: the export reads a deck changed since again itself.
    void on_course_selected();

    // Opens the preview of the loaded deck, or brings it to the front; a deck
    // changed on disk since it was read is read again first, and the preview
    // opens once that reading is shown.
    void show_preview();

    // Looks at the loaded deck's file: read again when it changed since it
    // was read ("Read again: {file_name} changed"), the header saying so
    // when it is gone. Runs when the file or its folder changes, when the
    // window or the preview comes to the front, and before the preview opens;
    // not while an export runs (which reads a changed deck itself).
    void check_deck_on_disk();

    // Fits the window to its column: the minimum height follows what the
    // column needs at the current width (a long banner wraps to more lines
    // when narrow), a window shorter than that grows, and one that grew for a
    // banner shrinks back when the banner goes, to the height the person
    // gave it; never above the screen's available height, and moved up when
    // it grew past the screen's bottom.
    void fit_to_content();

protected:
    // A drag is accepted as a copy only when the window is not busy and its
    // data names an existing local file (a deck first); enter then lights up
    // the header.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    // Always: highlight off and "Ready".
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    // Highlight off; loads the file as Browse would (but a file that is no
    // deck it can read leaves a loaded deck loaded, the banner saying why),
    // or refuses the drop with "Ready".
    void dropEvent(QDropEvent* event) override;
    // A narrower window may need more height for the wrapped banner.
    void resizeEvent(QResizeEvent* event) override;
    // Coming to the front, the window looks at the deck on disk.
    void changeEvent(QEvent* event) override;
    // So does the preview, when it comes to the front.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setup_ui();

    void on_deck_gone();
    void on_deck_reread(const QString& path);
    void on_load_refused(const QString& path, const QString& reason);
    void show_deck_went();
    void open_preview();
    void update_title();
    // The card offers "One script for all decks" while a course is on show.
    void show_export_mode();

    // The first URL that is a local, existing regular file ending in a
    // DROP_EXTENSIONS entry (any case), as toLocalFile gives it; no value when
    // none is. Looks at the file system on every call.
    std::optional<QString> _deck_from_mime(const QMimeData* mime) const;

    // Every deck the data names: its local deck files, and the deck files
    // right inside its local folders (decks_in_folder), each once, in name
    // order (sort_by_name). Looks at the file system on every call.
    QStringList decks_from_mime(const QMimeData* mime) const;

    // What a drop loads: its decks (decks_from_mime), else the first local
    // regular file of any kind, which the reader then names for what it is,
    // as Browse would. Empty when the data holds neither.
    QStringList files_to_load(const QMimeData* mime) const;

    bool _busy = false;
    DeckWatcher* watcher = nullptr;
    bool preview_pending = false;  // the preview opens once the deck is read again
    QPointer<PreviewWindow> preview_window;
    int chosen_height = 0;  // the height the person gave the window
    int fitted_height = 0;  // the height fit_to_content last gave it
};

}  // namespace notes_export
