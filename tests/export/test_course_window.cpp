// SPDX-License-Identifier: MIT
// Several decks in the window at once, a course: loaded through Browse, a
// drop of decks or of a folder; the header's summary and list of decks; the
// preview; the export to a folder, a script per deck, and the banner that
// counts them; and one deck after a course, as it always was.

#include "deck_hero_section.h"
#include "export_panel.h"
#include "main_window.h"
#include "preview_window.h"
#include "read_package.h"
#include "script_options_area.h"
#include "std_capture.h"
#include "test_decks.h"
#include "window_fixture.h"

#include <course.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>

#include <memory>

using notes_export::DeckHeroSection;
using notes_export::ExportPanel;
using test_support::capture_std_streams;

namespace {

// text of n words, for notes of a known reading time (140 words a minute).
QString words(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i) {
        list << QStringLiteral("word");
    }
    return list.join(u' ');
}

// The text of a file written by the export.
QString text_of(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The slide headings a written script holds, in order: "Slide 2: Title" as
// the .txt, .md, .json and .docx formats each write one.
QStringList headings_of(const QString& path)
{
    QStringList found;
    const QRegularExpression heading(QStringLiteral("Slide \\d+: Slide title \\d+"));
    QString text;
    if (path.endsWith(QStringLiteral(".docx"))) {
        // Word's runs without their markup: a heading's text is one run.
        text = QString::fromUtf8(read_package(path).value(QStringLiteral("word/document.xml")));
        text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral("\n"));
    } else if (path.endsWith(QStringLiteral(".json"))) {
        const QJsonArray slides = QJsonDocument::fromJson(text_of(path).toUtf8()).object().value(QStringLiteral("slides")).toArray();
        for (const QJsonValue& slide : slides) {
            found << QStringLiteral("Slide %1: %2")
                         .arg(slide.toObject().value(QStringLiteral("number")).toInt())
                         .arg(slide.toObject().value(QStringLiteral("title")).toString());
        }
        return found;
    } else {
        text = text_of(path);
    }
    for (const QRegularExpressionMatch& match : heading.globalMatch(text)) {
        found << match.captured();
    }
    return found;
}

}  // namespace

class TestCourseWindow : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void loads_several_decks_data();
    void loads_several_decks();
    void folder_drop_data();
    void folder_drop();
    void header_lists_the_decks();
    void refused_drop_keeps_the_course_data();
    void refused_drop_keeps_the_course();
    void preview_lists_the_decks();
    void export_to_folder_data();
    void export_to_folder();
    void banner_counts_the_decks_data();
    void banner_counts_the_decks();
    void existing_scripts_asked_once_data();
    void existing_scripts_asked_once();
    void same_name_twice_writes_nothing();
    void one_script_choice();
    void one_script_written_data();
    void one_script_written();
    void one_deck_after_a_course();

private:
    // The decks of most tests: a (3 slides, 2 with notes, two minutes of
    // reading, the second slide hidden), b (1 slide with notes) and, with
    // garbage, c.pptx that is no deck; in folder course/. Returns their
    // paths in name order.
    QStringList course(bool with_garbage = true)
    {
        QDir().mkpath(dir->filePath(QStringLiteral("course")));
        QList<test_decks::SlideSpec> a = slides_with_notes({words(150), words(130), QString()});
        a[1].slide_attributes = QStringLiteral(" show=\"0\"");
        QStringList paths{deck(QStringLiteral("course/a.pptx"), a),
                          deck(QStringLiteral("course/b.pptx"), slides_with_notes({QStringLiteral("Hello there")}))};
        if (with_garbage) {
            paths << garbage(QStringLiteral("course/c.pptx"));
        }
        return paths;
    }
    // Drops the local files or folders at paths on the window; whether it was accepted.
    bool drop(const QStringList& paths)
    {
        QList<QUrl> urls;
        for (const QString& path : paths) {
            urls << QUrl::fromLocalFile(path);
        }
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        hint = status();
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        capture_std_streams([&] {
            QApplication::sendEvent(window.get(), &dropped);
            wait_for_reading();
        });
        return dropped.isAccepted();
    }
    // Loads the decks at paths through Browse, chosen together in the open dialog.
    void browse_many(const QStringList& paths)
    {
        dialogs->open_many_answers = {paths};
        capture_std_streams([&] {
            window->hero->browse_btn->click();
            wait_for_reading();
        });
    }
    QStringList loaded_names() const
    {
        QStringList names;
        for (const QString& path : window->hero->get_files()) {
            names << QFileInfo(path).fileName();
        }
        return names;
    }
    // Exports what is loaded with the format row, the folder dialog answered
    // with folder; waits until the export has ended.
    void export_to_folder_at(const QString& folder, int row = 1)
    {
        window->export_panel->format_options.at(row).first->click();
        dialogs->folder_answers = {folder};
        QSignalSpy finished(window->export_panel, &ExportPanel::exportFinished);
        capture_std_streams([&] {
            window->export_panel->export_btn->click();
            // Busy (its button off) from the start of an export to its end.
            if (!window->export_panel->export_btn->isEnabled()) {
                QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
            }
        });
    }
    QString banner() const { return window->export_panel->result_text->text(); }
    QString banner_state() const { return window->export_panel->result_frame->property("state").toString(); }
    QString deck_cell(int row, int column) const
    {
        const QTableWidgetItem* item = window->hero->deck_list->item(row, column);
        return item != nullptr ? item->text() : QString();
    }

    QString hint;  // the status bar while the last drag hovered
};

