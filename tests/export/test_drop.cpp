// SPDX-License-Identifier: MIT
// Decks dragged onto the window, driven by real drag-and-drop events carrying
// URL lists: what the lookup accepts, refusals while busy, the highlight and
// the status messages.

#include "byte_names.h"
#include "deck_hero_section.h"
#include "export_panel.h"
#include "main_window.h"
#include "ole_file.h"
#include "std_capture.h"
#include "test_decks.h"
#include "window_fixture.h"

#include <file_name.h>

#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using notes_export::DeckHeroSection;
using notes_export::PodiaryNotesExportWindow;

using test_support::capture_std_streams;
using test_support::Captured;

namespace {

// All three actions are on offer so that the keyboard modifier alone decides what an event
// proposes; without MoveAction here, Shift could not propose a move.
constexpr Qt::DropActions ALL_ACTIONS = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Mime data that counts how often its formats are asked about, to tell
// whether a handler looked at the data at all.
class CountingMimeData : public QMimeData {
public:
    // Mutable because the overrides that count are const. A single question may be counted more
    // than once, since the base hasFormat() can itself go through formats(), so tests compare this
    // with zero and never with an exact number.
    mutable int looks = 0;
    bool hasFormat(const QString& mime_type) const override
    {
        ++looks;
        return QMimeData::hasFormat(mime_type);
    }
    QStringList formats() const override
    {
        ++looks;
        return QMimeData::formats();
    }
};

// What one event did: whether it was accepted and the action answered.
struct Outcome {
    // The defaults describe a refusal, so a test that expects acceptance fails if the event was
    // never sent.
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

}  // namespace

// QObject has to stay the first base, as moc requires. The fixture base supplies the window, the
// test folder, the scripted dialogs, status() and wait_for_reading().
class TestDrop : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init() and cleanup() around each row of a data-driven test as well as around
    // each plain test, so no row sees a deck, message or busy state left by another.
    void init();
    void cleanup();

    // The _data suffix ties a table to its test: Qt Test runs lookup() once for each row made
    // here. Renaming one of a pair without the other would cut the test off from its rows.
    void lookup_data();
    void lookup();
    void dropped_file_says_what_browse_says_data();
    void dropped_file_says_what_browse_says();
    void drop_on_a_child_reaches_the_window();
    void move_proposal_answered_with_copy();
    void leave_always_resets();
    void refused_drop_says_ready();
    void deck_removed_while_hovering();
    void dropping_the_loaded_deck_again();
    void unreadable_deck_loads_but_cannot_export();
    void refused_drop_keeps_the_loaded_deck_data();
    void refused_drop_keeps_the_loaded_deck();
    void busy_refuses_without_looking();
    void drop_arriving_during_an_export();
    void child_drop_targets_released();

private:
    // Writes a deck of two slides where only the first has notes. The expected texts "2 slides"
    // and "1 with notes" throughout the tests come from this, so changing the slides here means
    // changing those texts.
    QString file(const QString& name)
    {
        const QString path = dir->filePath(name);
        test_decks::write_deck(path, {test_decks::slide(QStringLiteral("T"), QStringLiteral("N")),
                                      test_decks::slide(QStringLiteral("U"), QString())});
        return path;
    }
    // Reads the highlight as text. A property that was never set gives an empty string, so
    // comparing with "false" also demands that the window has set it.
    QString drop_active() const { return window->hero->property("dropActive").toString(); }

