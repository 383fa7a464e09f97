// SPDX-License-Identifier: MIT
// Seeing the notes before the export: the header's summary of a loaded deck,
// the reading that feeds it (off the GUI thread, one per load), and the
// preview window.

#include "deck_hero_section.h"
#include "limit_decks.h"
#include "script_options_area.h"
#include "export_panel.h"
#include "main_window.h"
#include "preview_window.h"
#include "std_capture.h"
#include "test_decks.h"
#include "window_fixture.h"

#include <QPlainTextEdit>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextList>
#include <QTreeView>
#include <QApplication>

using notes_export::DeckHeroSection;
using notes_export::PreviewWindow;
using test_decks::SlideSpec;

using test_support::capture_std_streams;
using test_support::Captured;

namespace {

// n words of plain English.
QString words(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i) list << QStringLiteral("word");
    return list.join(u' ');
}

// The lines label shows its wrapped text in, as laid out at its width.
QStringList laid_out_lines(const QLabel* label)
{
    const QString text = label->text();
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

}  // namespace

class TestPreview : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init() { open_window(); }
    void cleanup() { close_window(); }

    void summary_data();
    void summary();
    void reading_time_follows_the_options_data();
    void reading_time_follows_the_options();
    void reading_is_shown_while_it_runs();
    void a_later_load_replaces_an_earlier_one();
    void export_writes_the_reading_made_at_load();

    void preview_rows();
    void preview_marks_unreadable_slides();
    void preview_keyboard();
    void preview_follows_the_loaded_deck();
    void preview_only_for_a_readable_deck();
    void deck_changed_on_disk_data();
    void deck_changed_on_disk();
    void deck_gone_while_read_again();
    void preview_shows_on_screen_text();
    void preview_shows_notes_as_written();

private:
    // The preview of the loaded deck, opened with its button.
    PreviewWindow* open_preview()
    {
        window->hero->preview_btn->click();
        return window->preview();
    }
    static QString cell(const PreviewWindow* preview, int row, int column)
    {
        const QAbstractItemModel* model = preview->slide_list->model();
        return model->data(model->index(row, column)).toString();
    }
    static QColor ink(const PreviewWindow* preview, int row)
    {
        const QAbstractItemModel* model = preview->slide_list->model();
        return model->data(model->index(row, 1), Qt::ForegroundRole).value<QColor>();
    }
};

void TestPreview::summary_data()
{
    // Notes per slide and the header's subtitle: slides, slides with notes,
    // and the time to read them at 140 words a minute, to the nearest minute.
    QTest::addColumn<QStringList>("notes");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("no notes at all") << QStringList{QString(), QString()}
                                     << "2\u00a0slides \u00b7 0 with notes \u00b7 under\u00a01\u00a0min";
    QTest::newRow("one short slide") << QStringList{QStringLiteral("Welcome, everyone.")}
                                     << "1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min";
    QTest::newRow("138 words: under a minute") << QStringList{words(138)}
                                               << "1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min";
    QTest::newRow("140 words: a minute") << QStringList{words(140)} << "1\u00a0slide \u00b7 1 with notes \u00b7 about\u00a01\u00a0min";
    QTest::newRow("208 words: 1:29") << QStringList{words(100), QString(), words(108)}
                                                   << "3\u00a0slides \u00b7 2 with notes \u00b7 about\u00a01\u00a0min";
    QTest::newRow("210 words: 1:30 rounds up") << QStringList{words(105), words(105)}
                                               << "2\u00a0slides \u00b7 2 with notes \u00b7 about\u00a02\u00a0min";
    // Text written without spaces is timed by the character, 250 a minute.
    QTest::newRow("250 Japanese characters") << QStringList{QString(250, QChar(0x3042))}
                                             << "1\u00a0slide \u00b7 1 with notes \u00b7 about\u00a01\u00a0min";
}

void TestPreview::summary()
{
    QFETCH(QStringList, notes);
    QFETCH(QString, subtitle);
    capture_std_streams([&] { browse(deck(QStringLiteral("talk.pptx"), slides_with_notes(notes))); });
    QCOMPARE(window->hero->deck_subtitle->text(), subtitle);
    // The preview's totals say the same.
    QCOMPARE(open_preview()->totals->text(), subtitle);
}

