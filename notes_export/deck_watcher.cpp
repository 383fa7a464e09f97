// SPDX-License-Identifier: MIT
#include "deck_watcher.h"

#include <file_name.h>

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace notes_export {

namespace {

// A save writes, truncates and renames in quick steps; the deck is looked at
// once they have settled, not read half-written after each.
constexpr int SETTLE_MS = 250;

}  // namespace

DeckWatcher::DeckWatcher(QObject* parent) : QObject(parent), watcher(new QFileSystemWatcher(this))
{
    quiet.setSingleShot(true);
    quiet.setInterval(SETTLE_MS);
    connect(&quiet, &QTimer::timeout, this, &DeckWatcher::settled);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &DeckWatcher::on_event);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &DeckWatcher::on_event);
}

void DeckWatcher::watch(const QString& path)
{
    quiet.stop();
    const QStringList files = watcher->files();
    const QStringList folders = watcher->directories();
    if (!files.isEmpty()) {
        watcher->removePaths(files);
    }
    if (!folders.isEmpty()) {
        watcher->removePaths(folders);
    }
    watched = path;
    if (path.isEmpty()) {
        return;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) {
        watcher->addPath(folder);
    }
    rewatch_file();
}

QString DeckWatcher::path() const
{
    return watched;
}

void DeckWatcher::on_event()
{
    quiet.start();
}

void DeckWatcher::settled()
{
    // An editor that saves by writing a new file and renaming it over the old
    // one leaves the watch on a file that is gone: the new one is watched.
    rewatch_file();
    emit touched();
}

void DeckWatcher::rewatch_file()
{
    // The watcher names files through QFile::encodeName, which cannot name a
    // file whose name is not UTF-8; its folder's watch and the checks when
    // the window comes to the front still see it change.
    const bool nameable = QFile::decodeName(QFile::encodeName(watched)) == watched;
    if (nameable && !watched.isEmpty() && notes_base::is_file(watched) && !watcher->files().contains(watched)) {
        watcher->addPath(watched);
    }
}

}  // namespace notes_export
