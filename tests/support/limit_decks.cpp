// SPDX-License-Identifier: MIT
#include "limit_decks.h"

#include "test_decks.h"

namespace limit_decks {

using raw_zip::RawEntry;

QList<RawEntry> slide_listed(int listings)
{
    QList<RawEntry> entries;
    for (test_decks::Entry& e : test_decks::deck_entries({test_decks::slide(QStringLiteral("Again"), QStringLiteral("and again"))})) {
        if (e.first == QStringLiteral("ppt/presentation.xml")) {
            const QByteArray id = "<p:sldId id=\"256\" r:id=\"rId2\"/>";
            e.second.replace(id, id.repeated(listings));
        }
        entries.append(raw_zip::deflated(e.first.toUtf8(), e.second));
    }
    return entries;
}

}  // namespace limit_decks
