// SPDX-License-Identifier: MIT
// The window in the user's language: chosen from the environment as the
// desktop sets it, English where the window does not speak the language, the
// words changed, the layout mirrored under Arabic, and Qt's own dialogs in the
// same language.

#include "deck_hero_section.h"
#include "display_text.h"
#include "elided_label.h"
#include "loaded_deck.h"
#include "std_capture.h"
#include "export_panel.h"
#include "preview_window.h"
#include "script_options_area.h"
#include "refusal_text.h"
#include "window_fixture.h"
#include "window_language.h"
#include "write_error_text.h"

#include <file_kind.h>
#include <zip_package.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <QTreeView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextBrowser>
#include <QTextLayout>
#include <QImage>

#include <optional>

using notes_export::WindowLanguage;
using notes_export::with_file_name;

class TestWindowLanguage : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void cleanup();

    void window_in_language_data();
    void window_in_language();
    void every_text_in_language_data();
    void every_text_in_language();
    void preview_in_arabic();
    void header_fits_in_language_data();
    void header_fits_in_language();
    void notes_read_in_their_direction_data();
    void notes_read_in_their_direction();
    void deck_name_lines_up_with_subtitle_data();
    void deck_name_lines_up_with_subtitle();
    void script_options_say_what_they_do_data();
    void script_options_say_what_they_do();
    void refusals_in_language_data();
    void refusals_in_language();
    void write_errors_in_language_data();
    void write_errors_in_language();
    void language_follows_environment_data();
    void language_follows_environment();
    void qt_dialogs_follow_data();
    void qt_dialogs_follow();
};

void TestWindowLanguage::cleanup()
{
    close_window();
    QLocale::setDefault(QLocale::system());
}

Q_DECLARE_METATYPE(std::shared_ptr<notes_extract::ReadError>)

namespace {

QString footer_link_text(const QWidget& window)
{
    const auto* link = window.findChild<QLabel*>(QStringLiteral("footerUpsell"));
    return link != nullptr ? link->text() : QString();
}

// Every text the window shows as built, in the order its widgets were made:
// labels, buttons, the choice list's items, the status bar and tips.
QStringList shown_texts(const QWidget& window)
{
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* choice = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < choice->count(); ++i) {
                texts << choice->itemText(i);
            }
        }
        texts << widget->toolTip() << widget->accessibleName();
    }
    return texts;
}

QList<QLocale> shipped_languages()
{
    return {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
            QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::Arabic, QLocale::Egypt)};
}

}  // namespace

void TestWindowLanguage::every_text_in_language_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const QLocale& locale : shipped_languages()) {
        QTest::newRow(qPrintable(QLocale::languageToString(locale.language()))) << locale;
    }
}

// A text left out of tr(), or one lupdate cannot see, stays English: every
// text of the window and its format filter changes, but for the names that
// no language translates; and nothing is cut, at the window's smallest size
// too, in words longer than English's.
void TestWindowLanguage::every_text_in_language()
{
    QFETCH(QLocale, locale);
    open_window();
    const QStringList english_texts = shown_texts(*window);
    const QString english_status = status();
    const QString english_filter = window->export_panel->get_selected_filter_and_ext().first;
    close_window();

    const WindowLanguage language(locale);
    open_window();
    settle();
    const QStringList translated = shown_texts(*window);
    QCOMPARE(translated.size(), english_texts.size());
    // Names, signs and the product's own title stay as they are.
    const QStringList kept{QString(), QStringLiteral("Markdown"), QStringLiteral("JSON"), QStringLiteral("\u2191")};
    QStringList unchanged;
    for (qsizetype i = 0; i < english_texts.size(); ++i) {
        if (!kept.contains(english_texts.at(i)) && translated.at(i) == english_texts.at(i)) {
            unchanged << english_texts.at(i);
        }
    }
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QLatin1Char('\n'))));
    QVERIFY(status() != english_status);
    QVERIFY(window->export_panel->get_selected_filter_and_ext().first != english_filter);

    for (const QSize size : {window->size(), window->minimumSize()}) {
        window->resize(size);
        settle();
        const QStringList cut = cut_widgets();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A file with an Office compound file's signature and nothing else: the
    // reader's refusal of it, in the banner and the status bar.
    const QString locked = dir->filePath(QStringLiteral("locked.pptx"));
    QFile file(locked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(504, '\0'));
    file.close();
    browse(locked);
    settle();
    const QString banner = window->export_panel->result_text->text();
    QVERIFY2(banner.contains(QLatin1String("locked.pptx")), qPrintable(banner));
    QVERIFY2(!banner.contains(QLatin1String("password-protected")), qPrintable(banner));
    QCOMPARE(status(), banner);
    const QStringList cut = cut_widgets();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestWindowLanguage::header_fits_in_language_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("state");
    QList<QLocale> languages = shipped_languages();
    languages.prepend(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const QLocale& locale : languages) {
        for (const char* state : {"no deck", "reading", "read", "unreadable", "gone"}) {
            QTest::addRow("%s, %s", qPrintable(QLocale::languageToString(locale.language())), state) << locale << state;
        }
    }
}

