// SPDX-License-Identifier: MIT
// The look: the style sheet parses without a warning, the colours the window
// really paints in the states that matter (read back from QWidget::grab), the
// footer, and the names assistive tools read.

#include "deck_hero_section.h"
#include "export_panel.h"
#include "footer_widget.h"
#include "main_window.h"
#include "std_capture.h"
#include "stylesheet.h"
#include "test_decks.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QPalette>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using notes_export::PodiaryNotesExportWindow;

using test_support::capture_std_streams;
using test_support::Captured;

namespace {

QColor pixel_at(const QImage& image, QPoint point)
{
    return image.pixelColor(point);
}

// The pixel of the area (in window coordinates) that differs most from the
// given background: the core of the glyphs drawn there.
QColor strongest_ink(const QImage& image, QRect area, QColor background)
{
    QColor best = background;
    int best_distance = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int d = std::abs(c.red() - background.red()) + std::abs(c.green() - background.green())
                          + std::abs(c.blue() - background.blue());
            if (d > best_distance) {
                best_distance = d;
                best = c;
            }
        }
    }
    return best;
}

// Empty when the ink is the colour wanted; a glyph's core may miss it by one
// shade where the face is drawn without hinting (Qt's offscreen platform on
// Windows renders the font file itself), which no wrong colour comes near.
QString ink_mismatch(QColor got, QColor wanted)
{
    const bool close = std::abs(got.red() - wanted.red()) <= 1 && std::abs(got.green() - wanted.green()) <= 1
                       && std::abs(got.blue() - wanted.blue()) <= 1;
    return close ? QString() : QStringLiteral("ink %1, wanted %2").arg(got.name(), wanted.name());
}

}  // namespace

class TestLook : public QObject, public WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sheet_parses_and_is_applied();

    void disabled_export_button();
    void drop_highlight_colours();
    void banner_colours_follow_state();
    void selected_format_colours();

    void footer();
    void accessible_names();

    void focus_is_visible_data();
    void focus_is_visible();
    void busy_browse_button_looks_disabled();
    void banner_buttons_follow_state();
    void own_look_under_a_dark_desktop_data();
    void own_look_under_a_dark_desktop();
    void banner_icon_on_first_line();

};

void TestLook::initTestCase()
{
    // A rule Qt cannot read is reported as a warning and silently dropped.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("parse|style ?sheet"),
                                            QRegularExpression::CaseInsensitiveOption));
}

void TestLook::init()
{
    open_window();
}

void TestLook::cleanup()
{
    close_window();
}

void TestLook::sheet_parses_and_is_applied()
{
    QCOMPARE(window->styleSheet(), notes_export::get_stylesheet());
    QCOMPARE(qApp->styleSheet(), QString());
    const QImage image = grab_window();
    // The window's own background, right of the header, outside every child.
    QCOMPARE(pixel_at(image, QPoint(window->width() - 3, 5)), QColor(0xf1, 0xf1, 0xf1));
    // The status bar's white ground and its top rule.
    const QRect bar = in_window(window->statusBar());
    QCOMPARE(pixel_at(image, QPoint(bar.right() - 30, bar.center().y())), QColor(0xff, 0xff, 0xff));
    QCOMPARE(pixel_at(image, QPoint(bar.center().x(), bar.top())), QColor(0xe8, 0xe8, 0xe8));
}

void TestLook::disabled_export_button()
{
    QPushButton* button = window->export_panel->export_btn;
    QVERIFY(!button->isEnabled());
    const QRect r = in_window(button);
    QImage image = grab_window();
    QCOMPARE(pixel_at(image, QPoint(r.left() + 12, r.center().y())), QColor(0xb0, 0xb0, 0xb0));
    const QString button_ink =
        ink_mismatch(strongest_ink(image, r.adjusted(12, 4, -12, -4), QColor(0xb0, 0xb0, 0xb0)), QColor(Qt::white));
    QVERIFY2(button_ink.isEmpty(), qPrintable(button_ink));

    window->export_panel->set_deck_loaded(true);
    image = grab_window();
    QCOMPARE(pixel_at(image, QPoint(r.left() + 12, r.center().y())), QColor(0x2e, 0xcc, 0x71));
}

