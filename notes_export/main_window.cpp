// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "deck_hero_section.h"
#include "deck_watcher.h"
#include "display_text.h"
#include "export_panel.h"
#include "file_url.h"
#include "footer_widget.h"
#include "notes_export.h"
#include "preview_window.h"
#include "status_line.h"
#include "stylesheet.h"
#include "window_palette.h"

#include <file_name.h>

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTableWidget>
#include <QStatusBar>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

// The resources live in a static library, whose unreferenced initialiser a
// linker may drop; Q_INIT_RESOURCE names it. It must stand outside a namespace.
static void init_icon_resources()
{
    Q_INIT_RESOURCE(notes_export);
}

namespace notes_export {

namespace {

constexpr int MIN_WIDTH = 560;
constexpr int MIN_HEIGHT = 520;

// What the window says in its title and status bar. The title is the
// product's name, which no language translates.
QString ready_text()
{
    //: The status bar when the window waits for the user.
    return PodiaryNotesExportWindow::tr("Ready");
}

QString app_title()
{
    return QStringLiteral("%1 %2").arg(QLatin1String(APP_NAME), QLatin1String(APP_VERSION));
}

QString deck_title(const QString& file_name)
{
    return QStringLiteral("%1 \u2014 %2").arg(file_name, QLatin1String(APP_NAME));
}

QString reading_status(const QString& file_name)
{
    //: The status bar while a deck is read; %1 is its file name.
    return PodiaryNotesExportWindow::tr("Reading %1...").arg(file_name);
}

QString loaded_status(const QString& file_name, qsizetype unread)
{
    if (unread == 0) {
        //: The status bar once a deck is read; %1 is its file name.
        return PodiaryNotesExportWindow::tr("Loaded %1").arg(file_name);
    }
    //: The status bar once a deck is read some of whose slides' titles or
    //: notes could not be read (a damaged file); %1 is its file name, %n the slides.
    return PodiaryNotesExportWindow::tr("Loaded %1; %Ln slide(s) could not be read", nullptr,
                                        static_cast<int>(unread))
        .arg(file_name);
}

QString reread_status(const QString& file_name)
{
    //: The status bar once the loaded deck (%1, its file name), saved again
    //: since it was read, has been read again.
    return PodiaryNotesExportWindow::tr("Read again: %1 changed").arg(file_name);
}

QString course_reading_status(int decks)
{
    //: The status bar while several decks (%n of them) are read.
    return PodiaryNotesExportWindow::tr("Reading %n decks...", nullptr, decks);
}

QString course_loaded_status(const LoadedCourse& course)
{
    const int decks = static_cast<int>(course.decks.size());
    const qsizetype unread = course.decks.size() - course.readable();
    if (unread == 0) {
        //: The status bar once several decks (%n of them) are read.
        return PodiaryNotesExportWindow::tr("Loaded %n decks", nullptr, decks);
    }
    //: The status bar once several decks (%n of them) are read, %1 of which
    //: could not be (the header's list says why).
    return PodiaryNotesExportWindow::tr("Loaded %n decks; %1 could not be read", nullptr, decks)
        .arg(QLocale().toString(unread));
}

QString drop_file_status(const QString& file_name)
{
    //: The status bar while a file that is no deck is dragged over the window; %1 is its file name.
    return PodiaryNotesExportWindow::tr("Drop to read %1").arg(file_name);
}

// The project's icon at the sizes it is drawn in, from the resources, so a
// window started from the build tree shows it too.
QIcon app_icon()
{
    init_icon_resources();
    QIcon icon;
    for (const char* size : {"48x48", "64x64", "128x128", "256x256"}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    }
    return icon;
}

// The window only reads a dropped file, so it always answers with a copy,
// whatever the drag proposed.
void accept_as_copy(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

}  // namespace

PodiaryNotesExportWindow::PodiaryNotesExportWindow()
{
    _busy = false;
    // The window's own colours for every part the style sheet leaves to the
    // palette (indicators, scroll bars, the preview's lists), so a dark
    // desktop theme cannot turn them dark inside a light window.
    QApplication::setPalette(window_palette());
    setup_ui();
    setAcceptDrops(true);
    _release_child_drops();
}

void PodiaryNotesExportWindow::setup_ui()
{
    setWindowTitle(app_title());
    setWindowIcon(app_icon());
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    resize(600, 560);
    chosen_height = 560;

    // First: the card's messages are connected to it.
    setStatusBar(new StatusLine);

    auto* central = new QWidget;
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(16);

    hero = new DeckHeroSection;
    connect(hero, &DeckHeroSection::readingStarted, this, &PodiaryNotesExportWindow::on_reading_started);
    connect(hero, &DeckHeroSection::fileSelected, this, &PodiaryNotesExportWindow::on_file_selected);
    connect(hero, &DeckHeroSection::deckReread, this, &PodiaryNotesExportWindow::on_deck_reread);
    connect(hero, &DeckHeroSection::loadRefused, this, &PodiaryNotesExportWindow::on_load_refused);
    connect(hero, &DeckHeroSection::previewRequested, this, &PodiaryNotesExportWindow::show_preview);
    connect(hero, &DeckHeroSection::deckRead, this, [this](std::shared_ptr<const LoadedDeck> deck) {
        if (preview_window) {
            preview_window->show_deck(deck);
        }
    });
    connect(hero, &DeckHeroSection::courseReadingStarted, this, &PodiaryNotesExportWindow::on_course_reading_started);
    connect(hero, &DeckHeroSection::courseSelected, this, &PodiaryNotesExportWindow::on_course_selected);
    connect(hero, &DeckHeroSection::courseRead, this, [this](std::shared_ptr<const LoadedCourse> course) {
        if (preview_window) {
            preview_window->show_course(course);
        }
    });
    layout->addWidget(hero);

    export_panel = new ExportPanel([this] { return hero->deck(); },
                                   [this](const QString& message) { set_busy(message); },
                                   [this](const QString& message) { set_ready(message); });
    export_panel->set_course_getter([this] { return hero->course(); });
    connect(export_panel, &ExportPanel::resultChanged, this, &PodiaryNotesExportWindow::fit_to_content);
    connect(export_panel, &ExportPanel::statusMessage, statusBar(), [this](const QString& message) {
        statusBar()->showMessage(message);
    });
    connect(export_panel, &ExportPanel::deckRead, hero, &DeckHeroSection::show_deck);
    connect(export_panel, &ExportPanel::deckGone, this, &PodiaryNotesExportWindow::on_deck_gone);
    connect(export_panel, &ExportPanel::scriptOptionsChanged, hero, &DeckHeroSection::set_script_options);
    layout->addWidget(export_panel);

    // All spare height goes between the card and the footer.
    layout->addStretch();

    layout->addWidget(new FooterWidget);

    statusBar()->showMessage(ready_text());

    watcher = new DeckWatcher(this);
    connect(watcher, &DeckWatcher::touched, this, &PodiaryNotesExportWindow::check_deck_on_disk);

    // Last, so the sheet reaches every widget built above.
    setStyleSheet(get_stylesheet());
}

QString PodiaryNotesExportWindow::get_deck_path() const
{
    return hero->get_file();
}

PreviewWindow* PodiaryNotesExportWindow::preview() const
{
    return preview_window;
}

void PodiaryNotesExportWindow::set_busy(const QString& message)
{
    _busy = true;
    statusBar()->showMessage(message);
    setCursor(Qt::WaitCursor);
    export_panel->set_busy(true);
    hero->set_busy(true);
    // The export runs on this thread; let the message and cursor paint first.
    QApplication::processEvents();
}

void PodiaryNotesExportWindow::set_ready(const QString& message)
{
    _busy = false;
    statusBar()->showMessage(message);
    unsetCursor();
    export_panel->set_busy(false);
    hero->set_busy(false);
    QApplication::processEvents();
}

void PodiaryNotesExportWindow::on_reading_started(const QString& path)
{
    preview_pending = false;
    export_panel->set_deck_loaded(false);
    export_panel->set_several_decks(false);
    export_panel->reset_result();
    if (!path.isEmpty()) {
        statusBar()->showMessage(reading_status(display_name(path)));
    }
}

void PodiaryNotesExportWindow::on_course_reading_started(int decks)
{
    preview_pending = false;
    export_panel->set_deck_loaded(false);
    export_panel->reset_result();
    statusBar()->showMessage(course_reading_status(decks));
}

void PodiaryNotesExportWindow::on_course_selected()
{
    const std::shared_ptr<const LoadedCourse> course = hero->course();
    if (course == nullptr) {
        return;
    }
    export_panel->set_deck_loaded(course->readable() > 0);
    show_export_mode();
    export_panel->reset_result();
    update_title();
    // One deck's file is followed; a course's are not (a folder of modules is
    // not one file being edited), so nothing claims to be up to date: the
    // export reads every deck changed since it was loaded again.
    watcher->watch(QString());
    statusBar()->showMessage(course_loaded_status(*course));
    // The list of decks in the header takes height of its own.
    fit_to_content();
}

void PodiaryNotesExportWindow::show_export_mode()
{
    export_panel->set_several_decks(hero->course() != nullptr);
}

void PodiaryNotesExportWindow::on_file_selected(const QString& path)
{
    const std::shared_ptr<const LoadedDeck> deck = hero->deck();
    // The export re-checks the file; this only keeps a deck the reader already
    // refused from leading through the save dialog to the same refusal.
    const QString error = hero->read_error();
    export_panel->set_deck_loaded(deck != nullptr && deck->readable());
    export_panel->reset_result();
    if (!error.isEmpty()) {
        // The reason says what to do, and it is often longer than the status
        // bar is wide: the banner wraps it and the window grows to show it all.
        export_panel->show_result(error, true);
    }
    update_title();
    watcher->watch(deck != nullptr && deck->found ? path : QString());
    // The status bar describes the deck on screen, not the previous one's export.
    if (!error.isEmpty()) {
        statusBar()->showMessage(error);
    } else if (deck != nullptr && deck->found) {
        statusBar()->showMessage(loaded_status(display_name(path), deck->unreadable.size()));
    } else {
        statusBar()->showMessage(ready_text());
    }
}

void PodiaryNotesExportWindow::on_deck_gone()
{
    // The export found the deck gone; its banner says so, and so does the header.
    const QString message = export_panel->result_text->text();
    show_deck_went();
    statusBar()->showMessage(message);
}

void PodiaryNotesExportWindow::show_deck_went()
{
    preview_pending = false;
    hero->show_gone();
    export_panel->set_deck_loaded(false);
    if (preview_window) {
        preview_window->close();
    }
}

void PodiaryNotesExportWindow::check_deck_on_disk()
{
    const std::shared_ptr<const LoadedDeck> deck = hero->deck();
    if (_busy || hero->reading() || deck == nullptr || !deck->found) {
        return;
    }
    if (deck->gone()) {
        if (!hero->gone()) {
            show_deck_went();
            statusBar()->showMessage(ExportPanel::deck_gone_text(deck->path));
        }
        return;
    }
    // Back where it was (put back, or saved again after a removal), or saved
    // again since it was read: what the header and the preview show is old.
    if (hero->gone() || deck->changed_on_disk()) {
        hero->reread();
    }
}

void PodiaryNotesExportWindow::on_deck_reread(const QString& path)
{
    const std::shared_ptr<const LoadedDeck> deck = hero->deck();
    if (deck == nullptr || hero->gone()) {
        show_deck_went();
        statusBar()->showMessage(ExportPanel::deck_gone_text(path));
        return;
    }
    const QString error = hero->read_error();
    export_panel->set_deck_loaded(deck->readable());
    update_title();
    watcher->watch(path);
    if (!error.isEmpty()) {
        // Saved again as something the reader refuses (or caught half-written,
        // which the save's last step reads again).
        export_panel->show_result(error, true);
        statusBar()->showMessage(error);
        preview_pending = false;
        return;
    }
    // A refusal of the file as it was is no longer true; an export's result stays.
    if (export_panel->result_frame->property("state").toString() == QLatin1String("error")) {
        export_panel->reset_result();
    }
    statusBar()->showMessage(reread_status(display_name(path)));
    if (preview_pending) {
        preview_pending = false;
        open_preview();
    }
}

void PodiaryNotesExportWindow::on_load_refused(const QString& path, const QString& reason)
{
    Q_UNUSED(path);
    const std::shared_ptr<const LoadedDeck> deck = hero->deck();
    const std::shared_ptr<const LoadedCourse> course = hero->course();
    export_panel->set_deck_loaded(course != nullptr ? course->readable() > 0 : deck != nullptr && deck->readable());
    show_export_mode();
    update_title();
    watcher->watch(course == nullptr && deck != nullptr ? deck->path : QString());
    const QString kept = course != nullptr
                             //: Under the reason a dropped file was not loaded: the decks loaded
                             //: before (%n of them) are still the ones shown and exported.
                             ? tr("The %n decks are still loaded", nullptr, static_cast<int>(course->decks.size()))
                             //: Under the reason a dropped file was not loaded: the deck loaded before
                             //: (%1, its file name) is still the one shown and exported.
                             : tr("%1 is still loaded").arg(deck != nullptr ? display_name(deck->path) : QString());
    export_panel->show_result(reason + u'\n' + kept, true);
    statusBar()->showMessage(reason);
}

void PodiaryNotesExportWindow::update_title()
{
    if (hero->course() != nullptr) {
        setWindowTitle(deck_title(course_title(hero->get_files())));
        return;
    }
    const std::shared_ptr<const LoadedDeck> deck = hero->deck();
    setWindowTitle(deck != nullptr && deck->found ? deck_title(display_name(deck->path)) : app_title());
}

void PodiaryNotesExportWindow::show_preview()
{
    if (hero->course() != nullptr) {
        open_preview();
        return;
    }
    const std::shared_ptr<const LoadedDeck> deck = hero->deck();
    if (deck == nullptr || !deck->readable() || hero->gone()) {
        return;
    }
    // Never the notes of a file that has changed since: read it first.
    if (deck->gone()) {
        check_deck_on_disk();
        return;
    }
    if (deck->changed_on_disk()) {
        preview_pending = true;
        if (!hero->reading()) {
            hero->reread();
        }
        return;
    }
    open_preview();
}

void PodiaryNotesExportWindow::open_preview()
{
    const std::shared_ptr<const LoadedDeck> deck = hero->deck();
    const std::shared_ptr<const LoadedCourse> course = hero->course();
    if (course != nullptr ? course->readable() == 0 : deck == nullptr || !deck->readable()) {
        return;
    }
    if (!preview_window) {
        preview_window = new PreviewWindow(this);
        preview_window->installEventFilter(this);
    }
    if (course != nullptr) {
        preview_window->show_course(course);
    } else {
        preview_window->show_deck(deck);
    }
    preview_window->show();
    preview_window->raise();
    preview_window->activateWindow();
}

void PodiaryNotesExportWindow::fit_to_content()
{
    QLayout* column = centralWidget()->layout();
    // Measured now, not from sizes the layouts cached before a text changed
    // (their own update comes later, from the event loop): the banner, and
    // the deck's line above it, which can wrap to a second line in a longer
    // language. Inner widgets first, so each layout reads its children's
    // new sizes.
    const QList<QWidget*> inside = centralWidget()->findChildren<QWidget*>();
    for (auto widget = inside.crbegin(); widget != inside.crend(); ++widget) {
        if (QLayout* own = (*widget)->layout()) {
            own->invalidate();
            (*widget)->updateGeometry();
        }
    }
    // The central widget spans the window's width.
    const auto content_height = [this, column] {
        column->invalidate();
        return column->hasHeightForWidth() ? column->totalHeightForWidth(width()) : column->totalSizeHint().height();
    };
    const bool course = hero->deck_list->isVisibleTo(hero);
    if (course) {
        hero->fit_deck_list();
    }
    int content = content_height();
    int needed = std::max(MIN_HEIGHT, content + statusBar()->sizeHint().height());
    if (const QScreen* where = screen()) {
        // The frame's title bar and borders come on top of the window's own height.
        const int frame = frameGeometry().height() - geometry().height();
        const int room = std::max(MIN_HEIGHT, where->availableGeometry().height() - frame);
        // On a short screen the list of decks gives up rows (it scrolls)
        // before the layout squeezes the options and buttons below it.
        if (course && needed > room) {
            hero->fit_deck_list(hero->deck_list->maximumHeight() - (needed - room));
            content = content_height();
            needed = std::max(MIN_HEIGHT, content + statusBar()->sizeHint().height());
        }
        needed = std::min(needed, room);
    }
    if (isMaximized() || isFullScreen()) {
        setMinimumHeight(needed);
        return;
    }
    const int target = std::max(needed, chosen_height);
    // Known before the minimum changes: raising it above the current height
    // resizes the window at once, and that resize is not the person's choice.
    fitted_height = target;
    const int before = height();
    setMinimumHeight(needed);
    if (height() != target) {
        resize(width(), target);
    }
    // Grown downwards past the screen's bottom (Windows leaves a window where
    // the program puts it), the status bar and the end of the banner would be
    // out of sight: the window moves up as far as needed.
    const QScreen* where = screen();
    if (height() > before && where != nullptr) {
        const int below = frameGeometry().bottom() - where->availableGeometry().bottom();
        if (below > 0) {
            move(x(), std::max(where->availableGeometry().top(), y() - below));
        }
    }
}

void PodiaryNotesExportWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    const int new_height = event->size().height();
    // A height that fit_to_content did not ask for is the person's (or the
    // window manager's) choice, and the one to come back to.
    if (new_height != fitted_height) {
        chosen_height = new_height;
    }
    if (event->size().width() != event->oldSize().width()) {
        fit_to_content();
    }
}

void PodiaryNotesExportWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Back from the presentation program, where the deck may have been saved.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        check_deck_on_disk();
    }
}

