// SPDX-License-Identifier: MIT
// Files that people pass off as decks: locked and old PowerPoint files, other
// Office documents, OpenDocument, Keynote and PDF files. Each is refused with
// a message that names what it is and what to do, and with no other kind's.

#include "notes_extract.h"
#include "ole_file.h"
#include "raw_zip.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>

using namespace notes_extract;
using namespace ole;

namespace {

// Sets only the name of each entry and leaves the other members at their defaults; a caller that
// needs a storage or a nested entry changes the result afterwards, as the embedded slide row does.
// Names are read as zero-terminated UTF-8, so a control character such as \x05 can lead a name,
// but a zero byte would end it.
QList<OleEntry> streams(std::initializer_list<const char*> names)
{
    QList<OleEntry> out;
    for (const char* name : names) {
        out.append({QString::fromUtf8(name)});
    }
    return out;
}

// Entries keep the order of the list and are stored without compression. OpenDocument relies on
// both: its mimetype entry comes first in the package, uncompressed.
QByteArray zip(const QList<std::pair<QByteArray, QByteArray>>& entries)
{
    QList<raw_zip::RawEntry> raw;
    for (const auto& [name, bytes] : entries) {
        raw.append(raw_zip::stored(name, bytes));
    }
    return raw_zip::build(raw);
}

// Only the mimetype bytes differ between calls. The content and manifest parts stay the same, so
// rows built here show that the mimetype value alone decides which message appears.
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
    // main_part serves both as the relationship's target and as the entry's name, so it is written
    // relative to the package root, without a leading slash. The content types declare nothing but
    // a default for xml, so they give no hint of the kind; that has to come from the part the
    // relationship leads to.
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
    QStringLiteral(" cannot be read: it is not a PowerPoint deck (.pptx): "),
};

}  // namespace

class TestFileKinds : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: refusals_data() fills the table once, then refusals()
    // runs for each row. Renaming one without the other breaks the link.
    void refusals_data();
    void refusals();

private:
    // Shared by all rows, which write to the same path in it one after another. The directory is
    // deleted along with the test object.
    QTemporaryDir dir_;
};

