// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bytes read as the XML of a slide and of its
// notes page, in a deck whose entries are stored uncompressed, so every input
// reaches the XML readers (mutated deflate data almost never inflates). The
// input is split at the first SPLIT: the slide before it, the notes page
// after it; without one, both parts get the whole input. The reader must give
// one record, whose texts hold nothing the sanitiser deletes, and may only
// warn about the two parts; anything else (a crash, a sanitizer report, an
// exception) is a finding.

#include "notes_extract.h"
#include "raw_zip.h"
#include "test_decks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace {

const QByteArray SPLIT = "\n<!--notes-->\n";
const QByteArray SLIDE = "ppt/slides/slide1.xml";
const QByteArray NOTES = "ppt/notesSlides/notesSlide1.xml";

bool clean(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0x7F) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_xml_%1.pptx").arg(QCoreApplication::applicationPid()));
    static const QList<test_decks::Entry> skeleton =
        test_decks::deck_entries({test_decks::slide(QStringLiteral("T"), QStringLiteral("N"))});

    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf(SPLIT);
    const QByteArray slide = split < 0 ? input : input.left(split);
    const QByteArray notes = split < 0 ? input : input.mid(split + SPLIT.size());
    QList<raw_zip::RawEntry> entries;
    for (const test_decks::Entry& e : skeleton) {
        const QByteArray name = e.first.toUtf8();
        entries.append(raw_zip::stored(name, name == SLIDE ? slide : name == NOTES ? notes : e.second));
    }
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        f.write(raw_zip::build(entries));
    }
    const notes_extract::NotesList list = notes_extract::extract_notes(
        path, [](const QString&) {}, [](const notes_extract::ReadWarning& w) {
            if (w.slide_number != 1 || (w.part_name != QLatin1String(SLIDE) && w.part_name != QLatin1String(NOTES))) {
                __builtin_trap();
            }
        });
    if (list.size() != 1 || list[0].slide_number != 1 || !clean(list[0].slide_title) || !clean(list[0].notes)) {
        __builtin_trap();
    }
    return 0;
}