bool PodiaryNotesExportWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == preview_window && event->type() == QEvent::WindowActivate) {
        check_deck_on_disk();
    }
    return QMainWindow::eventFilter(watched, event);
}

void PodiaryNotesExportWindow::_release_child_drops()
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget)
            || qobject_cast<QListWidget*>(widget) || qobject_cast<QComboBox*>(widget)) {
            widget->setAcceptDrops(false);
        }
    }
}

std::optional<QString> PodiaryNotesExportWindow::_deck_from_mime(const QMimeData* mime) const
{
    if (mime == nullptr || !mime->hasUrls()) {
        return std::nullopt;
    }
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QString path = local_path_of(url);
        if (!notes_base::is_file(path)) {
            continue;
        }
        const QString lower = path.toLower();
        for (const char* extension : DROP_EXTENSIONS) {
            if (lower.endsWith(QLatin1String(extension))) {
                return path;
            }
        }
    }
    return std::nullopt;
}

QStringList PodiaryNotesExportWindow::decks_from_mime(const QMimeData* mime) const
{
    QStringList decks;
    if (mime == nullptr || !mime->hasUrls()) {
        return decks;
    }
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QString path = local_path_of(url);
        if (notes_base::is_file(path)) {
            if (is_deck_name(path)) {
                decks << path;
            }
        } else if (QFileInfo(path).isDir()) {
            decks << decks_in_folder(path);
        }
    }
    decks.removeDuplicates();
    sort_by_name(decks);
    return decks;
}

