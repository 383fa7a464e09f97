// SPDX-License-Identifier: MIT
// bench_storyboard: what the slide pictures of a storyboard cost, beside
// LibreOffice's own conversion of the deck to PDF.
//
//   bench_storyboard <deck.pptx> [pairs] [--notes-write <program>]   (default 3 pairs)
//
// Two sides run in alternating pairs, which side goes first alternating too,
// so that both see the same load on a shared machine:
//   LibreOffice  soffice --headless --convert-to pdf of the deck, as a person
//                would run it, with a profile of its own that a warm-up run
//                has already made (so no first-start cost);
//   ours         draw_slides (the conversion in a fresh private profile, the
//                PDF opened) and then every page drawn and encoded, in order,
//                one picture at a time, as a storyboard writer asks for them.
// With --notes-write, a third side: the whole storyboard, that program run
// as "<program> --layout storyboard <deck> <out.docx>".
// It prints the medians (wall-clock; CPU of the child or of this process,
// all threads) and the ratios the storyboard is held to: the drawing at most
// a quarter of LibreOffice's conversion, the whole storyboard at most 1.25
// times it. Then the peak memory of this process over its first draw_slides
// and drawing of every page (VmHWM, which leaves LibreOffice's processes out),
// and with --notes-write the peak of notes_write's own process, sampled every
// 20 ms. Linux only.

#include "measure.h"
#include "slide_pictures.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// CPU time of this process, all threads (RUSAGE_SELF), or of its children
// that have ended, theirs included (RUSAGE_CHILDREN: LibreOffice).
double cpu_ms(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double since_ms(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct Ours {
    double convert_ms = 0;  // draw_slides: LibreOffice in a fresh profile, the PDF opened
    double convert_cpu_ms = 0;  // LibreOffice's CPU time in it
    double draw_ms = 0;     // every page drawn and encoded
    double draw_cpu_ms = 0; // this process's CPU time while drawing, both threads
    int pages = 0;
    int png = 0;
    qint64 bytes = 0;
};

// One run of our side; exits when the deck cannot be drawn. slide_count 0:
// not known yet (the limit is then 10 minutes).
Ours run_ours(const QString& deck, int slide_count)
{
    Ours ours;
    auto start = std::chrono::steady_clock::now();
    const double children = cpu_ms(RUSAGE_CHILDREN);
    const slide_pictures::Drawing drawing = slide_pictures::draw_slides(
        deck, {.slide_count = slide_count, .limit_seconds = slide_count > 0 ? 0 : 600});
    ours.convert_ms = since_ms(start);
    ours.convert_cpu_ms = cpu_ms(RUSAGE_CHILDREN) - children;
    if (drawing.outcome != slide_pictures::Outcome::drawn) {
        std::fprintf(stderr, "bench_storyboard: %s\n", qPrintable(drawing.reason()));
        std::exit(1);
    }
    start = std::chrono::steady_clock::now();
    const double cpu = cpu_ms(RUSAGE_SELF);
    ours.pages = drawing.pages->page_count();
    for (int i = 0; i < ours.pages; ++i) {
        const std::optional<slide_pictures::Picture> picture = drawing.pages->picture(i);
        if (picture) {
            ours.bytes += picture->bytes.size();
            ours.png += picture->extension == "png" ? 1 : 0;
        }
    }
    ours.draw_ms = since_ms(start);
    ours.draw_cpu_ms = cpu_ms(RUSAGE_SELF) - cpu;
    return ours;
}

// The high-water mark of the resident memory of process pid ("self" for
// this one) in MB, from /proc; negative when it has ended.
double peak_mb(const std::string& pid)
{
    FILE* status = std::fopen(("/proc/" + pid + "/status").c_str(), "r");
    if (status == nullptr) {
        return -1;
    }
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) {
            break;
        }
    }
    std::fclose(status);
    return kb / 1024.0;
}

struct Whole {
    double wall_ms = 0;
    double cpu_ms = 0;
    double peak_mb = 0;  // the program's own, its children (LibreOffice) left out
};

