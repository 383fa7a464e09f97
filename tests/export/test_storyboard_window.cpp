// SPDX-License-Identifier: MIT
// The storyboard in the window: the Layout choice and its hint, the export
// drawn off the GUI thread by a stand-in LibreOffice (a small script made in
// the test), its pictures in their own slides' rows, Cancel stopping it with
// nothing written, and the warning banner saying why a storyboard has no
// pictures. The same storyboard as notes_write writes where LibreOffice is
// not found.

#include "deck_hero_section.h"
#include "export_panel.h"
#include "preview_window.h"
#include "run_program.h"
#include "script_options_area.h"
#include "std_capture.h"
#include "storyboard_reader.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#endif

using notes_export::ExportPanel;
using notes_export::ScriptOptionsArea;
using test_decks::SlideSpec;
using test_support::capture_std_streams;

namespace {

const char* const LIBREOFFICE_PATH = "PODIARY_LIBREOFFICE_PATH";

// Three slides: notes, a hidden one, one without notes; each fills itself
// with a colour of its own.
const QStringList COLOURS = {QStringLiteral("C00000"), QStringLiteral("00A050"), QStringLiteral("2040E0")};

QList<SlideSpec> board_slides()
{
    QList<SlideSpec> slides{
        {test_decks::title_shape(QStringLiteral("Welcome")) + test_decks::text_box(QStringLiteral("On screen")),
         test_decks::notes_body(QStringLiteral("Good morning."))},
        {test_decks::title_shape(QStringLiteral("Budget")), test_decks::notes_body(QStringLiteral("Secret numbers.")),
         QStringLiteral("show=\"0\"")},
        {test_decks::title_shape(QStringLiteral("Thanks")), std::nullopt},
    };
    for (qsizetype i = 0; i < slides.size(); ++i) {
        slides[i].shapes.prepend(test_decks::filled_slide(COLOURS.at(i)));
    }
    return slides;
}

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifndef Q_OS_WIN
// Only the tests with POSIX stand-ins compare colours.
bool near(const QColor& a, const QColor& b)
{
    return a.isValid() && std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16
        && std::abs(a.blue() - b.blue()) <= 16;
}
#endif

#ifdef Q_OS_UNIX
// The process has ended: no such process, or one waiting to be reaped.
bool process_gone(qint64 pid)
{
    if (pid <= 0) {
        return false;
    }
    if (::kill(static_cast<pid_t>(pid), 0) != 0) {
        return true;
    }
    QFile status(QStringLiteral("/proc/%1/stat").arg(pid));
    return status.open(QIODevice::ReadOnly) && status.readAll().contains(") Z ");
}
#endif

}  // namespace

class TestStoryboardWindow : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layout_choice();
    void without_libreoffice_as_notes_write();
    void pictures_in_their_own_rows();
    void no_pictures_says_why_data();
    void no_pictures_says_why();
    void cancel_stops_libreoffice();
    void closing_the_window_stops_libreoffice();
    void storyboard_named_as_text_is_refused();

private:
    // Points the window's search for LibreOffice at path (a program or a
    // folder) and opens a fresh window, which looks for it as it is built.
    void reopen_with_libreoffice(const QString& path);
    // A stand-in LibreOffice in the stand-in folder: it notes its process id,
    // finds the PDF it is asked for, and then runs behaviour (a line of sh).
    QString stand_in(const QByteArray& behaviour);
    // A PDF of pages filled with the given colours, for a stand-in to copy.
    QString coloured_pdf(const QStringList& colours);
    // Loads the deck of board_slides, chooses the Storyboard and exports to
    // name, answering the save dialog; returns at once, while it runs.
    void start_storyboard(const QString& name);
    void wait_for_export(QSignalSpy& finished);
    qint64 stand_in_pid() const;

    std::unique_ptr<QTemporaryDir> stand_ins;
};

void TestStoryboardWindow::init()
{
    stand_ins = std::make_unique<QTemporaryDir>();
    QVERIFY(stand_ins->isValid());
    // An empty folder: no LibreOffice to be found.
    QVERIFY(QDir(stand_ins->path()).mkdir(QStringLiteral("empty")));
    qputenv(LIBREOFFICE_PATH, QFile::encodeName(stand_ins->filePath(QStringLiteral("empty"))));
    open_window();
}