void TestLook::drop_highlight_colours()
{
    auto* hero = window->hero;
    const QRect r = in_window(hero);
    // A point of the header's own ground: in the row's gap left of the button.
    const QPoint ground(in_window(hero->browse_btn).left() - 6, in_window(hero->browse_btn).center().y());
    // The one-pixel dash falls between pixel rows, so it shows blended with
    // the ground: count the clearly blue pixels along the top edge.
    const auto blue_dashes = [&](const QImage& image) {
        int count = 0;
        for (int x = r.left() + 10; x < r.right() - 10; ++x) {
            const QColor c = image.pixelColor(x, r.top());
            if (c.blue() - c.red() > 60 && c.green() > c.red()) ++count;
        }
        return count;
    };

    QImage image = grab_window();
    QCOMPARE(pixel_at(image, ground), QColor(0xf1, 0xf1, 0xf1));
    QCOMPARE(blue_dashes(image), 0);
    const QRect name_before = hero->deck_name->geometry();

    hero->set_drop_active(true);
    image = grab_window();
    QCOMPARE(pixel_at(image, ground), QColor(0xf0, 0xf0, 0xf0));
    // Dashed, not solid: blue on a good part of the edge, but not all of it.
    const int dashes = blue_dashes(image);
    QVERIFY2(dashes > r.width() / 5 && dashes < r.width() - 40, qPrintable(QString::number(dashes)));
    QCOMPARE(hero->deck_name->geometry(), name_before);  // the border was there all along

    hero->set_drop_active(false);
    image = grab_window();
    QCOMPARE(pixel_at(image, ground), QColor(0xf1, 0xf1, 0xf1));
    QCOMPARE(blue_dashes(image), 0);
}

void TestLook::banner_colours_follow_state()
{
    auto* panel = window->export_panel;
    struct Look {
        const char* state;
        QColor ground, border, icon, text;
    };
    const Look success{"success", QColor(0xf0, 0xfd, 0xf4), QColor(0x86, 0xef, 0xac), QColor(0x22, 0xc5, 0x5e),
                       QColor(0x16, 0x65, 0x34)};
    const Look error{"error", QColor(0xfe, 0xf2, 0xf2), QColor(0xfe, 0xca, 0xca), QColor(0xef, 0x44, 0x44),
                     QColor(0x99, 0x1b, 0x1b)};
    const Look warning{"warning", QColor(0xff, 0xfb, 0xeb), QColor(0xfc, 0xd3, 0x4d), QColor(0xf5, 0x9e, 0x0b),
                       QColor(0x92, 0x40, 0x0e)};
    // Each change must repaint every part.
    for (const Look& look : {success, error, warning, success, warning, error}) {
        const QLatin1String state(look.state);
        if (state == QLatin1String("warning")) {
            panel->show_warning(QStringLiteral("Exported 3 slides to talk_notes.docx, but none has speaker notes"));
        } else {
            panel->show_result(QStringLiteral("Exported 5 slides to talk_notes.docx (3 with notes)"),
                               state == QLatin1String("error"));
        }
        const QImage image = grab_window();
        const QRect frame = in_window(panel->result_frame);
        QCOMPARE(pixel_at(image, QPoint(frame.right() - 6, frame.center().y())), look.ground);
        QCOMPARE(pixel_at(image, QPoint(frame.center().x(), frame.top())), look.border);
        const QString text_ink = ink_mismatch(strongest_ink(image, in_window(panel->result_text), look.ground), look.text);
        QVERIFY2(text_ink.isEmpty(), qPrintable(text_ink));
        // The tick and the cross are thin strokes: their densest pixel is the
        // icon colour, antialiased by at most a few steps.
        const QColor icon = strongest_ink(image, in_window(panel->result_icon), look.ground);
        QVERIFY2(std::abs(icon.red() - look.icon.red()) + std::abs(icon.green() - look.icon.green())
                         + std::abs(icon.blue() - look.icon.blue())
                     <= 60,
                 qPrintable(icon.name() + QStringLiteral(" for ") + look.icon.name()));
    }
    panel->reset_result();
    QVERIFY(panel->result_frame->isHidden());
}

void TestLook::selected_format_colours()
{
    auto* panel = window->export_panel;
    const auto ground = [&](const QImage& image, int row) {
        const QRect r = in_window(panel->format_options.at(row).second);
        return pixel_at(image, QPoint(r.right() - 8, r.center().y()));
    };
    const auto border = [&](const QImage& image, int row) {
        const QRect r = in_window(panel->format_options.at(row).second);
        return pixel_at(image, QPoint(r.center().x(), r.top()));
    };
    QImage image = grab_window();
    QCOMPARE(ground(image, 0), QColor(0xe8, 0xf4, 0xfd));
    QCOMPARE(border(image, 0), QColor(0x4a, 0x9e, 0xff));
    QCOMPARE(ground(image, 2), QColor(0xff, 0xff, 0xff));
    QCOMPARE(border(image, 2), QColor(0xe8, 0xe8, 0xe8));

    QTest::mouseClick(panel->format_options.at(2).first, Qt::LeftButton);
    image = grab_window();
    QCOMPARE(ground(image, 0), QColor(0xff, 0xff, 0xff));
    QCOMPARE(border(image, 0), QColor(0xe8, 0xe8, 0xe8));
    QCOMPARE(ground(image, 2), QColor(0xe8, 0xf4, 0xfd));
    QCOMPARE(border(image, 2), QColor(0x4a, 0x9e, 0xff));
}