void TestPreview::reading_time_follows_the_options_data()
{
    QTest::addColumn<QString>("deck");  // "three" (the second hidden), "hours" or "ten thousand"
    QTest::addColumn<bool>("skip_empty");
    QTest::addColumn<int>("hidden");  // the Hidden slides choice's row
    QTest::addColumn<QString>("subtitle");
    const QString three = QStringLiteral("3\u00a0slides \u00b7 3 with notes \u00b7 ");
    QTest::newRow("hidden included") << "three" << false << 0 << three + "about\u00a03\u00a0min";
    QTest::newRow("hidden marked") << "three" << false << 1 << three + "about\u00a03\u00a0min";
    QTest::newRow("hidden left out") << "three" << false << 2 << three + "about\u00a02\u00a0min";
    QTest::newRow("skipping empty slides") << "three" << true << 2 << three + "about\u00a02\u00a0min";
    QTest::newRow("85 minutes") << "hours" << false << 0
                                << "2\u00a0slides \u00b7 2 with notes \u00b7 about\u00a01\u00a0h\u00a025\u00a0min";
    QTest::newRow("one hour, the other slide hidden") << "hours" << false << 2
                                                      << "2\u00a0slides \u00b7 2 with notes \u00b7 about\u00a01\u00a0h";
    QTest::newRow("10,000 slides") << "ten thousand" << false << 0
                                   << "10,000\u00a0slides \u00b7 10,000 with notes \u00b7 about\u00a083\u00a0h\u00a020\u00a0min";
}

// The header's reading time is that of the script the options shape, in hours
// and minutes past an hour, and never broken over two lines at the window's
// opening width.
void TestPreview::reading_time_follows_the_options()
{
    QFETCH(QString, deck);
    QFETCH(bool, skip_empty);
    QFETCH(int, hidden);
    QFETCH(QString, subtitle);

    const QString path = dir->filePath(QStringLiteral("timed.pptx"));
    if (deck == u"ten thousand") {
        // 70 words a slide: 700,000 words, 5,000 minutes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(raw_zip::build(limit_decks::long_notes(10000, words(70).toUtf8())));
    } else {
        // "hours": 60 minutes, and 25 on a hidden slide.
        QList<SlideSpec> slides = deck == u"three" ? slides_with_notes({words(140), words(140), words(140)})
                                                   : slides_with_notes({words(140 * 60), words(140 * 25)});
        slides[1].slide_attributes = QStringLiteral(" show=\"0\"");
        test_decks::write_deck(path, slides);
    }
    notes_export::ScriptOptionsArea* options = window->export_panel->script_options;
    options->skip_empty_box->setChecked(skip_empty);
    options->hidden_choice->setCurrentIndex(hidden);
    capture_std_streams([&] { browse(path); });
    settle();
    QCOMPARE(window->hero->deck_subtitle->text(), subtitle);
    const QString time = subtitle.mid(subtitle.lastIndexOf(u' ') + 1);
    const QStringList lines = laid_out_lines(window->hero->deck_subtitle);
    QVERIFY2(std::any_of(lines.cbegin(), lines.cend(), [&](const QString& line) { return line.contains(time); }),
             qPrintable(lines.join(u'|')));

    // A change of the options after loading is followed at once.
    options->hidden_choice->setCurrentIndex(hidden == 2 ? 0 : 2);
    QVERIFY(window->hero->deck_subtitle->text() != subtitle || deck == u"ten thousand");
}

void TestPreview::reading_is_shown_while_it_runs()
{
    const QString path = deck(QStringLiteral("Quarterly review.pptx"), slides_with_notes({QStringLiteral("a")}));
    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);

    capture_std_streams([&] {
        window->hero->load(path);
        // The reading runs on a thread of its own; until its result comes
        // back through the event loop the window says what it is doing.
        QVERIFY(window->hero->reading());
        QCOMPARE(window->hero->deck_name->text(), QStringLiteral("Quarterly review.pptx"));
        QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("Reading Quarterly review.pptx..."));
        QCOMPARE(status(), QStringLiteral("Reading Quarterly review.pptx..."));
        QVERIFY(!window->export_panel->export_btn->isEnabled());
        QVERIFY(!window->hero->preview_btn->isEnabled());
        // The window is not busy: Browse still works, and so do drops.
        QVERIFY(window->hero->browse_btn->isEnabled());
        QCOMPARE(selected.size(), 0);
        wait_for_reading();
    });

    QCOMPARE(selected.size(), 1);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
    QCOMPARE(status(), QStringLiteral("Loaded Quarterly review.pptx"));
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->preview_btn->isEnabled());
}

