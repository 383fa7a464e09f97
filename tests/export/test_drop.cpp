// SPDX-License-Identifier: MIT
// Decks dragged onto the window, driven by real drag-and-drop events carrying
// URL lists: what the lookup accepts, refusals while busy, the highlight and
// the status messages.

#include "byte_names.h"
#include "deck_hero_section.h"
#include "export_panel.h"
#include "main_window.h"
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

constexpr Qt::DropActions ALL_ACTIONS = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

// Mime data that counts how often its formats are asked about, to tell
// whether a handler looked at the data at all.
class CountingMimeData : public QMimeData {
public:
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
    bool accepted = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

}  // namespace

class TestDrop : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lookup_data();
    void lookup();
    void drop_on_a_child_reaches_the_window();
    void move_proposal_answered_with_copy();
    void leave_always_resets();
    void refused_drop_says_ready();
    void deck_removed_while_hovering();
    void dropping_the_loaded_deck_again();
    void unreadable_deck_loads_but_cannot_export();
    void busy_refuses_without_looking();
    void drop_arriving_during_an_export();
    void child_drop_targets_released();

private:
    QString file(const QString& name)
    {
        const QString path = dir->filePath(name);
        test_decks::write_deck(path, {test_decks::slide(QStringLiteral("T"), QStringLiteral("N")),
                                      test_decks::slide(QStringLiteral("U"), QString())});
        return path;
    }
    QString drop_active() const { return window->hero->property("dropActive").toString(); }

    Outcome send_enter(const QMimeData* data, QWidget* target = nullptr,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QDragEnterEvent event(QPoint(10, 10), ALL_ACTIONS, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target ? target : window.get(), &event);
        return {event.isAccepted(), event.dropAction()};
    }
    Outcome send_move(const QMimeData* data, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QDragMoveEvent event(QPoint(20, 20), ALL_ACTIONS, data, Qt::LeftButton, modifiers);
        event.accept();  // a refusal must ignore it actively
        QApplication::sendEvent(window.get(), &event);
        return {event.isAccepted(), event.dropAction()};
    }
    Outcome send_drop(const QMimeData* data, QWidget* target = nullptr,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QDropEvent event(QPointF(20, 20), ALL_ACTIONS, data, Qt::LeftButton, modifiers);
        QApplication::sendEvent(target ? target : window.get(), &event);
        return {event.isAccepted(), event.dropAction()};
    }
    // Qt passes moves and the drop only to a window that accepted the drag's
    // enter; an accepted enter of a real deck stands for a drag already hovering.
    void hover_with_a_deck()
    {
        const QString path = dir->filePath(QStringLiteral("hovering/held.pptx"));
        QDir().mkpath(QFileInfo(path).path());
        test_decks::write_deck(path, {test_decks::slide(QStringLiteral("H"), QString())});
        const auto held = urls({QUrl::fromLocalFile(path)});
        QVERIFY(send_enter(held.get()).accepted);
    }
    void send_leave()
    {
        QDragLeaveEvent event;
        QApplication::sendEvent(window.get(), &event);
    }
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
    // UTF-8), or URLs when they contain "://". A refused drag that carries a
    // local file names it in the status bar.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("found");  // index of the entry that is loaded, -1 for none
    QTest::addColumn<QString>("refused");  // status after a refused enter and drop
    const QString ready = QStringLiteral("Ready");
    QTest::newRow("one deck") << QStringList{"talk.pptx"} << 0 << "";
    QTest::newRow("upper case") << QStringList{"TALK.PPTX"} << 0 << "";
    QTest::newRow("mixed case") << QStringList{"Talk.PpTx"} << 0 << "";
    QTest::newRow("text file, then deck") << QStringList{"notes.txt", "talk.pptx"} << 1 << "";
    QTest::newRow("two decks: the first") << QStringList{"b.pptx", "a.pptx"} << 0 << "";
    QTest::newRow("macro-enabled pptm") << QStringList{"macro.pptm"} << 0 << "";
    QTest::newRow("slide show ppsx") << QStringList{"show.PPSX"} << 0 << "";
    QTest::newRow("macro slide show ppsm") << QStringList{"show.ppsm"} << 0 << "";
    QTest::newRow("template potx") << QStringList{"template.potx"} << 0 << "";
    QTest::newRow("macro template potm") << QStringList{"template.potm"} << 0 << "";
    QTest::newRow("ppt") << QStringList{"old.ppt"} << -1 << "Not a PowerPoint deck: old.ppt";
    QTest::newRow("pptx inside the name") << QStringList{"talk.pptx.bak"} << -1
                                          << "Not a PowerPoint deck: talk.pptx.bak";
    QTest::newRow("directory named x.pptx") << QStringList{"dir:x.pptx"} << -1 << ready;
    QTest::newRow("missing file") << QStringList{"gone:missing.pptx"} << -1 << ready;
    QTest::newRow("missing, then deck") << QStringList{"gone:missing.pptx", "dir:x.pptx", "real.pptx"} << 2 << "";
    QTest::newRow("remote only") << QStringList{"https://example.org/talk.pptx", "ftp://example.org/a.pptx"} << -1
                                 << ready;
    QTest::newRow("remote, then deck") << QStringList{"https://example.org/talk.pptx", "talk.pptx"} << 1 << "";
    QTest::newRow("no urls, plain text") << QStringList{"text:/tmp/talk.pptx"} << -1 << ready;
    QTest::newRow("empty url list") << QStringList{} << -1 << ready;
    // As older file systems and USB sticks name files: a file manager sends the
    // bytes percent-encoded, and the name shows with a replacement character.
    QTest::newRow("deck name not UTF-8") << QStringList{QStringLiteral("bytes:Caf\u00e9 talk.pptx")} << 0 << "";
    QTest::newRow("other file name not UTF-8") << QStringList{QStringLiteral("bytes:caf\u00e9.txt")} << -1
                                               << "Not a PowerPoint deck: caf\uFFFD.txt";
}

