// SPDX-License-Identifier: MIT
#pragma once
// The window's command line: --help, --version, and the deck to load as its
// one positional argument (as a file manager's "Open With" passes it).

#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace notes_export {

// The options and the positional argument, described for --help.
void describe_command_line(QCommandLineParser& parser);

// True when the arguments ask for --help (-h, -?) or --version (-v), before
// a "--" that ends the options: answered without a window or a display.
bool asks_help_or_version(const QStringList& arguments);

// The program's arguments, its own name first, without loss: decoded as file
// names on Linux and macOS (bytes that are not UTF-8 kept), from the wide
// command line on Windows.
QStringList program_arguments(int argc, char** argv);

}  // namespace notes_export