void TestPreview::a_later_load_replaces_an_earlier_one()
{
    const QString first = deck(QStringLiteral("first.pptx"), slides_with_notes({QStringLiteral("a"), QString()}));
    const QString second = deck(QStringLiteral("second.pptx"), slides_with_notes({QStringLiteral("b")}));
    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);

    capture_std_streams([&] {
        window->hero->load(first);
        window->hero->load(second);
        wait_for_reading();
    });

    // Only the deck chosen last is shown and announced, whichever reading ends first.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.at(0).at(0).toString(), second);
    QCOMPARE(window->get_deck_path(), second);
    QCOMPARE(window->hero->deck()->path, second);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
    QTest::qWait(50);  // a late result of the first reading would arrive now
    QCOMPARE(selected.size(), 1);
    QCOMPARE(window->hero->deck()->path, second);
}

void TestPreview::export_writes_the_reading_made_at_load()
{
    capture_std_streams([&] { browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}))); });
    const std::shared_ptr<const notes_export::LoadedDeck> reading = window->hero->deck();
    PreviewWindow* preview = open_preview();

    const Captured io = capture_std_streams([&] { export_to(QStringLiteral("out.txt"), 1); });

    // Written without reading the deck again: no extraction, the same reading
    // in the header, and the preview unchanged.
    QVERIFY2(!io.out.contains("[notes_extract]"), io.out.constData());
    QVERIFY(io.out.contains("[notes_write]"));
    QCOMPARE(window->hero->deck(), reading);
    QCOMPARE(cell(preview, 0, 1), QStringLiteral("Slide title 1"));
}

void TestPreview::preview_rows()
{
    const QString two_words = QStringLiteral("Budget first.");
    capture_std_streams([&] {
        browse(deck(QStringLiteral("review.pptx"),
                    {test_decks::slide(QStringLiteral("Introduction"), words(140)),
                     SlideSpec{test_decks::shape_without_text(), std::nullopt},
                     SlideSpec{test_decks::title_shape(QStringLiteral("Budget")),
                               test_decks::notes_body(two_words), QStringLiteral(" show=\"0\"")},
                     test_decks::slide(QStringLiteral("Two\nlines"), QString())}));
    });
    PreviewWindow* preview = open_preview();
    QVERIFY(preview->isVisible());
    QVERIFY(preview->isWindow());
    QVERIFY(!preview->isModal());
    QCOMPARE(preview->windowTitle(), QStringLiteral("review.pptx \u2014 Notes Preview"));
    QCOMPARE(preview->deck_name->text(), QStringLiteral("review.pptx"));
    QCOMPARE(preview->totals->text(), window->hero->deck_subtitle->text());

    // Number, title (hidden slides marked), words, time.
    const QStringList expected[] = {
        {QStringLiteral("1"), QStringLiteral("Introduction"), QStringLiteral("140"), QStringLiteral("1:00")},
        {QStringLiteral("2"), QStringLiteral("(no title)"), QStringLiteral("\u2014"), QStringLiteral("\u2014")},
        {QStringLiteral("3"), QStringLiteral("Budget (hidden)"), QStringLiteral("2"), QStringLiteral("0:01")},
        {QStringLiteral("4"), QStringLiteral("Two lines"), QStringLiteral("\u2014"), QStringLiteral("\u2014")},
    };
    QCOMPARE(preview->slide_list->model()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column) cells << cell(preview, row, column);
        QCOMPARE(cells, expected[row]);
    }
    // Slides without notes are greyed; the others are not.
    QVERIFY(ink(preview, 1).lightness() > ink(preview, 0).lightness() + 60);
    QCOMPARE(ink(preview, 3), ink(preview, 1));
    QCOMPARE(ink(preview, 2), ink(preview, 0));

    // The first slide is chosen, its notes shown read-only.
    QCOMPARE(preview->slide_list->currentIndex().row(), 0);
    QCOMPARE(preview->slide_heading->text(), QStringLiteral("Slide 1: Introduction"));
    QCOMPARE(preview->slide_notes->toPlainText(), words(140));
    QVERIFY(preview->slide_notes->isReadOnly());

    preview->slide_list->setCurrentIndex(preview->slide_list->model()->index(2, 0));
    QCOMPARE(preview->slide_heading->text(), QStringLiteral("Slide 3: Budget (hidden)"));
    QCOMPARE(preview->slide_notes->toPlainText(), two_words);
    preview->slide_list->setCurrentIndex(preview->slide_list->model()->index(1, 0));
    QCOMPARE(preview->slide_heading->text(), QStringLiteral("Slide 2"));
    QCOMPARE(preview->slide_notes->toPlainText(), QString());
    QCOMPARE(preview->slide_notes->placeholderText(), QStringLiteral("No speaker notes on this slide."));
}

