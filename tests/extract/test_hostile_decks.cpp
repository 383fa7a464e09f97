// SPDX-License-Identifier: MIT
// Decks nobody planned for: ZIP bombs, huge and deeply nested XML, entity
// tricks, odd encodings and package names. Each must give its result or one
// clear error, with memory and time bounded.

#include "limit_decks.h"
#include "notes_extract.h"
#include "raw_zip.h"
#include "test_decks.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace notes_extract;
using namespace test_decks;
using raw_zip::RawEntry;

// A package's entries and what its end record says of them.
struct Package {
    Package(QList<RawEntry> list, raw_zip::EndRecord record = {}) : entries(std::move(list)), end(std::move(record)) {}
    QList<RawEntry> entries;
    raw_zip::EndRecord end;
};

using Builder = std::function<Package()>;
Q_DECLARE_METATYPE(Builder)

namespace {

QList<RawEntry> raw(const QList<Entry>& entries)
{
    QList<RawEntry> out;
    for (const Entry& e : entries) {
        out.append(raw_zip::deflated(e.first.toUtf8(), e.second));
    }
    return out;
}

// Replaces an entry's bytes (deflated again), keeping its place.
void set(QList<RawEntry>& entries, const QByteArray& name, const QByteArray& bytes)
{
    for (RawEntry& e : entries) {
        if (e.name == name) {
            e = raw_zip::deflated(name, bytes);
            return;
        }
    }
    entries.append(raw_zip::deflated(name, bytes));
}

QByteArray slide_xml(const QString& shapes)
{
    const QList<Entry> e = deck_entries({SlideSpec{shapes, std::nullopt}});
    for (const Entry& item : e) {
        if (item.first == QStringLiteral("ppt/slides/slide1.xml")) return item.second;
    }
    return {};
}

QList<RawEntry> one_slide(const QString& title, const QString& notes)
{
    return raw(deck_entries({slide(title, notes)}));
}

// Slides titled S1, S2, ... with notes N1, N2, ...
QList<RawEntry> numbered_slides(int count)
{
    QList<SlideSpec> slides;
    for (int k = 1; k <= count; ++k) {
        slides.append(slide(QStringLiteral("S%1").arg(k), QStringLiteral("N%1").arg(k)));
    }
    return raw(deck_entries(slides));
}

const QByteArray NOTES = "ppt/notesSlides/notesSlide1.xml";
const QByteArray SLIDE = "ppt/slides/slide1.xml";

// one_slide with the entry of that name changed by edit.
QList<RawEntry> one_slide_with(const QString& title, const QString& notes, const QByteArray& name,
                               const std::function<void(RawEntry&)>& edit)
{
    QList<RawEntry> e = one_slide(title, notes);
    for (RawEntry& r : e) {
        if (r.name == name) edit(r);
    }
    return e;
}

// AddressSanitizer's shadow memory makes resident size meaningless.
#if defined(__SANITIZE_ADDRESS__)
#define NOTES_MEASURE_MEMORY 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define NOTES_MEASURE_MEMORY 0
#endif
#endif
#if !defined(NOTES_MEASURE_MEMORY) && defined(__linux__)
#define NOTES_MEASURE_MEMORY 1
#endif

#if NOTES_MEASURE_MEMORY
// Peak resident memory in KiB since the last reset_peak_memory().
long peak_memory_kib()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void reset_peak_memory()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}
#endif

}  // namespace

class TestHostileDecks : public QObject {
    Q_OBJECT

private slots:
    void decks_data();
    void decks();

private:
    QTemporaryDir dir_;
};