// At the window's opening width every text of the header is whole, in every
// language: the deck's name (a short one) and the texts that stand in its
// place are never elided, and wrapped texts get the lines they need.
void TestWindowLanguage::header_fits_in_language()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, state);
    QLocale::setDefault(locale);
    const WindowLanguage language(locale);
    open_window();
    settle();
    // Twelve slides, one hidden, and 85 minutes of notes: the longest summary.
    QList<test_decks::SlideSpec> slides;
    for (int k = 0; k < 12; ++k) {
        slides.append(test_decks::slide(QStringLiteral("T"), k < 11 ? QStringLiteral("word ").repeated(1085).trimmed()
                                                                  : QString()));
    }
    const QString path = deck(QStringLiteral("talk.pptx"), slides);
    if (state == u"reading") {
        window->hero->load(path);
    } else if (state == u"read") {
        browse(path);
    } else if (state == u"unreadable") {
        test_support::capture_std_streams([&] { browse(garbage(QStringLiteral("notes.pptx"))); });
    } else if (state == u"gone") {
        browse(path);
        QVERIFY(QFile::remove(path));
        window->check_deck_on_disk();
    }
    settle();

    const notes_export::ElidedLabel* name = window->hero->deck_name;
    QVERIFY2(name->text() == name->full_text(), qPrintable(name->text()));
    if (name->wordWrap()) {
        QVERIFY2(name->height() >= name->heightForWidth(name->width()), qPrintable(name->text()));
    }
    QStringList cut = cut_widgets();
    cut = cut.filter(QRegularExpression(QStringLiteral("^\\S+ '(%1|%2|%3|%4)'")
                                            .arg(QRegularExpression::escape(window->hero->deck_subtitle->text()),
                                                 QRegularExpression::escape(window->hero->preview_btn->text()),
                                                 QRegularExpression::escape(window->hero->browse_btn->text()),
                                                 QRegularExpression::escape(name->text()))));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    if (state == u"read") {
        QVERIFY2(window->hero->deck_subtitle->text().contains(notes_export::reading_time_text(85 * 60)),
                 qPrintable(window->hero->deck_subtitle->text()));
    }
    wait_for_reading();
}

void TestWindowLanguage::notes_read_in_their_direction_data()
{
    QTest::addColumn<QLocale>("locale");  // the window's language
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("sides");  // per paragraph: L from the left, R from the right
    const QLocale english_us(QLocale::English, QLocale::UnitedStates);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QString welcome = QStringLiteral("\u0645\u0631\u062d\u0628\u0627 \u0628\u0643\u0645 \u062c\u0645\u064a\u0639\u0627");
    const QString thanks = QStringLiteral("\u0634\u0643\u0631\u0627 \u0644\u0643\u0645");
    const QString shalom = QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u05dc\u05db\u05d5\u05dc\u05dd");
    QTest::newRow("Arabic notes, English window") << english_us << welcome + u'\n' + thanks << "RR";
    QTest::newRow("Arabic notes, Arabic window") << arabic << welcome + u'\n' + thanks << "RR";
    QTest::newRow("Hebrew notes, English window") << english_us << shalom << "R";
    QTest::newRow("English notes, Arabic window") << arabic << QStringLiteral("Welcome, everyone.") << "L";
    // A paragraph without a letter (digits only) is laid out left to right,
    // as the Word script lays it out.
    QTest::newRow("paragraphs each their own way")
        << english_us << QStringLiteral("Welcome.\n") + thanks + QStringLiteral("\n2024\nQuestions?") << "LRLL";
}