void TestCourseWindow::init()
{
    open_window();
}

void TestCourseWindow::cleanup()
{
    close_window();
}

void TestCourseWindow::loads_several_decks_data()
{
    QTest::addColumn<QString>("how");         // "browse" or "drop"
    QTest::addColumn<QStringList>("files");   // made in the test folder, handed over in this order
    QTest::addColumn<QStringList>("loaded");  // the course, in its order
    QTest::newRow("browse: by name, numbers by value")
        << "browse" << QStringList{"module-10.pptx", "module-2.pptx", "module-1.pptx"}
        << QStringList{"module-1.pptx", "module-2.pptx", "module-10.pptx"};
    QTest::newRow("drop: by name, numbers by value")
        << "drop" << QStringList{"module-10.pptx", "module-2.pptx", "module-1.pptx"}
        << QStringList{"module-1.pptx", "module-2.pptx", "module-10.pptx"};
    // Two decks in one drag used to load the first alone.
    QTest::newRow("drop: two decks, both") << "drop" << QStringList{"b.pptx", "a.pptx"}
                                            << QStringList{"a.pptx", "b.pptx"};
    QTest::newRow("drop: a text file among decks is no deck")
        << "drop" << QStringList{"notes.txt", "b.pptx", "a.PPTX"} << QStringList{"a.PPTX", "b.pptx"};
}

void TestCourseWindow::loads_several_decks()
{
    QFETCH(QString, how);
    QFETCH(QStringList, files);
    QFETCH(QStringList, loaded);
    QStringList paths;
    for (const QString& name : files) {
        paths << (name.endsWith(QStringLiteral(".txt")) ? garbage(name) : deck(name, slides_with_notes({QStringLiteral("Hi")})));
    }
    QSignalSpy selected(window->hero, &DeckHeroSection::courseSelected);
    if (how == QLatin1String("browse")) {
        browse_many(paths);
        QCOMPARE(dialogs->asked_of(QStringLiteral("open")).at(0).caption, QStringLiteral("Select PowerPoint File"));
    } else {
        QVERIFY(drop(paths));
        QCOMPARE(hint, QStringLiteral("Drop to load %1 decks").arg(loaded.size()));
    }
    QCOMPARE(selected.size(), 1);
    QVERIFY(window->hero->course() != nullptr);
    QVERIFY(window->hero->deck() == nullptr);
    QCOMPARE(loaded_names(), loaded);
    QCOMPARE(window->hero->course()->decks.size(), loaded.size());
    QCOMPARE(status(), QStringLiteral("Loaded %1 decks").arg(loaded.size()));
    QCOMPARE(window->hero->deck_name->full_text(), QFileInfo(dir->path()).fileName());
    QCOMPARE(window->windowTitle(), QFileInfo(dir->path()).fileName() + QStringLiteral(" \u2014 Podiary Notes Export"));
    QVERIFY(window->hero->deck_list->isVisible());
    QCOMPARE(window->hero->deck_list->rowCount(), loaded.size());
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->preview_btn->isEnabled());
    QVERIFY(window->export_panel->script_options->one_script_box->isVisible());
}

