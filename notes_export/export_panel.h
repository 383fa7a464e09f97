// SPDX-License-Identifier: MIT
#pragma once
// The "Export Notes" card: the format choice, the export button, the result
// banner, and the export itself. It reaches the window only through the three
// callables it is given.

#include "desktop_opener.h"
#include "dialogs.h"
#include "loaded_course.h"
#include "loaded_deck.h"

#include <format_key.h>
#include <script_options.h>

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QGridLayout;
class QThread;
class QVBoxLayout;

namespace notes_export {

class ScriptOptionsArea;

class ExportPanel : public QFrame {
    Q_OBJECT
public:
    using DeckGetter = std::function<std::shared_ptr<const LoadedDeck>()>;
    using StatusSetter = std::function<void(const QString&)>;
    using CourseGetter = std::function<std::shared_ptr<const LoadedCourse>()>;

    // The options in screen order, the writer's own table; row 0 is the
    // initial choice. Each key is also the file extension.
    static constexpr const auto& FORMATS = notes_write::OUTPUT_FORMATS;

    // get_deck returns the loaded deck's reading (null while there is none);
    // set_busy and set_ready switch the window's busy/ready state with a
    // status message.
    ExportPanel(DeckGetter get_deck, StatusSetter set_busy, StatusSetter set_ready, QWidget* parent = nullptr);
    // Stops a storyboard still being drawn and waits for it; nothing is written.
    ~ExportPanel() override;

    // Mirrors a radio button's checked state on its option frame (property
    // "selected", a boolean) and re-polishes that frame.
    void update_format_selection(QFrame* option_frame, bool checked);

    // The key of the first checked option in table order; "docx" when none is.
    QString get_selected_format() const;

    // ("{label} (*.{key})", key) of the selected format, e.g.
    // ("Word Document (*.docx)", "docx").
    std::pair<QString, QString> get_selected_filter_and_ext() const;

    // Shows the banner with "✓" (success) or "✗" (is_error) and message.
    void show_result(const QString& message, bool is_error = false);

    // Shows the banner in its amber warning look with "!" and message: the
    // export worked, but not as the person will have hoped.
    void show_warning(const QString& message);

    // Empties and hides the banner, state "idle".
    void reset_result();

    // Whether there is a readable deck to export: the export button is
    // enabled exactly when there is one and the window is not busy.
    void set_deck_loaded(bool loaded);

    // While busy (an export runs) the export button is disabled; afterwards
    // it follows set_deck_loaded again.
    void set_busy(bool busy);

    // Where the export finds several decks loaded at once (null while one
    // deck, or none, is): the export then writes them all.
    void set_course_getter(CourseGetter getter);

    // Whether several decks are loaded: "One script for all decks" is
    // offered only then.
    void set_several_decks(bool several);

    // "{file_name} was moved or deleted since it was loaded".
    static QString deck_gone_text(const QString& deck);

    // Replaces the dialogs that on_export asks (the system's by default).
    void set_dialogs(std::shared_ptr<Dialogs> dialogs);

    // Replaces what Open and Show in Folder ask (the system's by default).
    void set_opener(std::shared_ptr<DesktopOpener> opener);

    QFrame* result_frame = nullptr;  // resultFrame, property "state"
    QLabel* result_icon = nullptr;   // resultIcon
    QLabel* result_text = nullptr;   // resultText
    QButtonGroup* format_button_group = nullptr;
    QList<std::pair<QRadioButton*, QFrame*>> format_options;  // one per FORMATS row
    // Under the format rows: what the script holds beyond the notes.
    ScriptOptionsArea* script_options = nullptr;
    QPushButton* export_btn = nullptr;                        // primaryAction
    // Beside the export button while a storyboard's slides are drawn: stops
    // the drawing, and the export writes nothing.
    QPushButton* cancel_btn = nullptr;                        // secondaryButton, "Cancel"
    // In a success banner only: the exported file, and its folder, opened in
    // the system's default application and file manager.
    QPushButton* open_btn = nullptr;    // resultAction, "Open"
    QPushButton* folder_btn = nullptr;  // resultAction, "Show in Folder"

signals:
    // The banner was shown, changed or hidden, or the hint under the layout
    // choice: the space the card needs changed.
    void resultChanged();
    // A message for the status bar outside the busy/ready steps.
    void statusMessage(const QString& message);
    // The deck is no longer where it was loaded from; the banner says so.
    void deckGone();
    // The export found the deck changed on disk and read it again.
    void deckRead(std::shared_ptr<const LoadedDeck> deck);
    // The Script options changed; options as the export would use them.
    void scriptOptionsChanged(const notes_write::ScriptOptions& options);
    // An export that was started has ended, written, failed or cancelled.
    void exportFinished();

public slots:
    // Runs one export. With several decks loaded, asks for a folder and
    // writes "{stem}_notes.{ext}" of each deck there (or, with "One script
    // for all decks", asks for a file name and writes one script of every
    // deck), off the GUI thread; the banner counts the decks written and
    // names those that were not, and why. With one deck: checks that the deck is still there, asks for the
    // output path (starting in the folder last saved into during this run; a
    // name whose extension names another format, by notes_write's rule,
    // switches to that format; a name that names none gets the chosen one),
    // writes the notes read at load (read again first if the file changed),
    // and reports in the status bar and the banner, reader errors naming the
    // deck by its file name. Focus ends on the banner's Open button after a
    // success, on the export button after a failure. A storyboard is drawn
    // and written off the GUI thread ("Drawing the slides with
    // LibreOffice..."), the window responsive meanwhile and Cancel shown;
    // the export ends when exportFinished is emitted. Never throws; a call
    // made while an export is already running returns at once.
    void on_export();

