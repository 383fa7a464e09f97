// SPDX-License-Identifier: MIT
#pragma once
// The one window every window test starts from: a fresh main window, shown,
// whose dialogs the test answers (FakeDialogs), and a temporary folder for the
// decks and outputs of one test function. A test class derives from it and
// calls open_window() in init() and close_window() in cleanup().

#include "fake_dialogs.h"
#include "main_window.h"
#include "test_decks.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class WindowFixture {
protected:
    void open_window();
    void close_window();

    // One slide per notes text (empty: a notes page without text), titled
    // "Slide title {k}".
    static QList<test_decks::SlideSpec> slides_with_notes(const QStringList& notes);
    // A deck of the given slides in the test folder; returns its path.
    QString deck(const QString& name, const QList<test_decks::SlideSpec>& slides);
    // A file named name in the test folder that is no ZIP archive at all.
    QString garbage(const QString& name);

    // Loads path through Browse, the open dialog answered with path.
    void browse(const QString& path);
    // Exports the loaded deck to name in the test folder with the given
    // format row, the save dialog answered with that path.
    void export_to(const QString& name, int row = 0);

    QString status() const;
    // Lets posted layout requests, resizes and repaints take effect.
    static void settle();
    // widget's rectangle in the window's coordinates.
    QRect in_window(const QWidget* widget) const;
    // The whole window as painted, one pixel per device-independent pixel.
    QImage grab_window() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<notes_export::PodiaryNotesExportWindow> window;
    std::shared_ptr<FakeDialogs> dialogs;
};
