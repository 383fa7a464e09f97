// SPDX-License-Identifier: MIT
#pragma once
// The ZIP layer of the Word writer: the only place that knows libzip.

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

class QTemporaryFile;

namespace notes_write {

// Builds a ZIP archive in memory. Every entry is stamped with the same fixed
// date, so equal entries in equal order give equal bytes.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds a deflated entry; names are package paths without a leading slash.
    void add(const QString& name, QByteArray data);

    // Adds an entry stored as it is, for bytes compressed already (PNG,
    // JPEG). They go at once to an unnamed temporary file and are read back
    // only while finish() builds the archive, so a document of many pictures
    // never holds them all in memory; where no temporary file can be made
    // they are kept in memory instead. These entries follow the deflated
    // ones, in the order they were added.
    void add_stored(const QString& name, const QByteArray& data);

    // The whole archive: the deflated entries in the order they were added,
    // then the stored ones. Throws std::runtime_error when libzip fails to
    // build it or to give it back whole (out of memory, in practice), or when
    // the temporary file cannot be read back.
    QByteArray finish() const;

private:
    struct Stored {
        QString name;
        qint64 offset = 0;  // in the temporary file
        qint64 size = 0;
        QByteArray kept;    // the bytes, when they are not in the temporary file
        bool in_file = false;
    };

    QList<std::pair<QString, QByteArray>> entries_;
    QList<Stored> stored_;
    std::unique_ptr<QTemporaryFile> spill_;
    bool spill_failed_ = false;
};

}  // namespace notes_write
