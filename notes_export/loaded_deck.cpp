// SPDX-License-Identifier: MIT
#include "loaded_deck.h"

#include "display_text.h"
#include "notes_export.h"
#include "refusal_text.h"

#include <file_name.h>

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <exception>

namespace notes_export {

namespace {


QString could_not_read_text()
{
    //: Why a deck cannot be exported when the reader gave no reason.
    return QCoreApplication::translate("notes_export::LoadedDeck", "Could not read this file");
}

struct Stamp {
    std::filesystem::file_time_type modified{};
    std::uintmax_t size = 0;
};

// The file's identity for noticing a change: what make and editors compare.
// A file that cannot be examined gives the zero stamp.
Stamp stamp_of(const QString& path)
{
    const std::filesystem::path native = notes_base::native_path(path);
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
    return !notes_base::is_file(path);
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
    deck.found = notes_base::is_file(path);
    // Taken before the reading, so a change made while it runs is noticed later.
    stamp(deck);
    // With each slide's on-screen text: the preview shows it, and a
    // storyboard stands it in for a picture it cannot draw.
    deck.notes = notes_extract::extract_notes(path, {}, {}, notes_extract::ReadOptions{.screen_text = true});
    deck.unreadable = notes_extract::unreadable_slides(deck.notes);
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
    if (!notes_base::is_file(path)) {
        //: %1 is the deck's file name.
        deck.error = QCoreApplication::translate("notes_export::LoadedDeck", "PowerPoint file not found: %1").arg(display_name(path));
        return deck;
    }
    try {
        return extract_deck(path);
    } catch (const notes_extract::ReadError& e) {
        log(QStringLiteral("extract_notes failed for %1: %2").arg(path, message_text(e.what())));
        deck.error = refusal_text(e);
    } catch (const std::exception& e) {
        log(QStringLiteral("extract_notes failed for %1: %2").arg(path, message_text(e.what())));
        deck.error = could_not_read_text();
    } catch (...) {
        // Whatever else a reader throws must not escape into Qt's event loop.
        log(QStringLiteral("extract_notes failed for %1: ").arg(path));
        deck.error = could_not_read_text();
    }
    deck.found = true;
    stamp(deck);
    return deck;
}

QString slide_count_text(qsizetype count)
{
    const int slides = static_cast<int>(count);
    //: A deck's number of slides.
    return QCoreApplication::translate("notes_export::LoadedDeck", "%Ln slide(s)", "", slides);
}

qint64 script_reading_seconds(const LoadedDeck& deck, const notes_write::ScriptOptions& options)
{
    notes_write::WordCount read;
    for (qsizetype i = 0; i < deck.notes.size() && i < deck.words.size(); ++i) {
        if (!(deck.notes.at(i).hidden && options.hidden == notes_write::HiddenSlides::skip)) {
            read += deck.words.at(i);
        }
    }
    return notes_write::reading_seconds(read, options.words_per_minute);
}

QString reading_time_text(qint64 seconds)
{
    QString text;
    if (seconds < 60) {
        //: The notes' reading time, below a minute ("min": minute, abbreviated).
        text = QCoreApplication::translate("notes_export::LoadedDeck", "under 1 min");
    } else {
        // Rounded to the nearest minute; a short script is not "about 0 min".
        const qint64 minutes = (seconds + 30) / 60;
        const QLocale locale;
        if (minutes < 60) {
            const int whole = static_cast<int>(minutes);
            //: The notes' reading time in whole minutes ("min": minutes, abbreviated).
            text = QCoreApplication::translate("notes_export::LoadedDeck", "about %Ln min", "", whole);
        } else if (minutes % 60 == 0) {
            //: The notes' reading time in whole hours, %1 of them ("h": hours, abbreviated).
            text = QCoreApplication::translate("notes_export::LoadedDeck", "about %1 h").arg(locale.toString(minutes / 60));
        } else {
            //: The notes' reading time from an hour on: %1 hours and %2 minutes
            //: ("h", "min": hours and minutes, abbreviated).
            text = QCoreApplication::translate("notes_export::LoadedDeck", "about %1 h %2 min")
                       .arg(locale.toString(minutes / 60), locale.toString(minutes % 60));
        }
    }
    // "min" never goes to a line of its own.
    return text.replace(u' ', QChar::Nbsp);
}

QString deck_summary(const LoadedDeck& deck, const notes_write::ScriptOptions& options)
{
    //: The header's subtitle: %1 the slides ("12 slides"), %2 how many have
    //: notes, %3 the reading time ("about 4 min"). The dots are middle dots.
    return QCoreApplication::translate("notes_export::LoadedDeck", "%1 · %2 with notes · %3")
        .arg(slide_count_text(deck.total()).replace(u' ', QChar::Nbsp), QLocale().toString(deck.with_notes),
             reading_time_text(script_reading_seconds(deck, options)));
}
}  // namespace notes_export
