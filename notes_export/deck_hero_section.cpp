// SPDX-License-Identifier: MIT
#include "deck_hero_section.h"

#include "deck_reader.h"
#include "display_text.h"
#include "elided_label.h"
#include "system_dialogs.h"

#include <file_name.h>

#include <QDir>
#include <QColor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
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

QString course_reading_text(qsizetype decks)
{
    //: The header's subtitle while several decks (%n of them) are read.
    return DeckHeroSection::tr("Reading %n decks...", nullptr, static_cast<int>(decks));
}

// The deck list's columns.
enum DeckColumn { NAME_COLUMN, SLIDES_COLUMN, WITH_NOTES_COLUMN, TIME_COLUMN, DECK_COLUMNS };

QString deck_column_title(int column)
{
    switch (column) {
    case NAME_COLUMN:
        //: Column of the header's list of loaded decks: the deck's file name.
        return DeckHeroSection::tr("Deck");
    case SLIDES_COLUMN:
        //: Column of the header's list of loaded decks: its slides.
        return DeckHeroSection::tr("Slides");
    case WITH_NOTES_COLUMN:
        //: Column of the header's list of loaded decks: its slides that have speaker notes.
        return DeckHeroSection::tr("With notes");
    default:
        //: Column of the header's list of loaded decks: its notes' reading time.
        return DeckHeroSection::tr("Time");
    }
}

// Rows the deck list shows before it scrolls: enough to see that there are
// more, few enough that the export card and its banner still fit a laptop's
// screen below them.
constexpr int VISIBLE_DECKS = 3;

// Marks the item that holds why a deck cannot be read.
constexpr int REASON_ROLE = Qt::UserRole + 1;

// A file name loses its middle, never its end (".pptx", "module-12"); a
// reason loses its end, its beginning naming the file and what it is.
class DeckListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = index.data(REASON_ROLE).toBool() ? Qt::ElideRight : Qt::ElideMiddle;
    }
};

QTableWidgetItem* deck_item(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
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
    connect(reader, &DeckReader::courseRead, this, &DeckHeroSection::on_course_read);
}

void DeckHeroSection::on_read(std::shared_ptr<const LoadedDeck> read)
{
    if (!rereading) {
        if (kept && !read->readable()) {
            restore_kept(read->path, read->error);
            return;
        }
        kept.reset();
        show_deck(read);
        emit fileSelected(read->path);
        return;
    }
    rereading = false;
    // Gone between the look and the reading: the last reading stays stored,
    // to be read again when the file is back.
    if (!read->found) {
        show_gone();
        emit deckReread(read->path);
        return;
    }
    // Read again since (the export reads a changed deck itself): nothing new.
    if (!deck_gone && current_deck != nullptr && read->found == current_deck->found
        && read->modified == current_deck->modified && read->size == current_deck->size) {
        return;
    }
    show_deck(read);
    emit deckReread(read->path);
}

void DeckHeroSection::on_course_read(std::shared_ptr<const LoadedCourse> read)
{
    if (kept && read->readable() == 0 && !read->decks.isEmpty()) {
        // Not one deck of the drop can be exported: the first one's reason.
        const std::shared_ptr<const LoadedDeck>& first = read->decks.first();
        restore_kept(first->path, first->error);
        return;
    }
    kept.reset();
    show_course(read);
    emit courseSelected();
}

// What is on show, if it can be exported, to come back to when a drop turns
// out to hold nothing that can be.
std::optional<DeckHeroSection::Shown> DeckHeroSection::shown_now() const
{
    if (current_course != nullptr && current_course->readable() > 0) {
        return Shown{nullptr, current_course, course_files};
    }
    if (current_deck != nullptr && current_deck->readable() && !deck_gone) {
        return Shown{current_deck, nullptr, {}};
    }
    return std::nullopt;
}

