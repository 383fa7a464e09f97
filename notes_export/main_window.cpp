// SPDX-License-Identifier: MIT
#include "main_window.h"

#include "deck_hero_section.h"
#include "export_panel.h"
#include "file_url.h"
#include "footer_widget.h"
#include "notes_export.h"
#include "stylesheet.h"

#include <file_name.h>

#include <QApplication>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QResizeEvent>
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
    setup_ui();
    setAcceptDrops(true);
    _release_child_drops();
}

void PodiaryNotesExportWindow::setup_ui()
{
    setWindowTitle(QStringLiteral("%1 %2").arg(QLatin1String(APP_NAME), QLatin1String(APP_VERSION)));
    setWindowIcon(app_icon());
    setMinimumSize(MIN_WIDTH, MIN_HEIGHT);
    resize(600, 560);

    auto* central = new QWidget;
    setCentralWidget(central);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->setSpacing(16);

    hero = new DeckHeroSection;
    connect(hero, &DeckHeroSection::fileSelected, this, &PodiaryNotesExportWindow::on_file_selected);
    layout->addWidget(hero);

    export_panel = new ExportPanel([this] { return get_deck_path(); },
                                   [this](const QString& message) { set_busy(message); },
                                   [this](const QString& message) { set_ready(message); });
    connect(export_panel, &ExportPanel::resultChanged, this, &PodiaryNotesExportWindow::fit_to_content);
    layout->addWidget(export_panel);

    // All spare height goes between the card and the footer.
    layout->addStretch();

    layout->addWidget(new FooterWidget);

    statusBar()->showMessage(QStringLiteral("Ready"));

    // Last, so the sheet reaches every widget built above.
    setStyleSheet(get_stylesheet());
}

QString PodiaryNotesExportWindow::get_deck_path() const
{
    return hero->get_file();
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

void PodiaryNotesExportWindow::on_file_selected(const QString& path)
{
    // The export re-checks the file; this only keeps a deck the reader already
    // refused from leading through the save dialog to the same refusal.
    const QString error = hero->read_error();
    export_panel->set_deck_loaded(!path.isEmpty() && error.isEmpty());
    export_panel->reset_result();
    if (!error.isEmpty()) {
        // The reason says what to do, and it is often longer than the status
        // bar is wide: the banner wraps it and the window grows to show it all.
        export_panel->show_result(error, true);
    }
    // The status bar describes the deck on screen, not the previous one's export.
    statusBar()->showMessage(error.isEmpty() ? QStringLiteral("Loaded %1").arg(notes_write::readable_file_name(
                                                   QFileInfo(path).fileName()))
                                             : error);
}

void PodiaryNotesExportWindow::fit_to_content()
{
    QLayout* column = centralWidget()->layout();
    // The central widget spans the window's width.
    const int content = column->hasHeightForWidth() ? column->totalHeightForWidth(width())
                                                    : column->totalSizeHint().height();
    const int needed = content + statusBar()->sizeHint().height();
    // Raising the minimum above the current height also grows the window.
    setMinimumHeight(std::max(MIN_HEIGHT, needed));
}

void PodiaryNotesExportWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) {
        fit_to_content();
    }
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
        if (!notes_write::is_file(path)) {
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

void PodiaryNotesExportWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // While busy the data is not even looked at.
    if (_busy) {
        event->ignore();
        return;
    }
    if (!_deck_from_mime(event->mimeData())) {
        event->ignore();
        // Refused without a word, a file that is no deck looks like a bug.
        const QString refused = refused_file_name(event->mimeData());
        if (!refused.isEmpty()) {
            statusBar()->showMessage(QStringLiteral("Not a PowerPoint deck: %1").arg(refused));
        }
        return;
    }
    accept_as_copy(event);
    hero->set_drop_active(true);
    statusBar()->showMessage(QStringLiteral("Drop to load this deck"));
}

void PodiaryNotesExportWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // The deck may have gone since the drag entered, so look again each time.
    if (_busy || !_deck_from_mime(event->mimeData())) {
        event->ignore();
        return;
    }
    accept_as_copy(event);
}

void PodiaryNotesExportWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    hero->set_drop_active(false);
    statusBar()->showMessage(QStringLiteral("Ready"));
    event->accept();
}

void PodiaryNotesExportWindow::dropEvent(QDropEvent* event)
{
    hero->set_drop_active(false);
    const std::optional<QString> deck = _deck_from_mime(event->mimeData());
    if (_busy || !deck) {
        event->ignore();
        const QString refused = _busy ? QString() : refused_file_name(event->mimeData());
        statusBar()->showMessage(refused.isEmpty() ? QStringLiteral("Ready")
                                                   : QStringLiteral("Not a PowerPoint deck: %1").arg(refused));
        return;
    }
    accept_as_copy(event);
    load_deck(*deck);
}

QString PodiaryNotesExportWindow::refused_file_name(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasUrls()) {
        return {};
    }
    const QList<QUrl> urls = mime->urls();
    for (const QUrl& url : urls) {
        const QString path = local_path_of(url);
        if (notes_write::is_file(path)) {
            return notes_write::readable_file_name(QFileInfo(path).fileName());
        }
    }
    return {};
}

void PodiaryNotesExportWindow::load_deck(const QString& path)
{
    // on_file_selected shows "Loaded {file_name}" or why the deck is unreadable.
    hero->load(path);
}

}  // namespace notes_export
