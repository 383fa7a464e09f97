// SPDX-License-Identifier: MIT
// bench_decks: a course of decks exported one run per deck, one deck after
// another, against one notes_write --out-dir run over all of them.
//
//   bench_decks <notes_write> <deck.pptx> [copies] [pairs] [format]
//
// Copies the deck `copies` times (default 20) into a temporary folder, then
// times, in `pairs` alternating pairs (default 5): (a) notes_write run once
// per copy, one after the other, as a shell loop would; (b) one
// notes_write --out-dir run over every copy. Prints each run's wall time, the
// medians and their ratio, and checks that both ways wrote identical files
// in the format given (default txt). Linux only.

#include "measure.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
#ifndef __linux__
    std::fprintf(stderr, "bench_decks runs on Linux only\n");
    return 1;
#else
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_decks <notes_write> <deck.pptx> [copies] [pairs] [format]\n");
        return 64;
    }
    const std::string exe = fs::absolute(argv[1]).string();
    const fs::path deck = argv[2];
    const int copies = argc > 3 ? std::atoi(argv[3]) : 20;
    const int pairs = argc > 4 ? std::atoi(argv[4]) : 5;
    const std::string format = argc > 5 ? argv[5] : "txt";

    const fs::path root = fs::temp_directory_path() / ("bench-decks-" + std::to_string(::getpid()));
    fs::create_directories(root / "decks");
    std::vector<std::string> decks;
    for (int i = 1; i <= copies; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "module-%02d", i);
        fs::copy_file(deck, root / "decks" / (std::string(name) + ".pptx"), fs::copy_options::overwrite_existing);
        decks.push_back(name);
    }

    std::vector<double> one_by_one;
    std::vector<double> together;
    bool same = true;
    for (int pair = 0; pair < pairs; ++pair) {
        fs::remove_all(root / "a");
        fs::remove_all(root / "b");
        fs::create_directories(root / "a");
        double wall = 0;
        for (const std::string& name : decks) {
            const auto run = bench::run_child({exe, (root / "decks" / (name + ".pptx")).string(),
                                               (root / "a" / (name + "_notes." + format)).string()},
                                              true);
            if (!run) {
                std::fprintf(stderr, "notes_write failed on %s\n", name.c_str());
                return 1;
            }
            wall += run->wall_ms;
        }
        one_by_one.push_back(wall);

        std::vector<std::string> args{exe, "--out-dir", (root / "b").string(), "--format", format};
        for (const std::string& name : decks) {
            args.push_back((root / "decks" / (name + ".pptx")).string());
        }
        const auto run = bench::run_child(args, true);
        if (!run) {
            std::fprintf(stderr, "notes_write --out-dir failed\n");
            return 1;
        }
        together.push_back(run->wall_ms);
        for (const std::string& name : decks) {
            const std::string file = name + "_notes." + format;
            same = same && file_bytes(root / "a" / file) == file_bytes(root / "b" / file);
        }
        std::printf("pair %d: one after another %8.1f ms   --out-dir %8.1f ms\n", pair + 1, one_by_one.back(),
                    together.back());
    }
    fs::remove_all(root);
    const double a = median(one_by_one);
    const double b = median(together);
    std::printf("%d copies of %s, medians: one after another %.1f ms, --out-dir %.1f ms, ratio %.2f\n", copies,
                deck.filename().c_str(), a, b, b / a);
    std::printf("outputs %s\n", same ? "identical" : "DIFFER");
    return same ? 0 : 1;
#endif
}
