// SPDX-License-Identifier: MIT
// notes_write: exports a deck's speaker notes to a file whose extension
// (.docx, .txt, .md or .json) chooses the format, or several decks' notes
// into one folder or into one script for the course.

#include "arguments.h"
#include "batch.h"
#include "cli.h"
#include "course.h"
#include "file_name.h"
#include "format_key.h"
#include "notes_extract.h"
#include "notes_write.h"
#include "output_path.h"
#include "save_file.h"
#include "storyboard_pictures.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <exception>
#include <optional>

namespace {

// Also the source of the manual page (help2man): the usage line, a paragraph
// on what the program does, the switches, then the exit statuses.
const char* const HELP_TEXT =
    "Usage: notes_write [options] <deck.pptx> <output_file>\n"
    "  or:  notes_write [options] --out-dir DIR [--format FORMAT] <deck.pptx>...\n"
    "  or:  notes_write [options] --combine <deck.pptx>... <output_file>\n"
    "Export the speaker notes of a PowerPoint deck (.pptx) to a file whose extension\n"
    "chooses the format, in any letter case: .docx (a Word voice-over recording\n"
    "script), .txt (plain text), .md (Markdown) or .json (the notes as data, as\n"
    "docs/notes.schema.json describes them). The file is created or replaced\n"
    "whole; a failed export leaves any file already there as it was.\n"
    "\n"
    "  --reading-time    under each slide with notes, its words and reading time\n"
    "                    (\"120 words, about 0:51\"); the script opens with the total\n"
    "  --wpm N           reading rate, 80 to 300 words a minute (default 140);\n"
    "                    Chinese, Japanese and Thai are timed at 250 characters a\n"
    "                    minute for 140 words, scaled with the rate\n"
    "  --skip-empty      leave out the slides without notes\n"
    "  --hidden keep|mark|skip\n"
    "                    slides the show skips: written like the others (default),\n"
    "                    marked \"(hidden)\" in their header, or left out\n"
    "  --paper a4|letter\n"
    "                    page size of a .docx (default: the system's, Letter for\n"
    "                    the US and Canada, A4 elsewhere)\n"
    "  --layout script|storyboard\n"
    "                    a .docx laid out as a script (default), or as a\n"
    "                    storyboard: a table of each slide's picture, number and\n"
    "                    title beside its notes, the pictures drawn by LibreOffice\n"
    "                    (soffice on the PATH or in its usual folders, or where\n"
    "                    PODIARY_LIBREOFFICE_PATH points); without it, or when\n"
    "                    it fails, each slide's text stands in for its picture\n"
    "                    and standard error says why\n"
    "  --out-dir DIR     export every deck named into DIR (made when missing), each\n"
    "                    as {name}_notes.{format}, the decks read on every core; a\n"
    "                    deck that fails is named on standard error and the others\n"
    "                    are still written\n"
    "  --format docx|txt|md|json\n"
    "                    the format of the files --out-dir writes (default docx)\n"
    "  --combine         one script for a whole course: every path but the last is\n"
    "                    a deck, read on every core and written in that order as a\n"
    "                    part headed by its file name (in a .docx a level-1\n"
    "                    heading, its slides at level 2), its slides numbered\n"
    "                    within it; with --reading-time the course's total opens\n"
    "                    the script and each deck's total stands under its name.\n"
    "                    A deck that cannot be read is named on standard error and\n"
    "                    the script is written with the others\n"
    "  --help            print this help and exit\n"
    "  --version         print the version and exit\n"
    "\n"
    "Slides keep their deck numbers whatever is left out. A value follows its option\n"
    "or an \"=\" (--wpm=150); after \"--\" every argument is a path, and an argument\n"
    "beginning with a single \"-\" is always one. Arguments after the output file are\n"
    "ignored. An output that is a folder, a device, a fifo or a socket, the deck\n"
    "itself (by any name or link), a symbolic link another user owns in a shared\n"
    "sticky folder such as /tmp, a name without one of the three extensions, or a\n"
    "storyboard not named .docx is refused before the deck is read. Stopped by\n"
    "SIGINT, SIGTERM or SIGHUP, the program leaves the file that was there as it\n"
    "was and no temporary file; LibreOffice drawing a storyboard's slides is\n"
    "stopped first.\n"
    "\n"
    "Exit status: 0 when the file was written, 2 when it was written but the title\n"
    "or notes of some slide could not be read (the script says so in their place,\n"
    "and standard error names them), 64 with fewer than two arguments (with\n"
    "--out-dir, no deck), a wrong option, a storyboard not named .docx, a\n"
    "storyboard with --combine, --out-dir with --combine, or two decks that\n"
    "--out-dir would write to one file (said before any deck is read), 1 on any\n"
    "failure, a lost standard output and, with --out-dir or --combine, any deck\n"
    "not read or exported included (the reason is printed on standard error).\n";

}  // namespace

