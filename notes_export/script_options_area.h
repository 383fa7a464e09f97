// SPDX-License-Identifier: MIT
#pragma once
// The export card's "Script options": reading times, slides without notes and
// hidden slides, given to the writer as its options. Left as they start, they
// give the plain export, the one notes_write writes without options.

#include <script_options.h>

#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;

namespace notes_export {

class ScriptOptionsArea : public QWidget {
    Q_OBJECT
public:
    explicit ScriptOptionsArea(QWidget* parent = nullptr);

    // The writer's options as set here, for the deck whose file name the
    // script's title block shows: the paper of the system's locale, counts
    // with the locale's digit grouping. Nothing is remembered between runs.
    notes_write::ScriptOptions options(const QString& deck_file_name) const;

    QCheckBox* reading_time_box = nullptr;  // "Reading time", off
    QCheckBox* skip_empty_box = nullptr;    // "Skip slides without notes", off
    QComboBox* hidden_choice = nullptr;     // "Include" (first, chosen), "Mark", "Leave out"

signals:
    // A check box or the choice changed: options() gives something else.
    void changed();
};

}  // namespace notes_export
