// SPDX-License-Identifier: MIT
// bench_load: loading a deck into the window.
//
//   QT_QPA_PLATFORM=offscreen bench_load [runs] <deck.pptx>...
//
// Per deck, over several runs (files in the page cache), best and median:
//   extract    extract_notes alone (progress to a sink that does nothing)
//   read       read_deck: extract_notes plus every slide's word count and
//              the reading time, as the window reads a deck at load
//   load       the window's load(): from the call until fileSelected, with
//              the header and an open preview showing the deck
//   held       the longest the GUI thread went without running its event
//              loop during that load (a 5 ms timer's largest gap): what a
//              person would feel as a frozen window
// The extraction's progress lines go to standard output at load, as in the
// program; run with >/dev/null to keep them off the terminal.

#include "deck_hero_section.h"
#include "loaded_deck.h"
#include "main_window.h"
#include "preview_window.h"

#include <notes_extract.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Stats {
    std::vector<double> ms;
    double best() const { return *std::min_element(ms.begin(), ms.end()); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

template <typename Fn>
double time_ms(Fn fn)
{
    QElapsedTimer timer;
    timer.start();
    fn();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStringList args = QApplication::arguments().mid(1);
    int runs = 7;
    if (!args.isEmpty() && args.first().toInt() > 0) {
        runs = args.takeFirst().toInt();
    }
    notes_export::PodiaryNotesExportWindow window;
    window.show();
    std::fprintf(stderr, "%-28s %8s %8s %8s %8s %8s %8s %8s %8s\n", "deck", "extract", "(med)", "read", "(med)",
                 "load", "(med)", "held", "(max)");
    for (const QString& deck : args) {
        Stats extract, read, load, held;
        for (int run = 0; run < runs; ++run) {
            extract.ms.push_back(time_ms([&] { notes_extract::extract_notes(deck, [](const QString&) {}); }));
            read.ms.push_back(time_ms([&] { notes_export::read_deck(deck); }));

            QEventLoop loop;
            QObject::connect(window.hero, &notes_export::DeckHeroSection::fileSelected, &loop, &QEventLoop::quit);
            QElapsedTimer since_tick;
            double longest = 0;
            QTimer ticker;
            ticker.setInterval(5);
            QObject::connect(&ticker, &QTimer::timeout, [&] {
                longest = std::max(longest, static_cast<double>(since_tick.nsecsElapsed()) / 1e6);
                since_tick.restart();
            });
            load.ms.push_back(time_ms([&] {
                since_tick.start();
                ticker.start();
                window.load_deck(deck);
                loop.exec();
                ticker.stop();
                longest = std::max(longest, static_cast<double>(since_tick.nsecsElapsed()) / 1e6);
            }));
            held.ms.push_back(longest);
            if (run == 0 && qEnvironmentVariableIsEmpty("BENCH_NO_PREVIEW")) {
                window.show_preview();
            }
        }
        std::fprintf(stderr, "%-28s %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f\n",
                     qPrintable(deck.section(u'/', -1)), extract.best(), extract.median(), read.best(), read.median(),
                     load.best(), load.median(), held.median(),
                     *std::max_element(held.ms.begin(), held.ms.end()));
    }
    return 0;
}
