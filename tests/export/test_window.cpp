// SPDX-License-Identifier: MIT
// The window with real widgets: start-up, the deck header, the export card,
// the busy/ready protocol seen from inside an export, and failures.

#include "deck_hero_section.h"
#include "system_dialogs.h"
#include "system_opener.h"
#include "status_line.h"
#include "export_panel.h"
#include "main_window.h"
#include "ole_file.h"
#include "preview_window.h"
#include "raw_zip.h"
#include "byte_names.h"
#include "run_program.h"
#include "std_capture.h"
#include "test_decks.h"
#include "window_fixture.h"

#include <file_name.h>
#include <format_key.h>
#include <notes_extract.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QScopeGuard>
#include <QUrl>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include <zip.h>

#include <memory>
#include <optional>

using notes_export::DeckHeroSection;
using notes_export::ExportPanel;
using notes_export::PodiaryNotesExportWindow;
using test_decks::SlideSpec;

using test_support::capture_std_streams;
using test_support::Captured;

namespace {

// How the programs end the lines of the text they write: as the system's own
// text files and consoles do.
#ifdef Q_OS_WIN
const QString LINE_END = QStringLiteral("\r\n");
#else
const QString LINE_END = QStringLiteral("\n");
#endif

QByteArray zip_entry(const QString& path, const char* name)
{
    int err = 0;
    zip_t* za = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &err);
    if (za == nullptr) return {};
    QByteArray data;
    zip_stat_t st;
    if (zip_stat(za, name, 0, &st) == 0) {
        if (zip_file_t* f = zip_fopen(za, name, 0)) {
            data.resize(static_cast<qsizetype>(st.size));
            zip_fread(f, data.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_discard(za);
    return data;
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a probe saw of the window at one event pump of an export.
struct Seen {
    QString status;
    bool wait_cursor = false;
    bool export_enabled = false;
    bool browse_enabled = false;
    bool banner_visible = false;
    bool formats_enabled = false;
};

// Answers the modal dialogs Qt's own save dialog and question boxes open
// while it lives: types a name into the save dialog (none: its proposal
// stands) and accepts it, and answers every question box with Yes.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(const QString& typed_name) : typed(typed_name)
    {
        connect(&poll, &QTimer::timeout, this, [this] { answer(); });
        poll.start(10);
    }

    QStringList questions;  // the text of each question box, in turn
    QString proposed;       // the name the save dialog showed first

private:
    void answer()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            questions << box->text();
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog != nullptr && dialog->isVisible()) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr || answered == dialog) {
                return;
            }
            answered = dialog;
            proposed = name->text();
            if (!typed.isEmpty()) {
                name->setText(typed);
            }
            // Return in the name, as a person accepts it.
            QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
        }
    }

    QString typed;
    QTimer poll;
    QPointer<QFileDialog> answered;
};

}  // namespace

class TestWindow : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void start_up();

    void load_deck_data();
    void load_deck();
    void cancelled_open_changes_nothing();
    void same_deck_again_reads_again();
    void load_paths();
    void drop_highlight_property();

    void format_options_data();
    void format_options();
    void row_click_chooses_format_data();
    void row_click_chooses_format();
    void arrow_keys_move_through_the_formats_data();
    void arrow_keys_move_through_the_formats();

    void proposed_name_data();
    void proposed_name();
    void cancelled_save_changes_nothing();
    void appended_extension_data();
    void appended_extension();
    void replace_question_for_completed_name_data();
    void replace_question_for_completed_name();
    void real_save_dialog_data();
    void real_save_dialog();
    void real_save_dialog_keeps_the_name_bytes();

    void export_counts_data();
    void export_counts();
    void written_content_data();
    void written_content();

    void missing_deck();
    void deck_gone_since_loading_data();
    void deck_gone_since_loading();
    void failed_export_data();
    void failed_export();
    void export_again_after_failure();
    void browse_after_export_replaces_status();

    void busy_state_inside_export_data();
    void busy_state_inside_export();

    void open_dialog_starts_where_the_user_works();
    void long_deck_name_is_elided();
    void status_bar_cuts_at_a_word_data();
    void status_bar_cuts_at_a_word();
    void window_fits_its_content();
    void banner_is_never_cut_data();
    void banner_is_never_cut();
    void height_follows_the_header();
    void grown_window_stays_on_screen();
    void keyboard_data();
    void keyboard();
    void focus_order_backwards_data();
    void focus_order_backwards();
    void open_and_show_in_folder_data();
    void open_and_show_in_folder();
    void desktop_opener_heard_data();
    void desktop_opener_heard();
    void focus_after_export_data();
    void focus_after_export();
    void save_dialog_remembers_the_folder();
    void unreadable_notes_are_counted();
    void deck_named_by_bytes_data();
    void deck_named_by_bytes();
    void deck_from_the_command_line_data();
    void deck_from_the_command_line();
    void help_and_version_data();
    void help_and_version();

private:
    // A password-protected deck: an OLE compound file holding the encrypted package.
    QString locked_deck(const QString& name)
    {
        const QString path = dir->filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // Its refusal is the longest the reader gives.
        f.write(ole::ole_file({{QStringLiteral("EncryptionInfo")}, {QStringLiteral("EncryptedPackage")}}));
        return path;
    }
};

void TestWindow::init()
{
    open_window();
}

void TestWindow::cleanup()
{
    close_window();
}

void TestWindow::start_up()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Podiary Notes Export v1.0.0"));
    // At least 560 x 520, and as tall as the column needs: with the script
    // options the card no longer fits in 520.
    QCOMPARE(window->minimumWidth(), 560);
    QVERIFY(window->minimumHeight() >= 520);
    QCOMPARE(window->size(), QSize(600, std::max(560, window->minimumHeight())));
    window->resize(300, 200);
    QCOMPARE(window->size(), window->minimumSize());
    settle();
    // Nothing is cut at the smallest size.
    const QStringList cut = cut_widgets();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    QCOMPARE(status(), QStringLiteral("Ready"));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // The project's icon, from the resources linked into the window.
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(48, 48)));
    QVERIFY(window->windowIcon().availableSizes().contains(QSize(256, 256)));

    DeckHeroSection* hero = window->hero;
    QCOMPARE(hero->objectName(), QStringLiteral("heroFlush"));
    QCOMPARE(hero->property("dropActive"), QVariant(QStringLiteral("false")));
    QCOMPARE(hero->deck_name->text(), QStringLiteral("No deck selected"));
    QCOMPARE(hero->deck_name->objectName(), QStringLiteral("flushName"));
    QCOMPARE(hero->deck_subtitle->text(), QStringLiteral("Browse or drag a .pptx file onto the window"));
    QCOMPARE(hero->deck_subtitle->objectName(), QStringLiteral("flushSub"));
    QCOMPARE(hero->browse_btn->text(), QStringLiteral("Browse..."));
    QCOMPARE(hero->browse_btn->objectName(), QStringLiteral("secondaryButton"));
    QVERIFY(hero->browse_btn->isEnabled());
    QCOMPARE(hero->browse_btn->minimumWidth(), 110);
    QCOMPARE(hero->browse_btn->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(hero->preview_btn->text(), QStringLiteral("Preview..."));
    QVERIFY(!hero->preview_btn->isEnabled());
    // Beside Browse, in the header's row.
    QVERIFY(hero->preview_btn->geometry().right() < hero->browse_btn->geometry().left());
    QCOMPARE(hero->preview_btn->geometry().center().y(), hero->browse_btn->geometry().center().y());
    QVERIFY(hero->findChild<QFrame*>(QStringLiteral("heroDivider")) != nullptr);
    QCOMPARE(window->get_deck_path(), QString());

    ExportPanel* panel = window->export_panel;
    QCOMPARE(panel->objectName(), QStringLiteral("featureCard"));
    QCOMPARE(panel->export_btn->text(), QStringLiteral("Export Notes..."));
    QCOMPARE(panel->export_btn->objectName(), QStringLiteral("primaryAction"));
    QVERIFY(!panel->export_btn->isEnabled());
    QVERIFY(panel->result_frame->isHidden());
    QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("idle")));
    QCOMPARE(panel->result_frame->minimumHeight(), 44);
    QCOMPARE(panel->result_icon->text(), QString());
    QCOMPARE(panel->result_text->text(), QString());
    QVERIFY(panel->findChild<QLabel*>(QStringLiteral("cardTitle")) != nullptr);
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("cardTitle"))->text(), QStringLiteral("Export Notes"));
    QCOMPARE(panel->findChild<QLabel*>(QStringLiteral("fieldLabel"))->text(), QStringLiteral("Export Format"));

    // Top to bottom: header, card, then (after the stretch) whatever follows.
    QVERIFY(hero->geometry().bottom() < panel->geometry().top());
    QCOMPARE(hero->geometry().left(), 24);
    QCOMPARE(hero->geometry().top(), 16);
}

void TestWindow::load_deck_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("no slides") << "empty" << "0\u00a0slides \u00b7 0 with notes \u00b7 under\u00a01\u00a0min";
    QTest::newRow("one slide") << "one" << "1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min";
    QTest::newRow("twelve slides") << "twelve" << "12\u00a0slides \u00b7 0 with notes \u00b7 under\u00a01\u00a0min";
    QTest::newRow("text file named .pptx") << "garbage" << "Could not read this file";
    QTest::newRow("password-protected deck") << "ole" << "Could not read this file";
}