void TestFileKinds::refusals_data()
{
    // The values streamed into each row must follow this order and these exact types, or Qt Test
    // aborts the run.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("kind");  // one of KIND_WORDS
    QTest::addColumn<QString>("step");  // what the user is told to do

    // These phrases repeat entries of KIND_WORDS and must match them to the letter, trailing blank
    // included, since refusals() rejects a kind that is not in that list.
    const QString locked = QStringLiteral("is password-protected: ");
    const QString unlock = QStringLiteral("remove the password (File > Info > Protect Presentation)");
    const QString old_ppt = QStringLiteral("is in the old PowerPoint .ppt format: ");
    const QString resave = QStringLiteral("open it in PowerPoint or LibreOffice Impress and save it as .pptx");
    const QString older = QStringLiteral("(it is an older Office file");
    const QString choose = QStringLiteral("choose the deck's .pptx file instead");

    // The first literal is split after \x06 because a hex escape takes in every hex digit that
    // follows, and the D and a of DataSpaces are such digits. \x05SummaryInformation needs no
    // split, as S is not one.
    const QList<OleEntry> encrypted =
        streams({"\x06" "DataSpaces", "EncryptionInfo", "EncryptedPackage"});
    const QList<OleEntry> presentation =
        streams({"Current User", "PowerPoint Document", "\x05SummaryInformation"});
    QTest::newRow("password-protected") << ole_file(encrypted) << locked << unlock;
    // The second argument is the sector size as a power of two: 12 gives 4096 bytes, where the 9
    // passed further down gives 512.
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
    // The 512-byte header comes first, so sector 0, the FAT, starts at byte 512. Its entries take
    // 4 bytes each, which puts the entry for sector 1 at 512 + 4.
    put32(looped_directory, 512 + 4, 1);  // the FAT says the directory's sector 1 follows itself
    // The root and three streams take 4 x 128 = 512 bytes, so the telling name already lies in the
    // first directory sector. The row still expects the message that covers both kinds.
    QTest::newRow("directory chain that loops")
        << looped_directory << QStringLiteral("is password-protected or in the old .ppt format")
        << QStringLiteral("save it as an unprotected .pptx file");
    QByteArray looped_difat = ole_file(presentation, 9, Layout::Far);
    // A 512-byte DIFAT sector holds 127 FAT sector numbers in its first 508 bytes and the number
    // of the next DIFAT sector in the last 4. Here it is sector 0, so writing 0 there makes it
    // follow itself. Unlike the looped directory, this file must still be recognised as a .ppt.
    put32(looped_difat, 512 + 508, 0);  // the DIFAT sector names itself as the next one
    QTest::newRow("DIFAT chain that loops") << looped_difat << old_ppt << resave;
    // Compound file names compare without regard to case. The row also leaves out the DataSpaces
    // entry, so the two encryption names must be enough.
    QTest::newRow("password-protected, names in other letter case")
        << ole_file(streams({"encryptioninfo", "ENCRYPTEDPACKAGE"})) << locked << unlock;
    // One encryption name by itself must not lead to advice about a password.
    QTest::newRow("only one of the two encryption streams")
        << ole_file(streams({"EncryptionInfo", "WordDocument"})) << older << choose;

    QList<OleEntry> document_with_slide = streams({"WordDocument", "1Table", "ObjectPool"});
    // Type 1 is a storage and 2 a stream. The last number of the appended entries is the entry
    // that holds them, counting the root as 0: ObjectPool is 3, _1234 is 4, and the PowerPoint
    // stream lies inside _1234. A search by name that ignored nesting would call this document a
    // .ppt.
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
    // The signature starts at byte 200, so a check of the first bytes alone would miss it.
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
    // Kinds without a phrase of their own fall back to the general OpenDocument one.
    QTest::newRow("OpenDocument drawing") << opendocument("application/vnd.oasis.opendocument.graphics")
                                          << QStringLiteral("(it is an OpenDocument file") << choose;
    // Having a mimetype entry, or even a content.xml and a manifest, does not make a package
    // OpenDocument; the value has to say so.
    QTest::newRow("other package with a mimetype entry")
        << opendocument("application/epub+zip") << QStringLiteral("(the package has no main document part)")
        << QStringLiteral("is not a readable PowerPoint (.pptx) file");

    // The lengths are given because the data holds zero bytes, at which a plain literal would end:
    // both .iwa entries would come out empty.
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
    // The path says nothing here, so the kind must come from the part's own XML.
    QTest::newRow("Word, main part elsewhere") << office_package("main.xml", word_xml)
                                               << QStringLiteral("(it is a Word document") << choose;
    QTest::newRow("Excel") << office_package("xl/workbook.xml", excel_xml) << QStringLiteral("(it is an Excel workbook")
                           << choose;
    // No relationship points to a main part, so the entry itself has to give the kind away.
    QTest::newRow("Word without package relationships")
        << zip({{"word/document.xml", word_xml}}) << QStringLiteral("(it is a Word document") << choose;

    // Files we cannot name keep the reasons they had.
    QTest::newRow("plain ZIP") << zip({{"readme.txt", "no slides\n"}})
                               << QStringLiteral("(the package has no main document part)")
                               << QStringLiteral("is not a readable PowerPoint (.pptx) file");
    // The explicit length keeps what follows the zero byte. The control characters are what sets
    // these bytes apart from the text rows below.
    QTest::newRow("bytes of no known kind") << QByteArray("\x01\x02\x03\x04 Slide 1\x00\n", 15)
                                            << QStringLiteral("(it is not a ZIP package)")
                                            << QStringLiteral("is not a readable PowerPoint (.pptx) file");

    // Text, picked by mistake: named for what it is, the file by its name.
    const QString text = QStringLiteral(" cannot be read: it is not a PowerPoint deck (.pptx): ");
    // Contains the file name that refusals() writes to, so the two must change together.
    const QString holds = QStringLiteral("from a colleague.pptx holds plain text");
    QTest::newRow("text") << QByteArray("Slide 1: welcome\n") << text << holds;
    // Carriage return, line feed and tab are control characters too, but must not count against
    // text.
    QTest::newRow("UTF-8 text") << QByteArray("Caf\xc3\xa9 \xe2\x80\x94 notes\r\n\tindented\n") << text << holds;
    // A byte-order mark and five letters of two bytes each make 12 bytes. Every second byte of the
    // letters is zero, so zeros alone must not rule out text.
    QTest::newRow("UTF-16 text") << QByteArray("\xff\xfeS\0l\0i\0d\0e\0", 12) << text << holds;
    // The byte E9 followed by a blank is not valid UTF-8, yet the file must still pass as text.
    QTest::newRow("Latin-1 text") << QByteArray("Caf\xe9 au lait\n") << text << holds;
    // The first KiB ends inside a three-byte character.
    QTest::newRow("text cut inside a character")
        << QByteArray(1023, 'a') + QByteArray("\xe2\x80\x94 more\n") << text << holds;
}

void TestFileKinds::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, kind);
    QFETCH(QString, step);
    // Catches a mistyped phrase in a row, and one missing from the list, which the other rows
    // would then never be checked against.
    QVERIFY(KIND_WORDS.contains(kind));

    // Every row gets the .pptx suffix, so only the bytes can tell the kinds apart.
    const QString path = dir_.filePath(QStringLiteral("from a colleague.pptx"));
    {
        // The inner scope closes the file, and so flushes it, before it is read below.
        QFile f(path);
        // Truncating matters because rows share the path: a short row would otherwise keep the
        // tail of a longer one before it.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // The window's header counts slides; the drivers and the export extract.
    for (int op = 0; op < 2; ++op) {
        // Stays empty if nothing is thrown, so a file that is wrongly accepted fails the first
        // check after the catch.
        QString message;
        try {
            if (op == 0) {
                // A refused file must not report progress first. QFAIL leaves only the lambda, but
                // the failure stays recorded.
                extract_notes(path, [](const QString& line) { QFAIL(qPrintable(QStringLiteral("progress: ") + line)); });
            } else {
                get_slide_count(path);
            }
        } catch (const DeckReadError& e) {
            message = QString::fromUtf8(e.what());
        }
        // The message must open with the file in single quotes; whether a folder precedes the name
        // is left open.
        QVERIFY2(message.startsWith(u'\'') && message.contains(QStringLiteral("from a colleague.pptx'")),
                 qPrintable(message));
        QVERIFY2(message.contains(kind), qPrintable(message));
        QVERIFY2(message.contains(step), qPrintable(message));
        for (const QString& other : KIND_WORDS) {
            // This works only while no phrase in KIND_WORDS is part of another, since a correct
            // message would then contain both.
            QVERIFY2(other == kind || !message.contains(other), qPrintable(message));
        }
    }
}

// Runs without a GUI application, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestFileKinds)
#include "test_file_kinds.moc"