void TestLook::footer()
{
    auto* footer = window->findChild<notes_export::FooterWidget*>();
    QVERIFY(footer != nullptr);
    // Last in the column, below the card.
    QVERIFY(footer->y() > window->export_panel->geometry().bottom());
    auto* suite = footer->findChild<QLabel*>(QStringLiteral("footerSuite"));
    auto* link = footer->findChild<QLabel*>(QStringLiteral("footerUpsell"));
    QVERIFY(suite && link);
    QCOMPARE(suite->text(), QStringLiteral("<b>Nuvora Suite</b> \u00b7 Lirabel (free) \u00b7 Ombrant \u00b7 Podiary"));
    QCOMPARE(suite->textFormat(), Qt::AutoText);
    QCOMPARE(suite->alignment(), Qt::AlignHCenter);

    static const QRegularExpression anchor(QStringLiteral(
        "^<a href=\"https://([^/\"]+)/podiary\" style=\"color:#4a9eff; text-decoration:none;\">"
        "Podiary - PowerPoint tools for content production</a>$"));
    const QRegularExpressionMatch m = anchor.match(link->text());
    QVERIFY2(m.hasMatch(), qPrintable(link->text()));
    QCOMPARE(m.captured(1), QLatin1String(notes_export::FooterWidget::PRODUCT_SITE_HOST));
    QCOMPARE(link->alignment(), Qt::AlignHCenter);
    QVERIFY(link->openExternalLinks());
    QCOMPARE(link->textInteractionFlags(), Qt::TextBrowserInteraction);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);

    const QImage image = grab_window();
    const QString link_ink = ink_mismatch(strongest_ink(image, in_window(link), QColor(0xf1, 0xf1, 0xf1)),
                                          QColor(0x4a, 0x9e, 0xff));
    QVERIFY2(link_ink.isEmpty(), qPrintable(link_ink));
    const QString suite_ink = ink_mismatch(strongest_ink(image, in_window(suite), QColor(0xf1, 0xf1, 0xf1)),
                                           QColor(0x88, 0x88, 0x88));
    QVERIFY2(suite_ink.isEmpty(), qPrintable(suite_ink));
    // Centred: as much room on the left of the text as on the right.
    const QRect text = in_window(suite);
    int first = -1;
    int last = -1;
    for (int x = text.left(); x <= text.right(); ++x) {
        for (int y = text.top(); y <= text.bottom(); ++y) {
            if (image.pixelColor(x, y) != QColor(0xf1, 0xf1, 0xf1)) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    QVERIFY(first > 0);
    QVERIFY(std::abs((first - text.left()) - (text.right() - last)) <= 2);
}

void TestLook::accessible_names()
{
    auto* panel = window->export_panel;
    const QStringList labels = {QStringLiteral("Word Document"), QStringLiteral("Plain Text"),
                                QStringLiteral("Markdown"), QStringLiteral("JSON")};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* radio = QAccessible::queryAccessibleInterface(panel->format_options.at(i).first);
        QVERIFY(radio != nullptr);
        QCOMPARE(radio->text(QAccessible::Name), labels.at(i));
        QCOMPARE(radio->role(), QAccessible::RadioButton);
    }
    // Controls with visible text are called by that text.
    QCOMPARE(QAccessible::queryAccessibleInterface(panel->export_btn)->text(QAccessible::Name),
             QStringLiteral("Export Notes..."));
    QCOMPARE(QAccessible::queryAccessibleInterface(window->hero->browse_btn)->text(QAccessible::Name),
             QStringLiteral("Browse..."));

    QAccessibleInterface* icon = QAccessible::queryAccessibleInterface(panel->result_icon);
    panel->show_result(QStringLiteral("Exported 1 slide to a.md (1 with notes)"));
    QCOMPARE(icon->text(QAccessible::Name), QStringLiteral("Succeeded"));
    QCOMPARE(QAccessible::queryAccessibleInterface(panel->result_text)->text(QAccessible::Name),
             QStringLiteral("Exported 1 slide to a.md (1 with notes)"));
    panel->show_result(QStringLiteral("Export failed: disk full"), true);
    QCOMPARE(icon->text(QAccessible::Name), QStringLiteral("Failed"));
    panel->reset_result();
    QCOMPARE(icon->text(QAccessible::Name), QString());

    auto* link = window->findChild<QLabel*>(QStringLiteral("footerUpsell"));
    QAccessibleInterface* link_access = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(link_access->text(QAccessible::Name), QStringLiteral("Podiary - PowerPoint tools for content production"));
    QVERIFY(link_access->text(QAccessible::Description).contains(QLatin1String(notes_export::FooterWidget::PRODUCT_SITE_HOST)));
}

