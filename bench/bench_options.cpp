// SPDX-License-Identifier: MIT
// bench_options: what the script options cost an export.
//
//   bench_options <deck.pptx> [pairs]        (default 9 pairs)
//
// Per format, the export of the deck (extract_notes, then write_notes into a
// temporary folder, progress lines to a sink that does nothing) runs in
// alternating pairs: once with the default options, once with every option
// on (reading times at 150 words a minute, slides without notes left out,
// hidden slides marked, A4, the deck's name, grouped digits). Alternating
// keeps both sides under the same load on a shared machine. It prints the
// median wall-clock and thread CPU time of each side and their ratio; then
// the same for write_notes alone, on a list extracted once.
//
// Peak memory is the maximum resident set size (getrusage ru_maxrss, through
// wait4) of a fresh child, this program re-run as "--peak plain|options
// <format> <deck>", which extracts and writes once and exits. Linux only;
// elsewhere the column shows "-".

#include "measure.h"
#include "notes_extract.h"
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

void no_progress(const QString&) {}

ScriptOptions plain_options()
{
    ScriptOptions options;
    options.paper = Paper::a4;  // the same page on both sides
    return options;
}

ScriptOptions every_option(const QString& deck)
{
    ScriptOptions options;
    options.reading_time = true;
    options.words_per_minute = 150;
    options.skip_empty = true;
    options.hidden = HiddenSlides::mark;
    options.paper = Paper::a4;
    options.deck_name = QFileInfo(deck).fileName();
    options.number_locale = QLocale(QStringLiteral("en_US"));
    return options;
}

QString write_one(const char* format, const NotesList& notes, const QString& folder, const ScriptOptions& options)
{
    return write_notes(notes, QDir(folder).filePath(QStringLiteral("bench.") + QLatin1String(format)),
                       QLatin1String(format), options, no_progress);
}

void export_one(const char* format, const QString& deck, const QString& folder, const ScriptOptions& options)
{
    write_one(format, notes_extract::extract_notes(deck, no_progress), folder, options);
}

struct Sample {
    double wall_ms;
    double cpu_ms;
};

Sample time_once(const std::function<void()>& job)
{
    const double cpu_start = bench::thread_cpu_ms();
    const auto start = std::chrono::steady_clock::now();
    job();
    return Sample{std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                  bench::thread_cpu_ms() - cpu_start};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs plain and options alternately, pairs times, after one warm-up each,
// and prints one line per side and the ratio.
void compare(const char* label, int pairs, const std::function<void()>& plain, const std::function<void()>& options)
{
    plain();
    options();
    std::vector<double> wall[2];
    std::vector<double> cpu[2];
    for (int i = 0; i < pairs; ++i) {
        for (int side = 0; side < 2; ++side) {
            // Which side goes first alternates too.
            const int s = (i % 2 == 0) ? side : 1 - side;
            const Sample sample = time_once(s == 0 ? plain : options);
            wall[s].push_back(sample.wall_ms);
            cpu[s].push_back(sample.cpu_ms);
        }
    }
    const double w0 = median(wall[0]), w1 = median(wall[1]), c0 = median(cpu[0]), c1 = median(cpu[1]);
    std::printf("%-22s %12.1f %12.1f %12.1f %12.1f %8.3f %8.3f\n", label, w0, w1, c0, c1, w1 / w0, c1 / c0);
}

int run_peak_child(const std::string& mode, const char* format, const QString& deck)
{
    QTemporaryDir dir;
    export_one(format, deck, dir.path(), mode == "options" ? every_option(deck) : plain_options());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "--peak") == 0) {
        return run_peak_child(argv[2], argv[3], QString::fromLocal8Bit(argv[4]));
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_options <deck.pptx> [pairs]\n");
        return 64;
    }
    const QString deck = QString::fromLocal8Bit(argv[1]);
    const int pairs = argc >= 3 ? std::atoi(argv[2]) : 9;
    if (pairs <= 0) {
        std::fprintf(stderr, "usage: bench_options <deck.pptx> [pairs]\n");
        return 64;
    }

    // Peaks first, while this process is still small.
    std::vector<std::pair<double, double>> peaks;
#ifdef __linux__
    char self[4096] = {};
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string exe(self, len > 0 ? static_cast<size_t>(len) : 0);
    for (const char* format : FORMATS) {
        peaks.emplace_back(bench::child_peak_mb({exe, "--peak", "plain", format, argv[1]}),
                           bench::child_peak_mb({exe, "--peak", "options", format, argv[1]}));
    }
#endif

    QTemporaryDir dir;
    const ScriptOptions plain = plain_options();
    const ScriptOptions options = every_option(deck);
    const NotesList notes = notes_extract::extract_notes(deck, no_progress);
    std::printf("%s: %lld slides, %lld with notes; medians of %d alternating pairs\n", argv[1],
                static_cast<long long>(notes.size()), static_cast<long long>(count_with_notes(notes)), pairs);
    std::printf("%-22s %12s %12s %12s %12s %8s %8s\n", "", "plain ms", "options ms", "plain cpu", "options cpu",
                "wall x", "cpu x");
    for (const char* format : FORMATS) {
        compare((std::string("export ") + format).c_str(), pairs,
                [&] { export_one(format, deck, dir.path(), plain); },
                [&] { export_one(format, deck, dir.path(), options); });
        compare((std::string("write_notes ") + format).c_str(), pairs,
                [&] { write_one(format, notes, dir.path(), plain); },
                [&] { write_one(format, notes, dir.path(), options); });
    }
    for (size_t i = 0; i < peaks.size(); ++i) {
        std::printf("peak of a whole %s export: %.1f MB plain, %.1f MB with every option\n", FORMATS[i],
                    peaks[i].first, peaks[i].second);
    }
    return 0;
}
