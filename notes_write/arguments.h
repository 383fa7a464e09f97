// SPDX-License-Identifier: MIT
#pragma once
// The export driver's command line: the script options, the deck and the
// output file.

#include "script_options.h"

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace notes_write {

// A command line the driver cannot follow; the message names the argument.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct Arguments {
    bool help = false;     // --help anywhere among the options
    bool version = false;  // --version anywhere among the options
    ScriptOptions options;
    QString out_dir;       // --out-dir: every path is a deck, each written into this folder
    QString format;        // --format with --out-dir: a key of OUTPUT_FORMATS ("docx" unless given)
    bool combine = false;  // --combine: every path but the last is a deck, the last the one output
    QStringList paths;     // the other arguments in order: deck, output, any more
};

// Reads the arguments after the program's name. An argument beginning with
// "--" is an option, until a lone "--", after which every argument is a path;
// one beginning with a single "-" is a path. A value follows its option as
// the next argument or after "=" ("--wpm 150", "--wpm=150"); the words of
// --hidden, --paper, --layout and --format are taken in any letter case.
// Throws UsageError for an unknown option, a missing value, a value out of
// range, --format without --out-dir, or --out-dir with --combine.
Arguments parse_arguments(const QStringList& args);

}  // namespace notes_write
