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
    // "Slide pictures need LibreOffice": shown while the storyboard is chosen
    // and they cannot be drawn.
    QLabel* pictures_hint = nullptr;

private:
    void update_hint();

    QLabel* layout_label = nullptr;
    bool pictures_available = true;
};

}  // namespace notes_export
