// SPDX-License-Identifier: MIT
// libFuzzer target: arbitrary bytes read as a deck. The reader must answer
// with a slide count and notes, or with its own clear error; anything else
// (a crash, a sanitizer report, another exception) is a finding.

#include "notes_extract.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("fuzz_deck_%1.pptx").arg(QCoreApplication::applicationPid()));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            return 0;
        }
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    int count = -1;
    try {
        count = notes_extract::get_slide_count(path);
    } catch (const notes_extract::DeckReadError&) {
    }
    try {
        const notes_extract::NotesList notes = notes_extract::extract_notes(path, [](const QString&) {});
        // The quick count and the full read list the same slides.
        if (count != notes.size()) {
            __builtin_trap();
        }
        for (qsizetype i = 0; i < notes.size(); ++i) {
            if (notes[i].slide_number != i + 1) {
                __builtin_trap();
            }
        }
    } catch (const notes_extract::DeckReadError&) {
        // A clear refusal is a valid answer (a ZIP bomb inside a slide's parts
        // is refused only by the full read).
    }
    return 0;
}
