// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include "deck_hero_section.h"
#include "export_panel.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

void WindowFixture::open_window()
{
    dir = std::make_unique<QTemporaryDir>();
    window = std::make_unique<notes_export::PodiaryNotesExportWindow>();
    dialogs = std::make_shared<FakeDialogs>();
    // Both sections share one FakeDialogs, so a test sets its answers in a single place.
    window->hero->set_dialogs(dialogs);
    window->export_panel->set_dialogs(dialogs);
    window->show();
}

void WindowFixture::close_window()
{
    // The window goes before the folder, which is deleted with all its files when dir is reset.
    window.reset();
    dir.reset();
}

QList<test_decks::SlideSpec> WindowFixture::slides_with_notes(const QStringList& notes)
{
    QList<test_decks::SlideSpec> slides;
    for (qsizetype k = 0; k < notes.size(); ++k) {
        // Titles count from 1: notes "a" and "" give "Slide title 1" and "Slide title 2".
        slides.append(test_decks::slide(QStringLiteral("Slide title %1").arg(k + 1), notes.at(k)));
    }
    return slides;
}

QString WindowFixture::deck(const QString& name, const QList<test_decks::SlideSpec>& slides)
{
    // Needs open_window first, since dir is null until then.
    const QString path = dir->filePath(name);
    test_decks::write_deck(path, slides);
    return path;
}

QString WindowFixture::garbage(const QString& name)
{
    const QString path = dir->filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write("this is no zip archive");
    }
    return path;
}

void WindowFixture::browse(const QString& path)
{
    // The answer has to be in place before the click, because click() runs the connected slots
    // before it returns.
    dialogs->open_answers = {path};
    window->hero->browse_btn->click();
}

void WindowFixture::export_to(const QString& name, int row)
{
    // The format is chosen before the export starts; row must be a valid index of format_options.
    window->export_panel->format_options.at(row).first->click();
    dialogs->save_answers = {dir->filePath(name)};
    window->export_panel->export_btn->click();
}

QString WindowFixture::status() const
{
    return window->statusBar()->currentMessage();
}

void WindowFixture::settle()
{
    // Handling one event can post the next, as a layout request leads to a resize and that to a
    // repaint, so one round may not be enough.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QRect WindowFixture::in_window(const QWidget* widget) const
{
    // mapTo requires widget to be a descendant of the window.
    return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
}

QImage WindowFixture::grab_window() const
{
    QImage image = window->grab().toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}