    Outcome send_enter(const QMimeData* data, QWidget* target = nullptr,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Qt creates drop events in the ignored state, so an accepted result means that a handler
        // accepted this one.
        QDragEnterEvent event(QPoint(10, 10), ALL_ACTIONS, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target ? target : window.get(), &event);
        // sendEvent() delivers before it returns, so the event already carries the final answer.
        // The drop action starts as the proposed one, so a refused event can still report a copy
        // or a move; it means something only together with the accepted flag or a modifier.
        return {event.isAccepted(), event.dropAction()};
    }
    Outcome send_move(const QMimeData* data, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QDragMoveEvent event(QPoint(20, 20), ALL_ACTIONS, data, Qt::LeftButton, modifiers);
        event.accept();  // a refusal must ignore it actively
        QApplication::sendEvent(window.get(), &event);
        return {event.isAccepted(), event.dropAction()};
    }
    // Sends the drop and, if it was taken, waits for the file to be read, so callers can check the
    // subtitle, status and buttons at once. A refused drop starts no reading and returns without
    // waiting.
    Outcome send_drop(const QMimeData* data, QWidget* target = nullptr,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QDropEvent event(QPointF(20, 20), ALL_ACTIONS, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target ? target : window.get(), &event);
        // An accepted drop loads the file: its reading is shown once done.
        if (event.isAccepted()) wait_for_reading();
        return {event.isAccepted(), event.dropAction()};
    }
    // Qt passes moves and the drop only to a window that accepted the drag's
    // enter; an accepted enter of a real deck stands for a drag already hovering.
    void hover_with_a_deck()
    {
        // The deck gets a folder of its own so that it cannot collide with a file the calling test
        // makes in the test folder.
        const QString path = dir->filePath(QStringLiteral("hovering/held.pptx"));
        QDir().mkpath(QFileInfo(path).path());
        test_decks::write_deck(path, {test_decks::slide(QStringLiteral("H"), QString())});
        const auto held = urls({QUrl::fromLocalFile(path)});
        // The mime data dies with this function, which does no harm: the window stays the drag's
        // target, and later moves and drops bring their own data. QVERIFY here leaves only this
        // helper, though the test is still marked as failed.
        QVERIFY(send_enter(held.get()).accepted);
    }
    // Like moves and drops, a leave gets to the window only after an accepted enter, so tests send
    // one first.
    void send_leave()
    {
        QDragLeaveEvent event;
        QApplication::sendEvent(window.get(), &event);
    }
    // Returned as the base type, which hides the counter. A test that reads the counter builds its
    // own CountingMimeData.
    static std::unique_ptr<QMimeData> urls(const QList<QUrl>& list)
    {
        auto data = std::make_unique<CountingMimeData>();
        data->setUrls(list);
        return data;
    }
};

void TestDrop::init()
{
    open_window();
}

void TestDrop::cleanup()
{
    close_window();
}

void TestDrop::lookup_data()
{
    // Entries are file names in the test folder ("dir:" makes a folder, "gone:"
    // a name that does not exist, "bytes:" a name of those Latin-1 bytes, not
    // UTF-8), or URLs when they contain "://". A deck is loaded before any
    // other file; a file of another kind is loaded too, so the reader can say
    // what it is, as it does for Browse.
    QTest::addColumn<QStringList>("entries");
    // Counts entries, not URLs. In "missing, then deck" the value 2 means that the missing file
    // and the folder are passed over and the third entry is loaded.
    QTest::addColumn<int>("found");       // index of the entry that is loaded, -1 for none
    QTest::addColumn<QString>("hint");    // status while the drag hovers
    const QString deck_hint = QStringLiteral("Drop to load this deck");
    QTest::newRow("one deck") << QStringList{"talk.pptx"} << 0 << deck_hint;
    QTest::newRow("upper case") << QStringList{"TALK.PPTX"} << 0 << deck_hint;
    QTest::newRow("mixed case") << QStringList{"Talk.PpTx"} << 0 << deck_hint;
    QTest::newRow("text file, then deck") << QStringList{"notes.txt", "talk.pptx"} << 1 << deck_hint;
    // Two decks in one drag are a course (test_course_window).
    QTest::newRow("macro-enabled pptm") << QStringList{"macro.pptm"} << 0 << deck_hint;
    QTest::newRow("slide show ppsx") << QStringList{"show.PPSX"} << 0 << deck_hint;
    QTest::newRow("macro slide show ppsm") << QStringList{"show.ppsm"} << 0 << deck_hint;
    QTest::newRow("template potx") << QStringList{"template.potx"} << 0 << deck_hint;
    QTest::newRow("macro template potm") << QStringList{"template.potm"} << 0 << deck_hint;
    QTest::newRow("ppt") << QStringList{"old.ppt"} << 0 << "Drop to read old.ppt";
    // Only the end of the name counts, so this is hinted as a file to read and not as a deck.
    QTest::newRow("pptx inside the name") << QStringList{"talk.pptx.bak"} << 0 << "Drop to read talk.pptx.bak";
    // A deck's extension is not enough: a folder is refused while the drag still hovers.
    QTest::newRow("directory named x.pptx") << QStringList{"dir:x.pptx"} << -1 << "";
    QTest::newRow("missing file") << QStringList{"gone:missing.pptx"} << -1 << "";
    QTest::newRow("missing, then deck") << QStringList{"gone:missing.pptx", "dir:x.pptx", "real.pptx"} << 2 << deck_hint;
    QTest::newRow("remote only") << QStringList{"https://example.org/talk.pptx", "ftp://example.org/a.pptx"} << -1
                                 << "";
    QTest::newRow("remote, then deck") << QStringList{"https://example.org/talk.pptx", "talk.pptx"} << 1 << deck_hint;
    // Text that looks like a deck's path is still not a URL list and must not be taken for one.
    QTest::newRow("no urls, plain text") << QStringList{"text:/tmp/talk.pptx"} << -1 << "";
    QTest::newRow("empty url list") << QStringList{} << -1 << "";
    // As older file systems and USB sticks name files: a file manager sends the
    // bytes percent-encoded, and the name shows with a replacement character.
    QTest::newRow("deck name not UTF-8") << QStringList{QStringLiteral("bytes:Caf\u00e9 talk.pptx")} << 0 << deck_hint;
    QTest::newRow("other file name not UTF-8") << QStringList{QStringLiteral("bytes:caf\u00e9.txt")} << 0
                                               << "Drop to read caf\uFFFD.txt";
}

