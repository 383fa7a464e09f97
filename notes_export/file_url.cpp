// SPDX-License-Identifier: MIT
#include "file_url.h"

#include <file_name.h>

#include <QDir>

namespace notes_export {

QString local_path_of(const QUrl& url)
{
    if (!url.isLocalFile()) {
        return {};
    }
#ifdef _WIN32
    return url.toLocalFile();  // names are UTF-16 there, and URLs carry them as UTF-8
#else
    if (!url.host().isEmpty()) {
        return url.toLocalFile();  // a share on another host, named as Qt names it
    }
    const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
    return notes_base::decode_file_name(QByteArray::fromPercentEncoding(encoded));
#endif
}

QUrl url_of_local_path(const QString& path)
{
    const QString absolute = QDir::cleanPath(QDir::current().absoluteFilePath(path));
#ifdef _WIN32
    return QUrl::fromLocalFile(absolute);
#else
    return QUrl::fromEncoded("file://" + notes_base::encode_file_name(absolute).toPercentEncoding("/"));
#endif
}

}  // namespace notes_export
