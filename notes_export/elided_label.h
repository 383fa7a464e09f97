// SPDX-License-Identifier: MIT
#pragma once
// A one-line label that never asks for more width than it gets: a text wider
// than the label is shown elided in the middle, its suffix kept whole.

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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show_fitting();

    QString full;
};

}  // namespace notes_export