void TestDrop::lookup()
{
    QFETCH(QStringList, entries);
    QFETCH(int, found);
    QFETCH(QString, hint);
    QList<QUrl> list;
    QStringList paths;
    test_support::ByteNamedPaths made;
    auto data = std::make_unique<CountingMimeData>();
    for (const QString& entry : entries) {
        QString path;
        if (entry.startsWith(QStringLiteral("bytes:"))) {
#ifndef Q_OS_UNIX
            QSKIP("File names are UTF-16 text on this system");
#endif
            const bool is_deck = entry.endsWith(QStringLiteral(".pptx"));
            // The file is first made under an ordinary name and then renamed, because a QString
            // path cannot spell a name whose bytes are not valid UTF-8.
            const QString utf8_path = is_deck ? file(QStringLiteral("renamed.pptx")) : dir->filePath(QStringLiteral("renamed"));
            if (!is_deck) {
                QFile f(utf8_path);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
            const QByteArray bytes = QFile::encodeName(dir->path()) + '/' + entry.mid(6).toLatin1();
            if (!made.rename_to(utf8_path, bytes)) {
                // A file system that refuses such names cannot show the behaviour at all, so the
                // row is skipped and not failed.
                QSKIP("This file system takes only UTF-8 names");
            }
            // Built from raw bytes because QUrl::fromLocalFile() takes text and would encode the
            // letter as UTF-8. The slash is exempt from the encoding so the folders stay separate;
            // byte E9 becomes %E9.
            list.append(QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/")));
            // The path the window is expected to report, decoded by the same function that turns
            // file names into text elsewhere.
            path = notes_base::decode_file_name(bytes);
        } else if (entry.contains(QStringLiteral("://"))) {
            list.append(QUrl(entry));
        } else if (entry.startsWith(QStringLiteral("text:"))) {
            // Adds no URL, so list stays empty for this row.
            data->setText(entry.mid(5));
        } else if (entry.startsWith(QStringLiteral("dir:"))) {
            path = dir->filePath(entry.mid(4));
            QVERIFY(QDir().mkpath(path));
            list.append(QUrl::fromLocalFile(path));
        } else if (entry.startsWith(QStringLiteral("gone:"))) {
            path = dir->filePath(entry.mid(5));
            list.append(QUrl::fromLocalFile(path));
        } else {
            // Names with an extension the window lists as a deck's get a real two-slide deck, in
            // whatever case they are written; other names become empty files below.
            const bool deck_name = std::any_of(
                PodiaryNotesExportWindow::DROP_EXTENSIONS.begin(), PodiaryNotesExportWindow::DROP_EXTENSIONS.end(),
                [&](const char* ext) { return entry.endsWith(QLatin1String(ext), Qt::CaseInsensitive); });
            path = deck_name ? file(entry) : dir->filePath(entry);
            if (!QFileInfo::exists(path)) {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
            list.append(QUrl::fromLocalFile(path));
        }
        // Appended for each entry, even when path is empty as for a remote URL or text, so that
        // found indexes paths and entries alike.
        paths.append(path);
    }
    // Separates two rows that both have no URL: with no entries at all, an empty URL list is set,
    // while the "text:" row keeps its data free of any URL list.
    if (!list.isEmpty() || entries.isEmpty()) data->setUrls(list);
    const bool is_deck = hint == QLatin1String("Drop to load this deck");

    // Watching starts before the enter, so a load begun by hovering would be counted too and break
    // the expected single signal.
    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);
    const Outcome enter = send_enter(data.get());
    QCOMPARE(enter.accepted, found >= 0);
    QCOMPARE(drop_active(), found >= 0 ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(status(), found >= 0 ? hint : QStringLiteral("Ready"));
    // The refused enter left the window without a drag, so Qt would not pass on the move and the
    // drop. A real deck hovers first, and the refusals below are then the window's own answers to
    // this row's data.
    if (found < 0) hover_with_a_deck();
    const Outcome move = send_move(data.get());
    QCOMPARE(move.accepted, found >= 0);

    Outcome drop;
    // Captured because a failed reading writes to the standard streams, and several rows load
    // files that are no decks.
    capture_std_streams([&] {
        drop = send_drop(data.get());
        wait_for_reading();
    });
    QCOMPARE(drop.accepted, found >= 0);
    QCOMPARE(drop_active(), QStringLiteral("false"));
    if (found >= 0) {
        const QString path = paths.at(found);
        QCOMPARE(enter.action, Qt::CopyAction);
        QCOMPARE(move.action, Qt::CopyAction);
        QCOMPARE(drop.action, Qt::CopyAction);
        QCOMPARE(window->get_deck_path(), path);  // exactly as given, case kept
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), path);
        const QString shown = notes_base::readable_file_name(QFileInfo(path).fileName());
        QCOMPARE(window->hero->deck_name->text(), shown);
        QCOMPARE(window->hero->deck_subtitle->text(), is_deck ? QStringLiteral("2\u00a0slides \u00b7 1 with notes \u00b7 under\u00a01\u00a0min")
                                                              : QStringLiteral("Could not read this file"));
        QCOMPARE(window->export_panel->export_btn->isEnabled(), is_deck);
        if (is_deck) {
            QCOMPARE(status(), QStringLiteral("Loaded %1").arg(shown));
        } else {
            // The reader's reason, in the banner as for Browse.
            QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
            QVERIFY2(status().contains(shown), qPrintable(status()));
        }
    } else {
        QCOMPARE(window->get_deck_path(), QString());
        QCOMPARE(selected.size(), 0);
        QCOMPARE(status(), QStringLiteral("Ready"));
        QVERIFY(!window->export_panel->export_btn->isEnabled());
    }
}

void TestDrop::dropped_file_says_what_browse_says_data()
{
    // Files that are no .pptx deck, each named for what it is.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("names");  // a word the reason must hold
    QTest::newRow("old .ppt") << "old.ppt" << ole::ole_file({{QStringLiteral("PowerPoint Document")}}) << ".ppt";
    // The name ends in .pptx, so only the contents can tell that this is an encrypted package and
    // not a plain deck.
    QTest::newRow("password-protected") << "locked.pptx"
                                        << ole::ole_file({{QStringLiteral("EncryptionInfo")},
                                                          {QStringLiteral("EncryptedPackage")}})
                                        << "password";
    QTest::newRow("PDF") << "handout.pdf" << QByteArray("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n") << "PDF";
}

// Loads one file twice, first through Browse and then by a drop, and compares the banner and
// status word for word. The expected text is what Browse produced, so the reader's wording can
// change without touching this test, as long as it keeps the word in the names column.
void TestDrop::dropped_file_says_what_browse_says()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, names);
    const QString path = dir->filePath(name);
    {
        // The inner block closes the file, which flushes its bytes to disk before the window reads
        // it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    capture_std_streams([&] {
        // The answer must be in place before the click, because the click opens the dialog that
        // asks for it.
        dialogs->open_answers = {path};
        window->hero->browse_btn->click();
        wait_for_reading();
    });
    const QString browsed = window->export_panel->result_text->text();
    const QString browsed_status = status();
    QVERIFY2(browsed.contains(names, Qt::CaseInsensitive), qPrintable(browsed));
    // Loading an empty path clears the deck and hides the banner. Without this step, the error
    // left by Browse could pass for the one the drop has to show.
    window->hero->load(QString());
    wait_for_reading();
    QVERIFY(window->export_panel->result_frame->isHidden());

    const auto data = urls({QUrl::fromLocalFile(path)});
    QVERIFY(send_enter(data.get()).accepted);
    capture_std_streams([&] {
        QVERIFY(send_drop(data.get()).accepted);
        wait_for_reading();
    });

    // The same words, shown the same way.
    QCOMPARE(window->export_panel->result_text->text(), browsed);
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
    QCOMPARE(status(), browsed_status);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("Could not read this file"));
    QVERIFY(!window->export_panel->export_btn->isEnabled());
}