void TestWindow::load_deck()
{
    QFETCH(QString, kind);
    QFETCH(QString, subtitle);
    QString path;
    if (kind == QLatin1String("empty")) {
        path = deck(QStringLiteral("Empty deck.pptx"), {});
    } else if (kind == QLatin1String("one")) {
        path = deck(QStringLiteral("one.pptx"), slides_with_notes({QStringLiteral("n")}));
    } else if (kind == QLatin1String("twelve")) {
        QStringList notes;
        for (int i = 0; i < 12; ++i) notes << QString();
        path = deck(QStringLiteral("twelve.pptx"), slides_with_notes(notes));
    } else if (kind == QLatin1String("ole")) {
        path = locked_deck(QStringLiteral("locked.pptx"));
    } else {
        path = garbage(QStringLiteral("not a deck.pptx"));
    }
    const bool readable = subtitle != QLatin1String("Could not read this file");

    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);
    const Captured io = capture_std_streams([&] { browse(path); });

    const QList<FakeDialogs::Asked> opens = dialogs->asked_of(QStringLiteral("open"));
    QCOMPARE(opens.size(), 1);
    QCOMPARE(opens[0].parent, window->hero);
    QCOMPARE(opens[0].caption, QStringLiteral("Select PowerPoint File"));
    QCOMPARE(opens[0].filter, QStringLiteral("PowerPoint presentations (*.pptx *.pptm *.ppsx *.ppsm *.potx "
                                             "*.potm);;All Files (*.*)"));

    QCOMPARE(window->hero->deck_name->text(), QFileInfo(path).fileName());
    QCOMPARE(window->hero->deck_name->toolTip(), path);
    QCOMPARE(window->hero->deck_subtitle->text(), subtitle);
    QCOMPARE(window->hero->browse_btn->text(), QStringLiteral("Change..."));
    QCOMPARE(window->get_deck_path(), path);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), path);
    QCOMPARE(window->windowTitle(), QFileInfo(path).fileName() + QStringLiteral(" \u2014 Podiary Notes Export"));
    QCOMPARE(window->hero->preview_btn->isEnabled(), readable);
    // A readable deck clears the banner; an unreadable one puts its reason there.
    QCOMPARE(window->export_panel->result_frame->isHidden(), readable);
    // An unreadable deck cannot be exported: it would only fail the same way
    // after the save dialog.
    QCOMPARE(window->export_panel->export_btn->isEnabled(), readable);

    if (readable) {
        QCOMPARE(status(), QStringLiteral("Loaded %1").arg(QFileInfo(path).fileName()));
        QCOMPARE(window->hero->deck_subtitle->toolTip(), QString());
        QVERIFY2(!io.out.contains("[notes_export]"), io.out.constData());
        return;
    }
    QString error;
    try {
        notes_extract::extract_notes(path, [](const QString&) {});
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    QVERIFY(error.contains(QDir::toNativeSeparators(path)));
    // The log keeps the full path; what the person reads names the file only.
    // The test's own platform may add warnings of its own when the banner
    // grows the window; the window logs exactly one line.
    const QString log_line = QStringLiteral("[notes_export] extract_notes failed for %1: %2\n").arg(path, error);
    QVERIFY2(QString::fromUtf8(io.out).contains(log_line), io.out.constData());
    QCOMPARE(io.out.count("[notes_export]"), 1);
    const QString shown = QString(error).replace(QDir::toNativeSeparators(path), QFileInfo(path).fileName());
    QCOMPARE(status(), shown);
    QCOMPARE(window->hero->deck_subtitle->toolTip(), shown);
    QVERIFY(!status().contains(dir->path()));
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
    QCOMPARE(window->export_panel->result_text->text(), shown);
    QVERIFY(window->export_panel->open_btn->isHidden());

    // A readable deck loaded next can be exported again.
    browse(deck(QStringLiteral("good.pptx"), slides_with_notes({QStringLiteral("n")})));
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QCOMPARE(status(), QStringLiteral("Loaded good.pptx"));
    QVERIFY(window->export_panel->result_frame->isHidden());
}

void TestWindow::cancelled_open_changes_nothing()
{
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}));
    browse(path);
    const QString subtitle = window->hero->deck_subtitle->text();
    window->export_panel->show_result(QStringLiteral("earlier result"));
    window->statusBar()->showMessage(QStringLiteral("earlier status"));

    QSignalSpy started(window->hero, &DeckHeroSection::readingStarted);
    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);
    browse(QString());

    QCOMPARE(started.size(), 0);
    QCOMPARE(selected.size(), 0);
    QCOMPARE(window->get_deck_path(), path);
    QCOMPARE(window->hero->deck_name->text(), QStringLiteral("talk.pptx"));
    QCOMPARE(window->hero->deck_subtitle->text(), subtitle);
    QCOMPARE(window->hero->browse_btn->text(), QStringLiteral("Change..."));
    QCOMPARE(status(), QStringLiteral("earlier status"));
    QVERIFY(window->export_panel->result_frame->isVisible());
    QCOMPARE(window->export_panel->result_text->text(), QStringLiteral("earlier result"));
}

void TestWindow::same_deck_again_reads_again()
{
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}));
    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);
    browse(path);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
    window->export_panel->show_result(QStringLiteral("earlier result"));

    // The same file, grown to three slides: it is read anew.
    deck(QStringLiteral("talk.pptx"), slides_with_notes({QString(), QString(), QStringLiteral("b")}));
    browse(path);
    QCOMPARE(selected.size(), 2);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("3\u00a0slides \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
    QVERIFY(window->export_panel->result_frame->isHidden());
}

void TestWindow::load_paths()
{
    DeckHeroSection* hero = window->hero;
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}));
    QSignalSpy selected(hero, &DeckHeroSection::fileSelected);

    hero->load(path);
    wait_for_reading();
    QCOMPARE(hero->get_file(), path);
    QCOMPARE(hero->deck_name->text(), QStringLiteral("talk.pptx"));
    QCOMPARE(hero->browse_btn->text(), QStringLiteral("Change..."));

    hero->load(QString());
    wait_for_reading();
    QCOMPARE(hero->get_file(), QString());
    QCOMPARE(hero->deck_name->text(), QStringLiteral("No deck selected"));
    QCOMPARE(hero->deck_subtitle->text(), QLatin1String(DeckHeroSection::EMPTY_SUBTITLE));
    QCOMPARE(hero->browse_btn->text(), QStringLiteral("Browse..."));
    QVERIFY(!hero->preview_btn->isEnabled());
    QCOMPARE(window->windowTitle(), QStringLiteral("Podiary Notes Export v1.0.0"));

    // A path that names no file is stored, shown as no deck, and says so.
    QVERIFY(QFile::remove(path));
    hero->load(path);
    wait_for_reading();
    QCOMPARE(hero->get_file(), path);
    QCOMPARE(hero->deck_name->text(), QStringLiteral("No deck selected"));
    QCOMPARE(hero->browse_btn->text(), QStringLiteral("Browse..."));
    QCOMPARE(window->export_panel->result_text->text(), QStringLiteral("PowerPoint file not found: talk.pptx"));
    QVERIFY(!window->export_panel->export_btn->isEnabled());

    // A directory is no deck either.
    hero->load(dir->path());
    wait_for_reading();
    QCOMPARE(hero->get_file(), dir->path());
    QCOMPARE(hero->deck_name->text(), QStringLiteral("No deck selected"));

    // Every load announces itself once its reading is shown.
    QCOMPARE(selected.size(), 4);
}

void TestWindow::drop_highlight_property()
{
    DeckHeroSection* hero = window->hero;
    hero->set_drop_active(true);
    QCOMPARE(hero->property("dropActive"), QVariant(QStringLiteral("true")));
    QCOMPARE(hero->property("dropActive").typeId(), QMetaType::QString);
    hero->set_drop_active(true);
    QCOMPARE(hero->property("dropActive"), QVariant(QStringLiteral("true")));
    hero->set_drop_active(false);
    QCOMPARE(hero->property("dropActive"), QVariant(QStringLiteral("false")));
}

void TestWindow::format_options_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("filter");
    QTest::newRow("word") << 0 << "docx" << "Word Document (*.docx)";
    QTest::newRow("text") << 1 << "txt" << "Plain Text (*.txt)";
    QTest::newRow("markdown") << 2 << "md" << "Markdown (*.md)";
    QTest::newRow("json") << 3 << "json" << "JSON (*.json)";
}

void TestWindow::format_options()
{
    QFETCH(int, row);
    QFETCH(QString, key);
    QFETCH(QString, filter);
    ExportPanel* panel = window->export_panel;
    QCOMPARE(panel->format_options.size(), 4);
    const QStringList labels = {QStringLiteral("Word Document"), QStringLiteral("Plain Text"),
                                QStringLiteral("Markdown"), QStringLiteral("JSON")};
    for (int i = 0; i < 4; ++i) {
        const auto& [radio, frame] = panel->format_options.at(i);
        QCOMPARE(frame->objectName(), QStringLiteral("formatOption"));
        QCOMPARE(frame->property("selected"), QVariant(i == 0));
        QCOMPARE(frame->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(radio->text(), QString());
        QCOMPARE(radio->isChecked(), i == 0);
        QCOMPARE(panel->format_button_group->id(radio), i);
        QCOMPARE(frame->findChild<QLabel*>(QStringLiteral("formatLabel"))->text(), labels.at(i));
    }
    // Below the title row the options follow the field label in table order,
    // two to a line, reading from the start of the line (the left, or the
    // right in a right-to-left window).
    const auto at = [panel](int i) { return panel->format_options.at(i).second->geometry(); };
    QCOMPARE(at(0).y(), at(1).y());
    QVERIFY(at(0).x() < at(1).x());
    QVERIFY(at(1).bottom() < at(2).y());
    QCOMPARE(at(2).y(), at(3).y());
    QCOMPARE(at(0).x(), at(2).x());
    QVERIFY(at(3).bottom() < panel->export_btn->y());

    QTest::mouseClick(panel->format_options.at(row).first, Qt::LeftButton);
    QCOMPARE(panel->get_selected_format(), key);
    QCOMPARE(panel->get_selected_filter_and_ext(), std::make_pair(filter, key));
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(panel->format_options.at(i).first->isChecked(), i == row);
        QCOMPARE(panel->format_options.at(i).second->property("selected"), QVariant(i == row));
    }
}

void TestWindow::arrow_keys_move_through_the_formats_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("right along the line") << 0 << int(Qt::Key_Right) << 1;
    QTest::newRow("down to the next line") << 1 << int(Qt::Key_Down) << 3;
    QTest::newRow("left along the second line") << 3 << int(Qt::Key_Left) << 2;
    QTest::newRow("up to the first line") << 2 << int(Qt::Key_Up) << 0;
}

// Two formats to a line: the arrow keys go where they point, and choose.
void TestWindow::arrow_keys_move_through_the_formats()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    ExportPanel* panel = window->export_panel;
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QRadioButton* start = panel->format_options.at(from).first;
    start->click();
    start->setFocus();
    QTest::keyClick(start, static_cast<Qt::Key>(key));
    QVERIFY(panel->format_options.at(to).first->hasFocus());
    QCOMPARE(panel->get_selected_format(), QLatin1String(ExportPanel::FORMATS.at(to).key));
}

