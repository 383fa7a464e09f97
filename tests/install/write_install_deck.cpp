// SPDX-License-Identifier: MIT
// Writes the small deck the install check runs the installed programs on: a
// titled slide with notes, a slide without text of its own but with two lines
// of notes, and a titled slide without a notes page. The first slide's title
// and notes are not ASCII, so the check also sees the programs print UTF-8.

#include "test_decks.h"

#include <QString>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: write_install_deck <deck.pptx>\n", stderr);
        return 64;
    }
    using namespace test_decks;
    try {
        write_deck(QString::fromLocal8Bit(argv[1]),
                   {slide(QStringLiteral("Überblick"), QStringLiteral("Grüße an alle — 日本")),
                    {shape_without_text(),
                     notes_body(QStringLiteral("First line\nSecond line"))},
                    {title_shape(QStringLiteral("Questions")), std::nullopt}});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_install_deck: %s\n", e.what());
        return 1;
    }
    return 0;
}
