// SPDX-License-Identifier: MIT
#include "loaded_deck.h"

#include "display_text.h"
#include "notes_export.h"

#include <file_name.h>

#include <QLocale>
#include <QSet>

#include <algorithm>
#include <exception>

namespace notes_export {

namespace {

struct Stamp {
    std::filesystem::file_time_type modified{};
    std::uintmax_t size = 0;
};

// The file's identity for noticing a change: what make and editors compare.
// A file that cannot be examined gives the zero stamp.
Stamp stamp_of(const QString& path)
{
    const std::filesystem::path native = notes_write::native_path(path);
    std::error_code ec;
    Stamp stamp;
    stamp.modified = std::filesystem::last_write_time(native, ec);
    if (ec) {
        return {};
    }
    stamp.size = std::filesystem::file_size(native, ec);
    return ec ? Stamp{} : stamp;
}

void stamp(LoadedDeck& deck)
{
    const Stamp now = stamp_of(deck.path);
    deck.modified = now.modified;
    deck.size = now.size;
}

}  // namespace

bool LoadedDeck::gone() const
{
    return !notes_write::is_file(path);
}

bool LoadedDeck::changed_on_disk() const
{
    const Stamp now = stamp_of(path);
    return now.modified != modified || now.size != size;
}

LoadedDeck extract_deck(const QString& path)
{
    LoadedDeck deck;
    deck.path = path;
    deck.found = notes_write::is_file(path);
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
    if (!notes_write::is_file(path)) {
        deck.error = QStringLiteral("PowerPoint file not found: %1").arg(display_name(path));
        return deck;
    }
    try {
        return extract_deck(path);
    } catch (const std::exception& e) {
        const QString reason = message_text(e.what());
        log(QStringLiteral("extract_notes failed for %1: %2").arg(path, reason));
        // A reason-less failure still makes the file unreadable.
        deck.error = reason.isEmpty() ? QStringLiteral("Could not read this file")
                                      : notes_write::readable_file_name(with_file_name(reason, path));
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