void TestHostileDecks::decks_data()
{
    QTest::addColumn<Builder>("build");
    QTest::addColumn<int>("slides");      // -1: the read must fail
    QTest::addColumn<QString>("expect");  // first slide's title|notes, or a part of the error
    QTest::addColumn<int>("max_mib");     // peak memory growth allowed
    QTest::addColumn<QStringList>("warnings");  // the start of each warning, in order

    QTest::newRow("zip bomb: notes part of 300 MB") << Builder([] {
        return one_slide_with(QStringLiteral("T"), QStringLiteral("N"), NOTES,
                              [](RawEntry& r) { r = raw_zip::deflated_zeros(NOTES, 300ull << 20); });
    }) << -1 << QStringLiteral("ppt/notesSlides/notesSlide1.xml inflates to") << 64 << QStringList();

    // The stream stops at the declared size, which is all the room it gets:
    // a part damaged like one that ends short, its slide's notes unreadable.
    QTest::newRow("zip bomb: declared size lies") << Builder([] {
        return one_slide_with(QStringLiteral("T"), QStringLiteral("N"), NOTES,
                              [](RawEntry& r) { r = raw_zip::deflated_zeros(NOTES, 300ull << 20, 1000); });
    }) << 1 << QStringLiteral("T|") << 64
       << QStringList{QStringLiteral("slide 1: notes could not be read (ppt/notesSlides/notesSlide1.xml: inflates to more "
                                     "than its declared 1000 bytes)")};

    QTest::newRow("100,000 slide ids, one slide part") << Builder([] {
        QList<Entry> e = deck_entries({slide(QStringLiteral("Again"), QStringLiteral("and again"))});
        e[2].second.replace("<p:sldId id=\"256\" r:id=\"rId2\"/>",
                            QByteArray("<p:sldId id=\"256\" r:id=\"rId2\"/>").repeated(100000));
        return raw(e);
    }) << 100000 << QStringLiteral("Again|and again") << 200 << QStringList();

    QTest::newRow("100,001 slide ids, one slide part") << Builder([] {
        return limit_decks::slide_listed(100001);
    }) << -1 << QStringLiteral("lists more than 100,000 slides; decks up to 100,000 slides are read") << 64
       << QStringList();

    // Refused at the second page, before its text takes memory: reading all
    // six would take 500 MB.
    QTest::newRow("six notes pages of 40 MB") << Builder([] {
        return limit_decks::long_notes(6, QByteArray(40 << 20, 'w'));
    }) << -1 << QStringLiteral("holds more than 64 MB of titles and notes; decks with up to 64 MB of text are read")
       << 256 << QStringList();

    // Titles "S1" and "S2" and two notes pages of 32 MiB less 2 bytes, as
    // read: 64 MiB exactly. The notes start and end with a blank and a
    // control character, which cleaning takes off where the text lies: a copy
    // of 64 MB for each step would pass the bound.
    QTest::newRow("64 MB of titles and notes exactly") << Builder([] {
        return limit_decks::long_notes(2, " &#1;" + QByteArray((32 << 20) - 6, 'w') + "&#1; ");
    }) << 2 << QStringLiteral("S1|<33554426 code points>") << 224 << QStringList();

    // Every listing of a slide counts: each is a record that a writer writes whole.
    QTest::newRow("notes of 40 MB listed twice") << Builder([] {
        QList<RawEntry> e = limit_decks::long_notes(1, QByteArray(40 << 20, 'w'));
        QByteArray presentation = deck_entries({slide(QStringLiteral("x"), QStringLiteral("y"))})[2].second;
        const QByteArray id = "<p:sldId id=\"256\" r:id=\"rId2\"/>";
        set(e, "ppt/presentation.xml", presentation.replace(id, id + id));
        return e;
    }) << -1 << QStringLiteral("holds more than 64 MB of titles and notes") << 256 << QStringList();

    // What keeping how notes were written takes counts as their text does:
    // twenty pages of 150,000 bold letters between plain ones hold 6 MB of
    // text, but their bold runs would take 72 MB to keep.
    QTest::newRow("notes of millions of bold letters") << Builder([] {
        return limit_decks::long_notes(
            20, QByteArray("a</a:t></a:r><a:r><a:rPr b=\"1\"/><a:t>b</a:t></a:r><a:r><a:rPr/><a:t>").repeated(150000));
    }) << -1 << QStringLiteral("holds more than 64 MB of titles and notes") << 256 << QStringList();

    QTest::newRow("titles of 40 MB on two slides") << Builder([] {
        QList<RawEntry> e = raw(deck_entries({slide(QStringLiteral("@"), QStringLiteral("N1")),
                                              slide(QStringLiteral("@"), QStringLiteral("N2"))}));
        const RawEntry titled = raw_zip::deflated(
            SLIDE, slide_xml(title_shape(QStringLiteral("@"))).replace("<a:t>@</a:t>", "<a:t>" + QByteArray(40 << 20, 't') + "</a:t>"));
        for (RawEntry& r : e) {
            if (r.name.startsWith("ppt/slides/slide")) {
                r.data = titled.data;
                r.crc = titled.crc;
                r.size = titled.size;
            }
        }
        return e;
    }) << -1 << QStringLiteral("holds more than 64 MB of titles and notes") << 256 << QStringList();

    // A notes page of 100 MB: beyond the cap on a part, which no page within
    // the text limit reaches.
    QTest::newRow("notes page of 100 MB") << Builder([] {
        return one_slide_with(QStringLiteral("T"), QStringLiteral("N"), NOTES,
                              [](RawEntry& r) { r = raw_zip::deflated_zeros(NOTES, 100ull << 20); });
    }) << -1 << QStringLiteral("ppt/notesSlides/notesSlide1.xml inflates to 104857600 bytes, more than the limit of 67108864 bytes for one part")
       << 16 << QStringList();

    // 5 MB of empty elements and text between them, whose tree would take
    // 130 MB: refused before it is parsed.
    QTest::newRow("slide of a million empty elements") << Builder([] {
        QList<RawEntry> e = one_slide(QStringLiteral("x"), QStringLiteral("N"));
        set(e, SLIDE, slide_xml(QStringLiteral("@")).replace("@", QByteArray("<a/>x").repeated(1 << 20)));
        return e;
    }) << -1 << QStringLiteral("ppt/slides/slide1.xml would take up to") << 64 << QStringList();

    // The end record states a directory of 50 MB: refused before it is read.
    QTest::newRow("ZIP directory of 50 MB") << Builder([] {
        return Package(one_slide(QStringLiteral("T"), QStringLiteral("N")),
                       raw_zip::EndRecord{std::nullopt, QByteArray(50 << 20, '\0')});
    }) << -1 << QStringLiteral("its ZIP directory is larger than 48 MB") << 64 << QStringList();

    QTest::newRow("relationships resolving to far more than they hold") << Builder([] {
        // A slide in a folder of 60,000 characters whose relationships part
        // lists 300 tiny relationships: each resolves to a 60 KB part name.
        QList<Entry> e = deck_entries({slide(QStringLiteral("T"), QStringLiteral("N"))});
        const QString folder = QStringLiteral("ppt/") + QString(60000, u'd');
        for (Entry& item : e) {
            if (item.first == QStringLiteral("ppt/slides/slide1.xml")) {
                item.first = folder + QStringLiteral("/slide1.xml");
            } else if (item.first == QStringLiteral("ppt/slides/_rels/slide1.xml.rels")) {
                item.first = folder + QStringLiteral("/_rels/slide1.xml.rels");
                item.second.replace("</Relationships>",
                                    QByteArray("<Relationship Id=\"r\" Type=\"x/y\" Target=\"z\"/>").repeated(300) +
                                        "</Relationships>");
            } else if (item.first == QStringLiteral("ppt/_rels/presentation.xml.rels")) {
                item.second.replace("Target=\"slides/slide1.xml\"",
                                    "Target=\"" + folder.mid(4).toUtf8() + "/slide1.xml\"");
            }
        }
        return raw(e);
    }) << -1 << QStringLiteral("_rels/slide1.xml.rels resolves to more than") << 64 << QStringList();

    QTest::newRow("relationships in a cycle") << Builder([] {
        // The slide's notes page is the slide itself, and the second slide is
        // the presentation part.
        QList<Entry> e = deck_entries({slide(QStringLiteral("Loop"), QStringLiteral("unused"))});
        e[2].second.replace("<p:sldId id=\"256\" r:id=\"rId2\"/>",
                            "<p:sldId id=\"256\" r:id=\"rId2\"/><p:sldId id=\"257\" r:id=\"rId3\"/>");
        QList<RawEntry> r = raw(e);
        set(r, "ppt/slides/_rels/slide1.xml.rels",
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/notesSlide\" Target=\"slide1.xml\"/>"
            "</Relationships>");
        set(r, "ppt/_rels/presentation.xml.rels",
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" Target=\"slides/slide1.xml\"/>"
            "<Relationship Id=\"rId3\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" Target=\"presentation.xml\"/>"
            "</Relationships>");
        return r;
    }) << 2 << QStringLiteral("Loop|") << 64 << QStringList();

    QTest::newRow("targets climb out of the package") << Builder([] {
        QList<RawEntry> e = one_slide(QStringLiteral("T"), QStringLiteral("N"));
        set(e, "ppt/_rels/presentation.xml.rels",
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide\" Target=\"../../../../etc/passwd\"/>"
            "</Relationships>");
        return e;
    }) << 0 << QString() << 64 << QStringList();

    // The first of two entries of one name wins, as in the ZIP directory's order.
    QTest::newRow("duplicate entry names") << Builder([] {
        QList<RawEntry> e = one_slide(QStringLiteral("First copy"), QStringLiteral("N"));
        e.append(raw_zip::deflated(SLIDE, slide_xml(title_shape(QStringLiteral("Second copy")))));
        return e;
    }) << 1 << QStringLiteral("First copy|N") << 64 << QStringList();

    QTest::newRow("names differing only in case") << Builder([] {
        QList<RawEntry> e = one_slide(QStringLiteral("Exact"), QStringLiteral("N"));
        e.prepend(raw_zip::deflated("PPT/SLIDES/SLIDE1.XML", slide_xml(title_shape(QStringLiteral("Folded")))));
        return e;
    }) << 1 << QStringLiteral("Exact|N") << 64 << QStringList();

    QTest::newRow("100,000 nested groups") << Builder([] {
        QString nested;
        const QString open = QStringLiteral("<p:grpSp><p:nvGrpSpPr><p:cNvPr id=\"9\" name=\"g\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>");
        nested = open.repeated(100000) + title_shape(QStringLiteral("deep")) + QStringLiteral("</p:grpSp>").repeated(100000);
        QList<RawEntry> e = one_slide(QStringLiteral("x"), QStringLiteral("N"));
        set(e, SLIDE, slide_xml(nested + text_box(QStringLiteral("Shallow"))));
        return e;
    }) << 1 << QStringLiteral("Shallow|N") << 256 << QStringList();

    QTest::newRow("50 MB single text run") << Builder([] {
        QList<RawEntry> e = one_slide(QStringLiteral("Big"), QStringLiteral("x"));
        QList<Entry> plain = deck_entries({slide(QStringLiteral("Big"), QString(50 << 20, u'w'))});
        for (const Entry& p : plain) {
            if (p.first.toUtf8() == NOTES) set(e, NOTES, p.second);
        }
        return e;
    }) << 1 << QStringLiteral("Big|<52428800 code points>") << 512 << QStringList();

    QTest::newRow("billion laughs and external entities") << Builder([] {
        QByteArray xml = slide_xml(title_shape(QStringLiteral("@")));
        xml.replace("<p:sld ",
                    "<!DOCTYPE p:sld [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                    "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
                    "<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]>\n<p:sld ");
        xml.replace("<a:t>@</a:t>", "<a:t>&lol3;&xxe;</a:t>");
        QList<RawEntry> e = one_slide(QStringLiteral("x"), QStringLiteral("N"));
        set(e, SLIDE, xml);
        return e;
    }) << 1 << QStringLiteral("&lol3;&xxe;|N") << 64 << QStringList();

    QTest::newRow("UTF-16 part with byte-order mark") << Builder([] {
        QByteArray xml = slide_xml(title_shape(QStringLiteral("Wide Grüße")));
        xml.replace("encoding=\"UTF-8\"", "encoding=\"UTF-16\"");
        const QString text = QString::fromUtf8(xml);
        QByteArray utf16("\xFF\xFE", 2);
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        QList<RawEntry> e = one_slide(QStringLiteral("x"), QStringLiteral("N"));
        set(e, SLIDE, utf16);
        return e;
    }) << 1 << QStringLiteral("Wide Grüße|N") << 64 << QStringList();

    QTest::newRow("UTF-8 part with byte-order mark") << Builder([] {
        QList<RawEntry> e = one_slide(QStringLiteral("x"), QStringLiteral("N"));
        set(e, SLIDE, "\xEF\xBB\xBF" + slide_xml(title_shape(QStringLiteral("Marked"))));
        return e;
    }) << 1 << QStringLiteral("Marked|N") << 64 << QStringList();

    QTest::newRow("notes part not well-formed") << Builder([] {
        QList<RawEntry> e = one_slide(QStringLiteral("Kept"), QStringLiteral("N"));
        set(e, NOTES, "<p:notes><p:cSld>");
        return e;
    }) << 1 << QStringLiteral("Kept|") << 64
       << QStringList{QStringLiteral("slide 1: notes could not be read (ppt/notesSlides/notesSlide1.xml: not well-formed XML (")};

    QTest::newRow("encrypted presentation entry") << Builder([] {
        return one_slide_with(QStringLiteral("T"), QStringLiteral("N"), "ppt/presentation.xml",
                              [](RawEntry& r) { r.flags |= 1; });
    }) << -1 << QStringLiteral("ppt/presentation.xml") << 64 << QStringList();

    QTest::newRow("damaged slide entry") << Builder([] {
        return one_slide_with(QStringLiteral("T"), QStringLiteral("Survives"), SLIDE, [](RawEntry& r) { r.crc ^= 1; });
    }) << 1 << QStringLiteral("|Survives") << 64
       << QStringList{QStringLiteral("slide 1: title could not be read (ppt/slides/slide1.xml: CRC mismatch)")};

    // A deck of a few kilobytes whose notes entry, a 2-byte deflate stream, claims
    // 250 MB: refused as damaged before any memory is taken for it.
    // The directory is read to its stated size: an end record that counts
    // fewer entries than it holds still gives all of them.
    QTest::newRow("end record undercounts its entries") << Builder([] {
        const QList<RawEntry> e = numbered_slides(10);
        return Package(e, raw_zip::EndRecord{static_cast<std::uint16_t>(e.size() - 3), {}});
    }) << 10 << QStringLiteral("S1|N1") << 64 << QStringList();

    // More than 65,535 entries (as in a deck of 22,000 slides), counted
    // modulo 65,536: the deck's own parts come after the first count of them.
    QTest::newRow("end record counts modulo 65,536") << Builder([] {
        QList<RawEntry> e;
        for (int k = 0; k < 65536; ++k) {
            e.append(raw_zip::stored("ppt/media/pad" + QByteArray::number(k) + ".bin", QByteArray()));
        }
        e.append(numbered_slides(2));
        return e;
    }) << 2 << QStringLiteral("S1|N1") << 64 << QStringList();

    QTest::newRow("records short of the directory's stated size") << Builder([] {
        return Package(numbered_slides(2), raw_zip::EndRecord{std::nullopt, QByteArray(50, '\0')});
    }) << -1 << QStringLiteral("damaged or truncated ZIP package") << 64 << QStringList();

    QTest::newRow("declared size far beyond the compressed bytes") << Builder([] {
        return one_slide_with(QStringLiteral("Small"), QStringLiteral("N"), NOTES, [](RawEntry& r) {
            r.data = QByteArray("\x03\x00", 2);  // one empty final block
            r.crc = 0;
            r.size = 250ull << 20;
        });
    }) << 1 << QStringLiteral("Small|") << 4
       << QStringList{QStringLiteral("slide 1: notes could not be read (ppt/notesSlides/notesSlide1.xml: declares 262144000 bytes")};
}