void TestWindow::row_click_chooses_format_data()
{
    // Where in the row the press and the release land: on the label, in the
    // frame's empty right part, in its left margin before the radio button,
    // or on the radio widget beside its indicator.
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("chooses");
    QTest::newRow("text: label") << 1 << "label" << true;
    QTest::newRow("text: right end") << 1 << "right" << true;
    QTest::newRow("markdown: left margin") << 2 << "margin" << true;
    QTest::newRow("markdown: beside the indicator") << 2 << "radio edge" << true;
    QTest::newRow("text: released outside the row") << 1 << "drag out" << false;
    QTest::newRow("text: right button") << 1 << "right button" << false;
}

void TestWindow::row_click_chooses_format()
{
    QFETCH(int, row);
    QFETCH(QString, where);
    QFETCH(bool, chooses);
    ExportPanel* panel = window->export_panel;
    const auto [radio, frame] = panel->format_options.at(row);
    auto* label = frame->findChild<QLabel*>(QStringLiteral("formatLabel"));
    QSignalSpy clicked(radio, &QRadioButton::clicked);
    QSignalSpy toggled(radio, &QRadioButton::toggled);

    if (where == QLatin1String("label")) {
        QTest::mouseClick(label, Qt::LeftButton);
    } else if (where == QLatin1String("right")) {
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 5, frame->height() / 2));
    } else if (where == QLatin1String("margin")) {
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(4, frame->height() - 4));
    } else if (where == QLatin1String("radio edge")) {
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(radio->width() - 1, radio->height() - 1));
    } else if (where == QLatin1String("drag out")) {
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(panel->width() / 2, 2));
    } else {
        QTest::mouseClick(label, Qt::RightButton);
    }

    const int chosen = chooses ? row : 0;
    QCOMPARE(panel->get_selected_format(), QLatin1String(ExportPanel::FORMATS.at(chosen).key));
    QCOMPARE(clicked.size(), chooses ? 1 : 0);
    QCOMPARE(toggled.size(), chooses ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(panel->format_options.at(i).second->property("selected"), QVariant(i == chosen));
    }
}

void TestWindow::proposed_name_data()
{
    QTest::addColumn<QString>("deck_name");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("filter");
    QTest::newRow("docx, two dots") << "Q3.review.pptx" << 0 << "Q3.review_notes.docx" << "Word Document (*.docx)";
    QTest::newRow("txt, two dots") << "Q3.review.pptx" << 1 << "Q3.review_notes.txt" << "Plain Text (*.txt)";
    QTest::newRow("md") << "talk.PPTX" << 2 << "talk_notes.md" << "Markdown (*.md)";
    QTest::newRow("leading dot only") << ".pptx" << 0 << ".pptx_notes.docx" << "Word Document (*.docx)";
    QTest::newRow("trailing dot") << "talk." << 0 << "talk._notes.docx" << "Word Document (*.docx)";
    QTest::newRow("no suffix") << "talk" << 1 << "talk_notes.txt" << "Plain Text (*.txt)";
}

void TestWindow::proposed_name()
{
    QFETCH(QString, deck_name);
    QFETCH(int, row);
    QFETCH(QString, proposed);
    QFETCH(QString, filter);
    const QString path = deck(deck_name, slides_with_notes({QStringLiteral("a")}));
    browse(path);
    window->export_panel->format_options.at(row).first->click();

    window->export_panel->export_btn->click();

    const QList<FakeDialogs::Asked> saves = dialogs->asked_of(QStringLiteral("save"));
    QCOMPARE(saves.size(), 1);
    QCOMPARE(saves[0].parent, window->export_panel);
    QCOMPARE(saves[0].caption, QStringLiteral("Export Notes"));
    QCOMPARE(saves[0].text, dir->filePath(proposed));
    QCOMPARE(saves[0].filter, filter);
}

void TestWindow::cancelled_save_changes_nothing()
{
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}));
    browse(path);
    dialogs->save_answers = {dir->filePath(QStringLiteral("first.txt"))};
    window->export_panel->format_options.at(1).first->click();
    capture_std_streams([&] { window->export_panel->export_btn->click(); });
    const QString banner = window->export_panel->result_text->text();
    QVERIFY(banner.startsWith(QStringLiteral("Exported 1 slide to ")));

    window->export_panel->export_btn->click();  // no answer queued: cancelled

    QCOMPARE(dialogs->asked_of(QStringLiteral("save")).size(), 2);
    QVERIFY(window->export_panel->result_frame->isVisible());
    QCOMPARE(window->export_panel->result_text->text(), banner);
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("success")));
    QCOMPARE(status(), QStringLiteral("Exported 1 slide, 1 with notes"));
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->browse_btn->isEnabled());
}

void TestWindow::appended_extension_data()
{
    // The chosen format's row, the name typed in the save dialog, the file
    // written, and the format it is written in (a row of FORMATS).
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("format");
    QTest::newRow("no extension: word appended") << 0 << "script" << "script.docx" << 0;
    QTest::newRow("no extension: txt appended") << 1 << "summary" << "summary.txt" << 1;
    QTest::newRow("own extension, any case") << 1 << "Summary.TXT" << "Summary.TXT" << 1;
    QTest::newRow("md typed with word chosen") << 0 << "script.md" << "script.md" << 2;
    QTest::newRow("TXT typed with word chosen") << 0 << "script.TXT" << "script.TXT" << 1;
    QTest::newRow("txt typed with markdown chosen") << 2 << "notes.txt" << "notes.txt" << 1;
    QTest::newRow("docx typed with text chosen") << 1 << "notes.Docx" << "notes.Docx" << 0;
    QTest::newRow("ends in the chosen one") << 0 << "script.md.docx" << "script.md.docx" << 0;
    QTest::newRow("unknown extension kept") << 2 << "notes.rtf" << "notes.rtf.md" << 2;
    // Leading dots belong to the name: ".md" names no format, here as in notes_write.
    QTest::newRow("only a dot and md") << 0 << ".md" << ".md.docx" << 0;
    QTest::newRow("two dots inside") << 1 << "a..md" << "a..md" << 2;
    QTest::newRow("trailing dot") << 1 << "notes." << "notes.txt" << 1;
}

void TestWindow::appended_extension()
{
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(int, format);
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a"), QString()})));

    capture_std_streams([&] { export_to(answer, row); });

    QVERIFY(QFileInfo(dir->filePath(written)).isFile());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).size(), 2);  // the deck and the output
    QCOMPARE(window->export_panel->result_text->text(),
             QStringLiteral("Exported 2 slides to %1 (1 with notes)").arg(written));
    QVERIFY(dialogs->asked_of(QStringLiteral("confirm")).isEmpty());
    // Written in the format the name asked for, which the window now shows chosen.
    const QByteArray start = read_file(dir->filePath(written)).left(16);
    const QByteArray expected_start[] = {"PK\x03\x04", "Slide 1: ", "# Speaker Notes"};
    QVERIFY2(start.startsWith(expected_start[format]), start.constData());
    QCOMPARE(window->export_panel->format_options.at(format).first->isChecked(), true);
    QCOMPARE(window->export_panel->format_options.at(format).second->property("selected"), QVariant(true));
    // notes_write, given the written name, would choose the same format.
    const std::optional<notes_write::OutputFormat> by_name = notes_write::format_of_path(written);
    QVERIFY(by_name.has_value());
    QCOMPARE(QLatin1String(by_name->key), QLatin1String(ExportPanel::FORMATS.at(format).key));
}

void TestWindow::replace_question_for_completed_name_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps the file") << false;
    QTest::newRow("Yes replaces it") << true;
}

void TestWindow::replace_question_for_completed_name()
{
    QFETCH(bool, replace);
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    window->export_panel->format_options.at(1).first->click();
    const QString existing = dir->filePath(QStringLiteral("summary.txt"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    window->export_panel->show_result(QStringLiteral("earlier result"));
    window->statusBar()->showMessage(QStringLiteral("earlier status"));
    dialogs->save_answers = {dir->filePath(QStringLiteral("summary"))};
    dialogs->confirm_answer = replace;

    capture_std_streams([&] { window->export_panel->export_btn->click(); });

    const QList<FakeDialogs::Asked> asked = dialogs->asked_of(QStringLiteral("confirm"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].parent, window->export_panel);
    QVERIFY2(asked[0].text.contains(QStringLiteral("summary.txt")), qPrintable(asked[0].text));
    if (replace) {
        QVERIFY(read_file(existing) != QByteArray("keep me"));
        QCOMPARE(window->export_panel->result_text->text(),
                 QStringLiteral("Exported 1 slide to summary.txt (1 with notes)"));
    } else {
        QCOMPARE(read_file(existing), QByteArray("keep me"));
        QCOMPARE(window->export_panel->result_text->text(), QStringLiteral("earlier result"));
        QCOMPARE(status(), QStringLiteral("earlier status"));
    }

    // A name that carried its extension is asked about the same way, once:
    // the save dialog itself asks nothing.
    dialogs->save_answers = {existing};
    dialogs->confirm_answer = true;
    capture_std_streams([&] { window->export_panel->export_btn->click(); });
    QCOMPARE(dialogs->asked_of(QStringLiteral("confirm")).size(), 2);
    QVERIFY(read_file(existing) != QByteArray("keep me"));
}

void TestWindow::real_save_dialog_data()
{
    QTest::addColumn<QString>("typed");     // in the save dialog; empty: its proposal accepted
    QTest::addColumn<QString>("existing");  // a script already there; empty: none
    QTest::addColumn<int>("questions");     // "replace?" asked, of the name written
    QTest::addColumn<QString>("written");
    QTest::newRow("the deck's own name") << "brownbag.pptx" << "" << 0 << "brownbag.pptx.docx";
    QTest::newRow("the deck's own name, its script there") << "brownbag.pptx" << "brownbag.pptx.docx" << 1
                                                           << "brownbag.pptx.docx";
    QTest::newRow("a script there, named whole") << "summary.docx" << "summary.docx" << 1 << "summary.docx";
    QTest::newRow("a script there, its extension added") << "summary" << "summary.docx" << 1 << "summary.docx";
    QTest::newRow("the proposal") << "" << "" << 0 << "brownbag_notes.docx";
}

// With Qt's own save dialog: "replace?" is asked once, of the file the export
// will write, and never of a file it will not write (the deck typed as the
// name, which only names the script brownbag.pptx.docx).
void TestWindow::real_save_dialog()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(int, questions);
    QFETCH(QString, written);
    const QString path = deck(QStringLiteral("brownbag.pptx"), slides_with_notes({QStringLiteral("a")}));
    browse(path);
    const QByteArray deck_bytes = read_file(path);
    if (!existing.isEmpty()) {
        QFile f(dir->filePath(existing));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    window->export_panel->set_dialogs(std::make_shared<notes_export::SystemDialogs>());

    DialogAnswerer answerer(typed);
    capture_std_streams([&] { window->export_panel->export_btn->click(); });

    QCOMPARE(answerer.proposed, QStringLiteral("brownbag_notes.docx"));
    QVERIFY2(answerer.questions.size() == questions, qPrintable(answerer.questions.join(u'\n')));
    if (questions == 1) {
        QCOMPARE(answerer.questions.first(), QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(written));
    }
    QCOMPARE(window->export_panel->result_text->text(),
             QStringLiteral("Exported 1 slide to %1 (1 with notes)").arg(written));
    QVERIFY(read_file(dir->filePath(written)).startsWith("PK"));
    QCOMPARE(read_file(path), deck_bytes);
}

// Qt's dialog holds a name's bytes that are not UTF-8 as U+FFFD; the proposal
// accepted as it stands still names the script by the deck's own bytes.
void TestWindow::real_save_dialog_keeps_the_name_bytes()
{
#ifndef Q_OS_UNIX
    QSKIP("File names are UTF-16 text on this system");
#else
    const QByteArray folder = QFile::encodeName(dir->path()) + '/';
    const QByteArray deck_bytes = folder + "Caf\xe9 talk.pptx";
    const QByteArray notes_bytes = folder + "Caf\xe9 talk_notes.docx";
    test_support::ByteNamedPaths made;
    made.add(notes_bytes);
    if (!made.rename_to(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("Hello")})), deck_bytes)) {
        QSKIP("This file system takes only UTF-8 names");
    }
    capture_std_streams([&] { browse(notes_base::decode_file_name(deck_bytes)); });
    window->export_panel->set_dialogs(std::make_shared<notes_export::SystemDialogs>());

    DialogAnswerer answerer{QString()};
    capture_std_streams([&] { window->export_panel->export_btn->click(); });

    QCOMPARE(answerer.proposed, QStringLiteral("Caf\uFFFD talk_notes.docx"));
    QCOMPARE(answerer.questions, QStringList());
    QVERIFY2(test_support::file_at_bytes(notes_bytes), "nothing at the name's own bytes");
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
#endif
}

