// SPDX-License-Identifier: MIT
#include "display_text.h"

#include <file_name.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <filesystem>

namespace notes_export {

QString message_text(const char* what)
{
    return notes_write::decode_file_name(QByteArray(what));
}

QString with_file_name(const QString& message, const QString& path)
{
    if (path.isEmpty()) {
        return message;
    }
    const QFileInfo info(path);
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(notes_write::native_path(path), ec);
    QStringList forms;
    for (const QString& form : {path, info.absoluteFilePath(), QDir::cleanPath(info.absoluteFilePath()),
                                ec ? QString() : notes_write::from_native_path(canonical)}) {
        if (!form.isEmpty()) {
            forms << form << QDir::toNativeSeparators(form);
        }
    }
    forms.removeDuplicates();
    // Longest first: a relative spelling is a tail of the absolute one and
    // must not cut it in two.
    std::sort(forms.begin(), forms.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString out = message;
    for (const QString& form : forms) {
        out.replace(form, QFileInfo(form).fileName());
    }
    return out;
}

QString elided_keeping_suffix(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width) {
        return text;
    }
    const qsizetype dot = text.lastIndexOf(u'.');
    const QString suffix = dot > 0 ? text.mid(dot) : QString();
    const QString stem = text.left(text.size() - suffix.size());
    const int room = std::max(0, width - metrics.horizontalAdvance(suffix));
    return metrics.elidedText(stem, Qt::ElideMiddle, room) + suffix;
}

}  // namespace notes_export
