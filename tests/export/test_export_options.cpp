// SPDX-License-Identifier: MIT
// The export card's script options reach the writer: left as they start, the
// window writes byte for byte what notes_write writes without options; each
// check box and choice writes what the matching notes_write option writes;
// counts follow the locale's digit grouping in the window only.

#include "export_panel.h"
#include "run_program.h"
#include "script_options_area.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTest>

using notes_export::ScriptOptionsArea;
using test_decks::SlideSpec;

namespace {

// Four slides: notes, a hidden slide with notes, one without notes, and one
// with a notes page left empty.
QList<SlideSpec> session()
{
    QList<SlideSpec> slides{
        test_decks::slide(QStringLiteral("Welcome"), QStringLiteral("Good morning, and thank you for coming.")),
        test_decks::slide(QStringLiteral("Budget"), QStringLiteral("The numbers we will not show today.")),
        test_decks::slide(QStringLiteral("Pause"), QString()),
        SlideSpec{test_decks::title_shape(QStringLiteral("Thanks")), std::nullopt},
    };
    slides[1].slide_attributes = QStringLiteral(" show=\"0\"");
    return slides;
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class TestExportOptions : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void options_start_as_the_plain_export();
    void options_reach_the_writer_data();
    void options_reach_the_writer();
    void counts_in_the_locales_digits_data();
    void counts_in_the_locales_digits();

private:
    // notes_write's output for the deck with the given options, as bytes.
    QByteArray written_by_notes_write(const QString& deck, const QString& name, const QStringList& options);
};

void TestExportOptions::init()
{
    open_window();
}

void TestExportOptions::cleanup()
{
    close_window();
    QLocale::setDefault(QLocale::system());
}

QByteArray TestExportOptions::written_by_notes_write(const QString& deck, const QString& name,
                                                     const QStringList& options)
{
    const QString output = dir->filePath(QStringLiteral("cli-") + name);
    const test_support::Run run =
        test_support::run_program(QStringLiteral(NOTES_WRITE_EXE), options + QStringList{deck, output}, QString());
    if (!run.finished || run.status != 0) {
        qWarning("notes_write failed (%d): %s", run.status, run.err.constData());
        return {};
    }
    return read_all(output);
}

void TestExportOptions::options_start_as_the_plain_export()
{
    const ScriptOptionsArea* area = window->export_panel->script_options;
    QVERIFY(!area->reading_time_box->isChecked());
    QVERIFY(!area->skip_empty_box->isChecked());
    QCOMPARE(area->hidden_choice->currentIndex(), 0);
    QCOMPARE(area->hidden_choice->count(), 3);

    const QString path = deck(QStringLiteral("session.pptx"), session());
    browse(path);
    for (int row = 0; row < static_cast<int>(notes_export::ExportPanel::FORMATS.size()); ++row) {
        const QString name = QStringLiteral("plain.") + QLatin1String(notes_export::ExportPanel::FORMATS.at(row).key);
        export_to(name, row);
        const QByteArray window_bytes = read_all(dir->filePath(name));
        QVERIFY2(!window_bytes.isEmpty(), qPrintable(name));
        QCOMPARE(window_bytes, written_by_notes_write(path, name, {}));
    }
}

void TestExportOptions::options_reach_the_writer_data()
{
    QTest::addColumn<bool>("reading_time");
    QTest::addColumn<bool>("skip_empty");
    QTest::addColumn<int>("hidden");  // the choice's row
    QTest::addColumn<QStringList>("cli_options");
    QTest::addColumn<int>("format_row");
    QTest::addColumn<bool>("changes");  // false where the format always carries what the option adds

    for (int row = 0; row < static_cast<int>(notes_export::ExportPanel::FORMATS.size()); ++row) {
        const QByteArray key = notes_export::ExportPanel::FORMATS.at(row).key;
        // Data always holds each slide's words, seconds and hidden flag.
        const bool data = key == "json";
        QTest::addRow("%s, reading time", key.constData())
            << true << false << 0 << QStringList{QStringLiteral("--reading-time")} << row << !data;
        QTest::addRow("%s, skip empty", key.constData())
            << false << true << 0 << QStringList{QStringLiteral("--skip-empty")} << row << true;
        QTest::addRow("%s, hidden marked", key.constData())
            << false << false << 1 << QStringList{QStringLiteral("--hidden"), QStringLiteral("mark")} << row << !data;
        QTest::addRow("%s, hidden left out", key.constData())
            << false << false << 2 << QStringList{QStringLiteral("--hidden"), QStringLiteral("skip")} << row << true;
        QTest::addRow("%s, all of them", key.constData())
            << true << true << 2
            << QStringList{QStringLiteral("--reading-time"), QStringLiteral("--skip-empty"), QStringLiteral("--hidden"),
                           QStringLiteral("skip")}
            << row << true;
    }
}

// Each setting changes the script, exactly as the command line's option does.
void TestExportOptions::options_reach_the_writer()
{
    QFETCH(bool, reading_time);
    QFETCH(bool, skip_empty);
    QFETCH(int, hidden);
    QFETCH(QStringList, cli_options);
    QFETCH(int, format_row);
    QFETCH(bool, changes);

    const QString path = deck(QStringLiteral("session.pptx"), session());
    browse(path);
    const QString ext = QLatin1String(notes_export::ExportPanel::FORMATS.at(format_row).key);
    const QString plain_name = QStringLiteral("plain.") + ext;
    export_to(plain_name, format_row);

    ScriptOptionsArea* area = window->export_panel->script_options;
    if (reading_time) {
        QTest::mouseClick(area->reading_time_box, Qt::LeftButton);
    }
    if (skip_empty) {
        QTest::mouseClick(area->skip_empty_box, Qt::LeftButton);
    }
    area->hidden_choice->setCurrentIndex(hidden);
    const QString name = QStringLiteral("shaped.") + ext;
    export_to(name, format_row);

    const QByteArray shaped = read_all(dir->filePath(name));
    QVERIFY(!shaped.isEmpty());
    QCOMPARE(shaped != read_all(dir->filePath(plain_name)), changes);
    QCOMPARE(shaped, written_by_notes_write(path, name, cli_options));
}

void TestExportOptions::counts_in_the_locales_digits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("words");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1.400 words";
    QTest::newRow("English, US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,400 words";
    QTest::newRow("C") << QLocale::c() << "1400 words";
}

// 1,400 words are written as the person reads numbers in the window; the
// command line keeps plain digits, and the rest of the script stays English.
void TestExportOptions::counts_in_the_locales_digits()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, words);
    QLocale::setDefault(locale);

    QStringList many;
    for (int i = 0; i < 1400; ++i) {
        many.append(QStringLiteral("word"));
    }
    const QString path = deck(QStringLiteral("long.pptx"), {test_decks::slide(QStringLiteral("Long"), many.join(u' '))});
    browse(path);
    QTest::mouseClick(window->export_panel->script_options->reading_time_box, Qt::LeftButton);
    export_to(QStringLiteral("long.txt"), 1);

    const QString text = QString::fromUtf8(read_all(dir->filePath(QStringLiteral("long.txt"))));
    QVERIFY2(text.contains(QStringLiteral("Total: 1 slide, %1, about 10:00").arg(words)), qPrintable(text.left(300)));
    QVERIFY2(text.contains(words + QStringLiteral(", about 10:00")), qPrintable(text.left(300)));
    const QString cli = QString::fromUtf8(written_by_notes_write(path, QStringLiteral("long.txt"),
                                                                 {QStringLiteral("--reading-time")}));
    QVERIFY2(cli.contains(QStringLiteral("1400 words, about 10:00")), qPrintable(cli.left(300)));
}

QTEST_MAIN(TestExportOptions)
#include "test_export_options.moc"
