// SPDX-License-Identifier: MIT
// Files that people pass off as decks: locked and old PowerPoint files, other
// Office documents, OpenDocument, Keynote and PDF files. Each is refused with
// a message that names what it is and what to do, and with no other kind's.

#include "notes_extract.h"
#include "raw_zip.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

using namespace notes_extract;

namespace {

constexpr std::uint32_t FREE = 0xFFFFFFFF;
constexpr std::uint32_t END_OF_CHAIN = 0xFFFFFFFE;
constexpr std::uint32_t FAT_SECTOR = 0xFFFFFFFD;
constexpr std::uint32_t DIFAT_SECTOR = 0xFFFFFFFC;

void put16(QByteArray& b, qsizetype at, std::uint16_t v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
}

void put32(QByteArray& b, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    }
}

// One storage (type 1) or stream (type 2) of an OLE compound file; parent 0
// is the root storage, k the k-th entry of the list.
struct OleEntry {
    QString name;
    int type = 2;
    int parent = 0;
};

// Where the directory's sectors go.
enum class Layout {
    Packed,     // one after another from sector 1
    Scattered,  // every other sector, filler between: only the FAT's chain finds them
    Far,        // beyond what the header's 109 FAT sectors cover: found through a DIFAT sector
};

// A minimal OLE compound file: a header, the FAT sectors that chain the
// directory, and the directory itself. Streams hold no data.
QByteArray ole_file(const QList<OleEntry>& entries, int shift = 9, Layout layout = Layout::Packed)
{
    const std::uint32_t sector_size = 1u << shift;
    const std::uint32_t per_fat = sector_size / 4;
    const int per_sector = static_cast<int>(sector_size / 128);

    // Directory: the root, then the entries; a parent's children are linked
    // through their right siblings.
    const int count = static_cast<int>(entries.size()) + 1;
    QByteArray directory(((count + per_sector - 1) / per_sector) * static_cast<int>(sector_size), '\0');
    for (int id = 0; id < directory.size() / 128; ++id) {
        put32(directory, id * 128 + 0x44, FREE);
        put32(directory, id * 128 + 0x48, FREE);
        put32(directory, id * 128 + 0x4C, FREE);
    }
    QMap<int, int> last_child;
    for (int id = 0; id < count; ++id) {
        const qsizetype at = static_cast<qsizetype>(id) * 128;
        const QString name = id == 0 ? QStringLiteral("Root Entry") : entries[id - 1].name;
        for (qsizetype i = 0; i < name.size(); ++i) {
            put16(directory, at + 2 * i, name.at(i).unicode());
        }
        put16(directory, at + 0x40, static_cast<std::uint16_t>(2 * (name.size() + 1)));
        directory[at + 0x42] = static_cast<char>(id == 0 ? 5 : entries[id - 1].type);
        put32(directory, at + 0x74, END_OF_CHAIN);  // no data
        if (id > 0) {
            const int parent = entries[id - 1].parent;
            const qsizetype link = last_child.contains(parent) ? last_child[parent] * 128 + 0x48 : parent * 128 + 0x4C;
            put32(directory, link, static_cast<std::uint32_t>(id));
            last_child[parent] = id;
        }
    }

    QMap<std::uint32_t, QByteArray> sectors;
    QMap<std::uint32_t, std::uint32_t> fat;  // sector -> next in chain, or a mark
    QMap<std::uint32_t, std::uint32_t> fat_location;  // index of a FAT sector -> where it is
    const std::uint32_t first_dir = layout == Layout::Far ? 109 * per_fat : 1;
    const std::uint32_t step = layout == Layout::Scattered ? 2 : 1;
    const auto dir_count = static_cast<std::uint32_t>(directory.size() / sector_size);
    for (std::uint32_t i = 0; i < dir_count; ++i) {
        const std::uint32_t s = first_dir + i * step;
        sectors[s] = directory.mid(i * sector_size, sector_size);
        fat[s] = i + 1 < dir_count ? s + step : END_OF_CHAIN;
        if (step == 2 && i + 1 < dir_count) {
            sectors[s + 1] = QByteArray(static_cast<qsizetype>(sector_size), '\xFF');
        }
    }
    QByteArray header(static_cast<qsizetype>(sector_size), '\0');
    header.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
    put16(header, 0x18, 0x3E);
    put16(header, 0x1A, shift == 9 ? 3 : 4);
    put16(header, 0x1C, 0xFFFE);
    put16(header, 0x1E, static_cast<std::uint16_t>(shift));
    put16(header, 0x20, 6);
    put32(header, 0x30, first_dir);
    put32(header, 0x38, 4096);
    put32(header, 0x3C, END_OF_CHAIN);
    put32(header, 0x44, END_OF_CHAIN);
    for (int i = 0; i < 109; ++i) {
        put32(header, 0x4C + 4 * i, FREE);
    }
    if (layout == Layout::Far) {
        // Sector 0 continues the header's list of FAT sectors; its first slot
        // names sector 1 as FAT sector 109, the one covering the directory.
        QByteArray difat(static_cast<qsizetype>(sector_size), '\xFF');
        put32(difat, 0, 1);
        put32(difat, sector_size - 4, END_OF_CHAIN);
        sectors[0] = difat;
        fat[0] = DIFAT_SECTOR;
        fat_location[109] = 1;
        put32(header, 0x2C, 110);
        put32(header, 0x44, 0);
        put32(header, 0x48, 1);
    } else {
        fat_location[0] = 0;
        put32(header, 0x2C, 1);
        put32(header, 0x4C, 0);
    }
    for (auto [index, location] : fat_location.asKeyValueRange()) {
        fat[location] = FAT_SECTOR;
        QByteArray table(static_cast<qsizetype>(sector_size), '\xFF');
        for (auto [sector, next] : fat.asKeyValueRange()) {
            if (sector / per_fat == index) {
                put32(table, (sector % per_fat) * 4, next);
            }
        }
        sectors[location] = table;
    }

    QByteArray file = header;
    const std::uint32_t last = sectors.lastKey();
    file.reserve(static_cast<qsizetype>((last + 2) * sector_size));
    for (std::uint32_t s = 0; s <= last; ++s) {
        file += sectors.value(s, QByteArray(static_cast<qsizetype>(sector_size), '\0'));
    }
    return file;
}

