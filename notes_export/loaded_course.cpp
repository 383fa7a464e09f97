// SPDX-License-Identifier: MIT
#include "loaded_course.h"

#include "display_text.h"

#include <file_name.h>

#include <QCollator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

namespace notes_export {

qsizetype LoadedCourse::readable() const
{
    return std::count_if(decks.begin(), decks.end(), [](const auto& deck) { return deck->readable(); });
}

qsizetype LoadedCourse::total() const
{
    qsizetype slides = 0;
    for (const auto& deck : decks) {
        slides += deck->readable() ? deck->total() : 0;
    }
    return slides;
}

qsizetype LoadedCourse::with_notes() const
{
    qsizetype slides = 0;
    for (const auto& deck : decks) {
        slides += deck->readable() ? deck->with_notes : 0;
    }
    return slides;
}

LoadedCourse read_course(const QStringList& paths)
{
    std::vector<std::shared_ptr<const LoadedDeck>> read(static_cast<size_t>(paths.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        for (qsizetype i = next++; i < paths.size(); i = next++) {
            read[static_cast<size_t>(i)] = std::make_shared<const LoadedDeck>(read_deck(paths.at(i)));
        }
    };
    // A deck's reading is CPU work from its first byte to its last: one
    // reading per core.
    const auto threads = std::min<qsizetype>(std::max(1, QThread::idealThreadCount()), paths.size());
    std::vector<std::thread> pool;
    for (qsizetype t = 1; t < threads; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& thread : pool) {
        thread.join();
    }
    LoadedCourse course;
    course.decks.reserve(paths.size());
    for (auto& deck : read) {
        course.decks.append(std::move(deck));
    }
    return course;
}

bool is_deck_name(const QString& path)
{
    const QString lower = path.toLower();
    return std::any_of(DECK_EXTENSIONS.begin(), DECK_EXTENSIONS.end(),
                       [&](const char* extension) { return lower.endsWith(QLatin1String(extension)); });
}

QStringList decks_in_folder(const QString& folder)
{
    QStringList decks;
    std::error_code ec;
    // By the names' own bytes, so a name that is not UTF-8 still opens.
    std::filesystem::directory_iterator entries(notes_base::native_path(folder), ec);
    if (ec) {
        return decks;
    }
    for (const std::filesystem::directory_entry& entry : entries) {
        // Joined with '/', as Qt writes every other path: the system's own
        // separator would show in the window beside the folder's slashes.
        const QString name = notes_base::from_native_path(entry.path().filename());
        const QString path = folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
        if (name.startsWith(u'.') || name.startsWith(QStringLiteral("~$")) || !is_deck_name(name)
            || !notes_base::is_file(path)) {
            continue;
        }
        decks << path;
    }
    sort_by_name(decks);
    return decks;
}

void sort_by_name(QStringList& paths)
{
    // Under the C locale Qt compares code points, numbers and all: a person
    // who set no language still expects module-2 before module-10.
    const QLocale locale = QLocale().language() == QLocale::C ? QLocale(QLocale::English) : QLocale();
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Folder by folder, then by file name; equal names under the collation
    // keep a fixed order by their code points.
    std::stable_sort(paths.begin(), paths.end(), [&](const QString& a, const QString& b) {
        const QFileInfo fa(a);
        const QFileInfo fb(b);
        if (const int folder = collator.compare(fa.path(), fb.path()); folder != 0) {
            return folder < 0;
        }
        if (const int name = collator.compare(fa.fileName(), fb.fileName()); name != 0) {
            return name < 0;
        }
        return a < b;
    });
}

QString course_title(const QStringList& paths)
{
    QString folder;
    for (const QString& path : paths) {
        const QString own = QFileInfo(path).absolutePath();
        if (folder.isEmpty()) {
            folder = own;
        } else if (own != folder) {
            folder.clear();
            break;
        }
    }
    const QString name = folder.isEmpty() ? QString() : display_name(folder);
    return name.isEmpty() ? deck_count_text(paths.size()) : name;
}

QString deck_count_text(qsizetype count)
{
    const int decks = static_cast<int>(count);
    //: A number of decks loaded together (a course).
    return QCoreApplication::translate("notes_export::LoadedCourse", "%Ln deck(s)", "", decks);
}

QString course_summary(const LoadedCourse& course, const notes_write::ScriptOptions& options)
{
    qint64 seconds = 0;
    for (const auto& deck : course.decks) {
        if (deck->readable()) {
            seconds += script_reading_seconds(*deck, options);
        }
    }
    //: The header's subtitle with several decks loaded: %1 the decks ("12
    //: decks"), %2 their slides ("140 slides"), %3 how many have notes, %4
    //: the reading time ("about 2 h 10 min"). The dots are middle dots.
    return QCoreApplication::translate("notes_export::LoadedCourse", "%1 · %2 · %3 with notes · %4")
        .arg(deck_count_text(course.decks.size()).replace(u' ', QChar::Nbsp),
             slide_count_text(course.total()).replace(u' ', QChar::Nbsp), QLocale().toString(course.with_notes()),
             reading_time_text(seconds));
}

}  // namespace notes_export