void DeckHeroSection::restore_kept(const QString& path, const QString& reason)
{
    const Shown before = *std::exchange(kept, std::nullopt);
    if (before.course != nullptr) {
        current_file.clear();
        current_deck.reset();
        course_files = before.course_files;
        show_course(before.course);
    } else {
        current_file = before.deck->path;
        course_files.clear();
        current_course.reset();
        show_deck(before.deck);
    }
    emit loadRefused(path, reason);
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

    deck_list = new QTableWidget(0, DECK_COLUMNS);
    deck_list->setObjectName(QStringLiteral("deckList"));
    QStringList titles;
    for (int column = 0; column < DECK_COLUMNS; ++column) {
        titles << deck_column_title(column);
    }
    deck_list->setHorizontalHeaderLabels(titles);
    deck_list->horizontalHeaderItem(NAME_COLUMN)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = SLIDES_COLUMN; column < DECK_COLUMNS; ++column) {
        deck_list->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    deck_list->verticalHeader()->setVisible(false);
    // The counts as wide as they need (fill_deck_list), the name the rest.
    deck_list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    deck_list->horizontalHeader()->setSectionResizeMode(NAME_COLUMN, QHeaderView::Stretch);
    deck_list->horizontalHeader()->setHighlightSections(false);
    deck_list->setShowGrid(false);
    // One line a deck: a reason cut short is read whole in its tip (and in
    // the banner of an export).
    deck_list->setWordWrap(false);
    deck_list->setItemDelegate(new DeckListDelegate(deck_list));
    deck_list->setSelectionMode(QAbstractItemView::NoSelection);
    deck_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    deck_list->setFocusPolicy(Qt::NoFocus);
    deck_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    deck_list->setAcceptDrops(false);
    deck_list->setVisible(false);
    outer->addWidget(deck_list);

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
    QStringList paths = dialogs->open_file_names(this, tr("Select PowerPoint File"), start_folder(), open_filter());
    if (paths.isEmpty()) {
        return;
    }
    // A dialog gives a selection in the order it was clicked, or in none.
    sort_by_name(paths);
    load_decks(paths);
}