void TestDrop::drop_on_a_child_reaches_the_window()
{
    const QString path = file(QStringLiteral("talk.pptx"));
    const auto data = urls({QUrl::fromLocalFile(path)});
    // A drag over any part of the window is the window's: here the export
    // button, the Browse button and a footer label.
    QWidget* targets[] = {window->export_panel->export_btn, window->hero->browse_btn,
                          window->findChild<QLabel*>(QStringLiteral("footerSuite"))};
    for (QWidget* target : targets) {
        // findChild() gives null when no label has that name, so this catches a renamed footer
        // label before an event is sent to it.
        QVERIFY(target != nullptr);
        // Each round starts with no deck; otherwise the path left by the previous target would
        // satisfy the check at the end of the loop.
        window->hero->load(QString());
        wait_for_reading();
        QVERIFY(send_enter(data.get(), target).accepted);
        QCOMPARE(drop_active(), QStringLiteral("true"));
        QVERIFY(send_drop(data.get(), target).accepted);
        wait_for_reading();
        QCOMPARE(window->get_deck_path(), path);
    }
}

void TestDrop::move_proposal_answered_with_copy()
{
    const auto data = urls({QUrl::fromLocalFile(file(QStringLiteral("talk.pptx")))});
    // Shift asks the source for a move; the window still answers with a copy.
    QDragEnterEvent probe(QPoint(1, 1), ALL_ACTIONS, data.get(), Qt::LeftButton, Qt::ShiftModifier);
    // Checks the premise first: Shift really makes Qt propose a move, so the copies below are the
    // window's choice and not the default.
    QCOMPARE(probe.proposedAction(), Qt::MoveAction);
    // An event that no handler changes keeps its proposed move, so a copy shows that the window
    // set the action itself. The order enter, move, drop matters, since the last two depend on the
    // accepted enter.
    QCOMPARE(send_enter(data.get(), nullptr, Qt::ShiftModifier).action, Qt::CopyAction);
    QCOMPARE(send_move(data.get(), Qt::ShiftModifier).action, Qt::CopyAction);
    QCOMPARE(send_drop(data.get(), nullptr, Qt::ShiftModifier).action, Qt::CopyAction);
}

