// SPDX-License-Identifier: MIT
#pragma once
// A converter run as a child process with a time limit and a cancel flag,
// stopped together with every process it started.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>

namespace slide_pictures {

// How a child ended.
struct ChildEnd {
    enum class How {
        exited,       // on its own, with exit_code
        crashed,      // on a signal of its own
        not_started,  // the program could not be started (error says why)
        timed_out,    // stopped at the limit
        cancelled,    // stopped because the cancel flag was set
    };
    How how = How::not_started;
    int exit_code = 0;
    QByteArray output;  // the end of what it wrote to standard output and error, at most 4 KB
    QString error;      // for not_started: the system's reason
};

// Runs program with arguments, no window, standard input empty, the
// temporary folder (TMPDIR, TMP, TEMP) temp_folder when that is not empty. Polls every
// 50 ms; at the limit or once *cancel is true it stops the child and
// everything the child started (its process group on POSIX, its job object on
// Windows) and waits for it to end. Blocks the calling thread.
ChildEnd run_child(const QString& program, const QStringList& arguments, const QString& temp_folder,
                   std::chrono::milliseconds limit, const std::atomic<bool>* cancel);

}  // namespace slide_pictures
