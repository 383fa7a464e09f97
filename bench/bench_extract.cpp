// SPDX-License-Identifier: MIT
// bench_extract: time and memory of extract_notes and get_slide_count.
//
//   bench_extract [--notes-extract <program>] <deck.pptx>...
//
// Per deck: the best and median time of extract_notes (with a progress sink
// that does nothing, so printing is not measured), the best time of
// get_slide_count, and the floor: opening the archive with libzip and
// inflating the slide and notes slide parts (ppt/slides/*.xml,
// ppt/notesSlides/*.xml) into a buffer, parsing nothing. Times are taken in
// this process over several runs, files in the page cache: wall clock (best
// and median) and the thread's CPU time (best), which other work on a shared
// machine disturbs less.
//
// Peak memory is the maximum resident set size (getrusage ru_maxrss, through
// wait4) of a fresh child process that opens the deck once and exits: this
// program re-run as "--peak extract|count <deck>", and, with --notes-extract,
// the command-line program itself (stdout to /dev/null). "--peak idle" gives
// the size of a child that does nothing, the share of the loaded libraries.
// Every child is started before this process does any work of its own, since
// a spawned child's ru_maxrss begins at its parent's high-water mark.
//
//   bench_extract --versus-unzip <pairs> <program> <deck.pptx>...
//
// The whole process side by side with the floor a user would try first:
// <pairs> runs of the notes_extract <program> on each deck, each next to a run
// of `unzip -p deck 'ppt/slides/*.xml' 'ppt/notesSlides/*.xml'`, the order
// alternating from pair to pair, stdout and stderr to /dev/null. Per deck: the
// median CPU time (user + system, from wait4) and wall time of each, the
// median of the pairs' ratios, and the program's peak (ru_maxrss).

#include "measure.h"
#include "notes_extract.h"

#include <zip.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Timing {
    double best_ms = 0;    // wall clock
    double median_ms = 0;  // wall clock
    double best_cpu_ms = 0;  // this thread's CPU time: what contention for the cores does not inflate
    int runs = 0;
};

// Runs fn at least min_runs times and until min_seconds have passed, at most
// max_runs times.
Timing measure(const std::function<void()>& fn, int min_runs, double min_seconds, int max_runs)
{
    std::vector<double> ms;
    std::vector<double> cpu;
    const auto start = Clock::now();
    while (static_cast<int>(ms.size()) < max_runs) {
        const double c0 = bench::thread_cpu_ms();
        const auto t0 = Clock::now();
        fn();
        const auto t1 = Clock::now();
        cpu.push_back(bench::thread_cpu_ms() - c0);
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        const double total = std::chrono::duration<double>(t1 - start).count();
        if (static_cast<int>(ms.size()) >= min_runs && total >= min_seconds) {
            break;
        }
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2], *std::min_element(cpu.begin(), cpu.end()),
            static_cast<int>(ms.size())};
}

bool is_floor_part(const char* name)
{
    for (const char* folder : {"ppt/slides/", "ppt/notesSlides/"}) {
        const size_t n = std::strlen(folder);
        if (std::strncmp(name, folder, n) == 0) {
            const char* rest = name + n;
            const size_t len = std::strlen(rest);
            return std::strchr(rest, '/') == nullptr && len > 4 &&
                   std::strcmp(rest + len - 4, ".xml") == 0;
        }
    }
    return false;
}

struct FloorResult {
    int parts = 0;
    std::uint64_t bytes = 0;
};

// The least any reader has to do: open the archive and inflate every slide and
// notes slide part, the way a plain libzip user would.
FloorResult inflate_floor(const std::string& path, std::vector<char>& buffer)
{
    int err = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
    if (za == nullptr) {
        throw std::runtime_error("libzip cannot open " + path);
    }
    FloorResult result;
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* name = zip_get_name(za, index, ZIP_FL_ENC_RAW);
        if (name == nullptr || !is_floor_part(name)) {
            continue;
        }
        zip_stat_t st;
        if (zip_stat_index(za, index, 0, &st) != 0) {
            throw std::runtime_error(std::string("cannot stat ") + name);
        }
        buffer.resize(static_cast<size_t>(st.size));
        zip_file_t* f = zip_fopen_index(za, index, 0);
        const zip_int64_t got = f ? zip_fread(f, buffer.data(), st.size) : -1;
        if (f) zip_fclose(f);
        if (got < 0 || static_cast<zip_uint64_t>(got) != st.size) {
            throw std::runtime_error(std::string("cannot inflate ") + name);
        }
        ++result.parts;
        result.bytes += st.size;
    }
    zip_discard(za);
    return result;
}

void no_progress(const QString&) {}

// bench::run_child that throws unless the child exits with status 0.
bench::ChildRun run_child(const std::vector<std::string>& args, bool quiet = false)
{
    const std::optional<bench::ChildRun> run = bench::run_child(args, quiet);
    if (!run) {
        throw std::runtime_error(args[0] + " " + args.back() + " failed");
    }
    return *run;
}