void TestDrop::leave_always_resets()
{
    const auto deck = urls({QUrl::fromLocalFile(file(QStringLiteral("talk.pptx")))});
    // A deck is loaded first so that the status reads "Loaded talk.pptx". The leave must then say
    // "Ready", which shows that it does not bring back the message from before the drag.
    send_enter(deck.get());
    send_drop(deck.get());
    QCOMPARE(status(), QStringLiteral("Loaded talk.pptx"));

    // After an accepted enter.
    send_enter(deck.get());
    QCOMPARE(drop_active(), QStringLiteral("true"));
    send_leave();
    QCOMPARE(drop_active(), QStringLiteral("false"));
    QCOMPARE(status(), QStringLiteral("Ready"));

    // Leave tests nothing: while busy, over a busy message, it still resets.
    send_enter(deck.get());
    // Busy is set only after the enter: a busy window refuses the enter, and then the leave would
    // not get to it.
    window->set_busy(QStringLiteral("Writing file..."));
    send_leave();
    QCOMPARE(drop_active(), QStringLiteral("false"));
    QCOMPARE(status(), QStringLiteral("Ready"));
    // Ends the busy state begun above before cleanup() closes the window.
    window->set_ready(QStringLiteral("Exported 1 slide, 1 with notes"));
}

void TestDrop::refused_drop_says_ready()
{
    // A text-only enter would be refused and the drop would never arrive. Entering with a deck and
    // dropping text also shows that the drop judges its own data and does not rely on what the
    // enter found.
    hover_with_a_deck();
    QCOMPARE(drop_active(), QStringLiteral("true"));
    QMimeData text;
    text.setText(QStringLiteral("just words"));
    const Outcome drop = send_drop(&text);
    QVERIFY(!drop.accepted);
    QCOMPARE(status(), QStringLiteral("Ready"));
    QCOMPARE(drop_active(), QStringLiteral("false"));
}