QList<OleEntry> streams(std::initializer_list<const char*> names)
{
    QList<OleEntry> out;
    for (const char* name : names) {
        out.append({QString::fromUtf8(name)});
    }
    return out;
}

QByteArray zip(const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    QList<raw_zip::RawEntry> raw;
    for (const auto& [name, bytes] : entries) {
        raw.append(raw_zip::stored(name, bytes));
    }
    return raw_zip::build(raw);
}

QByteArray opendocument(const QByteArray& mimetype)
{
    return zip({{"mimetype", mimetype},
                {"content.xml", "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:"
                                "xmlns:office:1.0\"/>"},
                {"META-INF/manifest.xml", "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:"
                                          "xmlns:manifest:1.0\"/>"}});
}

// An Office Open XML package whose main part is not a presentation.
QByteArray office_package(const QByteArray& main_part, const QByteArray& main_xml)
{
    return zip({{"[Content_Types].xml",
                 "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                 "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
                {"_rels/.rels",
                 "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                 "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                 "relationships/officeDocument\" Target=\"" + main_part + "\"/></Relationships>"},
                {main_part, main_xml}});
}

// What each kind's message says, and nothing else's does.
const QStringList KIND_WORDS = {
    QStringLiteral("is password-protected: "),
    QStringLiteral("is in the old PowerPoint .ppt format: "),
    QStringLiteral("is password-protected or in the old .ppt format"),
    QStringLiteral("(it is an older Office file"),
    QStringLiteral("(it is a PDF document"),
    QStringLiteral("(it is an OpenDocument presentation"),
    QStringLiteral("(it is an OpenDocument text document"),
    QStringLiteral("(it is an OpenDocument spreadsheet"),
    QStringLiteral("(it is an OpenDocument file"),
    QStringLiteral("(it is a Keynote presentation"),
    QStringLiteral("(it is a Word document"),
    QStringLiteral("(it is an Excel workbook"),
    QStringLiteral("(the package has no main document part)"),
    QStringLiteral("(it is not a ZIP package)"),
};

}  // namespace