void TestStoryboardWindow::cleanup()
{
    close_window();
    qunsetenv(LIBREOFFICE_PATH);
    stand_ins.reset();
}

void TestStoryboardWindow::reopen_with_libreoffice(const QString& path)
{
    close_window();
    qputenv(LIBREOFFICE_PATH, QFile::encodeName(path));
    open_window();
}

QString TestStoryboardWindow::stand_in(const QByteArray& behaviour)
{
    const QString path = stand_ins->filePath(QStringLiteral("soffice"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QString();
    }
    file.write("#!/bin/sh\n"
               "echo $$ > '" + QFile::encodeName(stand_ins->filePath(QStringLiteral("pid"))) + "'\n"
               "prev=\n"
               "for a in \"$@\"; do\n"
               "  [ \"$prev\" = --outdir ] && outdir=$a\n"
               "  prev=$a; deck=$a\n"
               "done\n"
               "pdf=\"$outdir/$(basename \"$deck\" .pptx).pdf\"\n"
               + behaviour + "\n");
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
}

QString TestStoryboardWindow::coloured_pdf(const QStringList& colours)
{
    const QString path = stand_ins->filePath(QStringLiteral("drawn.pdf"));
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(720, 540), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < colours.size(); ++i) {
        if (i > 0) {
            writer.newPage();
        }
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), QColor(u'#' + colours.at(i)));
    }
    return path;
}

void TestStoryboardWindow::start_storyboard(const QString& name)
{
    capture_std_streams([&] { browse(deck(QStringLiteral("board.pptx"), board_slides())); });
    window->export_panel->script_options->layout_choice->setCurrentIndex(1);
    export_to(name, 0);
}

void TestStoryboardWindow::wait_for_export(QSignalSpy& finished)
{
    QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 60000);
}

qint64 TestStoryboardWindow::stand_in_pid() const
{
    return read_all(stand_ins->filePath(QStringLiteral("pid"))).trimmed().toLongLong();
}

// The layout starts as the script; it is the Word document's alone, and the
// hint under it says what pictures need while the storyboard is chosen where
// LibreOffice is not found.
void TestStoryboardWindow::layout_choice()
{
    ScriptOptionsArea* area = window->export_panel->script_options;
    QCOMPARE(area->layout_choice->count(), 2);
    QCOMPARE(area->layout_choice->currentText(), QStringLiteral("Script"));
    QCOMPARE(area->layout_choice->itemText(1), QStringLiteral("Storyboard"));
    QVERIFY(area->layout_choice->isEnabled());
    QVERIFY(!area->pictures_hint->isVisible());

    area->layout_choice->setCurrentIndex(1);
    QVERIFY(area->pictures_hint->isVisible());
    QCOMPARE(area->pictures_hint->text(), QStringLiteral("Slide pictures need LibreOffice"));
    QCOMPARE(area->options(QStringLiteral("x.pptx")).layout, notes_write::Layout::storyboard);

    // A text format has only the script.
    window->export_panel->format_options.at(1).first->click();
    QVERIFY(!area->layout_choice->isEnabled());
    QVERIFY(!area->pictures_hint->isVisible());
    QCOMPARE(area->options(QStringLiteral("x.pptx")).layout, notes_write::Layout::script);
    window->export_panel->format_options.at(0).first->click();
    QVERIFY(area->layout_choice->isEnabled());
    QVERIFY(area->pictures_hint->isVisible());

#ifndef Q_OS_WIN
    // With LibreOffice found there is nothing to say (the stand-in is a POSIX
    // shell script, which Windows does not take for a program).
    reopen_with_libreoffice(stand_in("exit 1"));
    window->export_panel->script_options->layout_choice->setCurrentIndex(1);
    QVERIFY(!window->export_panel->script_options->pictures_hint->isVisible());
#endif
}

