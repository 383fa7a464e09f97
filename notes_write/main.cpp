// notes_write: exports a deck's speaker notes to a file whose extension
// (.docx, .txt or .md) chooses the format.

#include "format_key.h"
#include "notes_extract.h"
#include "notes_write.h"
#include "save_file.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

#ifdef _WIN32
#include <QCoreApplication>
#include <windows.h>
#endif

namespace {

void print_line(const QString& line)
{
    const QByteArray bytes = (line + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Wide arguments and a UTF-8 console, so any file name and title show right.
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    SetConsoleOutputCP(CP_UTF8);
#else
    QStringList args;
    for (int i = 0; i < argc; ++i) {
        args.append(QString::fromLocal8Bit(argv[i]));
    }
#endif
    if (args.size() < 3) {
        print_line(QStringLiteral("Usage: notes_write <deck.pptx> <output_file>"));
        print_line(QStringLiteral("Output format is determined by the output file's extension (.docx/.txt/.md)"));
        std::fflush(stdout);
        return 64;
    }
    const QString& deck_path = args.at(1);
    const QString& output_path = args.at(2);
    try {
        const QString key = notes_write::format_key_from_path(output_path);
        // A missing output folder is known before the deck is read.
        notes_write::check_output_path(output_path);
        const notes_extract::NotesList notes = notes_extract::extract_notes(deck_path, {}, notes_extract::print_warning);
        const QString written = notes_write::write_notes(notes, output_path, key);
        print_line(QString());
        print_line(QStringLiteral("Created: %1").arg(written));
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "notes_write: error: %s\n", e.what());
        return 1;
    }
}