void TestCourseWindow::folder_drop_data()
{
    QTest::addColumn<QStringList>("files");   // in the folder; a trailing "/" makes a folder
    QTest::addColumn<QStringList>("loaded");  // empty: the drop is refused
    QTest::newRow("its decks by name, nothing else")
        << QStringList{"module-10.pptx", "module-2.pptx", "Module-1.pptx", "handout.pdf", "notes.txt",
                       "extra/", "extra/module-3.pptx", ".module-4.pptx", "~$module-2.pptx", "archive.pptx/"}
        << QStringList{"Module-1.pptx", "module-2.pptx", "module-10.pptx"};
    QTest::newRow("every deck kind") << QStringList{"b.potx", "a.pptm", "c.ppsx"}
                                     << QStringList{"a.pptm", "b.potx", "c.ppsx"};
    QTest::newRow("one deck: as one deck") << QStringList{"talk.pptx", "notes.txt"} << QStringList{"talk.pptx"};
    QTest::newRow("no deck: refused") << QStringList{"notes.txt", "sub/", "sub/talk.pptx"} << QStringList{};
}

void TestCourseWindow::folder_drop()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, loaded);
    const QString folder = dir->filePath(QStringLiteral("drop"));
    QVERIFY(QDir().mkpath(folder));
    for (const QString& name : files) {
        if (name.endsWith(u'/')) {
            QVERIFY(QDir().mkpath(folder + u'/' + name));
        } else if (notes_export::is_deck_name(name) && !name.startsWith(u'~')) {
            deck(QStringLiteral("drop/") + name, slides_with_notes({QStringLiteral("Hi")}));
        } else {
            garbage(QStringLiteral("drop/") + name);
        }
    }
    // Something loaded before, which a refused drop leaves alone.
    const QString before = deck(QStringLiteral("before.pptx"), slides_with_notes({QStringLiteral("Hi")}));
    browse(before);

    const bool accepted = drop({folder});
    QCOMPARE(accepted, !loaded.isEmpty());
    if (loaded.isEmpty()) {
        QCOMPARE(window->get_deck_path(), before);
        QCOMPARE(status(), QStringLiteral("Loaded before.pptx"));
        return;
    }
    QCOMPARE(loaded_names(), loaded);
    if (loaded.size() == 1) {
        // Exactly as a dropped deck.
        QCOMPARE(hint, QStringLiteral("Drop to load this deck"));
        QVERIFY(window->hero->course() == nullptr);
        QCOMPARE(window->get_deck_path(), folder + u'/' + loaded.first());
        QCOMPARE(status(), QStringLiteral("Loaded %1").arg(loaded.first()));
        QVERIFY(!window->hero->deck_list->isVisible());
        QVERIFY(!window->export_panel->script_options->one_script_box->isVisible());
    } else {
        QCOMPARE(hint, QStringLiteral("Drop to load %1 decks").arg(loaded.size()));
        QCOMPARE(window->hero->deck_name->full_text(), QStringLiteral("drop"));
        for (int row = 0; row < loaded.size(); ++row) {
            QCOMPARE(deck_cell(row, 0), loaded.at(row));
        }
    }
}

