// SPDX-License-Identifier: MIT
#include "deck_reader.h"

#include <QThread>

namespace notes_export {

DeckReader::DeckReader(QObject* parent) : QObject(parent) {}

DeckReader::~DeckReader()
{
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
                if (ticket == latest) {
                    delivered = ticket;
                    emit deckRead(deck);
                }
            },
            Qt::QueuedConnection);
    });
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
