// SPDX-License-Identifier: MIT
#include "deck_reader.h"

#include <QThread>

namespace notes_export {

// Each reading runs on its own thread under a numbered ticket, and its result is queued back to
// this object's thread. read and read_course draw tickets from one counter, so starting either
// kind drops a pending result of the other. The counters have no lock: call both on this object's
// thread.
DeckReader::DeckReader(QObject* parent) : QObject(parent) {}

DeckReader::~DeckReader()
{
    // The worker lambdas use this, so no thread may outlive the object. An entry is null once its
    // finished thread has been deleted.
    for (const QPointer<QThread>& thread : threads) {
        if (thread) {
            thread->wait();
        }
    }
}

void DeckReader::read(const QString& path)
{
    const quint64 ticket = ++latest;
    QThread* thread = QThread::create([this, path, ticket] {
        auto deck = std::make_shared<const LoadedDeck>(read_deck(path));
        // Queued to this object's thread; dropped there if a later reading was started.
        QMetaObject::invokeMethod(
            this,
            [this, deck, ticket] {
                // With A on ticket 1 and B on ticket 2, A's result finds 1 != 2 and is dropped;
                // reading() stays true until B's sets delivered to 2.
                if (ticket == latest) {
                    delivered = ticket;
                    emit deckRead(deck);
                }
            },
            Qt::QueuedConnection);
    });
    start(thread);
}

void DeckReader::read_course(const QStringList& paths)
{
    const quint64 ticket = ++latest;
    QThread* thread = QThread::create([this, paths, ticket] {
        auto course = std::make_shared<const LoadedCourse>(notes_export::read_course(paths));
        QMetaObject::invokeMethod(
            this,
            [this, course, ticket] {
                if (ticket == latest) {
                    delivered = ticket;
                    emit courseRead(course);
                }
            },
            Qt::QueuedConnection);
    });
    start(thread);
}

void DeckReader::start(QThread* thread)
{
    // Owned here too, so a reader destroyed after the event loop ended frees it.
    thread->setParent(this);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    threads.removeAll(QPointer<QThread>());
    threads.append(thread);
    thread->start();
}

bool DeckReader::reading() const
{
    return delivered != latest;
}

}  // namespace notes_export
