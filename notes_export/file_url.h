// SPDX-License-Identifier: MIT
#pragma once
// Local file URLs (drops, file dialogs, the desktop's "open") and the paths
// they name, by the name's own bytes: QUrl::toLocalFile decodes a URL's
// percent-encoded bytes as UTF-8 and so loses a name that is not UTF-8.

#include <QString>
#include <QUrl>

namespace notes_export {

// The path a local file URL names, in the form of decode_file_name, so that
// "file:///caf%E9.pptx" opens that very file; empty for any other URL.
QString local_path_of(const QUrl& url);

// The file URL of a local path (made absolute against the working folder),
// its bytes percent-encoded: local_path_of(url_of_local_path(p)) names p.
QUrl url_of_local_path(const QString& path);

}  // namespace notes_export