    // Stops the storyboard being drawn: the export ends with nothing written.
    void cancel_export();

    // The last exported file in the system's default application.
    void open_result();
    // The last exported file in the system's file manager.
    void show_result_folder();

private:
    // What became of one deck of a course's export.
    struct DeckOutcome {
        std::shared_ptr<const LoadedDeck> deck;  // the reading written (read again if it had changed)
        QString written;                         // the file written; empty when none was
        QString load_error;                      // why it could not be read when it was loaded
        std::exception_ptr error;                // why it could not be read again, or written
        QString no_pictures;                     // why a storyboard shows text instead of pictures
    };

    void export_course(std::shared_ptr<const LoadedCourse> course);
    void export_course_script(std::shared_ptr<const LoadedCourse> course, const QString& filter, QString ext,
                              notes_write::ScriptOptions options);
    // The end of a course's export: status and banner counting the decks
    // written of decks, target the folder or the one script.
    void course_done(const QList<DeckOutcome>& outcomes, qsizetype decks, const QString& target, bool one_script,
                     const notes_write::ScriptOptions& options, bool cancelled);
    // The name to write for the name a save dialog returned: an extension
    // of another format switches ext to it (and shows it chosen), a name
    // without one gets ext. No value after a refusal the banner shows.
    std::optional<QString> completed_output_path(const QString& chosen, QString& ext,
                                                 const notes_write::ScriptOptions& options);
    // Whether to go on when path exists: asked of the name that will be
    // written unless the dialog asked of it already; never for deck itself.
    bool may_replace(const QString& path, const QString& chosen, const QString& deck);
    void setup_ui();
    void create_result_banner(QVBoxLayout* layout);
    void create_title_row(QVBoxLayout* layout);
    void create_format_option(QGridLayout* layout, int row);
    void create_result_actions(QVBoxLayout* column);
    void show_banner(const QString& message, const QString& state);
    void could_not_open(const QString& path);
    QString proposed_output_path(const QString& deck, const QString& ext) const;
    // The end of a written export: status and banner counting the slides
    // the file holds under options (warning when it holds none, or when no
    // pictures stand in a storyboard, with why).
    void export_done(const std::shared_ptr<const LoadedDeck>& deck, const notes_write::ScriptOptions& options,
                     const QString& result_path, const QString& no_pictures);
    // The end of a failed one, the failure said in the window's words.
    void export_error(std::exception_ptr error, const QString& deck, const QString& output_path,
                      const QString& ext);
    void start_storyboard(std::shared_ptr<const LoadedDeck> deck, const QString& output_path,
                          const notes_write::ScriptOptions& options);
    void end_export(bool succeeded);
    // Leaves the busy state with the error banner "Export failed: {shown}"
    // and reports kind and message (the library's own words) on standard error.
    void export_failed(const QString& kind, const QString& message, const QString& shown, const QString& deck,
                       const QString& output_path, const QString& ext);

    DeckGetter get_deck;
    CourseGetter get_course;
    // The window's busy and ready steps, each with its status message.
    StatusSetter window_busy;
    StatusSetter window_ready;
    std::shared_ptr<Dialogs> dialogs;
    std::shared_ptr<DesktopOpener> opener;
    QString exported_path;     // what the success banner's buttons open
    // The last export wrote a folder of scripts: the banner offers only
    // Show in Folder (exported_path is the first script written).
    bool exported_folder = false;
    QString last_save_folder;  // where the last export of this run was saved
    bool deck_loaded = false;
    bool busy = false;
    // True from the busy step to the end of an export; a click that reaches the
    // button while the ready step pumps events must not start a second export.
    bool exporting = false;
    // The storyboard being drawn and written, and its cancel flag, which the
    // drawing reads every 50 ms.
    QPointer<QThread> storyboard_worker;
    std::atomic<bool> cancel_requested{false};
};

}  // namespace notes_export
