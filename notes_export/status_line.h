// SPDX-License-Identifier: MIT
#pragma once
// The window's status bar: a message too long for it is cut at the end of a
// word, never inside one, and is whole in the bar's tooltip.

#include <QStatusBar>
#include <QString>

namespace notes_export {

class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // The message as the bar draws it at its present width: whole when it
    // fits, else its words up to the last that fits, and "…".
    QString shown_message() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where QStatusBar draws its message: inside its margins, clear of the
    // size grip.
    QRect message_rect() const;
    // The tooltip holds the whole message while the bar shows it cut.
    void update_tip();
};

}  // namespace notes_export
