// SPDX-License-Identifier: MIT
#include "batch.h"

#include "cli.h"
#include "course.h"
#include "format_key.h"
#include "file_name.h"
#include "notes_extract.h"
#include "notes_write.h"
#include "output_path.h"
#include "save_file.h"
#include "storyboard_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <atomic>
#include <climits>
#include <optional>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace notes_write {

namespace {

// What one deck's export leaves to be printed: its lines are held until the
// decks before it are printed, so the output reads deck by deck whatever
// order the threads finish in.
struct DeckRun {
    QStringList out;  // progress lines, each with its program prefix
    QStringList err;  // warnings and the failure, for standard error
    bool failed = false;
    bool unreadable = false;
    bool done = false;

    // Names the slides of the deck called name whose notes or title could
    // not be read, if any.
    void note_unreadable(const QString& name, const notes_extract::NotesList& notes)
    {
        if (const QString summary = notes_extract::unreadable_summary(notes); !summary.isEmpty()) {
            err << QStringLiteral("%1: %2").arg(name, summary);
            unreadable = true;
        }
    }

    // The deck called name failed: named with the reason.
    void fail(const QString& name, const std::exception& e)
    {
        err << QStringLiteral("notes_write: error: %1: %2").arg(name, QString::fromUtf8(e.what()));
        failed = true;
    }
};

void print_error_line(const QString& line)
{
    const QByteArray bytes = notes_base::message_bytes(line + u'\n');
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
}

// The deck's file name as a person reads it, as the output names it.
QString deck_name(const QString& deck)
{
    return notes_base::readable_file_name(QFileInfo(deck).fileName());
}

// The deck's notes, its progress lines and warnings held in run.
notes_extract::NotesList read_deck(const QString& deck, const QString& name, const ScriptOptions& options,
                                   DeckRun& run)
{
    return notes_extract::extract_notes(
        deck, [&run](const QString& line) { run.out << QLatin1String(notes_extract::LOG_PREFIX) + u' ' + line; },
        [&run, &name](const notes_extract::ReadWarning& w) {
            run.err << QStringLiteral("warning: %1: %2").arg(name, notes_extract::describe(w));
        },
        notes_extract::ReadOptions{.screen_text = options.layout == Layout::storyboard});
}

// Exports one deck; a storyboard's pictures are drawn first, and nothing is
// written once stop is set.
void export_one(const QString& deck, const QString& output, const QString& key, ScriptOptions options,
                const std::atomic<bool>& stop, DeckRun& run)
{
    const QString name = deck_name(deck);
    try {
        check_output_path(output);
        check_output_is_not_deck(deck, output);
        const notes_extract::NotesList notes = read_deck(deck, name, options, run);
        options.deck_name = name;
        const auto log = [&run](const QString& line) { run.out << QLatin1String(LOG_PREFIX) + u' ' + line; };
        QString written;
        if (options.layout == Layout::storyboard && !notes.isEmpty()) {
            const StoryboardPictures drawn
                = draw_storyboard_pictures(deck, static_cast<int>(notes.size()), &stop, log);
            if (stop) {
                run.err << QStringLiteral("notes_write: error: %1: stopped").arg(name);
                run.failed = true;
                return;
            }
            if (!drawn.usable()) {
                run.err << QStringLiteral("warning: %1: %2").arg(name, drawn.reason());
            }
            written = write_notes(notes, output, key, options, log, drawn.pictures(&stop));
        } else {
            written = write_notes(notes, output, key, options, log);
        }
        run.out << QStringLiteral("Created: %1").arg(written);
        run.note_unreadable(name, notes);
    } catch (const std::exception& e) {
        run.fail(name, e);
    }
}

// The first pair of decks whose outputs would be one file, as a usage
// error's text; empty when every output is its own.
QString clashing_outputs(const QStringList& decks, const QStringList& outputs)
{
    for (qsizetype i = 0; i < outputs.size(); ++i) {
        for (qsizetype j = i + 1; j < outputs.size(); ++j) {
            if (QFileInfo(outputs.at(i)).absoluteFilePath().compare(
                    QFileInfo(outputs.at(j)).absoluteFilePath(),
#ifdef Q_OS_WIN
                    Qt::CaseInsensitive
#else
                    Qt::CaseSensitive
#endif
                    )
                == 0) {
                return QStringLiteral("'%1' and '%2' would both be written to '%3'; export them to different folders")
                    .arg(decks.at(i), decks.at(j), outputs.at(i));
            }
        }
    }
    return {};
}

struct Outcome {
    int failed = 0;           // decks whose job failed
    bool unreadable = false;  // some slide of a deck written could not be read
};

// Runs job(i, run) for every deck, one thread per core, and prints each
// deck's lines in the order given: "Deck {i} of {n}: {name}", its progress
// lines on standard output, its warnings and failure on standard error.
template <typename Job>
Outcome for_each_deck(const QStringList& decks, int max_threads, const Job& job)
{
    std::vector<DeckRun> runs(static_cast<size_t>(decks.size()));
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<qsizetype> next{0};
    auto work = [&] {
        for (qsizetype i = next++; i < decks.size(); i = next++) {
            DeckRun run;
            job(i, run);
            const std::lock_guard lock(mutex);
            run.done = true;
            runs[static_cast<size_t>(i)] = std::move(run);
            finished.notify_all();
        }
    };
    // One reading per core: a deck's reading is CPU work from its first byte
    // to its last, so more threads than cores would only take turns.
    const int threads = static_cast<int>(
        std::min<qsizetype>(std::min(max_threads, std::max(1, QThread::idealThreadCount())), decks.size()));
    std::vector<std::thread> pool;
    pool.reserve(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back(work);
    }

    Outcome outcome;
    for (qsizetype i = 0; i < decks.size(); ++i) {
        DeckRun run;
        {
            std::unique_lock lock(mutex);
            finished.wait(lock, [&] { return runs[static_cast<size_t>(i)].done; });
            run = std::move(runs[static_cast<size_t>(i)]);
        }
        notes_base::cli::print_line(QStringLiteral("Deck %1 of %2: %3").arg(i + 1).arg(decks.size()).arg(deck_name(decks.at(i))));
        for (const QString& line : run.out) {
            notes_base::cli::print_line(line);
        }
        std::fflush(stdout);
        for (const QString& line : run.err) {
            print_error_line(line);
        }
        outcome.failed += run.failed ? 1 : 0;
        outcome.unreadable = outcome.unreadable || run.unreadable;
    }
    for (std::thread& thread : pool) {
        thread.join();
    }
    return outcome;
}

}  // namespace