void TestLook::focus_is_visible_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("export button") << "export";
    QTest::newRow("Browse button") << "browse";
    QTest::newRow("format radio") << "radio";
    QTest::newRow("banner's Open button") << "open";
    QTest::newRow("footer link") << "link";
}

void TestLook::focus_is_visible()
{
    QFETCH(QString, control);
    // A deck and a finished export, so every control is there and enabled.
    const QString deck = dir->filePath(QStringLiteral("talk.pptx"));
    test_decks::write_deck(deck, {test_decks::slide(QStringLiteral("T"), QStringLiteral("N"))});
    browse(deck);
    dialogs->save_answers = {dir->filePath(QStringLiteral("out.txt"))};
    window->export_panel->format_options.at(1).first->click();
    window->export_panel->export_btn->click();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    auto* panel = window->export_panel;
    QWidget* widget = control == QLatin1String("export")   ? static_cast<QWidget*>(panel->export_btn)
                      : control == QLatin1String("browse") ? static_cast<QWidget*>(window->hero->browse_btn)
                      : control == QLatin1String("radio")  ? static_cast<QWidget*>(panel->format_options.at(2).first)
                      : control == QLatin1String("open")   ? static_cast<QWidget*>(panel->open_btn)
                                              : static_cast<QWidget*>(window->findChild<QLabel*>(QStringLiteral("footerUpsell")));
    QVERIFY(widget->isVisible() && widget->isEnabled());
    // Pixels of the palette's blue, within a few steps, on the control.
    const auto blue_pixels = [&] {
        const QImage image = grab_window();
        const QRect r = in_window(widget);
        int count = 0;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - 0x4a) + std::abs(c.green() - 0x9e) + std::abs(c.blue() - 0xff) < 40) ++count;
            }
        }
        return count;
    };
    window->setFocus();  // nothing of ours focused
    const int unfocused = blue_pixels();
    const QSize size = widget->size();
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    const int focused = blue_pixels();
    // A ring, not a speck: at least half the control's outline turns blue.
    QVERIFY2(focused - unfocused >= (size.width() + size.height()),
             qPrintable(QStringLiteral("%1 blue pixels unfocused, %2 focused").arg(unfocused).arg(focused)));
    QCOMPARE(widget->size(), size);  // the ring moves nothing
}

void TestLook::busy_browse_button_looks_disabled()
{
    QPushButton* browse = window->hero->browse_btn;
    const QRect r = in_window(browse);
    const QPoint ground(r.left() + 6, r.center().y());
    QImage image = grab_window();
    const QColor enabled_ground = pixel_at(image, ground);
    const QColor enabled_ink = strongest_ink(image, r.adjusted(8, 6, -8, -6), enabled_ground);

    window->set_busy(QStringLiteral("Extracting notes..."));
    image = grab_window();
    const QColor busy_ground = pixel_at(image, ground);
    const QColor busy_ink = strongest_ink(image, r.adjusted(8, 6, -8, -6), busy_ground);
    window->set_ready(QStringLiteral("Ready"));

    // Greyed: another ground, and text of less contrast.
    QVERIFY(busy_ground != enabled_ground);
    const auto contrast = [](QColor a, QColor b) {
        return std::abs(a.lightness() - b.lightness());
    };
    QVERIFY2(contrast(busy_ink, busy_ground) < contrast(enabled_ink, enabled_ground) - 40,
             qPrintable(busy_ink.name() + busy_ground.name() + enabled_ink.name() + enabled_ground.name()));
}