void TestWindow::export_counts_data()
{
    // The slides' notes; the status bar, the banner and its state afterwards.
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("banner");
    QTest::addColumn<QString>("state");
    QTest::newRow("3 of 5 with notes") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b"), QString(),
                                                      QStringLiteral("c")}
                                       << "Exported 5 slides, 3 with notes" << "Exported 5 slides to out.md (3 with notes)"
                                       << "success";
    QTest::newRow("one slide, singular") << QStringList{QStringLiteral("only")} << "Exported 1 slide, 1 with notes"
                                         << "Exported 1 slide to out.md (1 with notes)" << "success";
    QTest::newRow("no notes at all") << QStringList{QString(), QString(), QString()}
                                     << "Exported 3 slides, 0 with notes"
                                     << "Exported 3 slides to out.md, but none has speaker notes" << "warning";
    QTest::newRow("one slide without notes") << QStringList{QString()} << "Exported 1 slide, 0 with notes"
                                             << "Exported 1 slide to out.md, but it has no speaker notes"
                                             << "warning";
    QTest::newRow("no slides") << QStringList() << "Exported 0 slides, 0 with notes"
                               << "out.md was written, but it holds no slides: the deck has no slides" << "warning";
}

void TestWindow::export_counts()
{
    QFETCH(QStringList, notes);
    QFETCH(QString, status);
    QFETCH(QString, banner);
    QFETCH(QString, state);
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes(notes)));
    window->export_panel->format_options.at(2).first->click();
    dialogs->save_answers = {dir->filePath(QStringLiteral("out.md"))};

    const Captured io = capture_std_streams([&] { window->export_panel->export_btn->click(); });

    QCOMPARE(this->status(), status);
    // A script without a word to read is no success: no green tick.
    QCOMPARE(window->export_panel->result_icon->text(),
             state == QLatin1String("success") ? QStringLiteral("\u2713") : QStringLiteral("!"));
    QCOMPARE(window->export_panel->result_text->text(), banner);
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(state));
    QVERIFY(window->export_panel->result_frame->isVisible());
    // The file is there either way, so it can be opened.
    QVERIFY(window->export_panel->open_btn->isVisible());
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->browse_btn->isEnabled());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    // The writer's progress goes to standard output; the deck was read when it
    // was loaded and is not read again; nothing goes to standard error.
    QVERIFY(io.out.contains("[notes_write]"));
    QVERIFY(!io.out.contains("[notes_extract]"));
    QVERIFY(!io.out.contains("[notes_export]"));
    QCOMPARE(io.err, QByteArray());
}

void TestWindow::written_content_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file_name");
    QTest::newRow("word") << 0 << "script.docx";
    QTest::newRow("text") << 1 << "script.txt";
    QTest::newRow("markdown") << 2 << "script.md";
}

void TestWindow::written_content()
{
    QFETCH(int, row);
    QFETCH(QString, file_name);
    // Slide 1 has a title and two lines of notes; slide 2 has neither.
    browse(deck(QStringLiteral("talk.pptx"),
                {test_decks::slide(QStringLiteral("Introduction"), QStringLiteral("Welcome.\nSecond line")),
                 SlideSpec{QString(), std::nullopt}}));
    window->export_panel->format_options.at(row).first->click();
    const QString out = dir->filePath(file_name);
    dialogs->save_answers = {out};

    capture_std_streams([&] { window->export_panel->export_btn->click(); });

    QCOMPARE(window->export_panel->result_text->text(),
             QStringLiteral("Exported 2 slides to %1 (1 with notes)").arg(file_name));
    const QString thin(50, QChar(0x2500));
    const QString thick(50, QChar(0x2550));
    if (row == 1) {
        const QString expected = QStringList{QStringLiteral("Slide 1: Introduction"), thin, QString(),
                                             QStringLiteral("Welcome."), QStringLiteral("Second line"),
                                             QString(), thick, QString(), QStringLiteral("Slide 2"), thin,
                                             QString(), QStringLiteral("[No notes]"), QString(), thick,
                                             QString()}
                                     .join(LINE_END);
        QCOMPARE(QString::fromUtf8(read_file(out)), expected);
        // No byte-order mark: 671 bytes with line feeds, one more for each CR.
        QCOMPARE(read_file(out).size(), 671 + 14 * (LINE_END.size() - 1));
    } else if (row == 2) {
        const QByteArray expected = QByteArray("# Speaker Notes\n\n## Slide 1: Introduction\n\nWelcome.\n\nSecond line\n\n"
                                               "---\n\n## Slide 2\n\n*[No notes]*\n\n---\n")
                                        .replace("\n", LINE_END.toUtf8());
        QCOMPARE(read_file(out), expected);
    } else {
        QVERIFY(read_file(out).startsWith("PK\x03\x04"));
        const QByteArray document = zip_entry(out, "word/document.xml");
        QVERIFY(document.contains("Introduction"));
        QVERIFY(document.contains("Welcome."));
        QVERIFY(document.contains("Second line"));
    }
}

void TestWindow::missing_deck()
{
    // With no deck the export button is disabled; a call that comes anyway says what to do.
    window->export_panel->on_export();
    const QList<FakeDialogs::Asked> boxes = dialogs->asked_of(QStringLiteral("critical"));
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].parent, window->export_panel);
    QCOMPARE(boxes[0].caption, QStringLiteral("Error"));
    QCOMPARE(boxes[0].text, QStringLiteral("Browse for a .pptx file first."));
    QCOMPARE(dialogs->asked.size(), 1);  // no save dialog
    QCOMPARE(status(), QStringLiteral("Ready"));
    QVERIFY(window->export_panel->result_frame->isHidden());
}

void TestWindow::deck_gone_since_loading_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("deleted") << "delete";
    QTest::newRow("renamed") << "rename";
    QTest::newRow("replaced by a folder") << "folder";
}

void TestWindow::deck_gone_since_loading()
{
    QFETCH(QString, how);
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}));
    browse(path);
    window->show_preview();
    QVERIFY(window->preview()->isVisible());
    QVERIFY(QFile::remove(path));
    if (how == QLatin1String("rename")) {
        deck(QStringLiteral("talk (final).pptx"), slides_with_notes({QStringLiteral("a")}));
    } else if (how == QLatin1String("folder")) {
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("talk.pptx")));
    }

    window->export_panel->export_btn->click();

    const QString message = QStringLiteral("talk.pptx was moved or deleted since it was loaded");
    QVERIFY(dialogs->asked.size() == 1 && dialogs->asked[0].kind == QLatin1String("open"));  // no box, no save dialog
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
    QCOMPARE(window->export_panel->result_text->text(), message);
    QCOMPARE(status(), message);
    // The header names the deck and says where it went, as when the window
    // notices it on its own.
    QCOMPARE(window->hero->deck_name->full_text(), QStringLiteral("talk.pptx"));
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("Moved or deleted since it was loaded"));
    QCOMPARE(window->hero->browse_btn->text(), QStringLiteral("Change..."));
    QCOMPARE(window->get_deck_path(), path);
    QVERIFY(!window->export_panel->export_btn->isEnabled());
    QVERIFY(!window->hero->preview_btn->isEnabled());
    QVERIFY(!window->preview()->isVisible());
    // Browse starts where the deck was, and another deck loads as usual.
    browse(deck(QStringLiteral("other.pptx"), slides_with_notes({QStringLiteral("b")})));
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->export_panel->result_frame->isHidden());
}

void TestWindow::failed_export_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("deck replaced by a non-deck after loading") << "unreadable deck";
    QTest::newRow("folder cannot be written") << "missing folder";
    QTest::newRow("output is the deck itself") << "the deck";
#ifdef Q_OS_UNIX
    QTest::newRow("output is a fifo") << "a fifo";
#endif
}