// In the preview each paragraph of notes starts on the side its own words are
// read from: Arabic and Hebrew from the right, in either window language.
void TestWindowLanguage::notes_read_in_their_direction()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, notes);
    QFETCH(QString, sides);
    const WindowLanguage language(locale);
    open_window();
    test_support::capture_std_streams([&] {
        browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({notes})));
    });
    window->hero->preview_btn->click();
    notes_export::PreviewWindow* preview = window->preview();
    QVERIFY(preview != nullptr && preview->isVisible());
    settle();
    // Where each (short) paragraph stands, from its first character's place
    // to its last's: against the viewport's left edge or against its right.
    const int width = preview->slide_notes->viewport()->width();
    QString seen;
    for (QTextBlock block = preview->slide_notes->document()->begin(); block.isValid(); block = block.next()) {
        QTextCursor end(block);
        end.movePosition(QTextCursor::EndOfBlock);
        const int a = preview->slide_notes->cursorRect(QTextCursor(block)).center().x();
        const int b = preview->slide_notes->cursorRect(end).center().x();
        const bool at_left = std::min(a, b) < 12;
        const bool at_right = width - std::max(a, b) < 12;
        seen += at_left && !at_right ? u'L' : at_right && !at_left ? u'R' : u'?';
    }
    QCOMPARE(seen, sides);
}

void TestWindowLanguage::deck_name_lines_up_with_subtitle_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    const QLocale english_us(QLocale::English, QLocale::UnitedStates);
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    const QString arabic_name = QStringLiteral("\u0639\u0631\u0636.pptx");
    QTest::newRow("English window, Latin name") << english_us << "brownbag.pptx";
    QTest::newRow("English window, Arabic name") << english_us << arabic_name;
    QTest::newRow("Arabic window, Latin name") << arabic << "brownbag.pptx";
    QTest::newRow("Arabic window, Arabic name") << arabic << arabic_name;
    QTest::newRow("Arabic window, no deck") << arabic << "";
}

// The deck's name starts where its subtitle starts: on the left in a left to
// right window, on the right in the Arabic one, whatever the name's letters.
void TestWindowLanguage::deck_name_lines_up_with_subtitle()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    const WindowLanguage language(locale);
    open_window();
    if (!name.isEmpty()) {
        test_support::capture_std_streams([&] {
            browse(deck(name, slides_with_notes({QStringLiteral("a")})));
        });
    }
    settle();
    const QImage image = grab_window();
    const QColor background = image.pixelColor(in_window(window->hero).topLeft() + QPoint(2, 2));
    // The outermost column of ink of a label on the layout's leading side.
    const auto leading_ink = [&](const QWidget* label) {
        const QRect r = in_window(label);
        const bool rtl = window->layoutDirection() == Qt::RightToLeft;
        for (int i = 0; i < r.width(); ++i) {
            const int x = rtl ? r.right() - i : r.left() + i;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                if (image.pixelColor(x, y) != background) {
                    return x;
                }
            }
        }
        return -1;
    };
    const int name_edge = leading_ink(window->hero->deck_name);
    const int subtitle_edge = leading_ink(window->hero->deck_subtitle);
    QVERIFY(name_edge >= 0 && subtitle_edge >= 0);
    // Glyphs start a pixel or two inside their advance.
    QVERIFY2(std::abs(name_edge - subtitle_edge) <= 3,
             qPrintable(QStringLiteral("name from x=%1, subtitle from x=%2").arg(name_edge).arg(subtitle_edge)));
}

