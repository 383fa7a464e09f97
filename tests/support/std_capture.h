// SPDX-License-Identifier: MIT
#pragma once
// Captures what the process itself writes to standard output and standard
// error while a piece of code runs (log lines, failure reports).

#include <QByteArray>

#include <functional>

namespace test_support {

struct Captured {
    QByteArray out;
    QByteArray err;
};

// Runs fn with standard output and standard error going to files, and gives
// back what was written to each; both are flushed before and after.
Captured capture_std_streams(const std::function<void()>& fn);

}  // namespace test_support