void TestDrop::deck_removed_while_hovering()
{
    const QString path = file(QStringLiteral("talk.pptx"));
    const auto data = urls({QUrl::fromLocalFile(path)});
    QVERIFY(send_enter(data.get()).accepted);
    // Deleted after the accepted enter, so the move and the drop pass only if each checks the disk
    // again and does not reuse the enter's result.
    QVERIFY(QFile::remove(path));

    QVERIFY(!send_move(data.get()).accepted);
    QCOMPARE(drop_active(), QStringLiteral("true"));  // moves never touch the highlight
    QCOMPARE(status(), QStringLiteral("Drop to load this deck"));

    QVERIFY(!send_drop(data.get()).accepted);
    QCOMPARE(drop_active(), QStringLiteral("false"));
    QCOMPARE(status(), QStringLiteral("Ready"));
    QCOMPARE(window->get_deck_path(), QString());
}

void TestDrop::dropping_the_loaded_deck_again()
{
    const QString path = file(QStringLiteral("talk.pptx"));
    const auto data = urls({QUrl::fromLocalFile(path)});
    send_enter(data.get());
    send_drop(data.get());
    // Puts up a banner and a status as an earlier export would leave them, so the checks below can
    // tell that loading the same path again clears both.
    window->export_panel->show_result(QStringLiteral("Exported 2 slides to talk_notes.docx (1 with notes)"));
    window->statusBar()->showMessage(QStringLiteral("Exported 2 slides, 1 with notes"));
    // The file now has three slides: the count is read anew.
    test_decks::write_deck(path, {test_decks::slide(QStringLiteral("A"), QString()),
                                  test_decks::slide(QStringLiteral("B"), QString()),
                                  test_decks::slide(QStringLiteral("C"), QString())});
    // Created after the first drop, so the one signal expected below belongs to the second.
    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);

    QVERIFY(send_enter(data.get()).accepted);
    QVERIFY(send_drop(data.get()).accepted);

    QCOMPARE(selected.size(), 1);
    // All three new slides have empty notes, hence 0 with notes; a kept count would still say 2
    // slides and 1 with notes.
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("3\u00a0slides \u00b7 0 with notes \u00b7 under\u00a01\u00a0min"));
    QVERIFY(window->export_panel->result_frame->isHidden());
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("idle")));
    QCOMPARE(status(), QStringLiteral("Loaded talk.pptx"));
}

void TestDrop::unreadable_deck_loads_but_cannot_export()
{
    const QString path = dir->filePath(QStringLiteral("broken.pptx"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a zip");
    }
    const auto data = urls({QUrl::fromLocalFile(path)});
    // The enter is accepted although the contents are no deck: the fault shows only once the drop
    // has the file read.
    QVERIFY(send_enter(data.get()).accepted);
    Outcome drop;
    const Captured io = capture_std_streams([&] { drop = send_drop(data.get()); });
    QVERIFY(drop.accepted);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("Could not read this file"));
    // The captured output names the file with its full path, while the status message checked
    // below must hold the bare name only.
    QVERIFY(io.out.contains("[notes_export] extract_notes failed for " + path.toUtf8() + ": "));
    QVERIFY(!window->export_panel->export_btn->isEnabled());
    // The reader's reason, naming the file, not its folder.
    QVERIFY2(status().startsWith(QStringLiteral("'broken.pptx' ")), qPrintable(status()));
    QVERIFY(!status().contains(dir->path()));
}

void TestDrop::refused_drop_keeps_the_loaded_deck_data()
{
    // A file dropped by mistake over a loaded deck, and what the banner and
    // the status bar say of it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");  // the whole reason; "~" before it: a part of it
    QTest::newRow("plain text") << "notes.txt" << QByteArray("Slide 1: welcome\nSlide 2: thanks\n")
                                << "'notes.txt' cannot be read: it is not a PowerPoint deck (.pptx): notes.txt holds "
                                   "plain text";
    QTest::newRow("old .ppt") << "old.ppt" << ole::ole_file({{QStringLiteral("PowerPoint Document")}})
                              << "~old PowerPoint .ppt format";
    QTest::newRow("PDF") << "handout.pdf" << QByteArray("%PDF-1.7\n%\xe2\xe3\xcf\xd3\n") << "~PDF document";
    // The length is passed because the data contains zero bytes: without it QByteArray would stop
    // at the first zero and keep 5 of the 8 bytes.
    QTest::newRow("deck cut short") << "cut.pptx" << QByteArray("PK\x03\x04\x14\0\0\0", 8) << "~'cut.pptx'";
}