void TestHostileDecks::decks()
{
    QFETCH(Builder, build);
    QFETCH(int, slides);
    QFETCH(QString, expect);
    QFETCH(int, max_mib);
    QFETCH(QStringList, warnings);
    const QString path = dir_.filePath(QStringLiteral("hostile.pptx"));
    {
        const Package package = build();
        const QByteArray bytes = raw_zip::build(package.entries, package.end);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
#if NOTES_MEASURE_MEMORY
    reset_peak_memory();
    const long before = peak_memory_kib();
#endif
    QElapsedTimer timer;
    timer.start();
    try {
        QStringList warned;
        const NotesList notes = extract_notes(path, [](const QString&) {},
                                              [&](const ReadWarning& w) { warned << describe(w); });
        QCOMPARE(warned.size(), warnings.size());
        for (qsizetype i = 0; i < warned.size(); ++i) {
            QVERIFY2(warned[i].startsWith(warnings[i]), qPrintable(warned[i]));
        }
        QVERIFY2(slides >= 0, "the read should have failed");
        QCOMPARE(notes.size(), slides);
        QCOMPARE(get_slide_count(path), slides);
        if (!expect.isEmpty() && !notes.isEmpty()) {
            QString got = notes[0].slide_title + u'|' + notes[0].notes;
            if (notes[0].notes.size() > 1000) {
                got = notes[0].slide_title + QStringLiteral("|<%1 code points>").arg(notes[0].notes.size());
            }
            QCOMPARE(got, expect);
        }
    } catch (const DeckReadError& e) {
        const QString what = QString::fromUtf8(e.what());
        QVERIFY2(slides < 0, qPrintable(QStringLiteral("unexpected failure: ") + what));
        QVERIFY2(what.contains(expect), qPrintable(what));
        QVERIFY2(what.contains(QStringLiteral("hostile.pptx")), qPrintable(what));
    }
    // Generous bounds: a hang or an unbounded loop shows as minutes, not seconds.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
#if NOTES_MEASURE_MEMORY
    const long grown_mib = (peak_memory_kib() - before) / 1024;
    QVERIFY2(grown_mib <= max_mib, qPrintable(QStringLiteral("peak memory grew by %1 MiB").arg(grown_mib)));
#else
    Q_UNUSED(max_mib);
#endif
}

QTEST_GUILESS_MAIN(TestHostileDecks)
#include "test_hostile_decks.moc"