// A slide whose notes page could not be read is marked in its row, its tip
// and its heading, and its notes pane says why it is empty: it must not look
// like a slide without notes.
void TestPreview::preview_marks_unreadable_slides()
{
    const QString path = QDir(dir->path()).filePath(QStringLiteral("damaged.pptx"));
    test_decks::write_damaged_deck(path,
                                   {test_decks::slide(QStringLiteral("Kept"), QStringLiteral("Read me.")),
                                    test_decks::slide(QStringLiteral("Lost"), QStringLiteral("gone")),
                                    test_decks::slide(QStringLiteral("Empty"), QString())},
                                   {QStringLiteral("ppt/notesSlides/notesSlide2.xml")});
    capture_std_streams([&] { browse(path); });
    PreviewWindow* preview = open_preview();
    QCOMPARE(cell(preview, 0, 1), QStringLiteral("Kept"));
    QCOMPARE(cell(preview, 1, 1), QStringLiteral("Lost (could not be read)"));
    QCOMPARE(cell(preview, 2, 1), QStringLiteral("Empty"));
    const QAbstractItemModel* model = preview->slide_list->model();
    QVERIFY(model->data(model->index(1, 1), Qt::ToolTipRole).toString().contains(QLatin1String("could not be read")));
    QVERIFY(!model->data(model->index(2, 1), Qt::ToolTipRole).isValid());

    preview->slide_list->setCurrentIndex(model->index(1, 0));
    QCOMPARE(preview->slide_heading->text(), QStringLiteral("Slide 2: Lost (could not be read)"));
    QCOMPARE(preview->slide_notes->toPlainText(), QString());
    QCOMPARE(preview->slide_notes->placeholderText(),
             QStringLiteral("The notes of this slide could not be read: the file may be damaged."));
    preview->slide_list->setCurrentIndex(model->index(2, 0));
    QCOMPARE(preview->slide_notes->placeholderText(), QStringLiteral("No speaker notes on this slide."));
}

void TestPreview::preview_keyboard()
{
    capture_std_streams([&] {
        browse(deck(QStringLiteral("talk.pptx"),
                    slides_with_notes({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")})));
    });
    PreviewWindow* preview = open_preview();
    // The list is what the keys reach when the preview is active.
    QCOMPARE(preview->focusWidget(), preview->slide_list);

    QTest::keyClick(preview->slide_list, Qt::Key_Down);
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("two"));
    QTest::keyClick(preview->slide_list, Qt::Key_Down);
    QTest::keyClick(preview->slide_list, Qt::Key_Down);  // stays on the last
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("three"));
    QTest::keyClick(preview->slide_list, Qt::Key_Up);
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("two"));
    QTest::keyClick(preview->slide_list, Qt::Key_Home);
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("one"));

    QTest::keyClick(preview->slide_list, Qt::Key_Escape);
    QVERIFY(!preview->isVisible());
    // The main window stays, and the preview opens again.
    QVERIFY(window->isVisible());
    QCOMPARE(open_preview(), preview);
    QVERIFY(preview->isVisible());
    // From the notes as well.
    QTest::keyClick(preview->slide_notes, Qt::Key_Escape);
    QVERIFY(!preview->isVisible());
}

