// notes_extract: prints a deck's notes summary, one line per slide.

#include "notes_extract.h"
#include "text.h"

#include <QString>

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
    if (args.size() < 2) {
        print_line(QStringLiteral("Usage: notes_extract <deck.pptx>"));
        std::fflush(stdout);
        return 64;
    }
    try {
        const notes_extract::NotesList notes = notes_extract::extract_notes(args.at(1), {}, notes_extract::print_warning);
        for (const notes_extract::SlideNotes& n : notes) {
            const QString title = n.slide_title.isEmpty() ? QStringLiteral("(untitled)") : n.slide_title;
            // One multi-argument arg(): a title holding "%1" must come out as written.
            print_line(QStringLiteral("Slide %1: %2 \u2014 %3 chars")
                           .arg(QString::number(n.slide_number), title,
                                QString::number(notes_extract::code_point_count(n.notes))));
        }
        std::fflush(stdout);
        return 0;
    } catch (const std::exception& e) {
        std::fflush(stdout);
        std::fprintf(stderr, "notes_extract: error: %s\n", e.what());
        return 1;
    }
}
