// SPDX-License-Identifier: MIT
#pragma once
// A label that never asks for more width than it gets: a name wider than the
// label is shown on one line, elided in the middle, its suffix kept whole; a
// sentence that stands in a name's place wraps instead, whole.

#include <QLabel>
#include <QString>

namespace notes_export {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

    // Shows text, elided to the label's width whenever that is too narrow;
    // text() then returns what is shown, full_text() the whole.
    void set_full_text(const QString& text);
    QString full_text() const;

    // Shows text whole, wrapped to the label's width where it is too narrow:
    // for words, which read badly cut ("Keine Präs…ausgewählt"). full_text()
    // and text() then both return it.
    void set_wrapped_text(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show_fitting();
    void align_to_layout();

    QString full;
    bool wrapping = false;
};

}  // namespace notes_export