void TestWindow::failed_export()
{
    QFETCH(QString, kind);
    const bool unreadable_deck = kind == u"unreadable deck";
    // A deck may carry any name; saved over, it would be lost.
    const QString path = deck(kind == u"the deck" ? QStringLiteral("broken.md") : QStringLiteral("broken.pptx"),
                              slides_with_notes({QStringLiteral("a")}));
    capture_std_streams([&] { browse(path); });
    if (unreadable_deck) {
        garbage(QStringLiteral("broken.pptx"));  // rewritten while the window shows it
    }
    const QByteArray deck_before = read_file(path);
    QString output = dir->filePath(QStringLiteral("out.docx"));
    if (kind == u"missing folder") {
        output = dir->filePath(QStringLiteral("no such folder/out.docx"));
    } else if (kind == u"the deck") {
        output = path;
        window->export_panel->format_options.at(2).first->click();
    } else if (kind == u"a fifo") {
#ifdef Q_OS_UNIX
        // A pipe another program reads: writing a file there would replace it.
        output = dir->filePath(QStringLiteral("pipe.docx"));
        QCOMPARE(::mkfifo(QFile::encodeName(output).constData(), 0600), 0);
#endif
    }
    dialogs->save_answers = {output};

    const Captured io = capture_std_streams([&] { window->export_panel->export_btn->click(); });

    QCOMPARE(status(), QStringLiteral("Export failed"));
    const QString banner = window->export_panel->result_text->text();
    QVERIFY2(banner.startsWith(QStringLiteral("Export failed: ")), qPrintable(banner));
    const QString error = banner.mid(QStringLiteral("Export failed: ").size());
    QVERIFY(!error.isEmpty());
    QString full_error = error;  // as logged and reported
    if (unreadable_deck) {
        try {
            notes_extract::extract_notes(path);
        } catch (const notes_extract::DeckReadError& e) {
            full_error = QString::fromUtf8(e.what());
        }
        // The banner names the deck by its file name; the log keeps the path.
        QVERIFY2(full_error.contains(QDir::toNativeSeparators(path)), qPrintable(full_error));
        QCOMPARE(error, QString(full_error).replace(QDir::toNativeSeparators(path), QStringLiteral("broken.pptx")));
    } else if (kind == u"the deck") {
        full_error = QStringLiteral("Cannot write %1: it is the deck being read").arg(QDir::toNativeSeparators(path));
        QCOMPARE(error, QStringLiteral("Cannot write broken.md: it is the deck being read"));
        QCOMPARE(read_file(path), deck_before);
    } else {
        // The banner names the script by its file name; the log keeps the path.
        const QString shown = QStringLiteral("Cannot write %1: ").arg(QFileInfo(output).fileName());
        QVERIFY2(error.startsWith(shown), qPrintable(error));
        full_error = QStringLiteral("Cannot write %1: ").arg(QDir::toNativeSeparators(output)) + error.mid(shown.size());
    }
    QCOMPARE(window->export_panel->result_icon->text(), QStringLiteral("\u2717"));
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
    QVERIFY(window->export_panel->result_frame->isVisible());
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->browse_btn->isEnabled());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(window->get_deck_path(), path);

    const QByteArray log_line = "[notes_export] Export failed: " + full_error.toUtf8() + "\n";
    QVERIFY2(io.out.contains(log_line), io.out.constData());
    QCOMPARE(io.out.count("[notes_export]"), 1);
    const QString report = QString::fromUtf8(io.err);
    QVERIFY2(report.contains(QStringLiteral("message: ") + full_error), qPrintable(report));
    if (unreadable_deck) {
        QVERIFY2(report.contains(QStringLiteral("kind: notes_extract::DeckReadError")), qPrintable(report));
    } else if (kind == u"the deck") {
        QVERIFY2(report.contains(QStringLiteral("kind: notes_write::WriteError")), qPrintable(report));
    } else if (kind == u"a fifo") {
        QCOMPARE(error, QStringLiteral("Cannot write pipe.docx: it is not a regular file"));
        QVERIFY(QFileInfo(output).isFile() == false && QFileInfo::exists(output));
        QVERIFY(std::filesystem::is_fifo(std::filesystem::path(QFile::encodeName(output).toStdString())));
    } else {
        QVERIFY2(report.contains(QRegularExpression(QStringLiteral("kind: \\S+"))), qPrintable(report));
        QVERIFY(!QFileInfo::exists(output));
    }
}

void TestWindow::export_again_after_failure()
{
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}));
    browse(path);
    dialogs->save_answers = {dir->filePath(QStringLiteral("missing/out.docx")), dir->filePath(QStringLiteral("out.docx"))};
    capture_std_streams([&] { window->export_panel->export_btn->click(); });
    QCOMPARE(status(), QStringLiteral("Export failed"));

    capture_std_streams([&] { window->export_panel->export_btn->click(); });
    QCOMPARE(status(), QStringLiteral("Exported 1 slide, 1 with notes"));
    QCOMPARE(window->export_panel->result_text->text(), QStringLiteral("Exported 1 slide to out.docx (1 with notes)"));
    QVERIFY(QFileInfo(dir->filePath(QStringLiteral("out.docx"))).isFile());
}

void TestWindow::browse_after_export_replaces_status()
{
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    export_to(QStringLiteral("no such folder/out.docx"));
    QCOMPARE(status(), QStringLiteral("Export failed"));

    browse(deck(QStringLiteral("other.pptx"), slides_with_notes({QString(), QString()})));
    QVERIFY(window->export_panel->result_frame->isHidden());
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("idle")));
    QCOMPARE(window->export_panel->result_text->text(), QString());
    QCOMPARE(status(), QStringLiteral("Loaded other.pptx"));

    export_to(QStringLiteral("out.docx"));
    QCOMPARE(status(), QStringLiteral("Exported 2 slides, 0 with notes"));
    browse(deck(QStringLiteral("third.pptx"), slides_with_notes({QString()})));
    QCOMPARE(status(), QStringLiteral("Loaded third.pptx"));
}

void TestWindow::busy_state_inside_export_data()
{
    // Whether the deck changed on disk after it was loaded, and the status
    // messages the export's event pumps show in turn.
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("statuses");
    QTest::newRow("deck as loaded") << false
                                    << QStringList{QStringLiteral("Writing file..."),
                                                   QStringLiteral("Exported 1 slide, 1 with notes")};
    QTest::newRow("deck saved again since") << true
                                            << QStringList{QStringLiteral("Extracting notes..."),
                                                           QStringLiteral("Writing file..."),
                                                           QStringLiteral("Exported 2 slides, 2 with notes")};
}

