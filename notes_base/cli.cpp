// SPDX-License-Identifier: MIT
#include "cli.h"

#include "file_name.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include <shellapi.h>
#endif

#ifndef NOTES_VERSION
#error "NOTES_VERSION is set by the build from the window's APP_VERSION"
#endif

namespace notes_base::cli {

namespace {

// Why the first write to standard output that failed did (an errno value);
// 0 while none has. A write longer than the stream's buffer fails at once,
// and the flush at the end no longer knows why.
int first_write_error = 0;

void write_out(const char* bytes, size_t size)
{
    errno = 0;
    if (std::fwrite(bytes, 1, size, stdout) != size && first_write_error == 0) {
        first_write_error = errno;
    }
}

}  // namespace

QStringList decode_arguments(int argc, const char* const* argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args.append(notes_base::decode_file_name(QByteArray(argv[i])));
    }
    return args;
}

QStringList program_arguments(int argc, const char* const* argv)
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    QStringList args;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
        for (int i = 0; i < count; ++i) {
            args.append(QString::fromWCharArray(wide[i]));
        }
        LocalFree(wide);
    }
    return args;
#else
    return decode_arguments(argc, argv);
#endif
}

QStringList console_arguments(int argc, const char* const* argv)
{
#ifdef _WIN32
    SetConsoleOutputCP(CP_UTF8);
#endif
    return program_arguments(argc, argv);
}

void print_line(const QString& line)
{
    const QByteArray bytes = notes_base::message_bytes(line) + '\n';
    write_out(bytes.constData(), static_cast<size_t>(bytes.size()));
}

bool print_help_or_version(const QStringList& args, const QString& program,
                           const QString& help_text)
{
    if (args.size() < 2) {
        return false;
    }
    if (args.at(1) == u"--help") {
        const QByteArray bytes = help_text.toUtf8();
        write_out(bytes.constData(), static_cast<size_t>(bytes.size()));
    } else if (args.at(1) == u"--version") {
        print_line(program + u' ' + QStringLiteral(NOTES_VERSION));
    } else {
        return false;
    }
    return true;
}

int checked_exit(const char* program, const char* what, int status)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    const int error = errno;
    if (flushed && !std::ferror(stdout)) {
        return status;
    }
    // An earlier write may have failed without the flush failing now: its
    // reason is the one kept, if it was one of ours.
    const int cause = first_write_error != 0 ? first_write_error : flushed ? 0 : error;
    const char* reason = cause != 0 ? std::strerror(cause) : "write error";
    std::fprintf(stderr, "%s: cannot write %s: %s\n", program, what, reason);
    return 1;
}

int failed_exit(const char* program, const char* reason)
{
    // Flushed first: where both streams go to one place, the error follows
    // the lines printed before it.
    std::fflush(stdout);
    std::fprintf(stderr, "%s: error: %s\n", program, reason);
    return 1;
}

}  // namespace notes_base::cli