void TestCourseWindow::header_lists_the_decks()
{
    const QStringList paths = course();
    // One deck's header, for its words.
    browse(paths.at(0));
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("3\u00a0slides \u00b7 2 with notes \u00b7 about\u00a02\u00a0min"));

    browse_many(paths);
    // The readable decks' slides and time, in the single deck's words; the
    // deck that cannot be read is counted and listed, not summed.
    QCOMPARE(window->hero->deck_subtitle->text(),
             QStringLiteral("3\u00a0decks \u00b7 4\u00a0slides \u00b7 3 with notes \u00b7 about\u00a02\u00a0min"));
    QCOMPARE(status(), QStringLiteral("Loaded 3 decks; 1 could not be read"));
    QTableWidget* list = window->hero->deck_list;
    QCOMPARE(list->columnCount(), 4);
    QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Deck"));
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Slides"));
    QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("With notes"));
    QCOMPARE(list->horizontalHeaderItem(3)->text(), QStringLiteral("Time"));
    const QStringList a{"a.pptx", "3", "2", "about\u00a02\u00a0min"};
    const QStringList b{"b.pptx", "1", "1", "under\u00a01\u00a0min"};
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(deck_cell(0, column), a.at(column));
        QCOMPARE(deck_cell(1, column), b.at(column));
    }
    // c.pptx with its reason, across the counts it has not got.
    const std::shared_ptr<const notes_export::LoadedDeck> c = window->hero->course()->decks.at(2);
    QVERIFY(!c->readable());
    QVERIFY2(c->error.contains(QStringLiteral("c.pptx")), qPrintable(c->error));
    QCOMPARE(deck_cell(2, 0), QStringLiteral("c.pptx"));
    QCOMPARE(deck_cell(2, 1), c->error);
    QCOMPARE(list->columnSpan(2, 1), 3);
    // The list shows every column, each count under its title, and three
    // rows, the others a scroll away; the window every widget in full.
    settle();
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    QVERIFY2(list->horizontalHeader()->length() <= list->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(list->horizontalHeader()->length()).arg(list->viewport()->width())));
    for (int column = 1; column < 4; ++column) {
        const QFontMetrics metrics(list->horizontalHeader()->font());
        QVERIFY(list->columnWidth(column) > metrics.horizontalAdvance(list->horizontalHeaderItem(column)->text()));
    }
    QCOMPARE(list->item(2, 1)->toolTip(), c->error);
    QVERIFY2(cut_widgets().isEmpty(), qPrintable(cut_widgets().join(u'\n')));

    // The reading time follows the script options, as for one deck: hidden
    // slides left out, a's second slide and its 130 words go.
    window->export_panel->script_options->hidden_choice->setCurrentIndex(2);
    QCOMPARE(deck_cell(0, 3), QStringLiteral("about\u00a01\u00a0min"));
    QCOMPARE(window->hero->deck_subtitle->text(),
             QStringLiteral("3\u00a0decks \u00b7 4\u00a0slides \u00b7 3 with notes \u00b7 about\u00a01\u00a0min"));
}

void TestCourseWindow::refused_drop_keeps_the_course_data()
{
    QTest::addColumn<QStringList>("dropped");  // files made in the test folder
    QTest::newRow("a file that is no deck") << QStringList{"notes.txt"};
    QTest::newRow("two decks that cannot be read") << QStringList{"x.pptx", "y.pptx"};
}

void TestCourseWindow::refused_drop_keeps_the_course()
{
    QFETCH(QStringList, dropped);
    const QStringList paths = course(false);
    browse_many(paths);
    QStringList files;
    for (const QString& name : dropped) {
        files << garbage(name);
    }
    QVERIFY(drop(files));
    QCOMPARE(window->hero->get_files(), paths);
    QVERIFY(window->hero->course() != nullptr);
    QVERIFY(window->hero->deck_list->isVisible());
    QCOMPARE(window->hero->deck_subtitle->text(),
             QStringLiteral("2\u00a0decks \u00b7 4\u00a0slides \u00b7 3 with notes \u00b7 about\u00a02\u00a0min"));
    QVERIFY2(banner().endsWith(QStringLiteral("\nThe 2 decks are still loaded")), qPrintable(banner()));
    QVERIFY2(banner().contains(QFileInfo(files.first()).fileName()), qPrintable(banner()));
    QCOMPARE(banner_state(), QStringLiteral("error"));
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->export_panel->script_options->one_script_box->isVisible());
}

void TestCourseWindow::preview_lists_the_decks()
{
    browse_many(course());
    window->hero->preview_btn->click();
    notes_export::PreviewWindow* preview = window->preview();
    QVERIFY(preview != nullptr);
    QAbstractItemModel* model = preview->slide_list->model();
    // Each deck's name heads its slides, which show as one deck's do.
    const QStringList rows{"a.pptx", "1|Slide title 1", "2|Slide title 2 (hidden)", "3|Slide title 3",
                           "b.pptx", "1|Slide title 1", "c.pptx (could not be read)"};
    QCOMPARE(model->rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList expected = rows.at(row).split(u'|');
        const bool heading = expected.size() == 1;
        QCOMPARE(preview->slide_list->isFirstColumnSpanned(row, QModelIndex()), heading);
        QCOMPARE(model->index(row, 0).data().toString(), expected.at(0));
        if (!heading) {
            QCOMPARE(model->index(row, 1).data().toString(), expected.at(1));
        }
    }
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("150"));
    QCOMPARE(preview->deck_name->text(), QStringLiteral("course"));
    QCOMPARE(preview->totals->text(), window->hero->deck_subtitle->text());
    QCOMPARE(preview->windowTitle(), QStringLiteral("course \u2014 Notes Preview"));
    // The first deck's first slide is chosen.
    QCOMPARE(preview->slide_list->currentIndex().row(), 1);
    QCOMPARE(preview->slide_heading->text(), QStringLiteral("Slide 1: Slide title 1"));
    // A deck's heading chosen: its name, and why it could not be read.
    preview->slide_list->setCurrentIndex(model->index(6, 0));
    QCOMPARE(preview->slide_heading->text(), QStringLiteral("c.pptx"));
    QCOMPARE(preview->slide_notes->placeholderText(), window->hero->course()->decks.at(2)->error);

    // One deck again: no headings.
    browse(dir->filePath(QStringLiteral("course/b.pptx")));
    QCOMPARE(model->rowCount(), 1);
    QVERIFY(!preview->slide_list->isFirstColumnSpanned(0, QModelIndex()));
    QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Slide title 1"));
}