// Runs args with both outputs discarded, sampling its own peak memory; exits
// when it fails.
Whole run_whole(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "bench_storyboard: cannot start %s\n", argv[0]);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    Whole whole;
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid) {
            break;
        }
        whole.peak_mb = std::max(whole.peak_mb, peak_mb(std::to_string(pid)));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    whole.wall_ms = since_ms(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_storyboard: %s failed\n", argv[0]);
        std::exit(1);
    }
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    // The program's CPU time with its children's: LibreOffice is part of the whole.
    whole.cpu_ms = ms(usage.ru_utime) + ms(usage.ru_stime);
    return whole;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const char* usage = "usage: bench_storyboard <deck.pptx> [pairs] [--notes-write <program>]\n";
    if (argc < 2) {
        std::fputs(usage, stderr);
        return 64;
    }
    const std::string deck = argv[1];
    int pairs = 3;
    std::string notes_write;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--notes-write") == 0 && i + 1 < argc) {
            notes_write = argv[++i];
        } else if (std::atoi(argv[i]) > 0) {
            pairs = std::atoi(argv[i]);
        } else {
            std::fputs(usage, stderr);
            return 64;
        }
    }
    const QString soffice = slide_pictures::find_libreoffice();
    if (soffice.isEmpty()) {
        std::fprintf(stderr, "bench_storyboard: LibreOffice is not installed\n");
        return 1;
    }

    // The first run of ours, while nothing else has grown this process: its
    // peak, the page count, and a warm-up.
    const int slides = run_ours(QString::fromStdString(deck), 0).pages;
    const double drawing_peak_mb = peak_mb("self");

    QTemporaryDir work;
    const std::string profile =
        QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(QUrl::FullyEncoded).toStdString();
    const std::string pdf_folder = work.filePath(QStringLiteral("pdf")).toStdString();
    const std::string docx = work.filePath(QStringLiteral("storyboard.docx")).toStdString();
    const std::vector<std::string> libreoffice = {soffice.toStdString(), "-env:UserInstallation=" + profile,
                                                  "--headless", "--convert-to", "pdf", "--outdir", pdf_folder, deck};
    const std::vector<std::string> storyboard = {notes_write, "--layout", "storyboard", deck, docx};

    // LibreOffice's warm-up, which makes its profile.
    if (!bench::run_child(libreoffice, true)) {
        std::fprintf(stderr, "bench_storyboard: LibreOffice could not convert %s\n", deck.c_str());
        return 1;
    }

    std::vector<double> lo_wall, lo_cpu, convert, convert_cpu, draw, draw_cpu, whole_wall, whole_cpu, whole_peak;
    Ours last;
    const int sides = notes_write.empty() ? 2 : 3;
    for (int i = 0; i < pairs; ++i) {
        for (int k = 0; k < sides; ++k) {
            const int side = (k + i) % sides;
            if (side == 0) {
                const std::optional<bench::ChildRun> run = bench::run_child(libreoffice, true);
                if (!run) {
                    std::fprintf(stderr, "bench_storyboard: LibreOffice failed\n");
                    return 1;
                }
                lo_wall.push_back(run->wall_ms);
                lo_cpu.push_back(run->cpu_ms);
            } else if (side == 1) {
                last = run_ours(QString::fromStdString(deck), slides);
                convert.push_back(last.convert_ms);
                convert_cpu.push_back(last.convert_cpu_ms);
                draw.push_back(last.draw_ms);
                draw_cpu.push_back(last.draw_cpu_ms);
            } else {
                const Whole run = run_whole(storyboard);
                whole_wall.push_back(run.wall_ms);
                whole_cpu.push_back(run.cpu_ms);
                whole_peak.push_back(run.peak_mb);
            }
        }
    }

    const double lo = median(lo_wall);
    const double lo_c = median(lo_cpu);
    std::printf("%s: %d slides; medians of %d alternating runs each\n", deck.c_str(), slides, pairs);
    std::printf("%-44s %10s %10s %8s %8s\n", "", "wall ms", "cpu ms", "wall x", "cpu x");
    const auto row = [lo, lo_c](const char* label, double wall, double cpu, const char* bound) {
        std::printf("%-44s %10.0f %10.0f %8.3f %8.3f%s\n", label, wall, cpu, wall / lo, cpu / lo_c, bound);
    };
    row("LibreOffice's own conversion to PDF", lo, lo_c, "");
    row("draw_slides (conversion, fresh profile)", median(convert), median(convert_cpu), "");
    row("drawing every page, both threads", median(draw), median(draw_cpu), "   (at most 0.25)");
    if (!whole_wall.empty()) {
        row("notes_write --layout storyboard", median(whole_wall), median(whole_cpu), "   (at most 1.25)");
        std::printf("peak memory of notes_write --layout storyboard (LibreOffice not counted): %.1f MB\n",
                    *std::max_element(whole_peak.begin(), whole_peak.end()));
    }
    std::printf("pictures: %d (%d PNG, %d JPEG), %.1f MB\n", last.pages, last.png, last.pages - last.png,
                static_cast<double>(last.bytes) / (1024.0 * 1024.0));
    std::printf("peak memory of draw_slides and drawing every page (this program, LibreOffice not counted): %.1f MB\n",
                drawing_peak_mb);
    return 0;
}
