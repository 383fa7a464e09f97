// SPDX-License-Identifier: MIT
// notes_extract: prints a deck's notes summary, one line per slide.

#include "cli.h"
#include "notes_extract.h"
#include "text.h"

#include <QString>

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
    "Any other first argument is the deck's path; further arguments are ignored.\n"
    "\n"
    "Exit status: 0 when the summary was printed, 64 without an argument, 1 when\n"
    "the deck could not be read or the summary could not be written (the reason\n"
    "is printed on standard error).\n";

}  // namespace

int main(int argc, char** argv)
{
    using notes_extract::cli::print_line;
    const QStringList args = notes_extract::cli::console_arguments(argc, argv);
    using notes_extract::cli::checked_exit;
    if (args.size() < 2) {
        print_line(QStringLiteral("Usage: notes_extract <deck.pptx>"));
        return checked_exit("notes_extract", "to standard output", 64);
    }
    if (notes_extract::cli::print_help_or_version(args, QStringLiteral("notes_extract"),
                                                  QString::fromUtf8(HELP_TEXT))) {
        return checked_exit("notes_extract", "to standard output", 0);
    }
    try {
        const notes_extract::NotesList notes = notes_extract::extract_notes(args.at(1), {}, notes_extract::print_warning);
        for (const notes_extract::SlideNotes& n : notes) {
            const QString title = n.slide_title.isEmpty() ? QStringLiteral("(untitled)") : n.slide_title;
            // One multi-argument arg(): a title holding "%1" must come out as written.
            print_line(QStringLiteral("Slide %1: %2 \u2014 %3 chars")
                           .arg(QString::number(n.slide_number), title,
                                QString::number(notes_extract::code_point_count(n.notes))));
        }
        return checked_exit("notes_extract", "the summary", 0);
    } catch (const std::exception& e) {
        return notes_extract::cli::failed_exit("notes_extract", e.what());
    }
}
