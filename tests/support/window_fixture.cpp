// SPDX-License-Identifier: MIT
#include "window_fixture.h"

#include "deck_hero_section.h"
#include "elided_label.h"
#include "export_panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

void WindowFixture::open_window()
{
    dir = std::make_unique<QTemporaryDir>();
    window = std::make_unique<notes_export::PodiaryNotesExportWindow>();
    dialogs = std::make_shared<FakeDialogs>();
    window->hero->set_dialogs(dialogs);
    window->export_panel->set_dialogs(dialogs);
    opener = std::make_shared<FakeOpener>();
    window->export_panel->set_opener(opener);
    window->show();
}

void WindowFixture::close_window()
{
    window.reset();
    dir.reset();
}

QList<test_decks::SlideSpec> WindowFixture::slides_with_notes(const QStringList& notes)
{
    QList<test_decks::SlideSpec> slides;
    for (qsizetype k = 0; k < notes.size(); ++k) {
        slides.append(test_decks::slide(QStringLiteral("Slide title %1").arg(k + 1), notes.at(k)));
    }
    return slides;
}

QString WindowFixture::deck(const QString& name, const QList<test_decks::SlideSpec>& slides)
{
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
    dialogs->open_answers = {path};
    window->hero->browse_btn->click();
    wait_for_reading();
}

void WindowFixture::wait_for_reading()
{
    QTRY_VERIFY_WITH_TIMEOUT(!window->hero->reading(), 20000);
}

void WindowFixture::export_to(const QString& name, int row)
{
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
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QRect WindowFixture::in_window(const QWidget* widget) const
{
    return QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size());
}

QImage WindowFixture::grab_window() const
{
    QImage image = window->grab().toImage();
    image.setDevicePixelRatio(1);
    return image.convertToFormat(QImage::Format_RGB32);
}

QStringList WindowFixture::cut_widgets() const
{
    QStringList cut;
    const QRect column = in_window(window->centralWidget());
    const QList<QWidget*> widgets = window->centralWidget()->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const auto* choice = qobject_cast<const QComboBox*>(widget);
        if (!widget->isVisible() || (label == nullptr && button == nullptr && choice == nullptr)
            || qobject_cast<const notes_export::ElidedLabel*>(widget) != nullptr) {
            continue;
        }
        const QString text = label != nullptr    ? label->text()
                             : button != nullptr ? button->text()
                                                 : choice->currentText();
        const QString name = QStringLiteral("%1 '%2'").arg(QLatin1String(widget->metaObject()->className()), text);
        const QRect rect = in_window(widget);
        if (!column.contains(rect)) {
            cut.append(QStringLiteral("%1: outside the window's column").arg(name));
        }
        if (label != nullptr && label->wordWrap()) {
            if (widget->height() < label->heightForWidth(widget->width())) {
                cut.append(QStringLiteral("%1: %2 high, needs %3")
                               .arg(name)
                               .arg(widget->height())
                               .arg(label->heightForWidth(widget->width())));
            }
        } else if (widget->width() < widget->sizeHint().width()) {
            cut.append(QStringLiteral("%1: %2 wide, needs %3").arg(name).arg(widget->width()).arg(widget->sizeHint().width()));
        }
    }
    return cut;
}
