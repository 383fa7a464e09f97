// SPDX-License-Identifier: MIT
#pragma once
// Captures what the process writes to standard output and standard error
// while a piece of code runs (the window's log lines and failure report).

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#ifdef _WIN32
#include <io.h>  // dup, dup2 and close (a macro of those names would rename QFile::close)
#else
#include <unistd.h>
#endif

struct Captured {
    QByteArray out;
    QByteArray err;
};

template <typename Fn>
Captured capture_std_streams(Fn fn)
{
    std::fflush(stdout);
    std::fflush(stderr);
    QTemporaryDir dir;
    const QByteArray out_path = dir.filePath(QStringLiteral("out")).toLocal8Bit();
    const QByteArray err_path = dir.filePath(QStringLiteral("err")).toLocal8Bit();
    FILE* out_file = std::fopen(out_path.constData(), "wb");
    FILE* err_file = std::fopen(err_path.constData(), "wb");
    const int saved_out = dup(1);
    const int saved_err = dup(2);
    dup2(fileno(out_file), 1);
    dup2(fileno(err_file), 2);
    fn();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out, 1);
    dup2(saved_err, 2);
    close(saved_out);
    close(saved_err);
    std::fclose(out_file);
    std::fclose(err_file);
    Captured result;
    QFile out(QString::fromLocal8Bit(out_path));
    if (out.open(QIODevice::ReadOnly)) result.out = out.readAll();
    QFile err(QString::fromLocal8Bit(err_path));
    if (err.open(QIODevice::ReadOnly)) result.err = err.readAll();
    return result;
}
