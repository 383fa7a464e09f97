// SPDX-License-Identifier: MIT
#pragma once
// The ZIP layer of the Word writer: the only place that knows libzip.

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace notes_write {

// Builds a ZIP archive in memory. Every entry is deflated and stamped with the
// same fixed date, so equal entries in equal order give equal bytes.
class ZipWriter {
public:
    // Adds an entry; names are package paths without a leading slash.
    void add(const QString& name, QByteArray data);

    // The whole archive, entries in the order they were added.
    // Throws std::runtime_error when libzip fails to build it or to give it
    // back whole (out of memory, in practice).
    QByteArray finish() const;

private:
    QList<std::pair<QString, QByteArray>> entries_;
};

}  // namespace notes_write
