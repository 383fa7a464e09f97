// SPDX-License-Identifier: MIT
#pragma once
// Files that are no regular files (devices, sockets), for the tests of what a
// writer must leave as it is.

#include <QString>

namespace test_support {

// A character device a test may lead an output to through a link: as root, a
// null device made in folder, so a writer that wrongly replaced it would
// replace only the test's own; otherwise /dev/null, which then no writer of
// the test could replace. Empty where the system has neither (Windows).
QString null_device(const QString& folder);

// Makes a socket file at path, as a program listening there leaves it;
// false where that cannot be done.
bool make_socket(const QString& path);

}  // namespace test_support
