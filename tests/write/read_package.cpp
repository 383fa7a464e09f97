// SPDX-License-Identifier: MIT
#include "read_package.h"

#include <QFile>

#include <zip.h>

// Opens the archive read-only through libzip and copies each entry it can read in full into a map,
// closing the handles on the way; an entry that fails is left out and the others still load.
QMap<QString, QByteArray> read_package(const QString& path)
{
    QMap<QString, QByteArray> parts;
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (za == nullptr) {
        return parts;
    }
    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_file_t* f = nullptr;
        if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0
            || (f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0)) == nullptr) {
            continue;
        }
        QByteArray data(static_cast<qsizetype>(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        // A short or failed read (-1) must not pass for the entry's content.
        if (got == static_cast<zip_int64_t>(st.size)) {
            parts.insert(QString::fromUtf8(st.name), data);
        }
    }
    zip_discard(za);
    return parts;
}