void TestPreview::preview_follows_the_loaded_deck()
{
    capture_std_streams([&] { browse(deck(QStringLiteral("first.pptx"), slides_with_notes({QStringLiteral("a")}))); });
    PreviewWindow* preview = open_preview();
    QCOMPARE(preview->deck_name->text(), QStringLiteral("first.pptx"));

    // Another deck loaded while the preview is open shows in it.
    capture_std_streams([&] {
        browse(deck(QStringLiteral("second.pptx"), slides_with_notes({QStringLiteral("b"), QStringLiteral("c")})));
    });
    QCOMPARE(preview->deck_name->text(), QStringLiteral("second.pptx"));
    QCOMPARE(preview->slide_list->model()->rowCount(), 2);
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("b"));
}

void TestPreview::preview_only_for_a_readable_deck()
{
    QVERIFY(!window->hero->preview_btn->isEnabled());
    capture_std_streams([&] { browse(garbage(QStringLiteral("broken.pptx"))); });
    QVERIFY(!window->hero->preview_btn->isEnabled());
    window->show_preview();
    QVERIFY(window->preview() == nullptr);

    capture_std_streams([&] { browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")}))); });
    QVERIFY(window->hero->preview_btn->isEnabled());
    // Busy during an export: Browse and Preview wait.
    window->set_busy(QStringLiteral("Writing file..."));
    QVERIFY(!window->hero->preview_btn->isEnabled());
    window->set_ready(QStringLiteral("Ready"));
    QVERIFY(window->hero->preview_btn->isEnabled());
}

void TestPreview::deck_changed_on_disk_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("saved in place") << "in place";
    QTest::newRow("saved by renaming a new file over it, then in place") << "rename";
    QTest::newRow("saved, then the window comes to the front") << "activation";
    QTest::newRow("saved, then Preview pressed") << "preview";
    QTest::newRow("removed, then put back") << "removed";
}

// A deck saved again while it is loaded is read again, whatever way the
// presentation program saves: the header and the preview show the notes the
// file holds now, never older ones; a deck removed is said in the header.
void TestPreview::deck_changed_on_disk()
{
    QFETCH(QString, how);
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("old words")}));
    // Made in another folder, so the deck's folder sees only the save itself.
    QTemporaryDir elsewhere;
    const auto new_bytes = [&elsewhere](const QStringList& notes) {
        const QString other = elsewhere.filePath(QStringLiteral("made elsewhere.pptx"));
        test_decks::write_deck(other, slides_with_notes(notes));
        QFile file(other);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto save_in_place = [&](const QStringList& notes) {
        const QByteArray bytes = new_bytes(notes);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    };
    const QString read_again = QStringLiteral("Read again: talk.pptx changed");
    capture_std_streams([&] { browse(path); });
    QCOMPARE(status(), QStringLiteral("Loaded talk.pptx"));
    const QStringList notes{QStringLiteral("new words"), QStringLiteral("another slide")};

    capture_std_streams([&] {
        if (how == u"in place") {
            save_in_place(notes);
        } else if (how == u"rename") {
            // As libzip and many editors save: a new file renamed over the old.
            deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("first save")}));
            QTRY_COMPARE(status(), read_again);
            QCOMPARE(window->hero->deck_subtitle->text(),
                     QStringLiteral("1\u00a0slide \u00b7 1 with notes \u00b7 under\u00a01\u00a0min"));
            window->statusBar()->showMessage(QStringLiteral("Ready"));
            // The watch follows the new file, written in place this time.
            save_in_place(notes);
        } else if (how == u"activation") {
            save_in_place(notes);
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(window.get());
            // Looked at on the spot, not when the file's events come in.
            QVERIFY(window->hero->reading());
        } else if (how == u"preview") {
            save_in_place(notes);
            window->hero->preview_btn->click();
            // Not opened on the notes read before the save.
            QVERIFY(window->preview() == nullptr || !window->preview()->isVisible());
            QTRY_VERIFY(window->preview() != nullptr && window->preview()->isVisible());
        } else {
            QVERIFY(QFile::remove(path));
            QTRY_COMPARE(window->hero->deck_subtitle->text(), QStringLiteral("Moved or deleted since it was loaded"));
            QCOMPARE(status(), QStringLiteral("talk.pptx was moved or deleted since it was loaded"));
            QCOMPARE(window->hero->deck_name->full_text(), QStringLiteral("talk.pptx"));
            QVERIFY(!window->export_panel->export_btn->isEnabled());
            QVERIFY(!window->hero->preview_btn->isEnabled());
            deck(QStringLiteral("talk.pptx"), slides_with_notes(notes));
        }
        QTRY_COMPARE(status(), read_again);
    });
    QCOMPARE(window->hero->deck_subtitle->text(),
             QStringLiteral("2\u00a0slides \u00b7 2 with notes \u00b7 under\u00a01\u00a0min"));
    QVERIFY(window->export_panel->export_btn->isEnabled());
    PreviewWindow* preview = open_preview();
    QVERIFY(preview != nullptr && preview->isVisible());
    QCOMPARE(preview->slide_list->model()->rowCount(), 2);
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("new words"));
}

