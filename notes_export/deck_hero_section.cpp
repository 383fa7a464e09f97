// SPDX-License-Identifier: MIT
#include "deck_hero_section.h"

#include "display_text.h"
#include "elided_label.h"
#include "notes_export.h"
#include "system_dialogs.h"

#include <file_name.h>
#include <notes_extract.h>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>

namespace notes_export {

namespace {

const QString NO_DECK = QStringLiteral("No deck selected");
const QString BROWSE_TEXT = QStringLiteral("Browse...");
const QString CHANGE_TEXT = QStringLiteral("Change...");
const QString UNREADABLE = QStringLiteral("Could not read this file");

QString slide_count_text(int n)
{
    return n == 1 ? QStringLiteral("1 slide") : QStringLiteral("%1 slides").arg(n);
}

}  // namespace

DeckHeroSection::DeckHeroSection(QWidget* parent)
    : QFrame(parent), dialogs(std::make_shared<SystemDialogs>())
{
    setObjectName(QStringLiteral("heroFlush"));
    // A text, not a boolean: the style sheet matches [dropActive="true"].
    setProperty("dropActive", QStringLiteral("false"));
    setup_ui();
}

void DeckHeroSection::setup_ui()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 2, 6, 2);
    outer->setSpacing(8);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);

    auto* text_column = new QVBoxLayout;
    text_column->setSpacing(1);
    // A file name is never markup (the label shows plain text) and may be
    // wider than the header: it is elided, never cut.
    deck_name = new ElidedLabel(NO_DECK);
    deck_name->setObjectName(QStringLiteral("flushName"));
    deck_subtitle = new QLabel(QLatin1String(EMPTY_SUBTITLE));
    deck_subtitle->setObjectName(QStringLiteral("flushSub"));
    text_column->addWidget(deck_name);
    text_column->addWidget(deck_subtitle);
    row->addLayout(text_column, 1);

    browse_btn = new QPushButton(BROWSE_TEXT);
    browse_btn->setObjectName(QStringLiteral("secondaryButton"));
    browse_btn->setMinimumWidth(110);
    browse_btn->setCursor(Qt::PointingHandCursor);
    // Outside a dialog a button takes Return and Enter only when auto-default.
    browse_btn->setAutoDefault(true);
    connect(browse_btn, &QPushButton::clicked, this, &DeckHeroSection::browse_file);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    // click() does nothing while the button is disabled (busy).
    connect(shortcut, &QShortcut::activated, browse_btn, &QPushButton::click);
    browse_btn->setToolTip(QStringLiteral("Open a PowerPoint deck (%1)")
                               .arg(shortcut->key().toString(QKeySequence::NativeText)));
    row->addWidget(browse_btn, 0, Qt::AlignVCenter);

    outer->addLayout(row);

    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("heroDivider"));
    outer->addWidget(divider);
}

void DeckHeroSection::browse_file()
{
    const QString path = dialogs->open_file_name(this, QStringLiteral("Select PowerPoint File"),
                                                 start_folder(), QLatin1String(OPEN_FILTER));
    if (path.isEmpty()) {
        return;
    }
    load(path);
}

void DeckHeroSection::load(const QString& path)
{
    set_file(path);
    emit fileSelected(path);
}

void DeckHeroSection::set_busy(bool busy)
{
    browse_btn->setEnabled(!busy);
}

// The folder a person last worked in: the stored deck's, else Documents (the
// home folder where there is none), never the process's working folder.
QString DeckHeroSection::start_folder() const
{
    if (!current_file.isEmpty()) {
        const QString folder = QFileInfo(current_file).absolutePath();
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void DeckHeroSection::set_file(const QString& path)
{
    current_file = path;
    error.clear();
    deck_subtitle->setToolTip(QString());
    if (!notes_write::is_file(path)) {
        if (!path.isEmpty()) {
            error = QStringLiteral("PowerPoint file not found: %1")
                        .arg(notes_write::readable_file_name(QFileInfo(path).fileName()));
        }
        deck_name->set_full_text(NO_DECK);
        deck_name->setToolTip(QString());
        deck_subtitle->setText(QLatin1String(EMPTY_SUBTITLE));
        browse_btn->setText(BROWSE_TEXT);
        return;
    }
    deck_name->set_full_text(notes_write::readable_file_name(QFileInfo(path).fileName()));
    deck_name->setToolTip(notes_write::readable_file_name(path));
    try {
        deck_subtitle->setText(slide_count_text(notes_extract::get_slide_count(path)));
    } catch (const std::exception& e) {
        const QString reason = message_text(e.what());
        log(QStringLiteral("get_slide_count failed for %1: %2").arg(path, reason));
        // A reason-less failure still makes the file unreadable.
        error = reason.isEmpty() ? UNREADABLE : notes_write::readable_file_name(with_file_name(reason, path));
    } catch (...) {
        // Whatever else a reader throws must not escape into Qt's event loop.
        log(QStringLiteral("get_slide_count failed for %1: ").arg(path));
        error = UNREADABLE;
    }
    if (!error.isEmpty()) {
        deck_subtitle->setText(UNREADABLE);
        deck_subtitle->setToolTip(error);
    }
    browse_btn->setText(CHANGE_TEXT);
}

QString DeckHeroSection::read_error() const
{
    return error;
}

void DeckHeroSection::set_drop_active(bool active)
{
    setProperty("dropActive", active ? QStringLiteral("true") : QStringLiteral("false"));
    // The style sheet reads the property only when the widget is polished.
    style()->unpolish(this);
    style()->polish(this);
}

QString DeckHeroSection::get_file() const
{
    return current_file;
}

void DeckHeroSection::set_dialogs(std::shared_ptr<Dialogs> replacement)
{
    dialogs = std::move(replacement);
}

}  // namespace notes_export
