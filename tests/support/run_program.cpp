// SPDX-License-Identifier: MIT
#include "run_program.h"

#include <file_name.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
// GCC announces AddressSanitizer by a macro, Clang through __has_feature. That test has its own
// nested #if because a preprocessor without __has_feature could not parse the call.
#define NOTES_CHILD_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOTES_CHILD_MEMORY 0
#endif
#endif
#if !defined(NOTES_CHILD_MEMORY) && defined(Q_OS_UNIX)
#define NOTES_CHILD_MEMORY 1
#endif

namespace test_support {

namespace {

// An argument the shell rebuilds byte for byte: printf with every byte in
// octal (a line feed at its end would be lost, and no test needs one).
QString printf_argument(const QByteArray& bytes)
{
    QString format;
    for (const char c : bytes) {
        // Always three digits, the most printf reads for one octal escape, so a digit that follows
        // is never drawn in: "A1" becomes \101\061. The cast keeps bytes from 0x80 up positive.
        format += QStringLiteral("\\%1").arg(static_cast<unsigned char>(c), 3, 8, QLatin1Char('0'));
    }
    return QStringLiteral("\"$(printf '%1')\"").arg(format);
}

#ifdef Q_OS_WIN
void to_line_feeds(QByteArray& text, bool& bare_line_feed)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        bare_line_feed = bare_line_feed || (text.at(i) == '\n' && (i == 0 || text.at(i - 1) != '\r'));
    }
    // Only after the loop: once the CRs are gone, every line feed would look bare. "a\r\nb\n" sets
    // the flag and becomes "a\nb\n".
    text.replace("\r\n", "\n");
}
#endif

}  // namespace

void start_program(QProcess& process, const QString& program, const QStringList& args)
{
    bool bytes_needed = false;
    for (const QString& arg : args) {
        // One argument whose bytes differ from its UTF-8 sends all of them through the shell.
        bytes_needed = bytes_needed || notes_base::encode_file_name(arg) != arg.toUtf8();
    }
    if (!bytes_needed) {
        process.start(program, args);
        return;
    }
    // QProcess encodes every argument as UTF-8, as a shell would not.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QString& arg : args) {
        script += u' ' + printf_argument(notes_base::encode_file_name(arg));
    }
    // sh takes the word after the script as $0, so the program's path is never parsed as shell
    // text. exec puts the program in the shell's place, so exit status and kill() concern the
    // program itself.
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, program});
}

Run run_program(const QString& program, const QStringList& args, const QString& working_dir,
                const RunOptions& options)
{
    QProcess process;
    if (!working_dir.isEmpty()) {
        process.setWorkingDirectory(working_dir);
    }
    if (!options.stdout_file.isEmpty()) {
        process.setStandardOutputFile(options.stdout_file, QIODevice::Append);
    }
#ifdef Q_OS_UNIX
    if (options.in_child) {
        process.setChildProcessModifier(options.in_child);
    }
#endif
    start_program(process, program, args);
    // A program that reads standard input sees its end at once instead of waiting until the time
    // limit.
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(options.timeout_ms)) {
        // Also false when the program never started; then there is nothing to kill.
        if (process.state() != QProcess::NotRunning) {
            run.timed_out = true;
            process.kill();
            process.waitForFinished();
        }
    } else {
        run.finished = process.exitStatus() == QProcess::NormalExit;
    }
    // Qt gives this value a meaning only after a normal exit, so check finished first.
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
#ifdef Q_OS_WIN
    to_line_feeds(run.out, run.bare_line_feed);
    to_line_feeds(run.err, run.bare_line_feed);
#endif
    return run;
}

long children_peak_memory_kib()
{
#if NOTES_CHILD_MEMORY
    rusage usage{};
    if (getrusage(RUSAGE_CHILDREN, &usage) != 0) {
        return -1;
    }
#ifdef Q_OS_MACOS
    return usage.ru_maxrss / 1024;  // bytes there
#else
    return usage.ru_maxrss;
#endif
#else
    return -1;
#endif
}

QStringList lines_of(const QByteArray& output)
{
    QStringList lines = QString::fromUtf8(output).split(u'\n');
    // split returns at least one element, so last() exists even for empty output, which gives an
    // empty list. "a\n\n" splits into "a", "", "" and keeps "a", "".
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

}  // namespace test_support