// Where LibreOffice is not found, the window writes the storyboard that
// notes_write writes, byte for byte, and the banner says why it has no pictures.
void TestStoryboardWindow::without_libreoffice_as_notes_write()
{
    QSignalSpy finished(window->export_panel, &ExportPanel::exportFinished);
    start_storyboard(QStringLiteral("board.docx"));
    wait_for_export(finished);
    const QByteArray written = read_all(dir->filePath(QStringLiteral("board.docx")));
    QVERIFY(!written.isEmpty());

    const test_support::Run run = test_support::run_program(
        QStringLiteral(NOTES_WRITE_EXE),
        {QStringLiteral("--layout"), QStringLiteral("storyboard"), dir->filePath(QStringLiteral("board.pptx")),
         dir->filePath(QStringLiteral("cli.docx"))},
        QString());
    QVERIFY2(run.finished && run.status == 0, run.err.constData());
    QCOMPARE(written, read_all(dir->filePath(QStringLiteral("cli.docx"))));

    QCOMPARE(window->export_panel->result_frame->property("state").toString(), QStringLiteral("warning"));
    QCOMPARE(window->export_panel->result_text->text(),
             QStringLiteral("Exported 3 slides to board.docx (2 with notes)\nLibreOffice was not found: the "
                            "storyboard shows each slide's text. Install LibreOffice for pictures."));
    const std::optional<storyboard_reader::Storyboard> board
        = storyboard_reader::read_storyboard(dir->filePath(QStringLiteral("board.docx")));
    QVERIFY(board);
    QCOMPARE(board->rows.at(1).left, (QStringList{QStringLiteral("Slide 1: Welcome"), QStringLiteral("Welcome"),
                                                  QStringLiteral("On screen")}));
}

// A converter that gives one page per slide: each row shows its own slide's
// page, the hidden slide's included, and the export is a plain success.
void TestStoryboardWindow::pictures_in_their_own_rows()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-in is a POSIX shell script");
#else
    const QString pdf = coloured_pdf(COLOURS);
    reopen_with_libreoffice(stand_in("cp '" + QFile::encodeName(pdf) + "' \"$pdf\""));
    QSignalSpy finished(window->export_panel, &ExportPanel::exportFinished);
    start_storyboard(QStringLiteral("board.docx"));
    wait_for_export(finished);

    QCOMPARE(window->export_panel->result_frame->property("state").toString(), QStringLiteral("success"));
    const std::optional<storyboard_reader::Storyboard> board
        = storyboard_reader::read_storyboard(dir->filePath(QStringLiteral("board.docx")));
    QVERIFY(board);
    QCOMPARE(board->rows.size(), 4);
    for (int slide = 1; slide <= 3; ++slide) {
        const storyboard_reader::Row& row = board->rows.at(slide);
        QVERIFY2(row.picture, qPrintable(QStringLiteral("slide %1 has no picture").arg(slide)));
        const QColor shown = storyboard_reader::colour_of(*row.picture);
        QVERIFY2(near(shown, QColor(u'#' + COLOURS.at(slide - 1))),
                 qPrintable(QStringLiteral("slide %1 shows %2").arg(slide).arg(shown.name())));
    }
#endif
}

void TestStoryboardWindow::no_pictures_says_why_data()
{
    QTest::addColumn<QByteArray>("behaviour");  // of the stand-in; empty: none is found
    QTest::addColumn<QString>("why");
    QTest::newRow("not found") << QByteArray()
                               << QStringLiteral("LibreOffice was not found: the storyboard shows each slide's text. "
                                                 "Install LibreOffice for pictures.");
    QTest::newRow("fails") << QByteArray("echo 'no filter' >&2; exit 77")
                           << QStringLiteral("LibreOffice could not convert the deck: the storyboard shows each "
                                             "slide's text.");
    // Two pages for three slides: no page is taken for another slide's.
    QTest::newRow("pages that do not match the slides")
        << QByteArray("cp '{two pages}' \"$pdf\"")
        << QStringLiteral("LibreOffice could not convert the deck: the storyboard shows each slide's text.");
}