void TestWindowLanguage::script_options_say_what_they_do_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    for (const QLocale& locale : shipped_languages()) {
        QTest::newRow(qPrintable(QLocale::languageToString(locale.language()))) << locale;
    }
}

// Each Script option says what it does, in a tooltip and in the same words
// for screen readers, in every language: the check boxes, each choice of
// Hidden slides and the choice list by what is chosen, and the Layout.
void TestWindowLanguage::script_options_say_what_they_do()
{
    QFETCH(QLocale, locale);
    const auto english_tips = [this] {
        open_window();
        const notes_export::ScriptOptionsArea* area = window->export_panel->script_options;
        QStringList tips{area->reading_time_box->toolTip(), area->skip_empty_box->toolTip()};
        for (int row = 0; row < area->hidden_choice->count(); ++row) {
            tips << area->hidden_choice->itemData(row, Qt::ToolTipRole).toString();
        }
        close_window();
        return tips;
    };
    const QStringList in_english = english_tips();
    const bool english_window = locale.language() == QLocale::English;
    const WindowLanguage language(locale);
    open_window();
    notes_export::ScriptOptionsArea* area = window->export_panel->script_options;

    QStringList tips;
    for (const QWidget* box : {static_cast<QWidget*>(area->reading_time_box), static_cast<QWidget*>(area->skip_empty_box)}) {
        QVERIFY(!box->toolTip().isEmpty());
        QCOMPARE(box->accessibleDescription(), box->toolTip());
        tips << box->toolTip();
    }
    QComboBox* hidden = area->hidden_choice;
    QCOMPARE(hidden->count(), 3);
    for (int row = 0; row < hidden->count(); ++row) {
        const QString tip = hidden->itemData(row, Qt::ToolTipRole).toString();
        QVERIFY2(!tip.isEmpty(), qPrintable(hidden->itemText(row)));
        QCOMPARE(hidden->itemData(row, Qt::AccessibleDescriptionRole).toString(), tip);
        hidden->setCurrentIndex(row);
        QCOMPARE(hidden->toolTip(), tip);
        QCOMPARE(hidden->accessibleDescription(), tip);
        tips << tip;
    }
    const QComboBox* layout = area->layout_choice;
    QVERIFY(!layout->toolTip().isEmpty());
    QCOMPARE(layout->accessibleDescription(), layout->toolTip());
    tips.removeDuplicates();
    QCOMPARE(tips.size(), 5);  // each says its own
    for (qsizetype i = 0; i < tips.size(); ++i) {
        QVERIFY2(english_window || tips.at(i) != in_english.at(i), qPrintable(tips.at(i)));
    }
}

// The preview under Arabic in Egypt: numbers, words and reading times in the
// locale's digits, a hidden slide marked in words rather than in italics
// (which Arabic fonts lack), the deck's Latin file name on the right.
void TestWindowLanguage::preview_in_arabic()
{
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    QLocale::setDefault(egypt);
    const WindowLanguage language(egypt);
    open_window();
    QList<test_decks::SlideSpec> slides = slides_with_notes({QStringLiteral("word ").repeated(140).trimmed()});
    slides[0].slide_attributes = QStringLiteral(" show=\"0\"");
    browse(deck(QStringLiteral("talk.pptx"), slides));
    window->hero->preview_btn->click();
    const notes_export::PreviewWindow* preview = window->preview();
    QVERIFY(preview != nullptr);
    const QAbstractItemModel* model = preview->slide_list->model();
    const auto cell = [model](int column, int role = Qt::DisplayRole) { return model->data(model->index(0, column), role); };
    QCOMPARE(cell(0).toString(), QStringLiteral("\u0661"));
    QCOMPARE(cell(2).toString(), QStringLiteral("\u0661\u0664\u0660"));
    QCOMPARE(cell(3).toString(), QStringLiteral("\u0661:\u0660\u0660"));
    QVERIFY2(cell(1).toString().endsWith(notes_export::PreviewWindow::tr(" (hidden)")), qPrintable(cell(1).toString()));
    QVERIFY(notes_export::PreviewWindow::tr(" (hidden)") != QLatin1String(" (hidden)"));
    QVERIFY(!cell(1, Qt::FontRole).value<QFont>().italic());
    QVERIFY(preview->deck_name->alignment() & Qt::AlignRight);
    QLocale::setDefault(QLocale::system());
}