void TestWindow::busy_state_inside_export()
{
    QFETCH(bool, changed);
    QFETCH(QStringList, statuses);
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}));
    browse(path);
    if (changed) {
        deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a"), QStringLiteral("new words")}));
    }
    window->export_panel->show_result(QStringLiteral("earlier result"));
    ExportPanel* panel = window->export_panel;
    QList<Seen> seen;
    QSignalSpy clicks(panel->export_btn, &QPushButton::clicked);

    // Each probe runs at one event pump of the export and posts the next, so
    // the probes land in the pumps in turn, up to the ready step's.
    std::function<void()> probe = [&] {
        seen.append({status(), window->cursor().shape() == Qt::WaitCursor,
                      panel->export_btn->isEnabled(), window->hero->browse_btn->isEnabled(),
                      panel->result_frame->isVisible(), panel->format_options.at(1).first->isEnabled()});
        if (seen.size() == 1) {
            // The format may change while an export runs; this one stays docx.
            panel->format_options.at(1).first->click();
        }
        if (seen.last().status == QLatin1String("Writing file...")) {
            // A click queued now reaches the export button inside the last
            // pump, after it has been enabled again: it must not start an export.
            const QPointF centre = panel->export_btn->rect().center();
            QCoreApplication::postEvent(panel->export_btn,
                                        new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                        panel->export_btn->mapToGlobal(centre),
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(panel->export_btn,
                                        new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                        panel->export_btn->mapToGlobal(centre),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        if (seen.last().wait_cursor) {
            QMetaObject::invokeMethod(this, [&] { probe(); }, Qt::QueuedConnection);
        }
    };
    dialogs->save_answers = {dir->filePath(QStringLiteral("out")), dir->filePath(QStringLiteral("second"))};
    dialogs->before_save_answer = [&] {
        if (seen.isEmpty()) QMetaObject::invokeMethod(this, [&] { probe(); }, Qt::QueuedConnection);
    };

    capture_std_streams([&] { panel->export_btn->click(); });

    QStringList shown;
    for (const Seen& s : seen) shown << s.status;
    QCOMPARE(shown, statuses);
    for (qsizetype i = 0; i + 1 < seen.size(); ++i) {
        QVERIFY(seen[i].wait_cursor);
        QVERIFY(!seen[i].export_enabled);
        QVERIFY(!seen[i].browse_enabled);
        QVERIFY(!seen[i].banner_visible);  // cleared before the busy state
        QVERIFY(seen[i].formats_enabled);
    }
    QVERIFY(!seen.last().wait_cursor);
    QVERIFY(seen.last().export_enabled);
    QVERIFY(seen.last().browse_enabled);

    // The queued click was delivered (and dropped): one save dialog only.
    QCOMPARE(clicks.size(), 2);
    QCOMPARE(dialogs->asked_of(QStringLiteral("save")).size(), 1);
    QVERIFY(QFileInfo(dir->filePath(QStringLiteral("out.docx"))).isFile());
    QVERIFY(!QFileInfo::exists(dir->filePath(QStringLiteral("out.txt"))));
    QCOMPARE(panel->get_selected_format(), QStringLiteral("txt"));
    // A deck saved again since it was loaded is written as it is now, and the
    // header shows what was read.
    const QString words = QString::fromUtf8(zip_entry(dir->filePath(QStringLiteral("out.docx")), "word/document.xml"));
    QCOMPARE(words.contains(QStringLiteral("new words")), changed);
    QCOMPARE(window->hero->deck_subtitle->text(),
             changed ? QStringLiteral("2\u00a0slides \u00b7 2 with notes \u00b7 under\u00a01\u00a0min")
                     : QStringLiteral("1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
}

void TestWindow::open_dialog_starts_where_the_user_works()
{
#ifdef Q_OS_WIN
    QSKIP("Windows finds the home and Documents folders from the user's profile, not from HOME");
#endif
    // A home of the test's own, so Documents is a folder the test controls.
    const QByteArray saved_home = qgetenv("HOME");
    const QByteArray saved_config = qgetenv("XDG_CONFIG_HOME");
    const QString home = dir->filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home + QStringLiteral("/Documents")));
    qputenv("HOME", home.toLocal8Bit());
    qunsetenv("XDG_CONFIG_HOME");

    browse(QString());  // cancelled
    const QString decks = dir->filePath(QStringLiteral("decks"));
    QVERIFY(QDir().mkpath(decks));
    const QString path = decks + QStringLiteral("/talk.pptx");
    test_decks::write_deck(path, slides_with_notes({QStringLiteral("a")}));
    browse(path);
    browse(QString());
    window->hero->load(QString());
    wait_for_reading();
    QVERIFY(QDir(home).rmdir(QStringLiteral("Documents")));
    browse(QString());

    qputenv("HOME", saved_home);
    if (!saved_config.isNull()) qputenv("XDG_CONFIG_HOME", saved_config);
    const QList<FakeDialogs::Asked> opens = dialogs->asked_of(QStringLiteral("open"));
    QCOMPARE(opens.size(), 4);
    QCOMPARE(opens[0].text, home + QStringLiteral("/Documents"));  // before any deck
    QCOMPARE(opens[2].text, decks);                                 // the loaded deck's folder
    QCOMPARE(opens[3].text, home);                                  // no Documents folder
}

void TestWindow::long_deck_name_is_elided()
{
    const QString name = QStringLiteral("Q3 2025 All-Hands Meeting with Hiring Plan and Roadmap.pptx");
    const QString path = deck(name, slides_with_notes({QStringLiteral("a")}));
    browse(path);
    settle();

    notes_export::ElidedLabel* label = window->hero->deck_name;
    const QString shown = label->text();
    QVERIFY2(shown != name && shown.contains(QChar(0x2026)), qPrintable(shown));
    QVERIFY2(shown.startsWith(QStringLiteral("Q3 20")) && shown.endsWith(QStringLiteral("Roadmap.pptx")),
             qPrintable(shown));
    QVERIFY(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width());
    QCOMPARE(label->toolTip(), path);
    QCOMPARE(label->full_text(), name);
    // The name does not push the Browse button out of the header.
    QVERIFY(window->hero->browse_btn->geometry().right() <= window->hero->contentsRect().right());

    window->resize(1200, 560);
    settle();
    QCOMPARE(label->text(), name);
}

void TestWindow::status_bar_cuts_at_a_word_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("width");  // of the window
    const QString long_one = QStringLiteral(
        "'Board pack.pptx' is password-protected: open it in PowerPoint, remove the password (File > Info > "
        "Protect Presentation), save, and try again.");
    QTest::newRow("long, opening width") << long_one << 600;
    QTest::newRow("long, smallest width") << long_one << 560;
    QTest::newRow("long, wide enough") << long_one << 1400;
    QTest::newRow("short") << QStringLiteral("Loaded talk.pptx") << 560;
    QTest::newRow("one word longer than the bar") << QStringLiteral("x").repeated(400) << 600;
}

// A message wider than the status bar is cut after a whole word, with "…",
// and the bar's tooltip holds it whole; one that fits is shown as it is.
void TestWindow::status_bar_cuts_at_a_word()
{
    QFETCH(QString, message);
    QFETCH(int, width);
    window->resize(width, window->height());
    settle();
    window->statusBar()->showMessage(message);
    settle();

    const auto* bar = qobject_cast<const notes_export::StatusLine*>(window->statusBar());
    QVERIFY(bar != nullptr);
    const QString shown = bar->shown_message();
    // Its margins as QStatusBar keeps them: 6 pixels before, 12 after.
    const int room = bar->width() - 18;
    QVERIFY2(bar->fontMetrics().horizontalAdvance(shown) <= room, qPrintable(shown));
    if (bar->fontMetrics().horizontalAdvance(message) <= room) {
        QCOMPARE(shown, message);
        QCOMPARE(bar->toolTip(), QString());
        return;
    }
    QCOMPARE(bar->toolTip(), message);
    QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
    const QString kept = shown.chopped(1);
    QVERIFY2(message.startsWith(kept), qPrintable(shown));
    if (message.contains(u' ')) {
        // Cut where a word ends: not inside one.
        QVERIFY2(kept.size() > 10 && !message.at(kept.size()).isLetterOrNumber(), qPrintable(shown));
    }
}

void TestWindow::window_fits_its_content()
{
    ExportPanel* panel = window->export_panel;
    window->resize(window->minimumWidth(), window->height());
    settle();
    const int opening = window->height();
    const int minimum = window->minimumHeight();
    // A reason long enough to wrap to several lines at this width, and short
    // enough that the window it grows still leaves the 800-pixel screen room
    // for a taller height the person chooses.
    const QString reason = QStringLiteral("'Handout draft.pptx' is password-protected or in the old .ppt format; save "
                                          "it as an unprotected .pptx file and try again. ")
                               .repeated(2);

    panel->show_result(reason, true);
    settle();
    const int grown = window->height();
    QVERIFY2(grown > opening, qPrintable(QStringLiteral("%1 -> %2").arg(opening).arg(grown)));
    QVERIFY(window->minimumHeight() > minimum);

    // The banner goes: back to the height it had, with nothing left to fill.
    panel->reset_result();
    settle();
    QCOMPARE(window->height(), opening);
    QCOMPARE(window->minimumHeight(), minimum);

    // A height the person chose (one the screen has room for) is kept as
    // long as the banner fits in it.
    QVERIFY(window->screen() != nullptr);
    const int frame = window->frameGeometry().height() - window->geometry().height();
    const int chosen = std::min(grown + 80, window->screen()->availableGeometry().height() - frame);
    QVERIFY2(chosen > grown, qPrintable(QStringLiteral("%1 <= %2").arg(chosen).arg(grown)));
    window->resize(window->width(), chosen);
    settle();
    panel->show_result(reason, true);
    settle();
    QCOMPARE(window->height(), chosen);
    panel->reset_result();
    settle();
    QCOMPARE(window->height(), chosen);

    // However long the message, never taller than the screen has room for.
    panel->show_result(reason.repeated(12), true);
    settle();
    QVERIFY(window->screen() != nullptr);
    QVERIFY2(window->frameGeometry().height() <= window->screen()->availableGeometry().height(),
             qPrintable(QStringLiteral("%1 > %2").arg(window->frameGeometry().height())
                            .arg(window->screen()->availableGeometry().height())));
    panel->reset_result();
    settle();
    QCOMPARE(window->height(), chosen);
}

void TestWindow::banner_is_never_cut_data()
{
    // The window's size: its minimum once the banner shows (as small as a
    // person can make it), or the size it opened at.
    QTest::addColumn<bool>("at_minimum");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("deck_name");
    const QString long_name =
        QStringLiteral("Quarterly business review for the regional sales teams, final version 3.pptx");
    QTest::newRow("minimum size, reader's refusal") << true << true << "Handout draft.pptx";
    QTest::newRow("opening size, reader's refusal") << false << true << "Handout draft.pptx";
    QTest::newRow("minimum size, refusal naming a long file") << true << true << long_name;
    QTest::newRow("minimum size, success with a long file") << true << false << long_name;
    QTest::newRow("opening size, success with a long file") << false << false << long_name;
}

void TestWindow::banner_is_never_cut()
{
    QFETCH(bool, at_minimum);
    QFETCH(bool, error);
    QFETCH(QString, deck_name);
    const QSize opening = window->size();
    browse(deck(deck_name, slides_with_notes({QStringLiteral("a")})));
    if (error) {
        locked_deck(deck_name);  // the reader's longest refusal
    }
    capture_std_streams([&] { export_to(QFileInfo(deck_name).completeBaseName() + QStringLiteral("_notes.docx")); });
    ExportPanel* panel = window->export_panel;
    QCOMPARE(panel->result_frame->property("state"),
             QVariant(error ? QStringLiteral("error") : QStringLiteral("success")));

    const QSize size = at_minimum ? window->minimumSize() : opening;
    window->resize(size);
    settle();
    QCOMPARE(window->width(), size.width());
    QLabel* text = panel->result_text;
    QVERIFY2(text->height() >= text->heightForWidth(text->width()),
             qPrintable(QStringLiteral("%1 < %2 for: %3")
                            .arg(text->height())
                            .arg(text->heightForWidth(text->width()))
                            .arg(text->text())));
    // Nothing below the banner is squeezed or pushed out of sight either.
    QVERIFY(panel->export_btn->height() >= panel->export_btn->sizeHint().height());
    auto* footer = window->findChild<QLabel*>(QStringLiteral("footerUpsell"));
    QVERIFY(footer->mapTo(window.get(), QPoint(0, footer->height())).y() <= window->statusBar()->y());
    if (!error) {
        QVERIFY(panel->open_btn->height() >= panel->open_btn->sizeHint().height());
    }
}

// The smallest height follows what the window shows now: while a deck is
// read the header says "Reading {file_name}...", over more lines when the name
// is long; once it is read, the window is no taller than for a short name.
void TestWindow::height_follows_the_header()
{
    window->resize(window->minimumSize());
    const QList<test_decks::SlideSpec> slides = slides_with_notes({QStringLiteral("a")});
    browse(deck(QStringLiteral("talk.pptx"), slides));
    settle();
    const int short_name = window->minimumHeight();
    browse(deck(QStringLiteral("Quarterly business review for the regional sales teams, final version 3.pptx"), slides));
    settle();
    QCOMPARE(window->minimumHeight(), short_name);
    QCOMPARE(window->height(), short_name);
}

// A window near the screen's bottom that grows for a banner moves up rather
// than push its status bar out of sight.
void TestWindow::grown_window_stays_on_screen()
{
    const QRect available = window->screen()->availableGeometry();
    window->move(available.left(), available.bottom() - window->frameGeometry().height() - 4);
    settle();
    const int before = window->height();
    browse(locked_deck(QStringLiteral("Handout draft.pptx")));
    settle();
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
    QVERIFY(window->height() > before);
    QVERIFY2(window->frameGeometry().bottom() <= available.bottom(),
             qPrintable(QStringLiteral("%1 > %2").arg(window->frameGeometry().bottom()).arg(available.bottom())));
    QVERIFY(window->frameGeometry().top() >= available.top());
}

void TestWindow::keyboard_data()
{
    // The focused control, the key pressed, whether the window is busy, and
    // the dialog the key must open ("" for none).
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<QString>("opens");
    const int none = Qt::NoModifier;
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Return on export") << "export" << int(Qt::Key_Return) << none << false << "save";
    QTest::newRow("Enter on export") << "export" << int(Qt::Key_Enter) << none << false << "save";
    QTest::newRow("Return on Browse") << "browse" << int(Qt::Key_Return) << none << false << "open";
    QTest::newRow("Ctrl+O") << "radio" << int(Qt::Key_O) << ctrl << false << "open";
    QTest::newRow("Ctrl+E") << "radio" << int(Qt::Key_E) << ctrl << false << "save";
    QTest::newRow("Ctrl+O while busy") << "radio" << int(Qt::Key_O) << ctrl << true << "";
    QTest::newRow("Ctrl+E while busy") << "radio" << int(Qt::Key_E) << ctrl << true << "";
}

void TestWindow::keyboard()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, busy);
    QFETCH(QString, opens);
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    dialogs->asked.clear();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget* target = focus == QLatin1String("export") ? static_cast<QWidget*>(window->export_panel->export_btn)
                      : focus == QLatin1String("browse") ? static_cast<QWidget*>(window->hero->browse_btn)
                                                         : window->export_panel->format_options.at(1).first;
    target->setFocus();
    QVERIFY(target->hasFocus());
    if (busy) window->set_busy(QStringLiteral("Extracting notes..."));

    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QStringList asked;
    for (const FakeDialogs::Asked& a : dialogs->asked) asked << a.kind;
    QCOMPARE(asked, opens.isEmpty() ? QStringList() : QStringList{opens});
    if (busy) window->set_ready(QStringLiteral("Ready"));
    // The buttons' tooltips name their shortcuts.
    QVERIFY(window->hero->browse_btn->toolTip().contains(
        QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText)));
    QVERIFY(window->export_panel->export_btn->toolTip().contains(
        QKeySequence(Qt::CTRL | Qt::Key_E).toString(QKeySequence::NativeText)));
}