// When LibreOffice cannot draw the slides the storyboard is written all the
// same, each slide's text in place of its picture, the banner in the warning
// look saying why.
void TestStoryboardWindow::no_pictures_says_why()
{
    QFETCH(QByteArray, behaviour);
    QFETCH(QString, why);
#ifdef Q_OS_WIN
    if (!behaviour.isEmpty()) {
        QSKIP("the stand-in is a POSIX shell script");
    }
#endif
    if (!behaviour.isEmpty()) {
        behaviour.replace("{two pages}", QFile::encodeName(coloured_pdf(COLOURS.mid(0, 2))));
        reopen_with_libreoffice(stand_in(behaviour));
    }
    QSignalSpy finished(window->export_panel, &ExportPanel::exportFinished);
    start_storyboard(QStringLiteral("board.docx"));
    wait_for_export(finished);

    QCOMPARE(window->export_panel->result_frame->property("state").toString(), QStringLiteral("warning"));
    QCOMPARE(window->export_panel->result_text->text().section(u'\n', 1), why);
    const std::optional<storyboard_reader::Storyboard> board
        = storyboard_reader::read_storyboard(dir->filePath(QStringLiteral("board.docx")));
    QVERIFY(board);
    QCOMPARE(board->rows.size(), 4);
    for (const storyboard_reader::Row& row : board->rows) {
        QCOMPARE(row.pictures, 0);
    }
    QCOMPARE(board->rows.at(3).left, (QStringList{QStringLiteral("Slide 3: Thanks"), QStringLiteral("Thanks")}));
}

// While LibreOffice draws, the window answers and says so; Cancel stops it,
// and nothing is written.
void TestStoryboardWindow::cancel_stops_libreoffice()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-in is a POSIX shell script");
#else
    reopen_with_libreoffice(stand_in("exec sleep 600"));
    QSignalSpy finished(window->export_panel, &ExportPanel::exportFinished);
    start_storyboard(QStringLiteral("board.docx"));
    // The export returned to the event loop while the stand-in runs.
    QCOMPARE(finished.count(), 0);
    QCOMPARE(status(), QStringLiteral("Drawing the slides with LibreOffice..."));
    QVERIFY(window->export_panel->cancel_btn->isVisible());
    QVERIFY(!window->export_panel->export_btn->isEnabled());
    QVERIFY(!window->hero->browse_btn->isEnabled());
    QTRY_VERIFY(stand_in_pid() > 0);
    const qint64 pid = stand_in_pid();
    // Responsive: a click on a format is answered meanwhile (the export
    // keeps the format it read).
    QRadioButton* markdown = window->export_panel->format_options.at(2).first;
    QTest::mouseClick(markdown, Qt::LeftButton);
    QVERIFY(markdown->isChecked());
    QCOMPARE(finished.count(), 0);

    QTest::mouseClick(window->export_panel->cancel_btn, Qt::LeftButton);
    wait_for_export(finished);
    QCOMPARE(status(), QStringLiteral("Export cancelled"));
    QVERIFY(!window->export_panel->result_frame->isVisible());
    QVERIFY(!window->export_panel->cancel_btn->isVisible());
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->browse_btn->isEnabled());
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("board.docx"))));
    QTRY_VERIFY(process_gone(pid));
#endif
}

// A window closed while LibreOffice draws stops it and writes nothing.
void TestStoryboardWindow::closing_the_window_stops_libreoffice()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-in is a POSIX shell script");
#else
    reopen_with_libreoffice(stand_in("exec sleep 600"));
    start_storyboard(QStringLiteral("board.docx"));
    QTRY_VERIFY(stand_in_pid() > 0);
    const qint64 pid = stand_in_pid();
    const QString output = dir->filePath(QStringLiteral("board.docx"));
    window.reset();
    QVERIFY(!QFile::exists(output));
    QTRY_VERIFY(process_gone(pid));
#endif
}

// A storyboard is a Word document: a name typed with .txt is refused, as on
// the command line, and the format stays the Word document.
void TestStoryboardWindow::storyboard_named_as_text_is_refused()
{
    start_storyboard(QStringLiteral("board.txt"));
    QCOMPARE(window->export_panel->result_frame->property("state").toString(), QStringLiteral("error"));
    QCOMPARE(window->export_panel->result_text->text(),
             QStringLiteral("Export failed: A storyboard is a Word document: name a .docx file"));
    QVERIFY(window->export_panel->format_options.at(0).first->isChecked());
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("board.txt"))));
    QVERIFY(window->export_panel->export_btn->isEnabled());
}

QTEST_MAIN(TestStoryboardWindow)
#include "test_storyboard_window.moc"
