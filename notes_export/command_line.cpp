// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "notes_export.h"

#include <cli.h>

#include <QCommandLineParser>
#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

namespace notes_export {

void describe_command_line(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Opens the %1 window, which exports the speaker notes of a PowerPoint deck\n"
                       "as a Word voice-over script (.docx), plain text (.txt) or Markdown (.md).\n"
                       "Qt's own options (-platform, -style ...) are passed to Qt.")
            .arg(QLatin1String(APP_NAME)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("deck"), QStringLiteral("The deck to load (.pptx), as Browse would."),
                                 QStringLiteral("[deck.pptx]"));
}

bool asks_help_or_version(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--") {
            return false;
        }
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (argument == QLatin1String(option)) {
                return true;
            }
        }
    }
    return false;
}

QStringList program_arguments(int argc, char** argv)
{
#ifdef Q_OS_WIN
    // The wide command line: argv holds it in the ANSI code page, which loses
    // any character outside it. Once an application exists, Qt's own list
    // also leaves out the options Qt took.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::arguments();
    }
    QStringList arguments;
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count); wide != nullptr) {
        for (int i = 0; i < count; ++i) {
            arguments.append(QString::fromWCharArray(wide[i]));
        }
        LocalFree(wide);
    }
    return arguments;
#else
    return notes_extract::cli::decode_arguments(argc, argv);
#endif
}

}  // namespace notes_export