void TestCourseWindow::export_to_folder_data()
{
    QTest::addColumn<int>("row");  // the format option
    QTest::addColumn<QString>("ext");
    QTest::newRow("Word") << 0 << "docx";
    QTest::newRow("plain text") << 1 << "txt";
    QTest::newRow("Markdown") << 2 << "md";
    QTest::newRow("JSON") << 3 << "json";
}

void TestCourseWindow::export_to_folder()
{
    QFETCH(int, row);
    QFETCH(QString, ext);
    browse_many(course(false));
    const QString out = dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    window->export_panel->script_options->skip_empty_box->setChecked(true);
    export_to_folder_at(out, row);

    const QList<FakeDialogs::Asked> asked = dialogs->asked_of(QStringLiteral("folder"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).caption, QStringLiteral("Export Notes to a Folder"));
    QCOMPARE(asked.at(0).text, dir->filePath(QStringLiteral("course")));  // the decks' folder
    QVERIFY(dialogs->asked_of(QStringLiteral("save")).isEmpty());
    QCOMPARE(QDir(out).entryList(QDir::Files), (QStringList{"a_notes." + ext, "b_notes." + ext}));
    // The options apply to each: a's third slide, without notes, is left out.
    QCOMPARE(headings_of(out + "/a_notes." + ext), (QStringList{"Slide 1: Slide title 1", "Slide 2: Slide title 2"}));
    QCOMPARE(headings_of(out + "/b_notes." + ext), QStringList{"Slide 1: Slide title 1"});
    QCOMPARE(banner(), QStringLiteral("Exported 2 of 2 decks to %1").arg(QDir::toNativeSeparators(out)));
    QCOMPARE(banner_state(), QStringLiteral("success"));
    // The course's sum of what the scripts hold.
    QCOMPARE(status(), QStringLiteral("Exported 3 slides, 3 with notes"));
    // The folder, not one of its scripts, is what the banner offers.
    QVERIFY(!window->export_panel->open_btn->isVisible());
    QVERIFY(window->export_panel->folder_btn->isVisible());
    window->export_panel->folder_btn->click();
    QCOMPARE(opener->shown.value(0), out + "/a_notes." + ext);
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->browse_btn->isEnabled());
}

void TestCourseWindow::banner_counts_the_decks_data()
{
    QTest::addColumn<bool>("garbage");       // c.pptx, which cannot be read, among the decks
    QTest::addColumn<bool>("blocked");       // a folder stands where a's script would be written
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("written");    // "{n} of {m}"
    QTest::addColumn<QString>("failure");    // what follows the count, up to the reason
    QTest::newRow("all written") << false << false << "success" << "2 of 2" << "";
    QTest::newRow("a deck that cannot be read") << true << false << "warning" << "2 of 3"
                                                << "; c.pptx could not be read: ";
    QTest::newRow("a script that cannot be written") << false << true << "warning" << "1 of 2"
                                                     << "; a.pptx could not be written: ";
}