void TestDrop::refused_drop_keeps_the_loaded_deck()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString loaded = file(QStringLiteral("talk.pptx"));
    capture_std_streams([&] {
        dialogs->open_answers = {loaded};
        window->hero->browse_btn->click();
        wait_for_reading();
    });
    // Subtitle and title are noted before the drop as the state that must survive it.
    const QString subtitle = window->hero->deck_subtitle->text();
    const QString title = window->windowTitle();
    const QString dropped = dir->filePath(name);
    {
        QFile f(dropped);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    const auto data = urls({QUrl::fromLocalFile(dropped)});
    // Refusal here happens at reading, not at the event: enter and drop are both accepted, and
    // only the reader's verdict keeps the new file from replacing the loaded deck.
    QVERIFY(send_enter(data.get()).accepted);
    capture_std_streams([&] { QVERIFY(send_drop(data.get()).accepted); });

    // The deck stays loaded, as it was.
    QCOMPARE(window->get_deck_path(), loaded);
    QCOMPARE(window->hero->deck_name->full_text(), QStringLiteral("talk.pptx"));
    QCOMPARE(window->hero->deck_subtitle->text(), subtitle);
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->export_panel->export_btn->isEnabled());
    QVERIFY(window->hero->preview_btn->isEnabled());
    // Why the drop was refused, and that the deck stays.
    const QString shown = status();
    // For example "~PDF document" asks only that the status contain "PDF document", while a reason
    // without the mark must match the whole status.
    if (reason.startsWith(u'~')) {
        QVERIFY2(shown.contains(reason.mid(1)), qPrintable(shown));
    } else {
        QCOMPARE(shown, reason);
    }
    QCOMPARE(window->export_panel->result_text->text(), shown + QStringLiteral("\ntalk.pptx is still loaded"));
    QCOMPARE(window->export_panel->result_frame->property("state"), QVariant(QStringLiteral("error")));
    // And it exports as before.
    dialogs->save_answers = {dir->filePath(QStringLiteral("out.txt"))};
    // Format and save answer are both set before the export click, because that click runs the
    // export to its end before it returns.
    window->export_panel->format_options.at(1).first->click();
    capture_std_streams([&] { window->export_panel->export_btn->click(); });
    // The counts are those of talk.pptx, so the export used the deck that stayed loaded and not
    // the dropped file.
    QCOMPARE(window->export_panel->result_text->text(), QStringLiteral("Exported 2 slides to out.txt (1 with notes)"));
}

void TestDrop::busy_refuses_without_looking()
{
    const QString path = file(QStringLiteral("talk.pptx"));
    auto data = std::make_unique<CountingMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    // Hovering has to begin before the window is busy, since a busy window refuses the enter and
    // neither the move nor the drop would arrive.
    hover_with_a_deck();
    window->set_busy(QStringLiteral("Extracting notes..."));

    QVERIFY(!send_move(data.get()).accepted);
    // No look at all means the move was refused on the busy state alone, before the URL list was
    // read.
    QCOMPARE(data->looks, 0);
    QCOMPARE(status(), QStringLiteral("Extracting notes..."));

    QVERIFY(!send_drop(data.get()).accepted);
    QVERIFY(data->looks > 0);  // the drop looks first, then refuses
    QCOMPARE(drop_active(), QStringLiteral("false"));
    // Even a refused drop resets the status, so "Ready" replaces the busy message although the
    // window is still busy.
    QCOMPARE(status(), QStringLiteral("Ready"));
    QCOMPARE(window->get_deck_path(), QString());

    // The drop has just raised the counter, so it goes back to zero to measure the enter alone.
    data->looks = 0;
    QVERIFY(!send_enter(data.get()).accepted);
    QCOMPARE(data->looks, 0);
    QCOMPARE(drop_active(), QStringLiteral("false"));
    QCOMPARE(status(), QStringLiteral("Ready"));

    window->set_ready(QStringLiteral("Exported 1 slide, 1 with notes"));
    // The same data is now accepted, so the refusals above came from the busy state and not from
    // the file.
    QVERIFY(send_enter(data.get()).accepted);
    QCOMPARE(status(), QStringLiteral("Drop to load this deck"));
}

