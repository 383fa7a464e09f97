// SPDX-License-Identifier: MIT
#include "std_capture.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <cstdio>

#ifdef _WIN32
#include <io.h>  // dup, dup2 and close (a macro of those names would rename QFile::close)
#else
#include <unistd.h>
#endif

namespace test_support {

namespace {

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

Captured capture_std_streams(const std::function<void()>& fn)
{
    std::fflush(stdout);
    std::fflush(stderr);
    QTemporaryDir dir;
    const QString out_path = dir.filePath(QStringLiteral("out"));
    const QString err_path = dir.filePath(QStringLiteral("err"));
    FILE* out_file = std::fopen(QFile::encodeName(out_path).constData(), "wb");
    FILE* err_file = std::fopen(QFile::encodeName(err_path).constData(), "wb");
    const int saved_out = dup(1);
    const int saved_err = dup(2);
    dup2(fileno(out_file), 1);
    dup2(fileno(err_file), 2);
    {
        // Restored even when fn throws, so a failing test still reports.
        const auto restore = qScopeGuard([&] {
            std::fflush(stdout);
            std::fflush(stderr);
            dup2(saved_out, 1);
            dup2(saved_err, 2);
            close(saved_out);
            close(saved_err);
            std::fclose(out_file);
            std::fclose(err_file);
        });
        fn();
    }
    return {read_all(out_path), read_all(err_path)};
}

}  // namespace test_support
