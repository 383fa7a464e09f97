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
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStringList>
#include <QTest>

using notes_export::ScriptOptionsArea;
using test_decks::SlideSpec;

namespace {

// Four slides: notes, a hidden slide with notes, one without notes, and one
// with a notes page left empty.
QList<SlideSpec> session()
{
    // Two slides have notes and two have none, and the expected counts in the tests below are
    // derived from that split.
    QList<SlideSpec> slides{
        test_decks::slide(QStringLiteral("Welcome"), QStringLiteral("Good morning, and thank you for coming.")),
        test_decks::slide(QStringLiteral("Budget"), QStringLiteral("The numbers we will not show today.")),
        test_decks::slide(QStringLiteral("Pause"), QString()),
        SlideSpec{test_decks::title_shape(QStringLiteral("Thanks")), std::nullopt},
    };
    // The hidden slide is one with notes, so leaving it out lowers both counts: from 4 slides, 2
    // with notes, to 3 slides, 1 with notes.
    slides[1].slide_attributes = QStringLiteral(" show=\"0\"");
    return slides;
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one both give empty bytes. Two missing files would
    // therefore compare equal, which is why the byte comparisons below first check that the
    // window's file is not empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// QObject has to stay the first base, because moc requires it. The fixture supplies the window,
// the temporary directory and the helpers that build a deck, browse to it and export. Qt Test
// pairs each test slot with the slot of the same name plus _data, so the two must be renamed
// together.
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
    void banner_counts_the_written_file_data();
    void banner_counts_the_written_file();

private:
    // notes_write's output for the deck with the given options, as bytes.
    QByteArray written_by_notes_write(const QString& deck, const QString& name, const QStringList& options);
};

void TestExportOptions::init()
{
    // Runs before each test function and again before each data row, so every row starts with a
    // new window whose options are untouched.
    open_window();
}

void TestExportOptions::cleanup()
{
    close_window();
    // Undoes the default locale set by counts_in_the_locales_digits. Done here rather than at the
    // end of that test, because a failed QVERIFY returns early while cleanup() still runs.
    QLocale::setDefault(QLocale::system());
}

QByteArray TestExportOptions::written_by_notes_write(const QString& deck, const QString& name,
                                                     const QStringList& options)
{
    // The prefix keeps this file apart from the window's export of the same name in the same
    // directory. The extension is kept, since nothing else in the arguments names a format.
    const QString output = dir->filePath(QStringLiteral("cli-") + name);
    const test_support::Run run =
        test_support::run_program(QStringLiteral(NOTES_WRITE_EXE), options + QStringList{deck, output}, QString());
    // A failed run gives empty bytes, so the caller's comparison with the window's output fails
    // too, and the warning tells why.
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
    // A row serves both as index into FORMATS and as the format choice handed to export_to(), and
    // the format's key is used as the file extension.
    for (int row = 0; row < static_cast<int>(notes_export::ExportPanel::FORMATS.size()); ++row) {
        const QString name = QStringLiteral("plain.") + QLatin1String(notes_export::ExportPanel::FORMATS.at(row).key);
        export_to(name, row);
        const QByteArray window_bytes = read_all(dir->filePath(name));
        // Without this check, an export that failed on both sides would pass as equal.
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
    // Matching notes_write alone would not show an option that does nothing in both programs; this
    // column says whether the output has to differ from the plain export.
    QTest::addColumn<bool>("changes");  // false where the format always carries what the option adds

    for (int row = 0; row < static_cast<int>(notes_export::ExportPanel::FORMATS.size()); ++row) {
        const QByteArray key = notes_export::ExportPanel::FORMATS.at(row).key;
        // Data always holds each slide's words, seconds and hidden flag.
        const bool data = key == "json";
        // For json the expected change is false: the file must stay byte for byte the plain one,
        // with the option set in the window and passed to notes_write.
        QTest::addRow("%s, reading time", key.constData())
            << true << false << 0 << QStringList{QStringLiteral("--reading-time")} << row << !data;
        // Changes every format, json included, because two of the session's four slides have no
        // notes and drop out.
        QTest::addRow("%s, skip empty", key.constData())
            << false << true << 0 << QStringList{QStringLiteral("--skip-empty")} << row << true;
        QTest::addRow("%s, hidden marked", key.constData())
            << false << false << 1 << QStringList{QStringLiteral("--hidden"), QStringLiteral("mark")} << row << !data;
        // Unlike marking, this removes a slide, so json changes as well.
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
    // The baseline has to be exported before any option is touched below.
    export_to(plain_name, format_row);

    ScriptOptionsArea* area = window->export_panel->script_options;
    if (reading_time) {
        // A click toggles the box, so this relies on the box starting unchecked in the window
        // init() has just opened.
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
    // Compares two truths: the files must differ where changes is true and be identical where it
    // is false.
    QCOMPARE(shaped != read_all(dir->filePath(plain_name)), changes);
    QCOMPARE(shaped, written_by_notes_write(path, name, cli_options));
}

void TestExportOptions::counts_in_the_locales_digits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("words");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "1.400 words";
    QTest::newRow("English, US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1,400 words";
    // The C locale groups no digits, so this row expects the same plain number as the command line
    // writes.
    QTest::newRow("C") << QLocale::c() << "1400 words";
}

// 1,400 words are written as the person reads numbers in the window; the
// command line keeps plain digits, and the rest of the script stays English.
void TestExportOptions::counts_in_the_locales_digits()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, words);
    // The window is already open at this point, so the test also needs the locale to be picked up
    // after the window was built.
    QLocale::setDefault(locale);

    QStringList many;
    // Four digits are enough to show a group separator. The 10:00 expected below for 1400 words
    // works out at 140 words a minute.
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
    // notes_write runs as a process of its own, so the default locale set above does not reach it.
    const QString cli = QString::fromUtf8(written_by_notes_write(path, QStringLiteral("long.txt"),
                                                                 {QStringLiteral("--reading-time")}));
    QVERIFY2(cli.contains(QStringLiteral("1400 words, about 10:00")), qPrintable(cli.left(300)));
}

void TestExportOptions::banner_counts_the_written_file_data()
{
    QTest::addColumn<QString>("deck");  // "session", "silent" (no notes), "hidden" (all hidden) or "empty"
    QTest::addColumn<bool>("skip_empty");
    QTest::addColumn<int>("hidden");      // the choice's row
    QTest::addColumn<int>("written");     // slides in the file
    QTest::addColumn<int>("with_notes");  // of them with notes
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("state");

    const QString session = QStringLiteral("session");
    QTest::newRow("every slide") << session << false << 0 << 4 << 2
                                 << "Exported 4 slides to counts.md (2 with notes)" << "success";
    QTest::newRow("hidden marked") << session << false << 1 << 4 << 2
                                   << "Exported 4 slides to counts.md (2 with notes)" << "success";
    // The two slides without notes go, which leaves 4 - 2 = 2, both with notes.
    QTest::newRow("skip slides without notes") << session << true << 0 << 2 << 2
                                               << "Exported 2 slides to counts.md (2 with notes)" << "success";
    QTest::newRow("hidden left out") << session << false << 2 << 3 << 1
                                     << "Exported 3 slides to counts.md (1 with notes)" << "success";
    // Only the first slide is left: the second is hidden and the other two have no notes. This row
    // also covers the singular "1 slide".
    QTest::newRow("skip and leave out") << session << true << 2 << 1 << 1
                                        << "Exported 1 slide to counts.md (1 with notes)" << "success";
    // This row and the two others that write no slides each expect a different reason in the
    // banner: no notes, all hidden, or an empty deck.
    QTest::newRow("no notes, skipped") << "silent" << true << 0 << 0 << 0
                                       << "counts.md was written, but it holds no slides: the deck has no speaker notes"
                                       << "warning";
    QTest::newRow("no notes, kept") << "silent" << false << 0 << 2 << 0
                                    << "Exported 2 slides to counts.md, but none has speaker notes" << "warning";
    QTest::newRow("all hidden, left out") << "hidden" << false << 2 << 0 << 0
                                          << "counts.md was written, but it holds no slides: the deck's slides are all hidden"
                                          << "warning";
    QTest::newRow("no slides") << "empty" << false << 0 << 0 << 0
                               << "counts.md was written, but it holds no slides: the deck has no slides" << "warning";
}

// The banner and the status bar count the slides the file holds under the
// options, not the deck's; a file without slides is said in the warning look.
void TestExportOptions::banner_counts_the_written_file()
{
    QFETCH(QString, deck);
    QFETCH(bool, skip_empty);
    QFETCH(int, hidden);
    QFETCH(int, written);
    QFETCH(int, with_notes);
    QFETCH(QString, banner);
    QFETCH(QString, state);

    // Stays empty for the "empty" deck, which matches none of the branches below.
    QList<SlideSpec> slides;
    if (deck == u"session") {
        slides = session();
    } else if (deck == u"silent") {
        slides = {test_decks::slide(QStringLiteral("A"), QString()), test_decks::slide(QStringLiteral("B"), QString())};
    } else if (deck == u"hidden") {
        slides = session();
        for (SlideSpec& slide : slides) {
            slide.slide_attributes = QStringLiteral(" show=\"0\"");
        }
    }
    // The fetched QString named deck hides the fixture's deck() method, hence the explicit this.
    browse(this->deck(deck + QStringLiteral(".pptx"), slides));
    ScriptOptionsArea* area = window->export_panel->script_options;
    area->skip_empty_box->setChecked(skip_empty);
    area->hidden_choice->setCurrentIndex(hidden);
    export_to(QStringLiteral("counts.md"), 2);

    // Accepts both line endings, so that the whole-line match below is not upset by a trailing
    // carriage return.
    const QStringList lines = QString::fromUtf8(read_all(dir->filePath(QStringLiteral("counts.md"))))
                                  .split(QRegularExpression(QStringLiteral("\r?\n")));
    const qsizetype headers = lines.filter(QRegularExpression(QStringLiteral("^## Slide "))).size();
    // Counts lines equal to the whole marker, one for each slide written without notes. In the
    // "every slide" row that is 4 headers - 2 markers = 2 with notes.
    const qsizetype without = lines.count(QStringLiteral("*[No notes]*"));
    QCOMPARE(headers, written);
    QCOMPARE(headers - without, with_notes);
    QCOMPARE(window->export_panel->result_text->text(), banner);
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(state));
    // The status bar keeps one wording even where the banner warns: an empty result reads
    // "Exported 0 slides, 0 with notes". Only exactly one slide takes the singular.
    QCOMPARE(window->statusBar()->currentMessage(),
             written == 1 ? QStringLiteral("Exported 1 slide, %1 with notes").arg(with_notes)
                          : QStringLiteral("Exported %1 slides, %2 with notes").arg(written).arg(with_notes));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestExportOptions)
#include "test_export_options.moc"
