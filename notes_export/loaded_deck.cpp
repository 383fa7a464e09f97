// SPDX-License-Identifier: MIT
#include "loaded_deck.h"

#include "display_text.h"
#include "notes_export.h"

#include <QFileInfo>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <exception>

namespace notes_export {

namespace {

// The file's identity for noticing a change: what make and editors compare.
void stamp(LoadedDeck& deck)
{
    const QFileInfo info(deck.path);
    deck.modified = info.lastModified();
    deck.size = info.size();
}

}  // namespace

bool LoadedDeck::gone() const
{
    return !QFileInfo(path).isFile();
}

bool LoadedDeck::changed_on_disk() const
{
    const QFileInfo info(path);
    return info.lastModified() != modified || info.size() != size;
}

LoadedDeck extract_deck(const QString& path)
{
    LoadedDeck deck;
    deck.path = path;
    deck.found = QFileInfo(path).isFile();
    // Taken before the reading, so a change made while it runs is noticed later.
    stamp(deck);
    QSet<int> unread;
    deck.notes = notes_extract::extract_notes(path, {}, [&unread](const notes_extract::ReadWarning& warning) {
        if (warning.field == notes_extract::ReadWarning::Field::Notes) {
            unread.insert(warning.slide_number);
        }
    });
    deck.unread_notes = QList<int>(unread.begin(), unread.end());
    std::sort(deck.unread_notes.begin(), deck.unread_notes.end());
    notes_write::WordCount all;
    deck.words.reserve(deck.notes.size());
    for (const notes_extract::SlideNotes& record : deck.notes) {
        deck.words.append(notes_write::count_words(record.notes));
        all += deck.words.last();
    }
    deck.with_notes = notes_extract::count_with_notes(deck.notes);
    deck.reading_seconds = notes_write::reading_seconds(all);
    return deck;
}

LoadedDeck read_deck(const QString& path)
{
    LoadedDeck deck;
    deck.path = path;
    if (path.isEmpty()) {
        return deck;
    }
    if (!QFileInfo(path).isFile()) {
        deck.error = QStringLiteral("PowerPoint file not found: %1").arg(QFileInfo(path).fileName());
        return deck;
    }
    try {
        return extract_deck(path);
    } catch (const std::exception& e) {
        const QString reason = QString::fromUtf8(e.what());
        log(QStringLiteral("extract_notes failed for %1: %2").arg(path, reason));
        // A reason-less failure still makes the file unreadable.
        deck.error = reason.isEmpty() ? QStringLiteral("Could not read this file") : with_file_name(reason, path);
    } catch (...) {
        // Whatever else a reader throws must not escape into Qt's event loop.
        log(QStringLiteral("extract_notes failed for %1: ").arg(path));
        deck.error = QStringLiteral("Could not read this file");
    }
    deck.found = true;
    stamp(deck);
    return deck;
}

QString slide_count_text(qsizetype count)
{
    const QString n = QLocale().toString(count);
    return count == 1 ? QStringLiteral("%1 slide").arg(n) : QStringLiteral("%1 slides").arg(n);
}

QString deck_summary(const LoadedDeck& deck)
{
    // Rounded to the nearest minute; a short script is not "about 0 min".
    const QString time = deck.reading_seconds < 60
                             ? QStringLiteral("under 1 min")
                             : QStringLiteral("about %1 min").arg(QLocale().toString((deck.reading_seconds + 30) / 60));
    return QStringLiteral("%1 \u00b7 %2 with notes \u00b7 %3")
        .arg(slide_count_text(deck.total()), QLocale().toString(deck.with_notes), time);
}

}  // namespace notes_export
