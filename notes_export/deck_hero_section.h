// SPDX-License-Identifier: MIT
#pragma once
// The flush strip at the top of the window: the loaded deck's file name, its
// slide count, and the Browse button. It is the one holder of the deck path.

#include "dialogs.h"
#include "elided_label.h"

#include <QFrame>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;

namespace notes_export {

class DeckHeroSection : public QFrame {
    Q_OBJECT
public:
    // The subtitle while no deck is shown.
    static constexpr const char* EMPTY_SUBTITLE = "Browse or drag a .pptx file onto the window";

    explicit DeckHeroSection(QWidget* parent = nullptr);

    // The open dialog's filter: every package kind the reader reads, then all files.
    static constexpr const char* OPEN_FILTER =
        "PowerPoint presentations (*.pptx *.pptm *.ppsx *.ppsm *.potx *.potm);;All Files (*.*)";

    // Loads a deck as Browse does: set_file, then fileSelected with the path.
    void load(const QString& path);

    // Stores path (always, empty or not), then shows its file name (elided to
    // fit, the full path in its tooltip) and slide count, "Could not read this
    // file" when the count fails (logged with the full path, the reason in the
    // subtitle's tooltip), or the empty state when path names no existing
    // regular file. Never emits fileSelected and never throws.
    void set_file(const QString& path);

    // Why the stored path cannot be exported, naming the file by its file name
    // only: the reader's reason, or that no file is there. Empty when the
    // count was read or no path is stored.
    QString read_error() const;

    // While busy (an export runs) Browse and its shortcut do nothing.
    void set_busy(bool busy);

    // Sets dropActive to the text "true" or "false" and re-polishes the header,
    // on every call.
    void set_drop_active(bool active);

    // The path last given to set_file, unchanged; empty before the first call.
    QString get_file() const;

    // Replaces the dialogs that browse_file asks (the system's by default).
    void set_dialogs(std::shared_ptr<Dialogs> dialogs);

    ElidedLabel* deck_name = nullptr;  // flushName: the deck's file name
    QLabel* deck_subtitle = nullptr;  // flushSub: slide count or hint
    QPushButton* browse_btn = nullptr;

public slots:
    // Asks for a deck, starting in the stored deck's folder (the Documents
    // folder before any); a choice is loaded (load). A cancelled dialog
    // changes nothing.
    void browse_file();

signals:
    void fileSelected(const QString& path);

private:
    void setup_ui();
    QString start_folder() const;

    QString current_file;
    QString error;
    std::shared_ptr<Dialogs> dialogs;
};

}  // namespace notes_export