void TestCourseWindow::banner_counts_the_decks()
{
    QFETCH(bool, garbage);
    QFETCH(bool, blocked);
    QFETCH(QString, state);
    QFETCH(QString, written);
    QFETCH(QString, failure);
    const QStringList paths = course(garbage);
    browse_many(paths);
    const QString out = dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    if (blocked) {
        QVERIFY(QDir().mkpath(out + QStringLiteral("/a_notes.txt")));
    }
    export_to_folder_at(out);
    const QString count = QStringLiteral("Exported %1 decks to %2").arg(written, QDir::toNativeSeparators(out));
    QCOMPARE(banner_state(), state);
    if (failure.isEmpty()) {
        QCOMPARE(banner(), count);
        return;
    }
    QVERIFY2(banner().startsWith(count + failure), qPrintable(banner()));
    if (garbage) {
        QCOMPARE(banner(), count + failure + window->hero->course()->decks.at(2)->error);
    } else {
        QVERIFY2(banner().contains(QStringLiteral("a_notes.txt")), qPrintable(banner()));
    }
    QVERIFY(QFileInfo::exists(out + QStringLiteral("/b_notes.txt")));
}

void TestCourseWindow::existing_scripts_asked_once_data()
{
    QTest::addColumn<QStringList>("existing");  // scripts in the folder before the export
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::newRow("one, replaced") << QStringList{"a_notes.txt"} << true
                                   << "a_notes.txt already exists.\nDo you want to replace it?";
    QTest::newRow("one, kept") << QStringList{"a_notes.txt"} << false
                               << "a_notes.txt already exists.\nDo you want to replace it?";
    QTest::newRow("two, replaced") << QStringList{"a_notes.txt", "b_notes.txt"} << true
                                   << "2 of the scripts already exist in out.\nDo you want to replace them?";
    QTest::newRow("two, kept") << QStringList{"a_notes.txt", "b_notes.txt"} << false
                               << "2 of the scripts already exist in out.\nDo you want to replace them?";
}

void TestCourseWindow::existing_scripts_asked_once()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    browse_many(course(false));
    const QString out = dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    for (const QString& name : existing) {
        QFile f(out + u'/' + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    dialogs->confirm_answer = answer;
    export_to_folder_at(out);
    const QList<FakeDialogs::Asked> asked = dialogs->asked_of(QStringLiteral("confirm"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).text, question);
    for (const QString& name : existing) {
        QCOMPARE(text_of(out + u'/' + name) == QLatin1String("old"), !answer);
    }
    QCOMPARE(QFileInfo::exists(out + QStringLiteral("/b_notes.txt")), answer || existing.size() > 1);
    QCOMPARE(window->export_panel->result_frame->isVisible(), answer);
}

void TestCourseWindow::same_name_twice_writes_nothing()
{
    QDir().mkpath(dir->filePath(QStringLiteral("one")));
    QDir().mkpath(dir->filePath(QStringLiteral("two")));
    browse_many({deck(QStringLiteral("one/intro.pptx"), slides_with_notes({QStringLiteral("Hi")})),
                 deck(QStringLiteral("two/intro.pptx"), slides_with_notes({QStringLiteral("Hi")}))});
    QCOMPARE(window->hero->deck_name->full_text(), QStringLiteral("2 decks"));
    const QString out = dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(out));
    export_to_folder_at(out);
    QCOMPARE(QDir(out).entryList(QDir::Files), QStringList());
    QCOMPARE(banner(), QStringLiteral("Export failed: intro.pptx and intro.pptx would both be written to "
                                      "intro_notes.txt: export them to different folders"));
    QCOMPARE(banner_state(), QStringLiteral("error"));
}

void TestCourseWindow::one_script_choice()
{
    notes_export::ScriptOptionsArea* area = window->export_panel->script_options;
    // One deck: not offered.
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("Hi")})));
    QVERIFY(!area->one_script_box->isVisible());
    QCOMPARE(area->one_script_box->text(), QStringLiteral("One script for all decks"));

    browse_many(course(false));
    QVERIFY(area->one_script_box->isVisible());
    QVERIFY(!area->one_script_box->isChecked());
    // A storyboard chosen, then one script: the storyboard is not offered, and says why.
    area->layout_choice->setCurrentIndex(1);
    area->one_script_box->setChecked(true);
    const auto* items = qobject_cast<QStandardItemModel*>(area->layout_choice->model());
    QVERIFY(!items->item(1)->isEnabled());
    // In the writer's own words (which refuses a storyboard of a course in them).
    QCOMPARE(area->layout_choice->itemData(1, Qt::ToolTipRole).toString(),
             QString::fromUtf8(notes_write::STORYBOARD_IS_ONE_DECK));
    QCOMPARE(area->layout_choice->currentIndex(), 0);
    QCOMPARE(area->options(QString()).layout, notes_write::Layout::script);
    area->one_script_box->setChecked(false);
    QVERIFY(items->item(1)->isEnabled());
    QVERIFY(area->layout_choice->itemData(1, Qt::ToolTipRole).isNull());
    area->one_script_box->setChecked(true);

    // A file name is asked for, in the decks' folder, named for it.
    window->export_panel->format_options.at(1).first->click();
    window->export_panel->export_btn->click();
    QVERIFY(dialogs->asked_of(QStringLiteral("folder")).isEmpty());
    const QList<FakeDialogs::Asked> asked = dialogs->asked_of(QStringLiteral("save"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).text, dir->filePath(QStringLiteral("course/course_notes.txt")));
    QCOMPARE(asked.at(0).filter, QStringLiteral("Plain Text (*.txt)"));
}

