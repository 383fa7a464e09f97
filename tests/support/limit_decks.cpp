// SPDX-License-Identifier: MIT
#include "limit_decks.h"

#include "test_decks.h"

namespace limit_decks {

using raw_zip::RawEntry;

// Takes the entries of an ordinary test deck and changes chosen parts before they are compressed,
// which keeps huge decks small. slide_listed repeats one element of the slide list, while
// long_notes compresses one notes page and reuses it under each notes page's name.
QList<RawEntry> slide_listed(int listings)
{
    QList<RawEntry> entries;
    for (test_decks::Entry& e : test_decks::deck_entries({test_decks::slide(QStringLiteral("Again"), QStringLiteral("and again"))})) {
        if (e.first == QStringLiteral("ppt/presentation.xml")) {
            // Must match the generated XML byte for byte, or replace finds nothing and the slide
            // stays listed once.
            const QByteArray id = "<p:sldId id=\"256\" r:id=\"rId2\"/>";
            e.second.replace(id, id.repeated(listings));
        }
        entries.append(raw_zip::deflated(e.first.toUtf8(), e.second));
    }
    return entries;
}

QList<RawEntry> long_notes(int pages, const QByteArray& notes_text)
{
    const QString mark = QStringLiteral("@notes@");
    QList<test_decks::SlideSpec> slides;
    for (int k = 1; k <= pages; ++k) {
        slides.append(test_decks::slide(QStringLiteral("S%1").arg(k), mark));
    }
    QList<RawEntry> entries;
    RawEntry notes;  // every notes page's bytes, deflated once
    for (test_decks::Entry& e : test_decks::deck_entries(slides)) {
        const QByteArray name = e.first.toUtf8();
        if (!name.startsWith("ppt/notesSlides/")) {
            entries.append(raw_zip::deflated(name, e.second));
            continue;
        }
        // An empty name means the shared page is not built yet; deflated sets the name, so this
        // runs once.
        if (notes.name.isEmpty()) {
            notes = raw_zip::deflated(name, e.second.replace(mark.toUtf8(), notes_text));
        }
        entries.append(notes);
        // Only the name differs: the CRC and size already describe the shared bytes.
        entries.last().name = name;
    }
    return entries;
}

}  // namespace limit_decks
