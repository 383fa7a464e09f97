// SPDX-License-Identifier: MIT
// bench_write: time and memory of writing a large notes list as .docx, .txt and .md.
//
//   bench_write [records]        (default 10000)
//
// The list is made up in memory: every record has a title of about 30
// characters and, except every tenth, notes of three paragraphs (about 420
// characters, some non-ASCII). Per format: the best and median wall-clock time
// of one export_to_* call into a temporary folder (file in the page cache,
// progress sink that does nothing, so printing is not measured), the best CPU
// time of this thread, and the size of the file written.
//
// Peak memory is the maximum resident set size (getrusage ru_maxrss, through
// wait4) of a fresh child, this program re-run as "--peak <format> <records>",
// which builds the list, writes it once and exits; "--peak idle" builds the
// list and writes nothing, so the difference is what the writer itself takes.
// Children are started before this process grows, because a spawned child's
// ru_maxrss begins at its parent's high-water mark. Linux only; elsewhere the
// column shows "-".

#include "measure.h"
#include "notes_write.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

using namespace notes_write;
using namespace notes_base;

namespace {

const char* const FORMATS[] = {"docx", "txt", "md"};

NotesList make_notes(int count)
{
    NotesList notes;
    notes.reserve(count);
    for (int i = 1; i <= count; ++i) {
        SlideNotes n;
        n.slide_number = i;
        n.slide_title = QStringLiteral("Quarterly results, part %1").arg(i);
        if (i % 10 != 0) {
            n.notes = QStringLiteral(
                          "Welcome back. On this slide we look at the figures for region %1 and what they mean "
                          "for the plan.\nFirst, revenue grew faster than we expected – about 12 % – thanks to "
                          "the new partners in München and Kraków.\nSecond, costs stayed flat; ask the audience "
                          "whether they have questions before moving on to the next section of the talk.")
                          .arg(i);
        }
        notes.append(n);
    }
    return notes;
}

void no_progress(const QString&) {}

QString write_one(const char* format, const NotesList& notes, const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("bench.") + QLatin1String(format));
    if (std::strcmp(format, "docx") == 0) {
        return export_to_docx(notes, path, QStringLiteral("Calibri"), 14, no_progress);
    }
    if (std::strcmp(format, "txt") == 0) {
        return export_to_txt(notes, path, no_progress);
    }
    return export_to_md(notes, path, no_progress);
}

struct Timing {
    double best_ms = 0;
    double median_ms = 0;
    double best_cpu_ms = 0;
    int runs = 0;
};

Timing measure(const std::function<void()>& job, int runs)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int i = 0; i < runs; ++i) {
        const double cpu_start = bench::thread_cpu_ms();
        const auto start = std::chrono::steady_clock::now();
        job();
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        cpu.push_back(bench::thread_cpu_ms() - cpu_start);
    }
    std::sort(wall.begin(), wall.end());
    return Timing{wall.front(), wall[wall.size() / 2], *std::min_element(cpu.begin(), cpu.end()), runs};
}

// Child side of the peak measurement: build the list, write it once, exit.
int run_peak_child(const std::string& mode, int records)
{
    const NotesList notes = make_notes(records);
    if (mode == "idle") {
        return notes.size() == records ? 0 : 1;
    }
    QTemporaryDir dir;
    for (const char* format : FORMATS) {
        if (mode == format) {
            write_one(format, notes, dir.path());
            return 0;
        }
    }
    std::fprintf(stderr, "unknown peak mode %s\n", mode.c_str());
    return 64;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--peak") == 0) {
        return run_peak_child(argv[2], std::atoi(argv[3]));
    }
    const int records = argc >= 2 ? std::atoi(argv[1]) : 10000;
    if (records <= 0) {
        std::fprintf(stderr, "usage: bench_write [records]\n");
        return 64;
    }

    // Peaks first, while this process is still small.
    std::vector<double> peaks;
    double idle_peak = -1;
#ifdef __linux__
    char self[4096] = {};
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string exe(self, len > 0 ? static_cast<size_t>(len) : 0);
    const std::string count = std::to_string(records);
    idle_peak = bench::child_peak_mb({exe, "--peak", "idle", count});
    for (const char* format : FORMATS) {
        peaks.push_back(bench::child_peak_mb({exe, "--peak", format, count}));
    }
#else
    peaks.assign(std::size(FORMATS), -1);
#endif

    const NotesList notes = make_notes(records);
    QTemporaryDir dir;
    std::printf("%d records, %d with notes\n", records, records - records / 10);
    std::printf("%-5s %10s %9s %9s %9s %5s %10s\n", "fmt", "bytes", "best ms", "median ms", "cpu ms", "runs",
                "peak MB");
    for (size_t i = 0; i < std::size(FORMATS); ++i) {
        const char* format = FORMATS[i];
        const QString path = write_one(format, notes, dir.path());  // warm-up
        const Timing t = measure([&] { write_one(format, notes, dir.path()); }, 7);
        char peak[32];
        if (peaks[i] < 0) {
            std::snprintf(peak, sizeof peak, "-");
        } else {
            std::snprintf(peak, sizeof peak, "%.1f", peaks[i]);
        }
        std::printf("%-5s %10lld %9.1f %9.1f %9.1f %5d %10s\n", format, static_cast<long long>(QFileInfo(path).size()),
                    t.best_ms, t.median_ms, t.best_cpu_ms, t.runs, peak);
    }
    if (idle_peak >= 0) {
        std::printf("peak of a child that builds the list and writes nothing: %.1f MB\n", idle_peak);
    }
    return 0;
}
