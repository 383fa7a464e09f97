// SPDX-License-Identifier: MIT
#include "format_key.h"
#include "notes_write.h"

#include <algorithm>

namespace notes_write {

QString normalise_format_key(const QString& format)
{
    const QString lower = format.toLower();
    qsizetype begin = 0;
    qsizetype end = lower.size();
    while (begin < end && lower.at(begin) == u'.') {
        ++begin;
    }
    while (end > begin && lower.at(end - 1) == u'.') {
        --end;
    }
    return lower.mid(begin, end - begin);
}

QString format_key_from_path(const QString& output_path)
{
    qsizetype separator = output_path.lastIndexOf(u'/');
#ifdef Q_OS_WIN
    separator = std::max(separator, output_path.lastIndexOf(u'\\'));
#endif
    const QStringView name = QStringView(output_path).mid(separator + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    // Leading dots belong to the name (".md" is a hidden file called md).
    const bool named_before_dot = std::any_of(name.begin(), name.begin() + std::max<qsizetype>(dot, 0),
                                              [](QChar c) { return c != u'.'; });
    if (dot < 0 || !named_before_dot) {
        return {};
    }
    return normalise_format_key(name.mid(dot).toString());
}

namespace {

std::optional<OutputFormat> format_of_key(const QString& key)
{
    for (const OutputFormat& format : OUTPUT_FORMATS) {
        if (key == QLatin1String(format.key)) {
            return format;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<OutputFormat> format_of_path(const QString& path)
{
    return format_of_key(format_key_from_path(path));
}

QString unknown_format_message(const QString& key)
{
    return QStringLiteral("Unknown format: %1. Use 'docx', 'txt', or 'md'.").arg(key);
}

QString checked_format_key(const QString& format)
{
    const QString key = normalise_format_key(format);
    if (!format_of_key(key)) {
        throw UnknownFormatError(unknown_format_message(key).toStdString());
    }
    return key;
}

}  // namespace notes_write