void TestDrop::lookup()
{
    QFETCH(QStringList, entries);
    QFETCH(int, found);
    QFETCH(QString, refused);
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
            const QString utf8_path = is_deck ? file(QStringLiteral("renamed.pptx")) : dir->filePath(QStringLiteral("renamed"));
            if (!is_deck) {
                QFile f(utf8_path);
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
            const QByteArray bytes = QFile::encodeName(dir->path()) + '/' + entry.mid(6).toLatin1();
            if (!made.rename_to(utf8_path, bytes)) {
                QSKIP("This file system takes only UTF-8 names");
            }
            list.append(QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/")));
            path = notes_write::decode_file_name(bytes);
        } else if (entry.contains(QStringLiteral("://"))) {
            list.append(QUrl(entry));
        } else if (entry.startsWith(QStringLiteral("text:"))) {
            data->setText(entry.mid(5));
        } else if (entry.startsWith(QStringLiteral("dir:"))) {
            path = dir->filePath(entry.mid(4));
            QVERIFY(QDir().mkpath(path));
            list.append(QUrl::fromLocalFile(path));
        } else if (entry.startsWith(QStringLiteral("gone:"))) {
            path = dir->filePath(entry.mid(5));
            list.append(QUrl::fromLocalFile(path));
        } else {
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
        paths.append(path);
    }
    if (!list.isEmpty() || entries.isEmpty()) data->setUrls(list);

    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);
    const Outcome enter = send_enter(data.get());
    QCOMPARE(enter.accepted, found >= 0);
    QCOMPARE(drop_active(), found >= 0 ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(status(), found >= 0 ? QStringLiteral("Drop to load this deck") : refused);
    if (found < 0) hover_with_a_deck();
    const Outcome move = send_move(data.get());
    QCOMPARE(move.accepted, found >= 0);

    const Outcome drop = send_drop(data.get());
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
        const QString shown = notes_write::readable_file_name(QFileInfo(path).fileName());
        QCOMPARE(window->hero->deck_name->text(), shown);
        QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("2 slides"));
        QCOMPARE(status(), QStringLiteral("Loaded %1").arg(shown));
        QVERIFY(window->export_panel->export_btn->isEnabled());
    } else {
        QCOMPARE(window->get_deck_path(), QString());
        QCOMPARE(selected.size(), 0);
        QCOMPARE(status(), refused);
        QVERIFY(!window->export_panel->export_btn->isEnabled());
    }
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
        QVERIFY(target != nullptr);
        window->hero->set_file(QString());
        QVERIFY(send_enter(data.get(), target).accepted);
        QCOMPARE(drop_active(), QStringLiteral("true"));
        QVERIFY(send_drop(data.get(), target).accepted);
        QCOMPARE(window->get_deck_path(), path);
    }
}

void TestDrop::move_proposal_answered_with_copy()
{
    const auto data = urls({QUrl::fromLocalFile(file(QStringLiteral("talk.pptx")))});
    // Shift asks the source for a move; the window still answers with a copy.
    QDragEnterEvent probe(QPoint(1, 1), ALL_ACTIONS, data.get(), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(probe.proposedAction(), Qt::MoveAction);
    QCOMPARE(send_enter(data.get(), nullptr, Qt::ShiftModifier).action, Qt::CopyAction);
    QCOMPARE(send_move(data.get(), Qt::ShiftModifier).action, Qt::CopyAction);
    QCOMPARE(send_drop(data.get(), nullptr, Qt::ShiftModifier).action, Qt::CopyAction);
}

void TestDrop::leave_always_resets()
{
    const auto deck = urls({QUrl::fromLocalFile(file(QStringLiteral("talk.pptx")))});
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
    window->set_busy(QStringLiteral("Writing file..."));
    send_leave();
    QCOMPARE(drop_active(), QStringLiteral("false"));
    QCOMPARE(status(), QStringLiteral("Ready"));
    window->set_ready(QStringLiteral("Exported 1 slide(s) with notes"));
}

void TestDrop::refused_drop_says_ready()
{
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
    window->export_panel->show_result(QStringLiteral("Exported 1 of 2 slides to talk_notes.docx"));
    window->statusBar()->showMessage(QStringLiteral("Exported 1 slide(s) with notes"));
    // The file now has three slides: the count is read anew.
    test_decks::write_deck(path, {test_decks::slide(QStringLiteral("A"), QString()),
                                  test_decks::slide(QStringLiteral("B"), QString()),
                                  test_decks::slide(QStringLiteral("C"), QString())});
    QSignalSpy selected(window->hero, &DeckHeroSection::fileSelected);

    QVERIFY(send_enter(data.get()).accepted);
    QVERIFY(send_drop(data.get()).accepted);

    QCOMPARE(selected.size(), 1);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("3 slides"));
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
    QVERIFY(send_enter(data.get()).accepted);
    Outcome drop;
    const Captured io = capture_std_streams([&] { drop = send_drop(data.get()); });
    QVERIFY(drop.accepted);
    QCOMPARE(window->hero->deck_subtitle->text(), QStringLiteral("Could not read this file"));
    QVERIFY(io.out.startsWith("[notes_export] get_slide_count failed for " + path.toUtf8() + ": "));
    QVERIFY(!window->export_panel->export_btn->isEnabled());
    // The reader's reason, naming the file, not its folder.
    QVERIFY2(status().startsWith(QStringLiteral("'broken.pptx' ")), qPrintable(status()));
    QVERIFY(!status().contains(dir->path()));
}