void TestWindow::focus_order_backwards_data()
{
    // Where the walk starts: Shift+Tab goes from there.
    QTest::addColumn<QString>("start");
    QTest::newRow("from Preview") << "preview";
    QTest::newRow("from the footer link") << "link";
    QTest::newRow("from the export button") << "export";
}

// Shift+Tab walks the window's controls in the order Tab walks them, reversed,
// through the footer's link as through any other control.
void TestWindow::focus_order_backwards()
{
    QFETCH(QString, start);
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QWidget* link = window->findChild<QLabel*>(QStringLiteral("footerUpsell"));
    QWidget* first = start == u"preview" ? static_cast<QWidget*>(window->hero->preview_btn)
                     : start == u"link"  ? link
                                         : static_cast<QWidget*>(window->export_panel->export_btn);
    first->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), first);
    // The name of the control that has focus, and where in a label's text it is.
    const auto where = [] {
        QWidget* focus = QApplication::focusWidget();
        QString name = focus != nullptr ? QString::fromLatin1(focus->metaObject()->className()) + u' '
                                              + focus->objectName() + u' ' + focus->accessibleName()
                                        : QStringLiteral("nothing");
        if (const auto* label = qobject_cast<QLabel*>(focus)) {
            name += QStringLiteral(" at %1").arg(label->selectedText());
        } else if (const auto* button = qobject_cast<QAbstractButton*>(focus)) {
            name += u' ' + button->text();
        }
        return name;
    };
    // Every stop of a walk until it is back where it began (a label with a
    // link stops once for the label and once per link it selects).
    const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        const QString begin = where();
        QStringList seen{begin};
        for (int step = 0; step < 30; ++step) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            if (where() == begin) {
                break;
            }
            seen << where();
        }
        return seen;
    };
    const QStringList forward = walk(Qt::Key_Tab, Qt::NoModifier);
    QVERIFY2(forward.size() > 5, qPrintable(forward.join(u'\n')));
    QVERIFY2(std::any_of(forward.cbegin(), forward.cend(),
                         [](const QString& name) { return name.contains(QLatin1String("footerUpsell")); }),
             qPrintable(forward.join(u'\n')));
    QStringList backward = walk(Qt::Key_Backtab, Qt::ShiftModifier);
    // The same controls, the first one first, the others reversed.
    std::reverse(backward.begin() + 1, backward.end());
    QVERIFY2(backward == forward, qPrintable(QStringLiteral("forward:\n%1\nbackward, reversed:\n%2")
                                                  .arg(forward.join(u'\n'), backward.join(u'\n'))));
}

void TestWindow::open_and_show_in_folder_data()
{
    // Whether the desktop has a program for the file and a file manager, and
    // which button is pressed.
    QTest::addColumn<bool>("can_open");
    QTest::addColumn<bool>("can_show_folder");
    QTest::addColumn<QString>("button");
    QTest::newRow("Open") << true << true << "open";
    QTest::newRow("Show in Folder") << true << true << "folder";
    QTest::newRow("Open, no program for it") << false << true << "open";
    QTest::newRow("Show in Folder, no file manager") << true << false << "folder";
}

void TestWindow::open_and_show_in_folder()
{
    QFETCH(bool, can_open);
    QFETCH(bool, can_show_folder);
    QFETCH(QString, button);
    opener->can_open = can_open;
    opener->can_show_folder = can_show_folder;
    ExportPanel* panel = window->export_panel;
    QVERIFY(panel->open_btn->isHidden());
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    capture_std_streams([&] { export_to(QStringLiteral("out.md"), 2); });
    QVERIFY(panel->open_btn->isVisible());
    QVERIFY(panel->folder_btn->isVisible());
    QCOMPARE(panel->open_btn->text(), QStringLiteral("Open"));
    QCOMPARE(panel->folder_btn->text(), QStringLiteral("Show in Folder"));
    const QString written = dir->filePath(QStringLiteral("out.md"));

    (button == QLatin1String("open") ? panel->open_btn : panel->folder_btn)->click();

    QCOMPARE(opener->opened, button == QLatin1String("open") ? QStringList{written} : QStringList());
    QCOMPARE(opener->shown, button == QLatin1String("folder") ? QStringList{written} : QStringList());
    if (can_open && can_show_folder) {
        QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("success")));
        QCOMPARE(status(), QStringLiteral("Exported 1 slide, 1 with notes"));
    } else {
        // Said, not swallowed: in the status bar, and in the banner with the
        // path on a line of its own to copy; the export itself stands.
        const QString named = button == QLatin1String("open") ? QStringLiteral("out.md") : QFileInfo(dir->path()).fileName();
        const QString message = QStringLiteral("Could not open %1: no program is set up to open it").arg(named);
        QCOMPARE(status(), message);
        const QString target = button == QLatin1String("open") ? written : dir->path();
        QCOMPARE(panel->result_text->text(), message + u'\n' + QDir::toNativeSeparators(target));
        QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("warning")));
        QVERIFY(panel->result_text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        QVERIFY(panel->open_btn->isVisible());
        QVERIFY(panel->folder_btn->isVisible());
    }

    // They go with the banner, and a failure never offers them.
    browse(deck(QStringLiteral("other.pptx"), slides_with_notes({QStringLiteral("b")})));
    QVERIFY(panel->open_btn->isHidden());
    capture_std_streams([&] { export_to(QStringLiteral("no such folder/out.md"), 2); });
    QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
    QVERIFY(panel->open_btn->isHidden());
    QVERIFY(panel->folder_btn->isHidden());
}

void TestWindow::desktop_opener_heard_data()
{
    // The button, and how xdg-open ends: 0 when it opened the file or folder,
    // 3 when the desktop has no program for it ("no method available").
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("ending");
    QTest::newRow("Open, a program for it") << "open" << 0;
    QTest::newRow("Open, no program for it") << "open" << 3;
    QTest::newRow("Show in Folder, a file manager") << "folder" << 0;
    QTest::newRow("Show in Folder, no file manager") << "folder" << 3;
}

// The desktop's own opener, run by the window: what it is asked, and when it
// has nothing to open the file or folder with, the banner and the status bar
// say so, with the path to copy.
void TestWindow::desktop_opener_heard()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    QSKIP("Explorer and Finder open files here, not xdg-open");
#else
    QFETCH(QString, button);
    QFETCH(int, ending);
    // An xdg-open of our own first in the path, that notes what it was asked.
    QTemporaryDir bin;
    const QString asked = bin.filePath(QStringLiteral("asked"));
    {
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1.tmp' && mv '%1.tmp' '%1'\n"
                                    "[ %2 -eq 0 ] || echo \"xdg-open: no method available for opening '$1'\" >&2\n"
                                    "exit %2\n")
                         .arg(asked)
                         .arg(ending)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    const QByteArray path_before = qgetenv("PATH");
    const QByteArray bus_before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + path_before);
    // No session bus: no file manager to ask over D-Bus either.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path_before);
        if (!bus_before.isEmpty()) {
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus_before);
        }
    });

    ExportPanel* panel = window->export_panel;
    panel->set_opener(std::make_shared<notes_export::SystemOpener>());
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    capture_std_streams([&] { export_to(QStringLiteral("out.md"), 2); });
    const QString written = dir->filePath(QStringLiteral("out.md"));
    const QString target = button == u"open" ? written : dir->path();
    const QString exported = status();

    capture_std_streams([&] {
        (button == u"open" ? panel->open_btn : panel->folder_btn)->click();
        QTRY_VERIFY(QFile::exists(asked));
        if (ending != 0) {
            QTRY_VERIFY(status() != exported);
        }
    });

    QFile request(asked);
    QVERIFY(request.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl::fromEncoded(request.readAll()), QUrl::fromLocalFile(target));
    if (ending == 0) {
        // Nothing to say: the export's banner and status stand.
        QTest::qWait(50);  // xdg-open's end, heard by the event loop
        QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("success")));
        QCOMPARE(status(), exported);
    } else {
        const QString message = QStringLiteral("Could not open %1: no program is set up to open it")
                                    .arg(QFileInfo(target).fileName());
        QCOMPARE(status(), message);
        QCOMPARE(panel->result_text->text(), message + u'\n' + QDir::toNativeSeparators(target));
        QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("warning")));
    }