QStringList PodiaryNotesExportWindow::files_to_load(const QMimeData* mime) const
{
    const QStringList decks = decks_from_mime(mime);
    if (!decks.isEmpty()) {
        return decks;
    }
    if (mime == nullptr || !mime->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        const QString path = local_path_of(url);
        if (notes_base::is_file(path)) {
            return {path};
        }
    }
    return {};
}

void PodiaryNotesExportWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // While busy the data is not even looked at.
    if (_busy) {
        event->ignore();
        return;
    }
    const QStringList files = files_to_load(event->mimeData());
    if (files.isEmpty()) {
        event->ignore();
        return;
    }
    accept_as_copy(event);
    hero->set_drop_active(true);
    // A file of another kind is read all the same: the reader says what it is
    // and what to do, in the same words as for Browse.
    if (files.size() > 1) {
        //: The status bar while several decks (%n of them, maybe a folder's) are dragged over the window.
        statusBar()->showMessage(tr("Drop to load %n decks", nullptr, static_cast<int>(files.size())));
    } else {
        //: The status bar while a deck is dragged over the window.
        statusBar()->showMessage(is_deck_name(files.first()) ? tr("Drop to load this deck")
                                                             : drop_file_status(display_name(files.first())));
    }
}

void PodiaryNotesExportWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // The file may have gone since the drag entered, so look again each time.
    if (_busy || files_to_load(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    accept_as_copy(event);
}

void PodiaryNotesExportWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    hero->set_drop_active(false);
    statusBar()->showMessage(ready_text());
    event->accept();
}

void PodiaryNotesExportWindow::dropEvent(QDropEvent* event)
{
    hero->set_drop_active(false);
    const QStringList files = files_to_load(event->mimeData());
    if (_busy || files.isEmpty()) {
        event->ignore();
        statusBar()->showMessage(ready_text());
        return;
    }
    accept_as_copy(event);
    // A file dropped by mistake must not cost the deck (or decks) loaded.
    hero->load_decks_keeping(files);
}

void PodiaryNotesExportWindow::load_deck(const QString& path)
{
    // on_file_selected shows "Loaded {file_name}" or why the deck is unreadable.
    hero->load(path);
}

void PodiaryNotesExportWindow::load_decks(const QStringList& paths)
{
    hero->load_decks(paths);
}

}  // namespace notes_export
