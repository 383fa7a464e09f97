// SPDX-License-Identifier: MIT
#include "notes_extract.h"

#include "file_name.h"

#include <cstdio>

namespace notes_extract {

void log(const QString& msg)
{
    // A missing console (a windowed start) must never fail an operation, so
    // write errors are ignored.
    const QByteArray text = notes_write::message_bytes(msg);
    std::fputs(LOG_PREFIX, stdout);
    std::fputc(' ', stdout);
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void print_warning(const ReadWarning& w)
{
    const QByteArray line = notes_write::message_bytes(QStringLiteral("warning: ") + describe(w) + u'\n');
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

}  // namespace notes_extract