void TestDrop::busy_refuses_without_looking()
{
    const QString path = file(QStringLiteral("talk.pptx"));
    auto data = std::make_unique<CountingMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    hover_with_a_deck();
    window->set_busy(QStringLiteral("Extracting notes..."));

    QVERIFY(!send_move(data.get()).accepted);
    QCOMPARE(data->looks, 0);
    QCOMPARE(status(), QStringLiteral("Extracting notes..."));

    QVERIFY(!send_drop(data.get()).accepted);
    QVERIFY(data->looks > 0);  // the drop looks first, then refuses
    QCOMPARE(drop_active(), QStringLiteral("false"));
    QCOMPARE(status(), QStringLiteral("Ready"));
    QCOMPARE(window->get_deck_path(), QString());

    data->looks = 0;
    QVERIFY(!send_enter(data.get()).accepted);
    QCOMPARE(data->looks, 0);
    QCOMPARE(drop_active(), QStringLiteral("false"));
    QCOMPARE(status(), QStringLiteral("Ready"));

    window->set_ready(QStringLiteral("Exported 1 slide(s) with notes"));
    QVERIFY(send_enter(data.get()).accepted);
    QCOMPARE(status(), QStringLiteral("Drop to load this deck"));
}

void TestDrop::drop_arriving_during_an_export()
{
    const QString path = file(QStringLiteral("talk.pptx"));
    const QString other = file(QStringLiteral("other.pptx"));
    window->hero->set_file(path);
    emit window->hero->fileSelected(path);
    const auto data = urls({QUrl::fromLocalFile(other)});
    Outcome move;
    Outcome drop;
    QString status_after_drop;
    hover_with_a_deck();
    // Delivered at the export's first event pump, as a real drop would be.
    dialogs->before_save_answer = [&] {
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
    QCOMPARE(status_after_drop, QStringLiteral("Ready"));
    QCOMPARE(window->get_deck_path(), path);
    QCOMPARE(drop_active(), QStringLiteral("false"));
    // The export went on and its own messages replaced "Ready".
    QCOMPARE(status(), QStringLiteral("Exported 1 slide(s) with notes"));
    QCOMPARE(window->export_panel->result_text->text(), QStringLiteral("Exported 1 of 2 slides to out.txt"));
}

void TestDrop::child_drop_targets_released()
{
    // The window as built holds none of the four kinds of drop-taking widgets.
    QVERIFY(window->findChildren<QLineEdit*>().isEmpty());
    QVERIFY(window->findChildren<QTextEdit*>().isEmpty());
    QVERIFY(window->findChildren<QListWidget*>().isEmpty());
    QVERIFY(window->findChildren<QComboBox*>().isEmpty());
    QVERIFY(window->acceptDrops());

    class NameEdit : public QLineEdit {};
    auto* layout = static_cast<QVBoxLayout*>(window->centralWidget()->layout());
    auto* edit = new QLineEdit;
    auto* derived = new NameEdit;
    auto* text = new QTextEdit;
    auto* list = new QListWidget;
    auto* combo = new QComboBox;
    combo->setEditable(true);
    auto* button = new QPushButton;
    button->setAcceptDrops(true);
    for (QWidget* w : {static_cast<QWidget*>(edit), static_cast<QWidget*>(derived),
                       static_cast<QWidget*>(text), static_cast<QWidget*>(list),
                       static_cast<QWidget*>(combo), static_cast<QWidget*>(button)}) {
        w->setAcceptDrops(true);
        layout->addWidget(w);
    }
    QVERIFY(combo->lineEdit()->acceptDrops());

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
    QVERIFY(send_enter(data.get(), edit).accepted);
    QCOMPARE(drop_active(), QStringLiteral("true"));
}

QTEST_MAIN(TestDrop)
#include "test_drop.moc"