void TestWindowLanguage::refusals_in_language_data()
{
    QTest::addColumn<std::shared_ptr<notes_extract::ReadError>>("error");
    QTest::addColumn<QString>("detail");  // kept as the reader wrote it; empty: none
    const QString path = QStringLiteral("/decks/talk.pptx");
    using notes_extract::DeckReadError;
    using notes_extract::FileKind;
    using Kind = notes_extract::ReadError::Kind;
    for (const FileKind kind : {FileKind::EncryptedPackage, FileKind::OldPowerPoint, FileKind::Pdf,
                                FileKind::OpenDocumentPresentation, FileKind::Keynote, FileKind::OldOffice,
                                FileKind::OpenDocumentText, FileKind::OpenDocumentSpreadsheet,
                                FileKind::OpenDocumentOther, FileKind::Word, FileKind::Excel, FileKind::PlainText}) {
        QTest::addRow("kind %d", static_cast<int>(kind))
            << std::make_shared<notes_extract::ReadError>(DeckReadError(kind, path, notes_extract::refusal_message(path, kind)))
            << QString();
    }
    using Reason = notes_extract::ZipError::Reason;
    for (const Reason reason : {Reason::Empty, Reason::NotZip, Reason::Damaged, Reason::Changed}) {
        QTest::addRow("ZIP reason %d", static_cast<int>(reason))
            << std::make_shared<notes_extract::ReadError>(
                   DeckReadError(reason, path, notes_extract::unreadable_message(path, reason)))
            << QString();
    }
    const std::string xml = "ppt/slides/slide3.xml is not well-formed XML";
    QTest::newRow("the general sentence, a detail")
        << std::make_shared<notes_extract::ReadError>(
               DeckReadError(Kind::NotReadable, path, notes_extract::not_readable(path, xml), xml))
        << QString::fromStdString(xml);
    const std::string part = "ppt/presentation.xml is encrypted";
    QTest::newRow("a part the deck needs")
        << std::make_shared<notes_extract::ReadError>(
               DeckReadError(Kind::PartUnreadable, path, notes_extract::quoted(path) + ": " + part + ".", part))
        << QString::fromStdString(part);
    QTest::newRow("locked or old")
        << std::make_shared<notes_extract::ReadError>(DeckReadError(
               Kind::LockedOrOld, path,
               notes_extract::quoted(path) + " is password-protected or in the old .ppt format; save it as an "
                                             "unprotected .pptx file and try again."))
        << QString();
    QTest::newRow("too many slides")
        << std::make_shared<notes_extract::ReadError>(DeckReadError(
               Kind::TooManySlides, path, notes_extract::too_many_slides(path)))
        << QString();
    QTest::newRow("too much text")
        << std::make_shared<notes_extract::ReadError>(
               DeckReadError(Kind::TooMuchText, path, notes_extract::too_much_text(path)))
        << QString();
}

// Every refusal of the reader reaches the banner in the window's language,
// naming the file; in English it is the reader's own sentence, the path
// shortened to the file name, so the programs and the window say one thing.
void TestWindowLanguage::refusals_in_language()
{
    QFETCH(std::shared_ptr<notes_extract::ReadError>, error);
    QFETCH(QString, detail);
    const QString in_english = notes_export::refusal_text(*error);
    QCOMPARE(in_english, with_file_name(QString::fromUtf8(error->what()), error->path()));
    QVERIFY2(in_english.contains(QLatin1String("'talk.pptx'")), qPrintable(in_english));
    for (const QLocale& locale : shipped_languages()) {
        const WindowLanguage language(locale);
        const QString translated = notes_export::refusal_text(*error);
        QVERIFY2(translated != in_english, qPrintable(in_english));
        QVERIFY2(translated.contains(QLatin1String("talk.pptx")), qPrintable(translated));
        if (!detail.isEmpty()) {
            QVERIFY2(translated.contains(detail), qPrintable(translated));
        }
    }
}

