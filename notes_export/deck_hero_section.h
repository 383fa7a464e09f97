// SPDX-License-Identifier: MIT
#pragma once
// The flush strip at the top of the window: the loaded deck's file name, what
// its notes hold (slides, slides with notes, reading time), and the Preview
// and Browse buttons. It is the one holder of the deck path and of the deck's
// one reading.

#include "dialogs.h"
#include "elided_label.h"
#include "loaded_course.h"
#include "loaded_deck.h"

#include <script_options.h>

#include <QFrame>
#include <QString>

#include <climits>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace notes_export {

class DeckReader;

class DeckHeroSection : public QFrame {
    Q_OBJECT
public:
    // The subtitle while no deck is shown.
    // The subtitle while no deck is shown, in English; shown through tr().
    static constexpr const char* EMPTY_SUBTITLE = QT_TR_NOOP("Browse or drag a .pptx file onto the window");

    // The open dialog's filter, in the window's language: every package kind
    // the reader reads, then all files.
    static QString open_filter();

    explicit DeckHeroSection(QWidget* parent = nullptr);

    // Loads a deck as Browse does: stores path, shows its file name and
    // "Reading {file_name}..." (readingStarted), reads it off the GUI thread,
    // then shows it (show_deck) and emits fileSelected with the path. A load
    // started before the reading is done replaces it.
    void load(const QString& path);

    // Loads several decks as one course: paths stored in the order given,
    // "Reading {n} decks..." (courseReadingStarted), read off the GUI thread,
    // then shown (show_course: the summary and the list of decks) and
    // courseSelected emitted. One path is load(path); none, clear().
    void load_decks(const QStringList& paths);

    // load_decks, but keeping what is on show when not one of the decks can
    // be exported, as load_keeping does for one deck.
    void load_decks_keeping(const QStringList& paths);

    // Loads path as load() does, but keeps the deck on show when path turns
    // out to be no deck that can be exported (a file dropped by mistake): the
    // stored path and the header go back to that deck, and loadRefused says
    // why. Without a readable deck on show, the same as load().
    void load_keeping(const QString& path);

    // Shows a reading of the stored deck: its counts and reading time, "Could
    // not read this file" (the reason in the subtitle's tooltip), or the empty
    // state when no file was there. Emits deckRead; never fileSelected.
    void show_deck(std::shared_ptr<const LoadedDeck> deck);

    // Shows a reading of the stored course: its title, the decks' summary and
    // one row per deck (name, slides, with notes, reading time; a deck that
    // cannot be read with its reason). Emits courseRead.
    void show_course(std::shared_ptr<const LoadedCourse> course);

    // Back to "No deck selected", nothing stored.
    void clear();

    // Reads the stored deck again, its file changed on disk: the header keeps
    // showing the last reading until the new one is shown, then emits
    // deckReread (not fileSelected). A reading that finds the file as it was
    // last read is dropped; one that finds no file shows the deck gone
    // (show_gone), the last reading kept, and emits deckReread.
    void reread();

    // The stored deck's file is no longer there: its name stays, the subtitle
    // says it was moved or deleted, and Preview is off until it is read again.
    void show_gone();

    // True after show_gone until the deck is read or another is loaded.
    bool gone() const;

    // The latest reading of the stored deck; null before one is done.
    std::shared_ptr<const LoadedDeck> deck() const;

    // The latest reading of the stored course; null while one deck (or none)
    // is loaded.
    std::shared_ptr<const LoadedCourse> course() const;

    // The stored paths: the course's, else the one deck's (none when empty).
    QStringList get_files() const;

    // True from load() until its reading is shown.
    bool reading() const;

    // Why the stored path cannot be exported, naming the file by its file
    // name only. Empty while reading, when the deck was read, or with no path.
    QString read_error() const;

    // The Script options the export will use: the reading time shown is that
    // of the script they shape.
    void set_script_options(const notes_write::ScriptOptions& options);

    // While busy (an export runs) Browse, its shortcut and Preview do nothing.
    void set_busy(bool busy);

    // Sets dropActive to the text "true" or "false" and re-polishes the header,
    // on every call.
    void set_drop_active(bool active);

    // The path last given to load, unchanged; empty before the first call and
    // after clear.
    QString get_file() const;

    // Gives the list of decks at most room pixels of height (not less than
    // one row), all its rows up to three when room is INT_MAX; a window too
    // short for everything takes its room from the list first.
    void fit_deck_list(int room = INT_MAX);

    // Replaces the dialogs that browse_file asks (the system's by default).
    void set_dialogs(std::shared_ptr<Dialogs> dialogs);

    ElidedLabel* deck_name = nullptr;  // flushName: the deck's file name
    QLabel* deck_subtitle = nullptr;   // flushSub: counts, hint or state
    // deckList: with several decks loaded, one row per deck: name, slides,
    // with notes, reading time; hidden otherwise.
    QTableWidget* deck_list = nullptr;
    QPushButton* preview_btn = nullptr;
    QPushButton* browse_btn = nullptr;

public slots:
    // Asks for a deck, starting in the stored deck's folder (the Documents
    // folder before any); a choice is loaded (load). A cancelled dialog
    // changes nothing.
    void browse_file();

signals:
    // A load began: path is stored and being read.
    void readingStarted(const QString& path);
    // A loaded deck was read and is shown.
    void fileSelected(const QString& path);
    // The loaded deck was read again (reread) and is shown.
    void deckReread(const QString& path);
    // Several decks are being read (load_decks).
    void courseReadingStarted(int decks);
    // Several decks were read and are shown.
    void courseSelected();
    // Every reading of several decks shown.
    void courseRead(std::shared_ptr<const LoadedCourse> course);
    // load_keeping's path could not be loaded, for reason; the deck on show
    // before is shown again.
    void loadRefused(const QString& path, const QString& reason);
    // Every reading shown, by a load or by a later reading of the same file.
    void deckRead(std::shared_ptr<const LoadedDeck> deck);
    // The Preview button was pressed.
    void previewRequested();

private:
    void setup_ui();
    void show_no_deck();
    void on_read(std::shared_ptr<const LoadedDeck> read);
    void on_course_read(std::shared_ptr<const LoadedCourse> read);
    void fill_deck_list();
    QString deck_cell_text(int row, int column) const;
    void restore_kept(const QString& path, const QString& reason);
    void update_buttons();
    QString start_folder() const;

    QString current_file;
    std::shared_ptr<const LoadedDeck> current_deck;
    QStringList course_files;  // the course's paths; empty while one deck (or none) is loaded
    std::shared_ptr<const LoadedCourse> current_course;
    // Shown again if load_keeping's file (or load_decks_keeping's decks) is refused.
    struct Shown {
        std::shared_ptr<const LoadedDeck> deck;
        std::shared_ptr<const LoadedCourse> course;
        QStringList course_files;
    };
    std::optional<Shown> kept;
    std::optional<Shown> shown_now() const;
    notes_write::ScriptOptions script_options;
    bool busy = false;
    bool rereading = false;  // the reading under way is a reread, not a load
    bool deck_gone = false;
    DeckReader* reader = nullptr;
    std::shared_ptr<Dialogs> dialogs;
};

}  // namespace notes_export
