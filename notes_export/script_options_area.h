// SPDX-License-Identifier: MIT
#pragma once
// The export card's "Script options": reading times, slides without notes,
// hidden slides and the Word document's layout, given to the writer as its
// options. Left as they start, they give the plain export, the one
// notes_write writes without options.

#include <script_options.h>

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;

namespace notes_export {

class ScriptOptionsArea : public QWidget {
    Q_OBJECT
public:
    explicit ScriptOptionsArea(QWidget* parent = nullptr);

    // The writer's options as set here, for the deck whose file name the
    // script's title block shows: the paper of the system's locale, counts
    // with the locale's digit grouping. Nothing is remembered between runs.
    // The layout is the chosen one while a Word document is the format, else
    // the script, the text formats' only one.
    notes_write::ScriptOptions options(const QString& deck_file_name) const;

    // Whether the chosen format is a Word document: the layout is a Word
    // document's alone, so its choice is disabled for the text formats.
    void set_word_format(bool word);

    // Whether several decks are loaded: "One script for all decks" is offered
    // only then.
    void set_several_decks(bool several);

    // True while "One script for all decks" is offered and checked: the
    // export writes one script of every deck, which is never a storyboard.
    bool one_script() const;

    // Whether slide pictures can be drawn here (LibreOffice, or PowerPoint
    // on Windows, was found): without, the hint under the layout says what
    // they need while the storyboard is chosen; it is still offered, with
    // each slide's text in place of its picture.
    void set_pictures_available(bool available);

signals:
    // The hint under the layout was shown or hidden: the area's height changed.
    void hintToggled();
    // A check box or a choice changed: options() gives something else.
    void changed();

public:
    QCheckBox* reading_time_box = nullptr;  // "Reading time", off
    QCheckBox* skip_empty_box = nullptr;    // "Skip slides without notes", off
    QComboBox* hidden_choice = nullptr;     // "Include" (first, chosen), "Mark", "Leave out"
    QComboBox* layout_choice = nullptr;     // "Script" (first, chosen), "Storyboard"
    // "One script for all decks", off; shown only with several decks loaded.
    // Checked, it greys the Storyboard layout out.
    QCheckBox* one_script_box = nullptr;
    // "Slide pictures need LibreOffice": shown while the storyboard is chosen
    // and they cannot be drawn.
    QLabel* pictures_hint = nullptr;

private:
    void update_hint();
    void update_storyboard_offer();

    QLabel* layout_label = nullptr;
    bool pictures_available = true;
};

}  // namespace notes_export