#endif
}

void TestWindow::focus_after_export_data()
{
    // Where focus was before the export (a control a key would act on), and
    // whether the export succeeds.
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("success, from the export button") << "export" << true;
    QTest::newRow("success, from a format") << "radio" << true;
    QTest::newRow("failure, from the export button") << "export" << false;
    QTest::newRow("failure, from a format") << "radio" << false;
}

void TestWindow::focus_after_export()
{
    QFETCH(QString, from);
    QFETCH(bool, succeeds);
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    ExportPanel* panel = window->export_panel;
    (from == QLatin1String("export") ? static_cast<QWidget*>(panel->export_btn)
                                     : panel->format_options.at(0).first)
        ->setFocus(Qt::TabFocusReason);
    dialogs->save_answers = {dir->filePath(succeeds ? QStringLiteral("out.docx") : QStringLiteral("missing/out.docx"))};

    capture_std_streams([&] { QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier); });

    QCOMPARE(panel->result_frame->property("state"),
             QVariant(succeeds ? QStringLiteral("success") : QStringLiteral("error")));
    // Never the footer's web link (Enter would open the web site) nor a format
    // (Space would switch it).
    QWidget* expected = succeeds ? static_cast<QWidget*>(panel->open_btn) : panel->export_btn;
    QVERIFY2(QApplication::focusWidget() == expected,
             QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
}

void TestWindow::save_dialog_remembers_the_folder()
{
    const QString decks = dir->filePath(QStringLiteral("decks"));
    const QString scripts = dir->filePath(QStringLiteral("scripts"));
    QVERIFY(QDir().mkpath(decks));
    QVERIFY(QDir().mkpath(scripts));
    const QString first = decks + QStringLiteral("/talk.pptx");
    const QString second = decks + QStringLiteral("/other.pptx");
    test_decks::write_deck(first, slides_with_notes({QStringLiteral("a")}));
    test_decks::write_deck(second, slides_with_notes({QStringLiteral("b")}));
    browse(first);
    dialogs->save_answers = {scripts + QStringLiteral("/talk_notes.docx"), QString(), QString()};
    capture_std_streams([&] { window->export_panel->export_btn->click(); });
    // The next export of this run starts where the last one was saved, also for another deck.
    window->export_panel->export_btn->click();
    browse(second);
    window->export_panel->export_btn->click();

    const QList<FakeDialogs::Asked> saves = dialogs->asked_of(QStringLiteral("save"));
    QCOMPARE(saves.size(), 3);
    QCOMPARE(saves[0].text, decks + QStringLiteral("/talk_notes.docx"));
    QCOMPARE(saves[1].text, scripts + QStringLiteral("/talk_notes.docx"));
    QCOMPARE(saves[2].text, scripts + QStringLiteral("/other_notes.docx"));

    // A folder that has gone since is not offered.
    QVERIFY(QDir(scripts).removeRecursively());
    window->export_panel->export_btn->click();
    QCOMPARE(dialogs->asked_of(QStringLiteral("save")).last().text, decks + QStringLiteral("/other_notes.docx"));
}

// A damaged notes page is never passed off as a slide without notes: the
// status bar counts it after loading and after the export, the banner takes
// the warning look and says so, and Preview marks the slide.
void TestWindow::unreadable_notes_are_counted()
{
    const QString path = dir->filePath(QStringLiteral("damaged.pptx"));
    test_decks::write_damaged_deck(path,
                                   {test_decks::slide(QStringLiteral("One"), QStringLiteral("lost notes")),
                                    test_decks::slide(QStringLiteral("Two"), QStringLiteral("kept notes"))},
                                   {QStringLiteral("ppt/notesSlides/notesSlide1.xml")});
    browse(path);
    QCOMPARE(status(), QStringLiteral("Loaded damaged.pptx; 1 slide could not be read"));

    capture_std_streams([&] { export_to(QStringLiteral("out.txt"), 1); });

    QCOMPARE(status(), QStringLiteral("Exported 2 slides, 1 with notes; 1 slide could not be read"));
    QCOMPARE(window->export_panel->result_text->text(),
             QStringLiteral("Exported 2 slides to out.txt (1 with notes)\n1 slide could not be read; the script marks it"));
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("warning")));
    QFile script(dir->filePath(QStringLiteral("out.txt")));
    QVERIFY(script.open(QIODevice::ReadOnly));
    QVERIFY(script.readAll().contains("[Notes could not be read]"));
}

void TestWindow::deck_named_by_bytes_data()
{
    QTest::addColumn<bool>("by_browse");  // else as main() loads its argument
    QTest::newRow("argument") << false;
    QTest::newRow("Browse") << true;
}

// A deck whose name is not UTF-8 (Latin-1 "Café talk.pptx", common on older
// file systems and USB sticks) loads, shows its name readably and exports,
// its notes going beside it under the name's own bytes.
void TestWindow::deck_named_by_bytes()
{
#ifndef Q_OS_UNIX
    QSKIP("File names are UTF-16 text on this system");
#else
    QFETCH(bool, by_browse);
    const QByteArray folder = QFile::encodeName(dir->path()) + '/';
    const QByteArray deck_bytes = folder + "Caf\xe9 talk.pptx";
    const QByteArray notes_bytes = folder + "Caf\xe9 talk_notes.txt";
    test_support::ByteNamedPaths made;
    made.add(notes_bytes);
    if (!made.rename_to(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("Hello")})), deck_bytes)) {
        QSKIP("This file system takes only UTF-8 names");
    }
    // How main() and the dialogs hand such a name on: its bytes kept as escapes.
    const QString path = notes_base::decode_file_name(deck_bytes);
    const QString shown = QStringLiteral("Caf\uFFFD talk.pptx");

    const Captured loading = capture_std_streams([&] {
        if (by_browse) {
            browse(path);
        } else {
            window->load_deck(path);
            wait_for_reading();
        }
    });
    QVERIFY2(!loading.out.contains("[notes_export]"), loading.out.constData());
    QCOMPARE(window->get_deck_path(), path);
    QCOMPARE(window->hero->deck_name->text(), shown);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
    QCOMPARE(window->windowTitle(), shown + QStringLiteral(" \u2014 Podiary Notes Export"));
    QCOMPARE(status(), QStringLiteral("Loaded ") + shown);
    QVERIFY(window->export_panel->export_btn->isEnabled());

    window->export_panel->format_options.at(1).first->click();
    dialogs->save_answers = {notes_base::decode_file_name(notes_bytes)};
    capture_std_streams([&] { window->export_panel->export_btn->click(); });
    // Proposed beside the deck, under a name built from the deck's own bytes.
    QCOMPARE(dialogs->asked_of(QStringLiteral("save")).last().text, notes_base::decode_file_name(notes_bytes));
    QCOMPARE(window->export_panel->result_text->text(),
             QStringLiteral("Exported 1 slide to Caf\uFFFD talk_notes.txt (1 with notes)"));
    const std::optional<QByteArray> written = test_support::file_at_bytes(notes_bytes);
    QVERIFY2(written, "nothing at the name's own bytes");
    QVERIFY(written->startsWith("Slide 1: Slide title 1"));
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList());
#endif
}

void TestWindow::deck_from_the_command_line_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("name in UTF-8") << QByteArray("opened with.pptx");
    QTest::newRow("name not UTF-8") << QByteArray("opened with caf\xe9.pptx");
}

void TestWindow::deck_from_the_command_line()
{
    // Without a display and with Qt's own option in front of the deck: Qt
    // must take "-platform offscreen", and the window the deck after it.
    QFETCH(QByteArray, name);
#ifndef Q_OS_UNIX
    if (QString::fromUtf8(name).toUtf8() != name) QSKIP("File names are UTF-16 text on this system");
#endif
    const QByteArray path = QFile::encodeName(dir->path()) + '/' + name;
    test_support::ByteNamedPaths made;
    if (!made.rename_to(garbage(QStringLiteral("garbage.pptx")), path)) {
        QSKIP("This file system takes only UTF-8 names");
    }
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QLatin1String(variable));
    app.setProcessEnvironment(env);
    test_support::start_program(app, QStringLiteral(NOTES_EXPORT_EXE),
                                {QStringLiteral("-platform"), QStringLiteral("offscreen"),
                                 notes_base::decode_file_name(path)});
    QVERIFY(app.waitForStarted());
    // Loading the deck reads it, and its refusal is logged with the path,
    // byte for byte: the window opened that very file.
#ifdef Q_OS_WIN
    // The reader's message names the file with the system's own separators.
    const QByteArray named = QDir::toNativeSeparators(QString::fromUtf8(path)).toUtf8();
#else
    const QByteArray& named = path;
#endif
    const QByteArray expected = "[notes_export] extract_notes failed for " + path + ": '" + named + "' ";
    QByteArray out;
    QDeadlineTimer deadline(20000);
    while (!out.contains(expected) && !deadline.hasExpired() && app.state() == QProcess::Running) {
        app.waitForReadyRead(100);
        out += app.readAllStandardOutput();
    }
    app.kill();
    app.waitForFinished();
    QVERIFY2(out.contains(expected), out.constData());
}

void TestWindow::help_and_version_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("starts");
    QTest::newRow("--help") << "--help" << "Usage: ";
    QTest::newRow("-h") << "-h" << "Usage: ";
    QTest::newRow("--version") << "--version"
                               << QStringLiteral("notes_export %1").arg(QLatin1String(NOTES_VERSION)) + LINE_END;
}

void TestWindow::help_and_version()
{
    QFETCH(QString, option);
    QFETCH(QString, starts);
    // No display at all: a program that opened a window would fail here.
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QLatin1String(name));
    app.setProcessEnvironment(env);
    app.start(QStringLiteral(NOTES_EXPORT_EXE), {option});
    QVERIFY(app.waitForFinished(20000));
    const QString out = QString::fromUtf8(app.readAllStandardOutput());
    QCOMPARE(app.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app.exitCode(), 0);
    QVERIFY2(out.startsWith(starts), qPrintable(out));
    if (starts == QLatin1String("Usage: ")) {
        // The deck is the one positional argument, and the options are listed.
        QVERIFY2(out.contains(QStringLiteral("[deck.pptx]")), qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("--version")));
    }
    QCOMPARE(app.readAllStandardError(), QByteArray());
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
