// SPDX-License-Identifier: MIT
// notes_extract: prints a deck's notes summary, one line per slide.

#include "cli.h"
#include "file_name.h"
#include "notes_extract.h"
#include "text.h"

#include <QString>

#include <cstdio>
#include <exception>

namespace {

// Also the source of the manual page (help2man): the usage line, a paragraph
// on what the program does, the switches, then the exit statuses.
const char* const HELP_TEXT =
    "Usage: notes_extract <deck.pptx>\n"
    "Print the speaker notes summary of a PowerPoint deck (.pptx): the extraction's\n"
    "progress lines, then one line per slide with its number, its title (or\n"
    "\"(untitled)\") and the length of its notes in characters.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "After \"--\" every argument is a path, and an argument beginning with a single\n"
    "\"-\" is always one. Arguments after the deck are ignored.\n"
    "\n"
    "Exit status: 0 when the summary was printed, 2 when it was printed but the\n"
    "title or notes of some slide could not be read (they are named on standard\n"
    "error), 64 without a deck or with an unknown option, 1 when the deck could not\n"
    "be read or the summary could not be written (the reason is printed on\n"
    "standard error).\n";

// Carries the parsed command line from parse to main, which settles it in a fixed order: a usage
// error first, then help or version, then a missing deck, and only then the extraction. The slides
// that extract_notes returns are printed one per line, and the exit status is worked out after the
// last of them. Warnings raised during the extraction go through print_warning to standard error,
// apart from the summary.
struct Arguments {
    bool help = false;
    bool version = false;
    QStringList paths;
};

// As notes_write reads its own: "--" ends the options, "--help" and
// "--version" anywhere among them; any other "--" argument is a usage error,
// returned as its message.
QString parse(const QStringList& args, Arguments& parsed)
{
    bool options_end = false;
    for (const QString& arg : args) {
        // Only two dashes mark an option, so "-deck.pptx" is a path. Once "--" has been seen
        // everything is a path: "-- --help" asks for a file named "--help".
        if (options_end || !arg.startsWith(u"--")) {
            parsed.paths << arg;
        } else if (arg == u"--") {
            options_end = true;
        } else if (arg == u"--help") {
            parsed.help = true;
        } else if (arg == u"--version") {
            parsed.version = true;
        } else {
            // Parsing stops at the first unknown option and leaves parsed half filled, so the
            // caller must look at the returned message before using it.
            return QStringLiteral("unknown option '%1'").arg(arg);
        }
    }
    return {};
}

}  // namespace

int main(int argc, char** argv)
{
    using notes_base::cli::checked_exit;
    using notes_base::cli::print_line;
    const QStringList args = notes_base::cli::console_arguments(argc, argv);
    Arguments parsed;
    // mid(1) drops the program's name. The error is tested before the switches, so "--help
    // --bogus" ends with 64 and prints no help.
    if (const QString error = parse(args.mid(1), parsed); !error.isEmpty()) {
        const QByteArray message = notes_base::message_bytes(
            QStringLiteral("notes_extract: %1\nTry 'notes_extract --help' for the options.\n").arg(error));
        std::fwrite(message.constData(), 1, static_cast<size_t>(message.size()), stderr);
        return 64;
    }
    // Help wins when both switches are given, and either one wins over a deck named beside it.
    if (parsed.help || parsed.version) {
        // The list is built anew from the program's name and the one chosen switch, so paths and
        // the other switch are not passed on.
        notes_base::cli::print_help_or_version(
            {args.first(), parsed.help ? QStringLiteral("--help") : QStringLiteral("--version")},
            QStringLiteral("notes_extract"), QString::fromUtf8(HELP_TEXT));
        return checked_exit("notes_extract", "to standard output", 0);
    }
    if (parsed.paths.isEmpty()) {
        print_line(QStringLiteral("Usage: notes_extract <deck.pptx>"));
        return checked_exit("notes_extract", "to standard output", 64);
    }
    try {
        const notes_extract::NotesList notes =
            notes_extract::extract_notes(parsed.paths.first(), {}, notes_extract::print_warning);
        // A slide whose notes could not be read still gets its line, with that said in place of
        // the length.
        for (const notes_extract::SlideNotes& n : notes) {
            const QString title = n.slide_title.isEmpty() ? QStringLiteral("(untitled)") : n.slide_title;
            // One multi-argument arg(): a title holding "%1" must come out as written.
            print_line(QStringLiteral("Slide %1: %2 \u2014 %3")
                           .arg(QString::number(n.slide_number), title,
                                n.notes_unreadable
                                    ? QStringLiteral("notes could not be read")
                                    : QString::number(notes_extract::code_point_count(n.notes)) + QStringLiteral(" chars")));
        }
        // checked_exit is an argument, so it has run before unreadable_exit_status starts: the
        // outcome of writing the summary is known before the unreadable slides are named, and only
        // a status of 0 is then turned into 2.
        return notes_extract::unreadable_exit_status(notes, checked_exit("notes_extract", "the summary", 0));
    } catch (const std::exception& e) {
        return notes_base::cli::failed_exit("notes_extract", e.what());
    }
}
