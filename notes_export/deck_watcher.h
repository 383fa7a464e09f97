// SPDX-License-Identifier: MIT
#pragma once
// Notices when the loaded deck's file may have changed on disk: saved again
// from the presentation program, replaced, removed, or put back. It only
// says when to look; whether the file really changed is for the reading's
// own stamp (LoadedDeck::changed_on_disk) to tell.

#include <QObject>
#include <QString>
#include <QTimer>

class QFileSystemWatcher;

namespace notes_export {

class DeckWatcher : public QObject {
    Q_OBJECT
public:
    explicit DeckWatcher(QObject* parent = nullptr);

    // Watches the file at path and its folder (so a file that is removed and
    // comes back, or is replaced by another under its name, is seen); an
    // empty path watches nothing.
    void watch(const QString& path);

    // The watched path; empty when none.
    QString path() const;

signals:
    // Something happened to the file or in its folder; once a burst of
    // events has settled (a save writes in several steps).
    void touched();

private:
    void on_event();
    void settled();
    void rewatch_file();

    QFileSystemWatcher* watcher;
    QTimer quiet;
    QString watched;
};

}  // namespace notes_export
