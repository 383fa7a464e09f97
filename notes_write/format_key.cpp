// SPDX-License-Identifier: MIT
#include "format_key.h"
#include "file_name.h"
#include "notes_write.h"

#include <algorithm>

namespace notes_write {

// Turns a format name or a file path into one of OUTPUT_FORMATS. A path is first cut down to its
// final component and that to its suffix; the suffix, like a name given directly, is lower-cased,
// loses its outer dots and is compared with the table's keys. format_of_path answers a mismatch
// with no value, while the two checked functions throw, so callers choose between asking and
// insisting.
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

namespace {

// The path's final component: after the last "/", on Windows also "\\".
QStringView file_name_of(const QString& path)
{
    // Without a separator this is -1, so mid(0) gives the whole path; a path ending in one gives
    // an empty name.
    qsizetype separator = path.lastIndexOf(u'/');
#ifdef Q_OS_WIN
    separator = std::max(separator, path.lastIndexOf(u'\\'));
#endif
    return QStringView(path).mid(separator + 1);
}

// Whether a character other than "." comes before the name's last dot.
// Leading dots belong to the name (".md" is a hidden file called md).
bool named_before_last_dot(QStringView name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A name without a dot has dot at -1; the max turns that into an empty range instead of an end
    // before the start.
    return std::any_of(name.begin(), name.begin() + std::max<qsizetype>(dot, 0), [](QChar c) { return c != u'.'; });
}

}  // namespace

QString format_key_from_path(const QString& output_path)
{
    const QStringView name = file_name_of(output_path);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0 || !named_before_last_dot(name)) {
        return {};
    }
    // The cut keeps the dot, which the normalising strips: "Notes.MD" gives ".MD", then "md".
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

OutputFormat checked_format_of_path(const QString& path)
{
    using Reason = WriteError::Reason;
    const QStringView name = file_name_of(path);
    if (name.isEmpty()) {
        throw WriteError(Reason::EmptyName, path);
    }
    if (name.endsWith(u'.')) {
        throw WriteError(Reason::EndsInDot, path);
    }
    if (!name.contains(u'.')) {
        throw WriteError(Reason::NoExtension, path);
    }
    if (!named_before_last_dot(name)) {
        throw WriteError(Reason::OnlyExtension, path);
    }
    // The tests above leave a name with something after its last dot, so the key is not empty
    // here.
    const QString key = format_key_from_path(path);
    if (const std::optional<OutputFormat> format = format_of_key(key)) {
        return *format;
    }
    throw UnknownFormatError(notes_base::message_bytes(unknown_format_message(key)).toStdString());
}

QString unknown_format_message(const QString& key)
{
    return QStringLiteral("Unknown format: %1. Use 'docx', 'txt', 'md', or 'json'.").arg(key);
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
