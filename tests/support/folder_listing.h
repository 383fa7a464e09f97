// SPDX-License-Identifier: MIT
#pragma once
// What a folder holds, each entry with what it is, so a test can tell that a
// failed write left a fifo a fifo and a link a link, not only the same names.

#include <QString>
#include <QStringList>

namespace test_support {

// Every entry under root, relative to it and sorted, links not followed:
// "a.txt: file, 12 bytes, {hash}", "sub: folder", "l.md: link to x, owner
// {uid}" (the owner on POSIX only), "p: fifo", "s: socket", "n: character
// device", "b: block device". Only regular files are read.
QStringList folder_listing(const QString& root);

}  // namespace test_support