void TestDrop::drop_arriving_during_an_export()
{
    const QString path = file(QStringLiteral("talk.pptx"));
    const QString other = file(QStringLiteral("other.pptx"));
    window->load_deck(path);
    wait_for_reading();
    const auto data = urls({QUrl::fromLocalFile(other)});
    Outcome move;
    Outcome drop;
    // Filled in only by the queued call. Outcome defaults to a refusal, so the checks for refused
    // events would pass even if nothing had been sent; an empty string here would give that away.
    QString status_after_drop;
    hover_with_a_deck();
    // Delivered at the export's first event pump, as a real drop would be.
    dialogs->before_save_answer = [&] {
        // Queued and not called directly: at this point the save question is still being answered,
        // and a direct call would run before the export has started. The captured locals stay
        // valid because the click below returns only after the export is done.
        QMetaObject::invokeMethod(
            this,
            [&] {
                move = send_move(data.get());
                drop = send_drop(data.get());
                status_after_drop = status();
            },
            Qt::QueuedConnection);
    };
    dialogs->save_answers = {dir->filePath(QStringLiteral("out.txt"))};
    window->export_panel->format_options.at(1).first->click();

    capture_std_streams([&] { window->export_panel->export_btn->click(); });

    QVERIFY(!move.accepted);
    QVERIFY(!drop.accepted);
    // Taken inside the queued call, since the export's later messages overwrite this one.
    QCOMPARE(status_after_drop, QStringLiteral("Ready"));
    QCOMPARE(window->get_deck_path(), path);
    QCOMPARE(drop_active(), QStringLiteral("false"));
    // The export went on and its own messages replaced "Ready".
    QCOMPARE(status(), QStringLiteral("Exported 2 slides, 1 with notes"));
    QCOMPARE(window->export_panel->result_text->text(), QStringLiteral("Exported 2 slides to out.txt (1 with notes)"));
}

void TestDrop::child_drop_targets_released()
{
    // The window as built holds one of the four kinds of drop-taking widgets,
    // the choice lists of hidden slides and of the layout, and they take no drop.
    QVERIFY(window->findChildren<QLineEdit*>().isEmpty());
    QVERIFY(window->findChildren<QTextEdit*>().isEmpty());
    QVERIFY(window->findChildren<QListWidget*>().isEmpty());
    const QList<QComboBox*> own_choices = window->findChildren<QComboBox*>();
    QCOMPARE(own_choices.size(), 2);
    for (const QComboBox* choice : own_choices) {
        QVERIFY(!choice->acceptDrops());
    }
    QVERIFY(window->acceptDrops());

    // A subclass shows that widgets are matched by inheritance and not by exact class.
    class NameEdit : public QLineEdit {};
    // The cast relies on the central widget having a vertical box layout. Adding the widgets to it
    // makes them descendants of the window, which then owns and deletes them.
    auto* layout = static_cast<QVBoxLayout*>(window->centralWidget()->layout());
    auto* edit = new QLineEdit;
    auto* derived = new NameEdit;
    auto* text = new QTextEdit;
    auto* list = new QListWidget;
    auto* combo = new QComboBox;
    // Being editable gives the combo box an inner line edit, a drop target of its own that must be
    // released as well.
    combo->setEditable(true);
    auto* button = new QPushButton;
    button->setAcceptDrops(true);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(derived),
                       static_cast<QWidget*>(text), static_cast<QWidget*>(list),
                       static_cast<QWidget*>(combo), static_cast<QWidget*>(button)}) {
        // Turned on for every widget, so a false after the release is the release's doing and not
        // a default.
        w->setAcceptDrops(true);
        layout->addWidget(w);
    }
    QVERIFY(combo->lineEdit()->acceptDrops());

    // Called by hand because these widgets joined after the window was built.
    window->_release_child_drops();

    QVERIFY(!edit->acceptDrops());
    QVERIFY(!derived->acceptDrops());
    QVERIFY(!text->acceptDrops());
    QVERIFY(!list->acceptDrops());
    QVERIFY(!combo->acceptDrops());
    QVERIFY(!combo->lineEdit()->acceptDrops());
    QVERIFY(button->acceptDrops());  // other kinds are left alone

    // A drag over the line edit now reaches the window.
    const auto data = urls({QUrl::fromLocalFile(file(QStringLiteral("talk.pptx")))});
    // Qt walks up from the line edit to the first ancestor that takes drops; had the edit kept its
    // own setting, it would have been offered the drag first.
    QVERIFY(send_enter(data.get(), edit).accepted);
    QCOMPARE(drop_active(), QStringLiteral("true"));
}

QTEST_MAIN(TestDrop)
#include "test_drop.moc"
