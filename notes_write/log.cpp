// SPDX-License-Identifier: MIT
#include "notes_write.h"

#include "file_name.h"

#include <cstdio>

namespace notes_write {

void log(const QString& msg)
{
    // A missing console (a windowed start) must never fail an operation, so
    // write errors are ignored.
    const QByteArray line = notes_base::message_bytes(QLatin1String(LOG_PREFIX) + u' ' + msg + u'\n');
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stdout);
    std::fflush(stdout);
}

}  // namespace notes_write
