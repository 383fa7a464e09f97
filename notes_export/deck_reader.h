// SPDX-License-Identifier: MIT
#pragma once
// Reads decks off the GUI thread: a 10,000-slide deck takes about a second,
// which the window must not spend frozen.

#include "loaded_course.h"
#include "loaded_deck.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QThread;

namespace notes_export {

class DeckReader : public QObject {
    Q_OBJECT
public:
    explicit DeckReader(QObject* parent = nullptr);
    // Waits for the readings still running; their results are dropped.
    ~DeckReader() override;

    // Starts reading path (read_deck) on a thread of its own. Only the latest
    // reading is delivered: one started earlier and still running is dropped.
    void read(const QString& path);

    // Starts reading several decks (read_course) on a thread of its own; like
    // read(), only the latest reading of either kind is delivered.
    void read_course(const QStringList& paths);

    // True from read() or read_course() until the latest reading has been delivered.
    bool reading() const;

signals:
    // On this object's thread, once the latest reading is done.
    void deckRead(std::shared_ptr<const LoadedDeck> deck);
    // Likewise, once the latest reading, of several decks, is done.
    void courseRead(std::shared_ptr<const LoadedCourse> course);

private:
    void start(QThread* thread);

    quint64 latest = 0;
    quint64 delivered = 0;
    QList<QPointer<QThread>> threads;
};

}  // namespace notes_export