// A deck removed between the look that found it changed and the reading:
// said gone in the header, its name kept, and read again once it is back.
void TestPreview::deck_gone_while_read_again()
{
    const QString path = deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("old words")}));
    capture_std_streams([&] { browse(path); });
    QVERIFY(QFile::remove(path));
    window->hero->reread();
    wait_for_reading();
    QCOMPARE(window->hero->deck_name->full_text(), QStringLiteral("talk.pptx"));
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("Moved or deleted since it was loaded"));
    QCOMPARE(status(), QStringLiteral("talk.pptx was moved or deleted since it was loaded"));
    QVERIFY(!window->export_panel->export_btn->isEnabled());

    capture_std_streams([&] {
        deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("new words"), QStringLiteral("more")}));
        QTRY_COMPARE(status(), QStringLiteral("Read again: talk.pptx changed"));
    });
    QCOMPARE(window->hero->deck_subtitle->text(),
             QStringLiteral("2\u00a0slides \u00b7 2 with notes \u00b7 under\u00a01\u00a0min"));
    QVERIFY(window->export_panel->export_btn->isEnabled());
}

// Under the chosen slide's notes, what the slide shows as text: its title,
// then its shapes' text, read at load with the notes.
void TestPreview::preview_shows_on_screen_text()
{
    capture_std_streams([&] {
        browse(deck(QStringLiteral("review.pptx"),
                    {SlideSpec{test_decks::title_shape(QStringLiteral("Results"))
                                   + test_decks::text_box(QStringLiteral("Up 12 %\nCosts flat")),
                               test_decks::notes_body(QStringLiteral("Say the numbers."))},
                     SlideSpec{test_decks::shape_without_text(), std::nullopt}}));
    });
    PreviewWindow* preview = open_preview();
    QCOMPARE(preview->screen_text_label->text(), QStringLiteral("On the slide"));
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("Say the numbers."));
    QCOMPARE(preview->slide_screen_text->toPlainText(), QStringLiteral("Results\nUp 12 %\nCosts flat"));
    QVERIFY(preview->slide_screen_text->isReadOnly());
    preview->slide_list->setCurrentIndex(preview->slide_list->model()->index(1, 0));
    QCOMPARE(preview->slide_screen_text->toPlainText(), QString());
    QCOMPARE(preview->slide_screen_text->placeholderText(), QStringLiteral("No text on this slide."));
}