void TestLook::banner_icon_on_first_line()
{
    auto* panel = window->export_panel;
    panel->show_result(QStringLiteral("Export failed: 'Handout draft.pptx' is password-protected or in the "
                                      "old .ppt format; save it as an unprotected .pptx file and try again."),
                       true);
    QCoreApplication::processEvents();
    const QImage image = grab_window();
    const QColor ground(0xfe, 0xf2, 0xf2);
    // The rows where something is drawn, in the icon's and the text's columns.
    const auto inked_rows = [&](QWidget* label) {
        const QRect r = in_window(label);
        QList<int> rows;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green())
                        + std::abs(c.blue() - ground.blue()) > 60) {
                    rows.append(y);
                    break;
                }
            }
        }
        return rows;
    };
    const QList<int> icon = inked_rows(panel->result_icon);
    const QList<int> text = inked_rows(panel->result_text);
    QVERIFY(!icon.isEmpty() && !text.isEmpty());
    QVERIFY2(text.last() - text.first() > 2 * panel->result_text->fontMetrics().height(),
             "the message should wrap to several lines");
    // The first line's ink ends at the first gap between inked rows.
    int first_line_end = text.first();
    while (text.contains(first_line_end + 1)) ++first_line_end;
    const int icon_middle = (icon.first() + icon.last()) / 2;
    QVERIFY2(icon_middle >= text.first() && icon_middle <= first_line_end,
             qPrintable(QStringLiteral("icon %1..%2, first line %3..%4")
                            .arg(icon.first()).arg(icon.last()).arg(text.first()).arg(first_line_end)));
}

void TestLook::banner_buttons_follow_state()
{
    auto* panel = window->export_panel;
    // A script without notes: the warning look, the buttons in its amber.
    browse(deck(QStringLiteral("silent.pptx"), slides_with_notes({QString(), QString()})));
    capture_std_streams([&] { export_to(QStringLiteral("silent.md"), 2); });
    QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("warning")));
    const auto border_of = [&](QPushButton* button) {
        const QRect r = in_window(button);
        return grab_window().pixelColor(r.center().x(), r.top());
    };
    window->setFocus();  // no focus ring on the buttons
    QCOMPARE(border_of(panel->open_btn), QColor(0xfc, 0xd3, 0x4d));
    QCOMPARE(border_of(panel->folder_btn), QColor(0xfc, 0xd3, 0x4d));

    // Then a deck with notes: the success look, the buttons green again.
    browse(deck(QStringLiteral("talk.pptx"), slides_with_notes({QStringLiteral("a")})));
    capture_std_streams([&] { export_to(QStringLiteral("talk.md"), 2); });
    QCOMPARE(panel->result_frame->property("state"), QVariant(QStringLiteral("success")));
    window->setFocus();
    QCOMPARE(border_of(panel->open_btn), QColor(0x86, 0xef, 0xac));
    QCOMPARE(border_of(panel->folder_btn), QColor(0x86, 0xef, 0xac));
}

void TestLook::own_look_under_a_dark_desktop_data()
{
    // The format row whose indicator is looked at: unselected or selected.
    QTest::addColumn<int>("row");
    QTest::newRow("unselected indicator") << 1;
    QTest::newRow("selected indicator") << 0;
}

void TestLook::own_look_under_a_dark_desktop()
{
    QFETCH(int, row);
    // What a dark desktop theme hands Qt before the window is built.
    close_window();
    QPalette dark;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Window, QColor(0x24, 0x24, 0x24));
        dark.setColor(group, QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(group, QPalette::AlternateBase, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Button, QColor(0x30, 0x30, 0x30));
        dark.setColor(group, QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
    }
    QApplication::setPalette(dark);
    open_window();
    settle();

    QRadioButton* radio = window->export_panel->format_options.at(row).first;
    QCOMPARE(radio->isChecked(), row == 0);
    const QImage image = grab_window();
    const QRect r = in_window(radio);
    // The indicator's own pixels: inside the radio's focus-ring border, the
    // darkest and the lightest found there.
    QColor darkest(Qt::white);
    QColor lightest(Qt::black);
    int blue = 0;
    for (int y = r.top() + 3; y <= r.bottom() - 3; ++y) {
        for (int x = r.left() + 3; x <= r.right() - 3; ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.lightness() < darkest.lightness()) darkest = c;
            if (c.lightness() > lightest.lightness()) lightest = c;
            if (std::abs(c.red() - 0x4a) + std::abs(c.green() - 0x9e) + std::abs(c.blue() - 0xff) < 30) ++blue;
        }
    }
    // No dark disc that reads as chosen: a white ground in a grey or blue ring.
    QVERIFY2(darkest.lightness() > 120, qPrintable(darkest.name()));
    QCOMPARE(lightest, QColor(Qt::white));
    // Only the chosen one carries the palette's blue.
    QCOMPARE(blue > 10, row == 0);
    // What the sheet leaves to the palette is the window's too.
    QCOMPARE(QApplication::palette().color(QPalette::Base), QColor(Qt::white));
}

QTEST_MAIN(TestLook)
#include "test_look.moc"