int export_decks(const QStringList& decks, const QString& out_dir, const QString& key, const ScriptOptions& options)
{
    QStringList outputs;
    outputs.reserve(decks.size());
    const QString folder = out_dir.endsWith(u'/') ? out_dir : out_dir + u'/';
    for (const QString& deck : decks) {
        outputs << folder + notes_file_name(deck, key);
    }
    // Two decks of one name from two folders would overwrite each other's
    // script; said before any deck is read, like every other usage error.
    if (const QString clash = clashing_outputs(decks, outputs); !clash.isEmpty()) {
        print_error_line(QStringLiteral("notes_write: %1").arg(clash));
        return 64;
    }
    if (!QFileInfo(out_dir).isDir() && !QDir().mkpath(out_dir)) {
        return notes_base::cli::failed_exit(
            "notes_write", notes_base::message_bytes(
                               QStringLiteral("cannot make the folder '%1' for the scripts").arg(out_dir))
                               .constData());
    }

    // Storyboards go one deck at a time: LibreOffice draws on every core by
    // itself, and a stop signal must never find one deck's LibreOffice
    // running while another deck's file is being saved (the program would
    // end at once and leave that LibreOffice behind).
    const bool storyboard = options.layout == Layout::storyboard;
    std::atomic<bool> stop{false};
    std::optional<StopSignalsDeferred> deferred;
    if (storyboard) {
        deferred.emplace(stop);
    }
    const Outcome outcome = for_each_deck(decks, storyboard ? 1 : INT_MAX, [&](qsizetype i, DeckRun& run) {
        if (!stop) {
            export_one(decks.at(i), outputs.at(i), key, options, stop, run);
        } else {
            run.failed = true;
        }
    });
    const int failed = outcome.failed;
    notes_base::cli::print_line(QString());
    notes_base::cli::print_line(QStringLiteral("Created %1 of %2 files in %3").arg(decks.size() - failed).arg(decks.size()).arg(out_dir));
    if (failed > 0) {
        print_error_line(QStringLiteral("notes_write: %1 of %2 decks could not be exported").arg(failed).arg(decks.size()));
    }
    const int status = notes_base::cli::checked_exit("notes_write", "to standard output", 0);
    return status != 0 || failed > 0 ? 1 : outcome.unreadable ? 2 : 0;
}

int combine_decks(const QStringList& decks, const QString& output, const ScriptOptions& options)
{
    // The output is refused as a single export's is, before any deck is read.
    QString key;
    try {
        check_output_path(output);
        for (const QString& deck : decks) {
            check_output_is_not_deck(deck, output);
        }
        key = QLatin1String(checked_format_of_path(output).key);
    } catch (const std::exception& e) {
        return notes_base::cli::failed_exit("notes_write", e.what());
    }

    // Each thread fills its decks' places alone.
    std::vector<std::optional<notes_extract::NotesList>> read(static_cast<size_t>(decks.size()));
    const Outcome outcome = for_each_deck(decks, INT_MAX, [&](qsizetype i, DeckRun& run) {
        const QString name = deck_name(decks.at(i));
        try {
            run.note_unreadable(name, read[static_cast<size_t>(i)].emplace(read_deck(decks.at(i), name, options, run)));
        } catch (const std::exception& e) {
            run.fail(name, e);
        }
    });
    QList<CourseDeck> course;
    for (qsizetype i = 0; i < decks.size(); ++i) {
        if (std::optional<notes_extract::NotesList>& notes = read[static_cast<size_t>(i)]) {
            course.append(CourseDeck{deck_name(decks.at(i)), std::move(*notes)});
        }
    }
    if (course.isEmpty()) {
        print_error_line(QStringLiteral("notes_write: no deck could be read; nothing was written"));
        notes_base::cli::checked_exit("notes_write", "to standard output", 1);
        return 1;
    }
    // The decks that were read make the script all the same: the one that
    // failed is named, and the status says the script is not the whole course.
    try {
        const QString written = write_course(course, output, key, options);
        notes_base::cli::print_line(QString());
        notes_base::cli::print_line(QStringLiteral("Created: %1").arg(written));
    } catch (const std::exception& e) {
        return notes_base::cli::failed_exit("notes_write", e.what());
    }
    if (outcome.failed > 0) {
        print_error_line(QStringLiteral("notes_write: %1 of %2 decks could not be read; %3 holds the rest")
                             .arg(outcome.failed)
                             .arg(decks.size())
                             .arg(output));
    }
    const int status = notes_base::cli::checked_exit("notes_write", "to standard output", 0);
    return status != 0 || outcome.failed > 0 ? 1 : outcome.unreadable ? 2 : 0;
}

}  // namespace notes_write