// The notes as their author wrote them: emphasis and links in the text,
// bullets as lists by level, numbers as the notes page numbers them (a list
// may start at 3, and the next slide's starts anew), right-to-left
// paragraphs laid out and aligned right to left.
void TestPreview::preview_shows_notes_as_written()
{
    using namespace test_decks;
    const QString arabic = QStringLiteral("\u0645\u0631\u062D\u0628\u0627 \u0628\u0643\u0645");
    const QString bullet = QStringLiteral("<a:pPr lvl=\"%1\"><a:buChar char=\"-\"/></a:pPr>");
    const QString numbered = QStringLiteral("<a:pPr><a:buAutoNum type=\"arabicPeriod\" startAt=\"%1\"/></a:pPr>");
    SlideSpec first{title_shape(QStringLiteral("Rich")),
                    notes_body_paragraphs(
                        text_paragraph(text_run(QStringLiteral("Say ")) + text_run(QStringLiteral("this"), QStringLiteral("b=\"1\""))
                                       + text_run(QStringLiteral(" on ")) + text_run(QStringLiteral("our site"), {}, QStringLiteral("<a:hlinkClick r:id=\"rId3\"/>"))
                                       + text_run(QStringLiteral(" "))
                                       + text_run(QStringLiteral("slowly"), QStringLiteral("i=\"1\" u=\"sng\" strike=\"sngStrike\"")))
                        + text_paragraph(text_run(QStringLiteral("Top point")), bullet.arg(0))
                        + text_paragraph(text_run(QStringLiteral("Under it")), bullet.arg(1))
                        + text_paragraph(text_run(QStringLiteral("Next point")), bullet.arg(0))
                        + text_paragraph(text_run(QStringLiteral("Third")), numbered.arg(3))
                        + text_paragraph(text_run(QStringLiteral("Fourth")), numbered.arg(3))
                        + text_paragraph(text_run(arabic))
                        + text_paragraph(text_run(QStringLiteral("one")) + QStringLiteral("<a:br/>") + text_run(QStringLiteral("two"))))};
    first.notes_relationships = link_relationship(QStringLiteral("rId3"), QStringLiteral("https://example.com/"));
    const SlideSpec second{title_shape(QStringLiteral("Again")),
                           notes_body_paragraphs(text_paragraph(text_run(QStringLiteral("Again")), numbered.arg(1)))};
    capture_std_streams([&] { browse(deck(QStringLiteral("rich.pptx"), {first, second})); });
    PreviewWindow* preview = open_preview();
    const QTextDocument* document = preview->slide_notes->document();
    QCOMPARE(document->blockCount(), 8);
    const auto block = [&](int i) { return document->findBlockByNumber(i); };
    const auto fragment = [&](int i, const QString& text) {
        for (auto it = block(i).begin(); !it.atEnd(); ++it) {
            if (it.fragment().text() == text) {
                return it.fragment().charFormat();
            }
        }
        return QTextCharFormat();
    };

    QCOMPARE(block(0).text(), QStringLiteral("Say this on our site slowly"));
    QCOMPARE(fragment(0, QStringLiteral("this")).fontWeight(), int(QFont::Bold));
    QCOMPARE(fragment(0, QStringLiteral("Say ")).fontWeight(), int(QFont::Normal));
    const QTextCharFormat link = fragment(0, QStringLiteral("our site"));
    QVERIFY(link.isAnchor());
    QCOMPARE(link.anchorHref(), QStringLiteral("https://example.com/"));
    QVERIFY(link.fontUnderline());
    const QTextCharFormat slowly = fragment(0, QStringLiteral("slowly"));
    QVERIFY(slowly.fontItalic() && slowly.fontUnderline() && slowly.fontStrikeOut() && !slowly.isAnchor());

    // The two top points are one list, the point under them another, deeper.
    QVERIFY(block(1).textList() && block(2).textList() && block(3).textList());
    QCOMPARE(block(1).textList(), block(3).textList());
    QCOMPARE(block(1).textList()->format().indent(), 1);
    QCOMPARE(block(2).textList()->format().indent(), 2);
    QCOMPARE(block(1).textList()->format().style(), QTextListFormat::ListDisc);
    QCOMPARE(block(2).textList()->format().style(), QTextListFormat::ListCircle);
    QCOMPARE(block(2).text(), QStringLiteral("Under it"));
    QCOMPARE(block(4).text(), QStringLiteral("3. Third"));
    QCOMPARE(block(5).text(), QStringLiteral("4. Fourth"));
    QCOMPARE(block(4).blockFormat().indent(), 1);

    QCOMPARE(block(6).text(), arabic);
    QCOMPARE(block(6).blockFormat().layoutDirection(), Qt::RightToLeft);
    QCOMPARE(block(6).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    QCOMPARE(block(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft | Qt::AlignAbsolute);
    QCOMPARE(block(7).text(), QStringLiteral("one") + QChar(QChar::LineSeparator) + QStringLiteral("two"));

    preview->slide_list->setCurrentIndex(preview->slide_list->model()->index(1, 0));
    QCOMPARE(preview->slide_notes->toPlainText(), QStringLiteral("1. Again"));
}

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