void TestCourseWindow::one_script_written_data()
{
    QTest::addColumn<int>("row");  // the format option
    QTest::addColumn<QString>("ext");
    QTest::newRow("Word") << 0 << "docx";
    QTest::newRow("plain text") << 1 << "txt";
    QTest::newRow("Markdown") << 2 << "md";
}

void TestCourseWindow::one_script_written()
{
    QFETCH(int, row);
    QFETCH(QString, ext);
    browse_many(course());
    window->export_panel->script_options->one_script_box->setChecked(true);
    window->export_panel->format_options.at(row).first->click();
    const QString script = dir->filePath(QStringLiteral("whole course"));
    dialogs->save_answers = {script};
    QSignalSpy finished(window->export_panel, &ExportPanel::exportFinished);
    capture_std_streams([&] {
        window->export_panel->export_btn->click();
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    });
    const QString written = script + u'.' + ext;
    // Every slide of the decks that can be read, deck after deck.
    QCOMPARE(headings_of(written), (QStringList{"Slide 1: Slide title 1", "Slide 2: Slide title 2",
                                                "Slide 3: Slide title 3", "Slide 1: Slide title 1"}));
    const QString body = ext == u"docx" ? QString::fromUtf8(read_package(written).value(QStringLiteral("word/document.xml")))
                                        : text_of(written);
    QVERIFY(body.indexOf(QStringLiteral("a.pptx")) >= 0);
    QVERIFY(body.indexOf(QStringLiteral("a.pptx")) < body.indexOf(QStringLiteral("b.pptx")));
    QVERIFY(!body.contains(QStringLiteral("c.pptx")));
    // The file named, and the deck left out with its reason.
    QCOMPARE(banner(), QStringLiteral("Exported 2 of 3 decks to whole course.%1; c.pptx could not be read: %2")
                           .arg(ext, window->hero->course()->decks.at(2)->error));
    QCOMPARE(banner_state(), QStringLiteral("warning"));
    QCOMPARE(status(), QStringLiteral("Exported 4 slides, 3 with notes"));
    QVERIFY(window->export_panel->open_btn->isVisible());
    window->export_panel->open_btn->click();
    QCOMPARE(opener->opened.value(0), written);
    QVERIFY(dialogs->asked_of(QStringLiteral("folder")).isEmpty());
}

void TestCourseWindow::one_deck_after_a_course()
{
    browse_many(course(false));
    window->export_panel->script_options->one_script_box->setChecked(true);
    const QString talk = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("Hi"), QString()}));
    browse(talk);
    QVERIFY(window->hero->course() == nullptr);
    QCOMPARE(window->get_deck_path(), talk);
    QCOMPARE(window->hero->deck_name->full_text(), QStringLiteral("talk.pptx"));
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("2\u00a0slides \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
    QVERIFY(!window->hero->deck_list->isVisible());
    QVERIFY(!window->export_panel->script_options->one_script_box->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("talk.pptx \u2014 Podiary Notes Export"));
    // Its export asks for a file, as always.
    export_to(QStringLiteral("talk_notes.txt"), 1);
    QVERIFY(dialogs->asked_of(QStringLiteral("folder")).isEmpty());
    QCOMPARE(dialogs->asked_of(QStringLiteral("save")).size(), 1);
    QCOMPARE(banner(), QStringLiteral("Exported 2 slides to talk_notes.txt (1 with notes)"));
}

QTEST_MAIN(TestCourseWindow)
#include "test_course_window.moc"