class TestFileKinds : public QObject {
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();

private:
    QTemporaryDir dir_;
};

void TestFileKinds::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");  // one of KIND_WORDS
    QTest::addColumn<QString>("step");  // what the user is told to do

    const QString locked = QStringLiteral("is password-protected: ");
    const QString unlock = QStringLiteral("remove the password (File > Info > Protect Presentation)");
    const QString old_ppt = QStringLiteral("is in the old PowerPoint .ppt format: ");
    const QString resave = QStringLiteral("open it in PowerPoint or LibreOffice Impress and save it as .pptx");
    const QString older = QStringLiteral("(it is an older Office file");
    const QString choose = QStringLiteral("choose the deck's .pptx file instead");

    const QList<OleEntry> encrypted =
        streams({"\x06" "DataSpaces", "EncryptionInfo", "EncryptedPackage"});
    const QList<OleEntry> presentation =
        streams({"Current User", "PowerPoint Document", "\x05SummaryInformation"});
    QTest::newRow("password-protected") << ole_file(encrypted) << locked << unlock;
    QTest::newRow("password-protected, 4 KiB sectors") << ole_file(encrypted, 12) << locked << unlock;
    QTest::newRow("old .ppt") << ole_file(presentation) << old_ppt << resave;
    QTest::newRow("old .ppt, 4 KiB sectors") << ole_file(presentation, 12) << old_ppt << resave;
    // Five entries and the root fill two 512-byte sectors; the stream that
    // tells lies in the second, which only the FAT's chain leads to.
    QTest::newRow("old .ppt, directory sectors apart")
        << ole_file(streams({"Current User", "\x05SummaryInformation", "\x05" "DocumentSummaryInformation",
                             "Pictures", "PowerPoint Document"}),
                    9, Layout::Scattered)
        << old_ppt << resave;
    // A deck over 7 MiB keeps part of its FAT's list outside the header.
    QTest::newRow("old .ppt, directory past the first 109 FAT sectors")
        << ole_file(presentation, 9, Layout::Far) << old_ppt << resave;
    // Chains that loop must end; what they lead to so far decides.
    QByteArray looped_directory = ole_file(presentation);
    put32(looped_directory, 512 + 4, 1);  // the FAT says the directory's sector 1 follows itself
    QTest::newRow("directory chain that loops")
        << looped_directory << QStringLiteral("is password-protected or in the old .ppt format")
        << QStringLiteral("save it as an unprotected .pptx file");
    QByteArray looped_difat = ole_file(presentation, 9, Layout::Far);
    put32(looped_difat, 512 + 508, 0);  // the DIFAT sector names itself as the next one
    QTest::newRow("DIFAT chain that loops") << looped_difat << old_ppt << resave;
    QTest::newRow("password-protected, names in other letter case")
        << ole_file(streams({"encryptioninfo", "ENCRYPTEDPACKAGE"})) << locked << unlock;
    QTest::newRow("only one of the two encryption streams")
        << ole_file(streams({"EncryptionInfo", "WordDocument"})) << older << choose;

    QList<OleEntry> document_with_slide = streams({"WordDocument", "1Table", "ObjectPool"});
    document_with_slide[2].type = 1;
    document_with_slide.append({QStringLiteral("_1234"), 1, 3});
    document_with_slide.append({QStringLiteral("PowerPoint Document"), 2, 4});
    QTest::newRow("old .doc with a slide embedded") << ole_file(document_with_slide) << older << choose;
    QTest::newRow("old .xls") << ole_file(streams({"Workbook", "\x05SummaryInformation"})) << older << choose;
    // Too damaged to tell which: the advice covers both.
    QTest::newRow("OLE file without a directory")
        << QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(1016, '\0')
        << QStringLiteral("is password-protected or in the old .ppt format")
        << QStringLiteral("save it as an unprotected .pptx file");

    QTest::newRow("PDF") << QByteArray("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n")
                         << QStringLiteral("(it is a PDF document")
                         << QStringLiteral("speaker notes can only be read from the .pptx it was made from");
    QTest::newRow("PDF after a preamble") << QByteArray(200, ' ') + "%PDF-1.4\n" << QStringLiteral("(it is a PDF document")
                                          << QStringLiteral("the .pptx it was made from");

    QTest::newRow("OpenDocument presentation")
        << opendocument("application/vnd.oasis.opendocument.presentation")
        << QStringLiteral("(it is an OpenDocument presentation")
        << QStringLiteral("open it in LibreOffice Impress and save it as PowerPoint .pptx");
    QTest::newRow("OpenDocument presentation template")
        << opendocument("application/vnd.oasis.opendocument.presentation-template")
        << QStringLiteral("(it is an OpenDocument presentation") << QStringLiteral("LibreOffice Impress");
    QTest::newRow("OpenDocument text") << opendocument("application/vnd.oasis.opendocument.text")
                                       << QStringLiteral("(it is an OpenDocument text document") << choose;
    QTest::newRow("OpenDocument spreadsheet") << opendocument("application/vnd.oasis.opendocument.spreadsheet")
                                              << QStringLiteral("(it is an OpenDocument spreadsheet") << choose;
    QTest::newRow("OpenDocument drawing") << opendocument("application/vnd.oasis.opendocument.graphics")
                                          << QStringLiteral("(it is an OpenDocument file") << choose;
    QTest::newRow("other package with a mimetype entry")
        << opendocument("application/epub+zip") << QStringLiteral("(the package has no main document part)")
        << QStringLiteral("is not a readable PowerPoint (.pptx) file");

    QTest::newRow("Keynote") << zip({{"Index/Document.iwa", QByteArray("\x00\x1f\x8b\x02", 4)},
                                     {"Index/Metadata.iwa", QByteArray("\x00\x10\x00", 3)},
                                     {"Metadata/Properties.plist", "bplist00"}})
                             << QStringLiteral("(it is a Keynote presentation")
                             << QStringLiteral("in Keynote choose File > Export To > PowerPoint");

    const QByteArray word_xml = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/"
                                "main\"><w:body/></w:document>";
    const QByteArray excel_xml = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                                 "main\"><sheets/></workbook>";
    QTest::newRow("Word") << office_package("word/document.xml", word_xml) << QStringLiteral("(it is a Word document")
                          << choose;
    QTest::newRow("Word, main part elsewhere") << office_package("main.xml", word_xml)
                                               << QStringLiteral("(it is a Word document") << choose;
    QTest::newRow("Excel") << office_package("xl/workbook.xml", excel_xml) << QStringLiteral("(it is an Excel workbook")
                           << choose;
    QTest::newRow("Word without package relationships")
        << zip({{"word/document.xml", word_xml}}) << QStringLiteral("(it is a Word document") << choose;

    // Files we cannot name keep the reasons they had.
    QTest::newRow("plain ZIP") << zip({{"readme.txt", "no slides\n"}})
                               << QStringLiteral("(the package has no main document part)")
                               << QStringLiteral("is not a readable PowerPoint (.pptx) file");
    QTest::newRow("text") << QByteArray("Slide 1: welcome\n") << QStringLiteral("(it is not a ZIP package)")
                          << QStringLiteral("is not a readable PowerPoint (.pptx) file");
}

void TestFileKinds::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, step);
    QVERIFY(KIND_WORDS.contains(kind));

    const QString path = dir_.filePath(QStringLiteral("from a colleague.pptx"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // The window's header counts slides; the drivers and the export extract.
    for (int op = 0; op < 2; ++op) {
        QString message;
        try {
            if (op == 0) {
                extract_notes(path, [](const QString& line) { QFAIL(qPrintable(QStringLiteral("progress: ") + line)); });
            } else {
                get_slide_count(path);
            }
        } catch (const DeckReadError& e) {
            message = QString::fromUtf8(e.what());
        }
        QVERIFY2(message.startsWith(u'\'') && message.contains(QStringLiteral("from a colleague.pptx'")),
                 qPrintable(message));
        QVERIFY2(message.contains(kind), qPrintable(message));
        QVERIFY2(message.contains(step), qPrintable(message));
        for (const QString& other : KIND_WORDS) {
            QVERIFY2(other == kind || !message.contains(other), qPrintable(message));
        }
    }
}

QTEST_GUILESS_MAIN(TestFileKinds)
#include "test_file_kinds.moc"
