// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "notes_export.h"

#include <cli.h>

#include <QCommandLineParser>
#include <QCoreApplication>

namespace notes_export {

// Describes the options and the deck argument to a parser, and separately scans or fetches the
// plain argument list. The scan needs neither a parser nor an application object, so it can run
// before either exists.
void describe_command_line(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Opens the %1 window, which exports the speaker notes of a PowerPoint deck\n"
                       "as a Word voice-over script (.docx), plain text (.txt), Markdown (.md) or\n"
                       "JSON (.json).\n"
                       "Qt's own options (-platform, -style ...) are passed to Qt.")
            .arg(QLatin1String(APP_NAME)));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("deck"), QStringLiteral("The deck to load (.pptx), as Browse would."),
                                 QStringLiteral("[deck.pptx]"));
}

bool asks_help_or_version(const QStringList& arguments)
{
    // Starts at 1 because the first entry is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (argument == u"--") {
            return false;
        }
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            // Only a whole argument matches: "--help" counts, while a combined "-hv" or a
            // "--help=x" does not.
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
    // Once an application exists, Qt's own list leaves out the options Qt
    // took, as argc and argv do elsewhere.
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::arguments();
    }
#endif
    // Elsewhere than on Windows this is the only path; on Windows it serves calls made before the
    // application object exists.
    return notes_base::cli::program_arguments(argc, argv);
}

}  // namespace notes_export