// Settles the command line first, then takes one of three routes: several decks into a folder,
// several decks into one script, or one deck into one file. The first two return from their own
// branch, so everything after them may count on a single deck. Mistakes in the arguments end with
// status 64 before any deck is opened; failures of the single export arrive as exceptions at the
// catch at the end.
int main(int argc, char** argv)
{
    // Stopped while it writes, the export leaves no temporary file beside the output.
    notes_write::remove_temporary_file_on_signals();
    using notes_base::cli::print_line;
    // The program's own name stays at the front of this list: the help printer gets the list
    // whole, the parser gets it from the second element on.
    const QStringList args = notes_base::cli::console_arguments(argc, argv);
    using notes_base::cli::checked_exit;
    if (notes_base::cli::print_help_or_version(args, QStringLiteral("notes_write"),
                                                  QString::fromUtf8(HELP_TEXT))) {
        // The text went to standard output, so the 0 passes through checked_exit instead of being
        // returned directly: a lost standard output has to end in a failure status.
        return checked_exit("notes_write", "to standard output", 0);
    }
    notes_write::Arguments parsed;
    try {
        // Only a UsageError is turned into status 64 here, with its text and a pointer to --help
        // on standard error.
        parsed = notes_write::parse_arguments(args.mid(1));
    } catch (const notes_write::UsageError& e) {
        std::fprintf(stderr, "notes_write: %s\nTry 'notes_write --help' for the options.\n", e.what());
        return 64;
    }
    // The parser can report a help or version switch that the first call let pass. The printer is
    // then given a list of its own, the program name and that one switch, so the other arguments
    // cannot affect it. With both switches set, help wins.
    if (parsed.help || parsed.version) {
        notes_base::cli::print_help_or_version(
            {args.first(), parsed.help ? QStringLiteral("--help") : QStringLiteral("--version")},
            QStringLiteral("notes_write"), QString::fromUtf8(HELP_TEXT));
        return checked_exit("notes_write", "to standard output", 0);
    }
    if (!parsed.out_dir.isEmpty()) {
        // One path is enough here because the folder is the output: each path is a deck, the last
        // one included.
        if (parsed.paths.isEmpty()) {
            std::fprintf(stderr, "notes_write: --out-dir needs at least one deck\n"
                                 "Try 'notes_write --help' for the options.\n");
            return 64;
        }
        // The comparison is exact, so the format has to be in its normalised form by now; "DOCX"
        // or ".docx" would count as another format.
        if (parsed.options.layout == notes_write::Layout::storyboard && parsed.format != u"docx") {
            std::fprintf(stderr, "notes_write: %s\nTry 'notes_write --help' for the options.\n",
                         notes_write::STORYBOARD_NEEDS_DOCX);
            return 64;
        }
        return notes_write::export_decks(parsed.paths, parsed.out_dir, parsed.format, parsed.options);
    }
    if (parsed.combine) {
        // The last path is the output, so with a single path the list of decks would be empty.
        if (parsed.paths.size() < 2) {
            std::fprintf(stderr, "notes_write: --combine needs the decks and then the output file\n"
                                 "Try 'notes_write --help' for the options.\n");
            return 64;
        }
        // Refused whatever the output is called, unlike the other two routes, where a storyboard
        // is allowed as long as the format is docx.
        if (parsed.options.layout == notes_write::Layout::storyboard) {
            std::fprintf(stderr, "notes_write: %s\nTry 'notes_write --help' for the options.\n",
                         notes_write::STORYBOARD_IS_ONE_DECK);
            return 64;
        }
        // With a.pptx, b.pptx and course.docx, first(2) passes the two decks in the order given
        // and last() the output.
        return notes_write::combine_decks(parsed.paths.first(parsed.paths.size() - 1), parsed.paths.last(),
                                          parsed.options);
    }
    // Here the usage goes to standard output, not standard error, which is why its 64 also passes
    // through checked_exit. Paths after the second are accepted and never looked at.
    if (parsed.paths.size() < 2) {
        print_line(QStringLiteral("Usage: notes_write <deck.pptx> <output_file>"));
        print_line(QStringLiteral("Output format is determined by the output file's extension (.docx/.txt/.md/.json)"));
        return checked_exit("notes_write", "to standard output", 64);
    }
    // Both are references into parsed.paths, so that list must not change while they are in use;
    // below, only parsed.options is modified.
    const QString& deck_path = parsed.paths.at(0);
    const QString& output_path = parsed.paths.at(1);
    const bool storyboard = parsed.options.layout == notes_write::Layout::storyboard;
    if (storyboard) {
        // Asks without throwing, so a name with no usable suffix, such as "notes", gets the
        // storyboard message and status 64 here. For a plain script the same name passes on to the
        // checks in the try block.
        const std::optional<notes_write::OutputFormat> format = notes_write::format_of_path(output_path);
        // The view compares the characters; comparing the two char pointers directly would compare
        // addresses. The test for a value has to come first, as an empty optional must not be
        // dereferenced.
        if (!format || QByteArrayView(format->key) != "docx") {
            std::fprintf(stderr, "notes_write: %s\nTry 'notes_write --help' for the options.\n",
                         notes_write::STORYBOARD_NEEDS_DOCX);
            return 64;
        }
    }
    try {
        // Everything that rules the output out is known before the deck is
        // read, the output's own problem (a folder, a missing folder, the deck
        // itself) before its format, so a mistyped output fails at once.
        notes_write::check_output_path(output_path);
        // The output is replaced whole, so writing onto the deck would destroy the source of the
        // notes.
        notes_write::check_output_is_not_deck(deck_path, output_path);
        // Throws for a name that gives no known format, which ends in the catch below before the
        // deck is read. The key comes from the table, so "Notes.MD" is passed on as "md".
        const QString key = QLatin1String(notes_write::checked_format_of_path(output_path).key);
        // A storyboard shows each slide's on-screen text where it has no picture.
        const notes_extract::NotesList notes = notes_extract::extract_notes(
            deck_path, {}, notes_extract::print_warning, notes_extract::ReadOptions{.screen_text = storyboard});
        // The writers know no decks: the script's title block names it, as a
        // person reads the name.
        parsed.options.deck_name = notes_base::readable_file_name(
            notes_base::from_native_path(notes_base::native_path(deck_path).filename()));
        // Declared out here because both branches fill it and the closing message prints it.
        QString written;
        // A deck without slides has nothing to draw, so it takes the plain call below, still with
        // the storyboard layout in its options.
        if (storyboard && !notes.isEmpty()) {
            // A storyboard's pictures: the deck drawn by LibreOffice, or, where
            // it cannot be, each slide's on-screen text, and standard error
            // says why. Stopped meanwhile, LibreOffice is stopped and the
            // drawing's files removed before the program ends by the signal.
            std::atomic<bool> stop{false};
            // Declared after stop and before drawn, and locals are destroyed in reverse order: the
            // drawing is cleaned up while signals are still deferred, and the flag outlives the
            // object that refers to it.
            const notes_write::StopSignalsDeferred deferred(stop);
            const notes_write::StoryboardPictures drawn = notes_write::draw_storyboard_pictures(
                deck_path, static_cast<int>(notes.size()), &stop,
                [](const QString& line) { notes_write::log(line); });
            // Once a stop was asked for, nothing is written, so a file already at the output path
            // stays as it was.
            if (!stop) {
                // Missing pictures are a warning, not a failure: the export goes on and the exit
                // status does not change for it.
                if (!drawn.usable()) {
                    std::fprintf(stderr, "warning: %s\n", notes_base::message_bytes(drawn.reason()).constData());
                    std::fflush(stderr);
                }
                written = notes_write::write_notes(notes, output_path, key, parsed.options, {}, drawn.pictures(&stop));
            }
        } else {
            written = notes_write::write_notes(notes, output_path, key, parsed.options);
        }
        print_line(QString());
        print_line(QStringLiteral("Created: %1").arg(written));
        // The inner call runs first, so standard output is checked before the status for
        // unreadable titles or notes is worked out from its result.
        return notes_extract::unreadable_exit_status(notes, checked_exit("notes_write", "to standard output", 0));
    } catch (const std::exception& e) {
        // Reached from the output checks, the reading, the drawing and the writing alike. The
        // locals of the try block are already destroyed by then, the signal deferral among them.
        return notes_base::cli::failed_exit("notes_write", e.what());
    }
}
