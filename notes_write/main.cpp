// SPDX-License-Identifier: MIT
// notes_write: exports a deck's speaker notes to a file whose extension
// (.docx, .txt or .md) chooses the format.

#include "cli.h"
#include "file_name.h"
#include "format_key.h"
#include "notes_extract.h"
#include "notes_write.h"
#include "save_file.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>
#include <optional>

#ifdef _WIN32
#include <QCoreApplication>
#include <windows.h>
#endif

namespace {

// Also the source of the manual page (help2man): the usage line, a paragraph
// on what the program does, the switches, then the exit statuses.
const char* const HELP_TEXT =
    "Usage: notes_write <deck.pptx> <output_file>\n"
    "Export the speaker notes of a PowerPoint deck (.pptx) to a file whose extension\n"
    "chooses the format, in any letter case: .docx (a Word voice-over recording\n"
    "script), .txt (plain text) or .md (Markdown). The file is created or replaced\n"
    "whole; a failed export leaves any file already there as it was.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "\n"
    "Any other first argument is the deck's path; arguments after the output file\n"
    "are ignored. An output that is a folder, the deck itself (by any name or\n"
    "link), or a file without one of the three extensions is refused before the\n"
    "deck is read.\n"
    "\n"
    "Exit status: 0 when the file was written, 64 with fewer than two arguments, 1\n"
    "on any failure, a lost standard output included (the reason is printed on\n"
    "standard error).\n";

}  // namespace

int main(int argc, char** argv)
{
    using notes_extract::cli::print_line;
#ifdef _WIN32
    // Wide arguments and a UTF-8 console, so any file name and title show right.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    SetConsoleOutputCP(CP_UTF8);
#else
    const QStringList args = notes_extract::cli::decode_arguments(argc, argv);
#endif
    using notes_extract::cli::checked_exit;
    if (notes_extract::cli::print_help_or_version(args, QStringLiteral("notes_write"),
                                                  QString::fromUtf8(HELP_TEXT))) {
        return checked_exit("notes_write", "to standard output", 0);
    }
    if (args.size() < 3) {
        print_line(QStringLiteral("Usage: notes_write <deck.pptx> <output_file>"));
        print_line(QStringLiteral("Output format is determined by the output file's extension (.docx/.txt/.md)"));
        return checked_exit("notes_write", "to standard output", 64);
    }
    const QString& deck_path = args.at(1);
    const QString& output_path = args.at(2);
    try {
        // Everything that rules the output out is known before the deck is
        // read, the output's own problem (a folder, a missing folder, the deck
        // itself) before its format, so a mistyped output fails at once.
        notes_write::check_output_path(output_path);
        notes_extract::check_output_is_not_deck(deck_path, output_path);
        const std::optional<notes_write::OutputFormat> format = notes_write::format_of_path(output_path);
        if (!format) {
            // Names the suffix that is no format: "Unknown format: bak. ...".
            const QString message = notes_write::unknown_format_message(notes_write::format_key_from_path(output_path));
            throw notes_write::UnknownFormatError(notes_write::message_bytes(message).toStdString());
        }
        const QString key = QLatin1String(format->key);
        const notes_extract::NotesList notes = notes_extract::extract_notes(deck_path, {}, notes_extract::print_warning);
        const QString written = notes_write::write_notes(notes, output_path, key);
        print_line(QString());
        print_line(QStringLiteral("Created: %1").arg(written));
        return checked_exit("notes_write", "to standard output", 0);
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "notes_write: error: %s\n", e.what());
        return 1;
    }
}