// The folder a person last worked in: the stored deck's, else Documents (the
// home folder where there is none), never the process's working folder.
QString DeckHeroSection::start_folder() const
{
    const QString stored = current_file.isEmpty() ? course_files.value(0) : current_file;
    if (!stored.isEmpty()) {
        const QString folder = QFileInfo(stored).absolutePath();
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void DeckHeroSection::load_keeping(const QString& path)
{
    std::optional<Shown> before = shown_now();
    load(path);
    kept = std::move(before);
}

void DeckHeroSection::load_decks_keeping(const QStringList& paths)
{
    std::optional<Shown> before = shown_now();
    load_decks(paths);
    kept = std::move(before);
}

void DeckHeroSection::load_decks(const QStringList& paths)
{
    if (paths.size() < 2) {
        load(paths.value(0));
        return;
    }
    current_file.clear();
    current_deck.reset();
    current_course.reset();
    course_files = paths;
    kept.reset();
    rereading = false;
    deck_gone = false;
    deck_subtitle->setToolTip(QString());
    deck_name->set_full_text(course_title(paths));
    deck_name->setToolTip(QString());
    deck_subtitle->setText(course_reading_text(paths.size()));
    deck_list->setVisible(false);
    browse_btn->setText(change_text());
    update_buttons();
    emit courseReadingStarted(static_cast<int>(paths.size()));
    reader->read_course(paths);
}

void DeckHeroSection::load(const QString& path)
{
    current_file = path;
    current_deck.reset();
    kept.reset();
    course_files.clear();
    current_course.reset();
    deck_list->setVisible(false);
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

void DeckHeroSection::show_course(std::shared_ptr<const LoadedCourse> read)
{
    if (read == nullptr || read->decks.size() != course_files.size()) {
        return;
    }
    for (qsizetype i = 0; i < course_files.size(); ++i) {
        if (read->decks.at(i)->path != course_files.at(i)) {
            return;
        }
    }
    current_course = std::move(read);
    deck_gone = false;
    deck_name->set_full_text(course_title(course_files));
    deck_name->setToolTip(QString());
    deck_subtitle->setToolTip(QString());
    deck_subtitle->setText(course_summary(*current_course, script_options));
    fill_deck_list();
    deck_list->setVisible(true);
    browse_btn->setText(change_text());
    update_buttons();
    emit courseRead(current_course);
}

QString DeckHeroSection::deck_cell_text(int row, int column) const
{
    const QTableWidgetItem* item = deck_list->item(row, column);
    return item != nullptr ? item->text() : QString();
}

void DeckHeroSection::fill_deck_list()
{
    const QLocale locale;
    const auto& decks = current_course->decks;
    deck_list->clearSpans();
    deck_list->setRowCount(static_cast<int>(decks.size()));
    for (int row = 0; row < decks.size(); ++row) {
        const LoadedDeck& deck = *decks.at(row);
        QTableWidgetItem* name = deck_item(display_name(deck.path), Qt::AlignLeft);
        name->setToolTip(notes_base::readable_file_name(deck.path));
        deck_list->setItem(row, NAME_COLUMN, name);
        if (deck.readable()) {
            deck_list->setItem(row, SLIDES_COLUMN, deck_item(locale.toString(deck.total()), Qt::AlignRight));
            deck_list->setItem(row, WITH_NOTES_COLUMN, deck_item(locale.toString(deck.with_notes), Qt::AlignRight));
            deck_list->setItem(row, TIME_COLUMN,
                               deck_item(reading_time_text(script_reading_seconds(deck, script_options)),
                                         Qt::AlignRight));
            continue;
        }
        // Listed with its reason, across the counts it does not have.
        QTableWidgetItem* reason = deck_item(deck.error, Qt::AlignLeft);
        reason->setToolTip(deck.error);
        reason->setData(REASON_ROLE, true);
        // The error banner's text colour (the style sheet's, which reaches no item).
        reason->setForeground(QColor(QStringLiteral("#991b1b")));
        deck_list->setItem(row, SLIDES_COLUMN, reason);
        deck_list->setItem(row, WITH_NOTES_COLUMN, nullptr);
        deck_list->setItem(row, TIME_COLUMN, nullptr);
        deck_list->setSpan(row, SLIDES_COLUMN, 1, DECK_COLUMNS - SLIDES_COLUMN);
    }
    // The counts' columns as wide as their title or their widest value.
    deck_list->ensurePolished();
    const QFontMetrics cells(deck_list->font());
    const QFontMetrics titles(deck_list->horizontalHeader()->font());
    constexpr int PADDING = 2 * 6 + 6;  // the style sheet's padding, and room to breathe
    for (int column = SLIDES_COLUMN; column < DECK_COLUMNS; ++column) {
        int width = titles.horizontalAdvance(deck_column_title(column));
        for (int row = 0; row < decks.size(); ++row) {
            if (decks.at(row)->readable()) {
                width = std::max(width, cells.horizontalAdvance(deck_cell_text(row, column)));
            }
        }
        deck_list->horizontalHeader()->resizeSection(column, width + PADDING);
    }
    fit_deck_list();
}

// As high as its rows, up to VISIBLE_DECKS of them, and within room; more scroll.
void DeckHeroSection::fit_deck_list(int room)
{
    deck_list->resizeRowsToContents();
    const int shown = std::min(deck_list->rowCount(), VISIBLE_DECKS);
    const int frame = deck_list->horizontalHeader()->sizeHint().height() + 2 * deck_list->frameWidth();
    int height = frame;
    for (int row = 0; row < shown; ++row) {
        height += deck_list->rowHeight(row);
    }
    const int one_row = frame + (shown > 0 ? deck_list->rowHeight(0) : 0);
    deck_list->setFixedHeight(std::max(one_row, std::min(height, room)));
}

void DeckHeroSection::clear()
{
    current_file.clear();
    current_deck.reset();
    course_files.clear();
    current_course.reset();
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
    deck_list->setVisible(false);
    browse_btn->setText(browse_text());
}

void DeckHeroSection::update_buttons()
{
    browse_btn->setEnabled(!busy);
    const bool readable = current_course != nullptr ? current_course->readable() > 0
                                                    : !deck_gone && current_deck != nullptr && current_deck->readable();
    preview_btn->setEnabled(!busy && readable);
}

std::shared_ptr<const LoadedDeck> DeckHeroSection::deck() const
{
    return current_deck;
}

std::shared_ptr<const LoadedCourse> DeckHeroSection::course() const
{
    return current_course;
}

QStringList DeckHeroSection::get_files() const
{
    if (!course_files.isEmpty()) {
        return course_files;
    }
    return current_file.isEmpty() ? QStringList() : QStringList{current_file};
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
    if (current_course != nullptr) {
        deck_subtitle->setText(course_summary(*current_course, script_options));
        fill_deck_list();
    } else if (!deck_gone && current_deck != nullptr && current_deck->readable()) {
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