double child_peak_mb(const std::vector<std::string>& args)
{
    return run_child(args).peak_mb;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The --versus-unzip table (see the top of this file).
int versus_unzip(int pairs, const std::string& program, const std::vector<std::string>& decks)
{
    std::printf("%-22s %5s | %9s %9s | %9s %9s | %6s %6s | %7s\n", "deck", "pairs", "program", "program",
                "unzip -p", "unzip -p", "ratio", "ratio", "peak");
    std::printf("%-22s %5s | %9s %9s | %9s %9s | %6s %6s | %7s\n", "", "", "cpu ms", "wall ms", "cpu ms",
                "wall ms", "cpu", "wall", "MB");
    for (const std::string& deck : decks) {
        const std::vector<std::string> ours{program, deck};
        const std::vector<std::string> floor{"unzip", "-p", deck, "ppt/slides/*.xml", "ppt/notesSlides/*.xml"};
        run_child(ours, true);  // the page cache warm for both
        run_child(floor, true);
        std::vector<bench::ChildRun> a, b;
        for (int i = 0; i < pairs; ++i) {
            if (i % 2 == 0) {
                a.push_back(run_child(ours, true));
                b.push_back(run_child(floor, true));
            } else {
                b.push_back(run_child(floor, true));
                a.push_back(run_child(ours, true));
            }
        }
        std::vector<double> a_cpu, a_wall, b_cpu, b_wall, cpu_ratio, wall_ratio;
        double peak = 0;
        for (int i = 0; i < pairs; ++i) {
            a_cpu.push_back(a[i].cpu_ms);
            a_wall.push_back(a[i].wall_ms);
            b_cpu.push_back(b[i].cpu_ms);
            b_wall.push_back(b[i].wall_ms);
            cpu_ratio.push_back(a[i].cpu_ms / b[i].cpu_ms);
            wall_ratio.push_back(a[i].wall_ms / b[i].wall_ms);
            peak = std::max(peak, a[i].peak_mb);
        }
        std::printf("%-22s %5d | %9.1f %9.1f | %9.1f %9.1f | %6.2f %6.2f | %7.1f\n",
                    std::filesystem::path(deck).filename().string().c_str(), pairs, median(a_cpu),
                    median(a_wall), median(b_cpu), median(b_wall), median(cpu_ratio), median(wall_ratio), peak);
        std::fflush(stdout);
    }
    std::printf("\nmedians over the pairs; ratio: the median of the pairs' program / unzip -p.\n");
    return 0;
}

// This process's own high-water mark (VmHWM), in MB; 0 when unknown.
double own_peak_mb()
{
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (f == nullptr) return 0;
    char line[256];
    long kb = 0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    }
    std::fclose(f);
    return static_cast<double>(kb) / 1024.0;
}

std::string self_path()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Child side of the peak measurement: one call, then exit.
int run_peak_child(const std::string& mode, const std::string& deck)
{
    const QString path = QString::fromStdString(deck);
    if (mode == "extract") {
        return notes_extract::extract_notes(path, no_progress).isEmpty() ? 1 : 0;
    }
    if (mode == "count") {
        return notes_extract::get_slide_count(path) >= 0 ? 0 : 1;
    }
    if (mode == "idle") {
        return 0;
    }
    std::fprintf(stderr, "unknown peak mode %s\n", mode.c_str());
    return 64;
}

struct Row {
    std::string path;
    std::string deck;
    double size_mb = 0;
    int slides = 0;
    int with_notes = 0;
    Timing extract;
    Timing count;
    Timing floor;
    FloorResult floor_parts;
    double peak_extract = 0;
    double peak_count = 0;
    double peak_program = -1;
};

void measure_peaks(Row& row, const std::string& notes_extract_exe)
{
    const std::string self = self_path();
    row.peak_extract = child_peak_mb({self, "--peak", "extract", row.path});
    row.peak_count = child_peak_mb({self, "--peak", "count", row.path});
    if (!notes_extract_exe.empty()) {
        row.peak_program = child_peak_mb({notes_extract_exe, row.path});
    }
}

void measure_times(Row& row)
{
    const QString path = QString::fromStdString(row.path);

    // Warm the page cache and check the deck reads as expected.
    const notes_extract::NotesList list = notes_extract::extract_notes(path, no_progress);
    row.slides = static_cast<int>(list.size());
    for (const auto& n : list) {
        if (!n.notes.isEmpty()) ++row.with_notes;
    }
    if (notes_extract::get_slide_count(path) != row.slides) {
        throw std::runtime_error(row.path + ": get_slide_count disagrees with extract_notes");
    }

    row.extract = measure([&] { (void)notes_extract::extract_notes(path, no_progress); }, 5, 2.0, 50);
    row.count = measure([&] { (void)notes_extract::get_slide_count(path); }, 20, 0.5, 1000);
    std::vector<char> buffer;
    row.floor_parts = inflate_floor(row.path, buffer);
    row.floor = measure([&] { (void)inflate_floor(row.path, buffer); }, 5, 2.0, 50);
    if (row.floor_parts.parts != 2 * row.slides) {
        std::fprintf(stderr, "note: %s has %d slide and notes slide parts for %d slides\n",
                     row.path.c_str(), row.floor_parts.parts, row.slides);
    }
}