void TestWindowLanguage::write_errors_in_language_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("path");
    using Reason = notes_write::WriteError::Reason;
    for (const Reason reason :
         {Reason::FolderMissing, Reason::FolderIsFile, Reason::IsFolder, Reason::NotRegularFile, Reason::UnsafeLink,
          Reason::IsDeck, Reason::NoPermission, Reason::ReadOnlyDisk, Reason::DiskFull, Reason::ReadOnlyFile,
          Reason::RefusesFiles, Reason::OnlyExtension, Reason::EndsInDot, Reason::NoExtension, Reason::System}) {
        QTest::addRow("reason %d", static_cast<int>(reason)) << static_cast<int>(reason) << QStringLiteral("/scripts/talk_notes.txt");
    }
    QTest::newRow("empty name") << static_cast<int>(Reason::EmptyName) << QString();
}

// Every reason a script cannot be written reaches the banner in the window's
// language, naming the file, and a folder by its path; in English it is the
// programs' own sentence with the file name in place of the path.
void TestWindowLanguage::write_errors_in_language()
{
    QFETCH(int, reason);
    QFETCH(QString, path);
    notes_write::WriteDetail detail;
    detail.folder = QStringLiteral("/scripts");
    detail.kb_free = 12;
    detail.kb_needed = 345;
    detail.system_reason = QStringLiteral("Input/output error");
    const notes_write::WriteError error(static_cast<notes_write::WriteError::Reason>(reason), path, detail);
    const QString sentence = QString::fromUtf8(error.what());
    const QString in_english = notes_export::write_error_text(error);
    QCOMPARE(in_english, path.isEmpty() ? sentence
                                        : QString(sentence).replace(QDir::toNativeSeparators(path),
                                                                    QStringLiteral("talk_notes.txt")));
    const bool names_folder = sentence.contains(QDir::toNativeSeparators(detail.folder) + u' ');
    for (const QLocale& locale : shipped_languages()) {
        const WindowLanguage language(locale);
        const QString translated = notes_export::write_error_text(error);
        QVERIFY2(translated != in_english, qPrintable(translated));
        QVERIFY2(path.isEmpty() || translated.contains(QLatin1String("talk_notes.txt")), qPrintable(translated));
        QVERIFY2(!names_folder || translated.contains(QDir::toNativeSeparators(detail.folder)), qPrintable(translated));
        if (sentence.contains(detail.system_reason)) {
            QVERIFY2(translated.contains(detail.system_reason), qPrintable(translated));
        }
    }
}

void TestWindowLanguage::window_in_language_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("right_to_left");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << false;
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << false;
    QTest::newRow("Spanish, Mexico") << QLocale(QLocale::Spanish, QLocale::Mexico) << false;
    QTest::newRow("Arabic, Egypt") << QLocale(QLocale::Arabic, QLocale::Egypt) << true;
}

// The same window as in English, in other words and, under Arabic, mirrored:
// the Browse button left of the deck's name.
void TestWindowLanguage::window_in_language()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, right_to_left);

    open_window();
    const QString english_link = footer_link_text(*window);
    close_window();
    {
        const WindowLanguage language(locale);
        QCOMPARE(language.language(), locale.language());
        QCOMPARE(QGuiApplication::isRightToLeft(), right_to_left);
        open_window();
        settle();
        const QString link = footer_link_text(*window);
        QVERIFY(!link.isEmpty());
        QVERIFY2(link != english_link, qPrintable(link));

        const QRect browse = in_window(window->hero->browse_btn);
        const QRect name = in_window(window->hero->deck_name);
        if (right_to_left) {
            QVERIFY2(browse.right() < name.left(), "the Browse button is not left of the deck's name");
        } else {
            QVERIFY2(name.right() < browse.left(), "the Browse button is not right of the deck's name");
        }
        close_window();
    }
    // Removing the language takes the application back to English, left to right.
    QVERIFY(!QGuiApplication::isRightToLeft());
    open_window();
    QCOMPARE(footer_link_text(*window), english_link);
}

