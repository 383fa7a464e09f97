// SPDX-License-Identifier: MIT
#include "notes_extract.h"

#include "file_name.h"

#include <QStringList>

#include <cstdio>

namespace notes_extract {

// Writes progress lines to standard output, and warnings and the list of unreadable slides to
// standard error. unreadable_summary builds that list as text, and unreadable_exit_status prints
// it and works it into the program's exit status, so it is called once the rest of the status is
// known.
void log(const QString& msg)
{
    // A missing console (a windowed start) must never fail an operation, so
    // write errors are ignored.
    const QByteArray text = notes_base::message_bytes(msg);
    std::fputs(LOG_PREFIX, stdout);
    std::fputc(' ', stdout);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void print_warning(const ReadWarning& w)
{
    const QByteArray line = notes_base::message_bytes(QStringLiteral("warning: ") + describe(w) + u'\n');
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

QString unreadable_summary(const NotesList& notes)
{
    const QList<int> numbers = unreadable_slides(notes);
    if (numbers.isEmpty()) {
        return {};
    }
    QStringList listed;
    listed.reserve(numbers.size());
    for (int number : numbers) {
        listed << QString::number(number);
    }
    // For slides 3 and 7 this reads "2 slides could not be read: 3, 7".
    return QStringLiteral("%1 %2 could not be read: %3")
        .arg(QString::number(numbers.size()),
             numbers.size() == 1 ? QStringLiteral("slide") : QStringLiteral("slides"),
             listed.join(QStringLiteral(", ")));
}

// With no unreadable slide nothing is printed and status comes back as given. Otherwise 0 becomes
// 2, while 1 stays 1.
int unreadable_exit_status(const NotesList& notes, int status)
{
    const QString summary = unreadable_summary(notes);
    if (summary.isEmpty()) {
        return status;
    }
    const QByteArray line = (summary + u'\n').toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
    // A failure already said (status 1) outranks it.
    return status == 0 ? 2 : status;
}

}  // namespace notes_extract
