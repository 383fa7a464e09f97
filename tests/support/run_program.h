// SPDX-License-Identifier: MIT
#pragma once
// Runs a program the way the command-line tests need it: arguments in, exit
// status and both outputs back, in the manner of libzip's regress suite.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace test_support {

// What one run of a program left behind.
struct Run {
    bool finished = false;  // exited by itself within the time limit, no crash
    bool timed_out = false; // killed at the time limit
    int status = -1;
    QByteArray out;
    QByteArray err;
    // Windows writes standard output and error as text, each line feed as CR LF:
    // out and err hold them as line feeds, and this tells a line feed that came
    // without its CR (never on other systems, where no CR is added).
    bool bare_line_feed = false;
};

struct RunOptions {
    int timeout_ms = 30000;          // then the program is killed and finished stays false
    QString stdout_file;             // not empty: standard output goes there (/dev/full, say), out stays empty
    std::function<void()> in_child;  // runs in the child just before the program starts (POSIX only)
};

// Starts program with args in working_dir (empty: the test's own), standard
// input closed, and waits for its end. An argument may hold bytes that are not
// UTF-8 as escapes of notes_base::decode_file_name: the program gets those
// very bytes.
Run run_program(const QString& program, const QStringList& args, const QString& working_dir,
                const RunOptions& options = {});

// Starts program with args as run_program does, for a test that watches it
// run; the process's environment and the like are set by the caller first.
void start_program(QProcess& process, const QString& program, const QStringList& args);

// The lines of an output, decoded as UTF-8, without line ends; a line feed at
// the very end closes the last line and starts no new one.
QStringList lines_of(const QByteArray& output);

// The largest peak resident memory, in KiB, of the programs this process has
// run and waited for, the last one included (getrusage, RUSAGE_CHILDREN: the
// system keeps no peak of one program once it has ended). A program starts
// as a copy of this process, whose memory counts too until it loads its own:
// this bounds the last program's peak from above. -1 where it tells nothing
// of the kind: on Windows, and in a build with AddressSanitizer, whose
// shadow memory makes resident size meaningless.
long children_peak_memory_kib();

}  // namespace test_support