void TestWindowLanguage::language_follows_environment_data()
{
    QTest::addColumn<QString>("language");  // LANGUAGE, empty: unset
    QTest::addColumn<QString>("lc_all");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LANG German") << "" << "" << "de_DE.UTF-8" << "de LTR";
    QTest::newRow("LANG French, Canada") << "" << "" << "fr_CA.UTF-8" << "fr LTR";
    QTest::newRow("LANG Spanish, Mexico") << "" << "" << "es_MX.UTF-8" << "es LTR";
    QTest::newRow("LANG Arabic") << "" << "" << "ar_EG.UTF-8" << "ar RTL";
    QTest::newRow("LC_ALL over LANG") << "" << "fr_FR.UTF-8" << "de_DE.UTF-8" << "fr LTR";
    QTest::newRow("LANGUAGE over LANG") << "es:de" << "" << "de_DE.UTF-8" << "es LTR";
    QTest::newRow("LANGUAGE, first spoken one") << "it:pt:de" << "" << "it_IT.UTF-8" << "de LTR";
    QTest::newRow("LANGUAGE, English first") << "en_GB:de" << "" << "de_DE.UTF-8" << "en LTR";
    QTest::newRow("LANG Italian: English") << "" << "" << "it_IT.UTF-8" << "en LTR";
    QTest::newRow("LANG English") << "" << "" << "en_US.UTF-8" << "en LTR";
    QTest::newRow("LANG C") << "" << "" << "C" << "en LTR";
    QTest::newRow("LC_ALL C over LANGUAGE") << "de" << "C" << "de_DE.UTF-8" << "en LTR";
    QTest::newRow("nothing set") << "" << "" << "" << "en LTR";
}

void TestWindowLanguage::language_follows_environment()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes the language from the user's settings, not from the environment");
#endif
    QFETCH(QString, language);
    QFETCH(QString, lc_all);
    QFETCH(QString, lang);
    QFETCH(QString, expected);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys()) {
        if (name == QLatin1String("LANGUAGE") || name == QLatin1String("LANG") || name.startsWith(QLatin1String("LC_"))) {
            env.remove(name);
        }
    }
    const std::pair<const char*, QString> values[] = {{"LANGUAGE", language}, {"LC_ALL", lc_all}, {"LANG", lang}};
    for (const auto& [name, value] : values) {
        if (!value.isEmpty()) {
            env.insert(QLatin1String(name), value);
        }
    }
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(NOTES_LANGUAGE_PROBE), {});
    QVERIFY2(probe.waitForFinished(30000), qPrintable(probe.errorString()));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(), expected);
}

void TestWindowLanguage::qt_dialogs_follow_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("German") << QLocale(QLocale::German);
    QTest::newRow("French") << QLocale(QLocale::French);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish);
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic);
}

// The file dialogs and message boxes are Qt's: their buttons speak the
// window's language when Qt's own translation of it is installed (Debian:
// qt6-translations-l10n, which the package recommends; on Windows the
// translations/ folder beside Qt).
void TestWindowLanguage::qt_dialogs_follow()
{
    QFETCH(QLocale, locale);
    const QDialogButtonBox in_english(QDialogButtonBox::Cancel);
    const QString cancel = in_english.button(QDialogButtonBox::Cancel)->text();

    const WindowLanguage language(locale);
    if (!language.has_qt_translation()) {
#if defined(Q_OS_LINUX)
        QFAIL("Qt's own translation is not installed (Debian: qt6-translations-l10n; scripts/setup.sh installs it)");
#elif defined(Q_OS_WIN)
        QFAIL("Qt's own translation is not beside this build's Qt (scripts/windows/build-cache.sh puts it there)");
#else
        QSKIP("Qt's own translations are not installed beside this build's Qt");
#endif
    }
    const QDialogButtonBox translated(QDialogButtonBox::Cancel);
    const QString text = translated.button(QDialogButtonBox::Cancel)->text();
    QVERIFY(!text.isEmpty());
    QVERIFY2(text != cancel, qPrintable(text));
}

QTEST_MAIN(TestWindowLanguage)
#include "test_window_language.moc"
