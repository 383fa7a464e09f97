// SPDX-License-Identifier: MIT
#pragma once
// What the notes_extract and notes_write programs share: their arguments,
// UTF-8 output lines, the --help and --version switches, the check that
// standard output was written and the line of an error.

#include <QString>
#include <QStringList>

namespace notes_base::cli {

// The program's arguments, its own name first, each decoded as a file name
// (decode_file_name), so a path that is not UTF-8 keeps its bytes.
QStringList decode_arguments(int argc, const char* const* argv);

// The program's arguments without loss: as decode_arguments on Linux and
// macOS; on Windows from the wide command line, as argv holds them in the
// ANSI code page, which loses any character outside it.
QStringList program_arguments(int argc, const char* const* argv);

// program_arguments, with a Windows console first switched to UTF-8 output,
// so any file name and title print right.
QStringList console_arguments(int argc, const char* const* argv);

// Writes the line and a line feed to standard output as UTF-8, a file
// name's undecodable bytes as those bytes (message_bytes).
void print_line(const QString& line);

// The exit status of a run that would end with status: flushes standard
// output and, when anything written to it was lost (a full disk, a closed
// descriptor), prints "{program}: cannot write {what}: {reason}" on standard
// error and gives 1, so no script takes a lost output for a success.
int checked_exit(const char* program, const char* what, int status);

// The exit status of a run that failed: prints "{program}: error: {reason}" on
// standard error after whatever standard output already holds, and gives 1.
int failed_exit(const char* program, const char* reason);

// A first argument of exactly "--help" prints help_text, one of exactly
// "--version" prints "{program} {version}"; both return true and the caller
// exits with status 0. Any other first argument is left to be a path.
bool print_help_or_version(const QStringList& args, const QString& program,
                           const QString& help_text);

}  // namespace notes_base::cli
