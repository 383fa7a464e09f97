// SPDX-License-Identifier: MIT
#pragma once
// The one window every window test starts from: a fresh main window, shown,
// whose dialogs the test answers (FakeDialogs), and a temporary folder for the
// decks and outputs of one test function. A test class derives from it and
// calls open_window() in init() and close_window() in cleanup().

#include "fake_dialogs.h"
#include "fake_opener.h"
#include "main_window.h"
#include "test_decks.h"
#include "window_language.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class WindowFixture {
protected:
    // The window's English, as main() installs it where the user's language
    // is English: the plural forms of its counted texts ("1 slide"). A
    // language a test installs later is asked first.
    notes_export::WindowLanguage english{QLocale(QLocale::English)};

    void open_window();
    void close_window();

    // One slide per notes text (empty: a notes page without text), titled
    // "Slide title {k}".
    static QList<test_decks::SlideSpec> slides_with_notes(const QStringList& notes);
    // A deck of the given slides in the test folder; returns its path.
    QString deck(const QString& name, const QList<test_decks::SlideSpec>& slides);
    // A file named name in the test folder that is no ZIP archive at all.
    QString garbage(const QString& name);

    // Loads path through Browse, the open dialog answered with path, and
    // waits until it has been read.
    void browse(const QString& path);
    // Waits until the deck being loaded has been read and shown.
    void wait_for_reading();
    // Exports the loaded deck to name in the test folder with the given
    // format row, the save dialog answered with that path.
    void export_to(const QString& name, int row = 0);
    // Answers Open and Show in Folder instead of the desktop.
    std::shared_ptr<FakeOpener> opener;

    QString status() const;
    // Lets posted layout requests, resizes and repaints take effect.
    static void settle();
    // widget's rectangle in the window's coordinates.
    QRect in_window(const QWidget* widget) const;
    // The whole window as painted, one pixel per device-independent pixel.
    QImage grab_window() const;
    // Every shown label, button, check box and choice list of the window
    // whose text does not fit it (narrower than the text needs, or a wrapped
    // text taller than the label) or that reaches outside the central widget;
    // each as "{class} '{text}': {why}". Elided labels are left out: they
    // shorten their text on purpose.
    QStringList cut_widgets() const;

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<notes_export::PodiaryNotesExportWindow> window;
    std::shared_ptr<FakeDialogs> dialogs;
};
