// A produced .docx read by a real word processor: LibreOffice converts it to
// plain text, which must hold exactly the script's paragraphs. A file that a
// reader refuses, or that loses or reorders text, fails here.

#include "notes_write.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace notes_write;

namespace {

QString find_soffice()
{
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return found;
        }
    }
    // The usual install folders, which are not on the search path.
    return QStandardPaths::findExecutable(QStringLiteral("soffice"),
                                          {QStringLiteral("/Applications/LibreOffice.app/Contents/MacOS"),
                                           QStringLiteral("C:/Program Files/LibreOffice/program")});
}

}  // namespace

class TestDocxReader : public QObject {
    Q_OBJECT

private slots:
    void libreoffice_reads_the_script();
};

void TestDocxReader::libreoffice_reads_the_script()
{
    const QString soffice = find_soffice();
    if (soffice.isEmpty()) {
        QSKIP("LibreOffice (soffice) is not installed; scripts/setup.sh --tests installs it");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QString rule(50, QChar(0x2500));
    const NotesList notes = {
        {1, QStringLiteral("Überblick – 日本語"), QStringLiteral("Erste Zeile.\r\n\r\n   Zweite\tZeile mit Tab.  \nこんにちは 🎙")},
        {2, QString(), QString()},
        {3, QStringLiteral("\u0007"), QStringLiteral("\u0001\n \n")},
        // U+FFFE cannot be stored in XML: the file must open all the same.
        {4, QStringLiteral("A & B <C>"), QStringLiteral("x") + QChar(0xFFFE) + QStringLiteral("y \"quoted\"")},
    };
    const QStringList expected = {
        QStringLiteral("Slide 1: Überblick – 日本語"), rule, QStringLiteral("Erste Zeile."),
        QStringLiteral("Zweite\tZeile mit Tab."), QStringLiteral("こんにちは 🎙"), QString(),
        QStringLiteral("Slide 2"), rule, QStringLiteral("[No notes]"), QString(),
        QStringLiteral("Slide 3: "), rule, QString(),
        QStringLiteral("Slide 4: A & B <C>"), rule, QStringLiteral("xy \"quoted\""), QString(),
    };
    const QString docx = dir.filePath(QStringLiteral("script.docx"));
    export_to_docx(notes, docx, QStringLiteral("Calibri"), 14, [](const QString&) {});

    // A profile of its own, so that parallel runs do not share one; the text
    // filter told to write UTF-8, since by default it takes the locale's
    // encoding and would turn every non-ASCII letter into "?" under LANG=C.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice, {QStringLiteral("--headless"),
                            QStringLiteral("-env:UserInstallation=")
                                + QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString(),
                            QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                            QStringLiteral("--outdir"),
                            dir.filePath(QStringLiteral("converted")), docx});
    QVERIFY2(process.waitForFinished(240000), "LibreOffice did not finish within four minutes");
    const QByteArray log = process.readAll();
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, log.constData());

    QFile converted(dir.filePath(QStringLiteral("converted/script.txt")));
    QVERIFY2(converted.open(QIODevice::ReadOnly), log.constData());
    QString text = QString::fromUtf8(converted.readAll());
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (lines.value(lines.size() - 1).isEmpty()) {
        lines.removeLast();  // the line end after the last paragraph
    }
    QCOMPARE(lines, expected);
}

QTEST_GUILESS_MAIN(TestDocxReader)
#include "test_docx_reader.moc"