void print_table(const std::vector<Row>& rows, double idle_mb, double spawner_mb)
{
    std::printf("%-18s %6s %6s %6s | %8s %8s %8s %8s | %8s %8s | %8s %8s %6s %6s | %7s %7s %7s\n",
                "deck", "slides", "MB", "notes", "extract", "extract", "extract", "per", "count",
                "count", "floor", "floor", "ratio", "ratio", "peak", "peak", "peak");
    std::printf("%-18s %6s %6s %6s | %8s %8s %8s %8s | %8s %8s | %8s %8s %6s %6s | %7s %7s %7s\n", "",
                "", "", "", "best", "median", "cpu", "slide", "best", "cpu", "best", "cpu", "best",
                "cpu", "extract", "count", "program");
    std::printf("%-18s %6s %6s %6s | %8s %8s %8s %8s | %8s %8s | %8s %8s %6s %6s | %7s %7s %7s\n", "",
                "", "", "", "ms", "ms", "ms", "ms", "ms", "ms", "ms", "ms", "", "", "MB", "MB", "MB");
    for (const Row& r : rows) {
        char exe[16] = "-";
        if (r.peak_program >= 0) std::snprintf(exe, sizeof exe, "%.1f", r.peak_program);
        std::printf("%-18s %6d %6.1f %6d | %8.2f %8.2f %8.2f %8.4f | %8.3f %8.3f | %8.2f %8.2f %6.2f "
                    "%6.2f | %7.1f %7.1f %7s\n",
                    r.deck.c_str(), r.slides, r.size_mb, r.with_notes, r.extract.best_ms,
                    r.extract.median_ms, r.extract.best_cpu_ms,
                    r.slides ? r.extract.best_ms / r.slides : 0.0, r.count.best_ms,
                    r.count.best_cpu_ms, r.floor.best_ms, r.floor.best_cpu_ms,
                    r.extract.best_ms / r.floor.best_ms, r.extract.best_cpu_ms / r.floor.best_cpu_ms,
                    r.peak_extract, r.peak_count, exe);
    }
    std::printf("\nruns (extract/count/floor):");
    for (const Row& r : rows) {
        std::printf("  %s %d/%d/%d", r.deck.c_str(), r.extract.runs, r.count.runs, r.floor.runs);
    }
    std::printf("\nfloor inflates:");
    for (const Row& r : rows) {
        std::printf("  %s %d parts %.1f MB", r.deck.c_str(), r.floor_parts.parts,
                    static_cast<double>(r.floor_parts.bytes) / (1024.0 * 1024.0));
    }
    std::printf("\n\nbest/median: wall clock over the runs; cpu: least thread CPU time of a run;\n"
                "ratio: extract_notes / floor (libzip zip_open + zip_fopen/zip_fread of\n"
                "ppt/slides/*.xml and ppt/notesSlides/*.xml, no parsing).\n"
                "peak: ru_maxrss (wait4) of a fresh child process per deck, each started before\n"
                "this process measured anything (it stood at %.1f MB): extract = extract_notes\n"
                "once, count = get_slide_count once, program = the notes_extract program with\n"
                "stdout to /dev/null. A child that does nothing peaks at %.1f MB.\n",
                spawner_mb, idle_mb);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "--peak") {
            return run_peak_child(args[1], args[2]);
        }
        if (args.size() >= 4 && args[0] == "--versus-unzip") {
            return versus_unzip(std::max(1, std::atoi(args[1].c_str())), args[2],
                                std::vector<std::string>(args.begin() + 3, args.end()));
        }
        std::string notes_extract_exe;
        std::vector<Row> rows;
        for (size_t i = 0; i < args.size(); ++i) {
            if (args[i] == "--notes-extract" && i + 1 < args.size()) {
                notes_extract_exe = args[++i];
            } else {
                Row row;
                row.path = args[i];
                row.deck = std::filesystem::path(row.path).filename().string();
                row.size_mb = static_cast<double>(std::filesystem::file_size(row.path)) / (1024.0 * 1024.0);
                rows.push_back(row);
            }
        }
        if (rows.empty()) {
            std::fprintf(stderr, "Usage: bench_extract [--notes-extract <program>] <deck.pptx>...\n"
                                 "       bench_extract --versus-unzip <pairs> <program> <deck.pptx>...\n");
            return 64;
        }
        // Every child first, while this process is still small: a child's
        // ru_maxrss starts at this process's high-water mark.
        const double idle_mb = child_peak_mb({self_path(), "--peak", "idle", rows.front().path});
        for (Row& row : rows) {
            measure_peaks(row, notes_extract_exe);
        }
        const double spawner_mb = own_peak_mb();
        for (Row& row : rows) {
            std::fprintf(stderr, "timing %s\n", row.path.c_str());
            measure_times(row);
        }
        print_table(rows, idle_mb, spawner_mb);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_extract: %s\n", e.what());
        return 1;
    }
}
