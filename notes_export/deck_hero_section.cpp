// SPDX-License-Identifier: MIT
#include "deck_hero_section.h"

#include "deck_reader.h"
#include "display_text.h"
#include "elided_label.h"
#include "system_dialogs.h"

#include <file_name.h>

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

#include <utility>

namespace notes_export {

namespace {

// What the header says.
QString no_deck_text()
{
    //: The header's title while no deck is loaded.
    return DeckHeroSection::tr("No deck selected");
}

QString browse_text()
{
    //: Button that opens the file dialog to choose a deck (the platform's "Browse...").
    return DeckHeroSection::tr("Browse...");
}

QString change_text()
{
    //: The Browse button once a deck is loaded: choose another deck.
    return DeckHeroSection::tr("Change...");
}

QString reading_text(const QString& path)
{
    //: The header's subtitle while the deck (%1, its file name) is read.
    return DeckHeroSection::tr("Reading %1...").arg(display_name(path));
}

QString browse_tooltip(const QString& keys)
{
    //: %1 is the keyboard shortcut (Ctrl+O).
    return DeckHeroSection::tr("Open a PowerPoint deck (%1)").arg(keys);
}

}  // namespace

DeckHeroSection::DeckHeroSection(QWidget* parent)
    : QFrame(parent), reader(new DeckReader(this)), dialogs(std::make_shared<SystemDialogs>())
{
    setObjectName(QStringLiteral("heroFlush"));
    // A text, not a boolean: the style sheet matches [dropActive="true"].
    setProperty("dropActive", QStringLiteral("false"));
    setup_ui();
    connect(reader, &DeckReader::deckRead, this, &DeckHeroSection::on_read);
}

void DeckHeroSection::on_read(std::shared_ptr<const LoadedDeck> read)
{
    if (!rereading) {
        const std::shared_ptr<const LoadedDeck> before = std::exchange(kept, nullptr);
        if (before != nullptr && !read->readable()) {
            current_file = before->path;
            show_deck(before);
            emit loadRefused(read->path, read->error);
            return;
        }
        show_deck(read);
        emit fileSelected(read->path);
        return;
    }
    rereading = false;
    // Read again since (the export reads a changed deck itself): nothing new.
    if (!deck_gone && current_deck != nullptr && read->found == current_deck->found
        && read->modified == current_deck->modified && read->size == current_deck->size) {
        return;
    }
    show_deck(read);
    emit deckReread(read->path);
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
    deck_name = new ElidedLabel(QString());
    deck_name->setObjectName(QStringLiteral("flushName"));
    deck_subtitle = new QLabel(tr(EMPTY_SUBTITLE));
    deck_subtitle->setObjectName(QStringLiteral("flushSub"));
    // The hint and the summary wrap rather than lose their end where the
    // header is narrow (at the window's smallest, and in longer languages).
    deck_subtitle->setWordWrap(true);
    deck_name->set_wrapped_text(no_deck_text());
    text_column->addWidget(deck_name);
    text_column->addWidget(deck_subtitle);
    row->addLayout(text_column, 1);

    //: Opens the notes preview window.
    preview_btn = new QPushButton(tr("Preview..."));
    preview_btn->setObjectName(QStringLiteral("secondaryButton"));
    preview_btn->setCursor(Qt::PointingHandCursor);
    preview_btn->setAutoDefault(true);
    preview_btn->setToolTip(tr("See every slide's notes before exporting"));
    preview_btn->setEnabled(false);
    connect(preview_btn, &QPushButton::clicked, this, &DeckHeroSection::previewRequested);
    row->addWidget(preview_btn, 0, Qt::AlignVCenter);

    browse_btn = new QPushButton(browse_text());
    browse_btn->setObjectName(QStringLiteral("secondaryButton"));
    browse_btn->setMinimumWidth(110);
    browse_btn->setCursor(Qt::PointingHandCursor);
    // Outside a dialog a button takes Return and Enter only when auto-default.
    browse_btn->setAutoDefault(true);
    connect(browse_btn, &QPushButton::clicked, this, &DeckHeroSection::browse_file);
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    // click() does nothing while the button is disabled (busy).
    connect(shortcut, &QShortcut::activated, browse_btn, &QPushButton::click);
    browse_btn->setToolTip(browse_tooltip(shortcut->key().toString(QKeySequence::NativeText)));
    row->addWidget(browse_btn, 0, Qt::AlignVCenter);

    outer->addLayout(row);

    auto* divider = new QFrame;
    divider->setObjectName(QStringLiteral("heroDivider"));
    outer->addWidget(divider);
}

QString DeckHeroSection::open_filter()
{
    //: A file type in the open dialog; %1 is the list of patterns.
    return tr("PowerPoint presentations (%1)").arg(QStringLiteral("*.pptx *.pptm *.ppsx *.ppsm *.potx *.potm"))
           //: The open dialog's filter that shows every file; %1 is its pattern.
           + QStringLiteral(";;") + tr("All Files (%1)").arg(QStringLiteral("*.*"));
}

void DeckHeroSection::browse_file()
{
    const QString path = dialogs->open_file_name(this, tr("Select PowerPoint File"), start_folder(), open_filter());
    if (path.isEmpty()) {
        return;
    }
    load(path);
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

void DeckHeroSection::load_keeping(const QString& path)
{
    const bool shown = current_deck != nullptr && current_deck->readable() && !deck_gone;
    std::shared_ptr<const LoadedDeck> before = shown ? current_deck : nullptr;
    load(path);
    kept = std::move(before);
}

void DeckHeroSection::load(const QString& path)
{
    current_file = path;
    current_deck.reset();
    kept.reset();
    rereading = false;
    deck_gone = false;
    deck_subtitle->setToolTip(QString());
    if (path.isEmpty()) {
        show_no_deck();
    } else {
        deck_name->set_full_text(display_name(path));
        deck_name->setToolTip(notes_base::readable_file_name(path));
        deck_subtitle->setText(reading_text(path));
        browse_btn->setText(change_text());
    }
    update_buttons();
    emit readingStarted(path);
    reader->read(path);
}

void DeckHeroSection::show_deck(std::shared_ptr<const LoadedDeck> read)
{
    if (read == nullptr || read->path != current_file) {
        return;
    }
    current_deck = std::move(read);
    deck_gone = false;
    deck_subtitle->setToolTip(QString());
    if (!current_deck->found) {
        show_no_deck();
    } else {
        deck_name->set_full_text(display_name(current_deck->path));
        deck_name->setToolTip(notes_base::readable_file_name(current_deck->path));
        if (current_deck->readable()) {
            deck_subtitle->setText(deck_summary(*current_deck, script_options));
        } else {
            //: The header's subtitle for a file that is no readable deck; the banner says why.
            deck_subtitle->setText(tr("Could not read this file"));
            deck_subtitle->setToolTip(current_deck->error);
        }
        browse_btn->setText(change_text());
    }
    update_buttons();
    emit deckRead(current_deck);
}

void DeckHeroSection::clear()
{
    current_file.clear();
    current_deck.reset();
    kept.reset();
    rereading = false;
    deck_gone = false;
    deck_subtitle->setToolTip(QString());
    show_no_deck();
    update_buttons();
}

void DeckHeroSection::reread()
{
    if (current_file.isEmpty()) {
        return;
    }
    rereading = true;
    reader->read(current_file);
}

void DeckHeroSection::show_gone()
{
    deck_gone = true;
    deck_subtitle->setToolTip(QString());
    //: The header's subtitle once the loaded deck's file is no longer where it was loaded from.
    deck_subtitle->setText(tr("Moved or deleted since it was loaded"));
    update_buttons();
}

bool DeckHeroSection::gone() const
{
    return deck_gone;
}

void DeckHeroSection::show_no_deck()
{
    deck_name->set_wrapped_text(no_deck_text());
    deck_name->setToolTip(QString());
    deck_subtitle->setText(tr(EMPTY_SUBTITLE));
    browse_btn->setText(browse_text());
}

void DeckHeroSection::update_buttons()
{
    browse_btn->setEnabled(!busy);
    preview_btn->setEnabled(!busy && !deck_gone && current_deck != nullptr && current_deck->readable());
}

std::shared_ptr<const LoadedDeck> DeckHeroSection::deck() const
{
    return current_deck;
}

bool DeckHeroSection::reading() const
{
    return reader->reading();
}

QString DeckHeroSection::read_error() const
{
    return current_deck ? current_deck->error : QString();
}

void DeckHeroSection::set_script_options(const notes_write::ScriptOptions& options)
{
    script_options = options;
    if (!deck_gone && current_deck != nullptr && current_deck->readable()) {
        deck_subtitle->setText(deck_summary(*current_deck, script_options));
    }
}

void DeckHeroSection::set_busy(bool is_busy)
{
    busy = is_busy;
    update_buttons();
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
