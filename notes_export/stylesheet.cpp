// SPDX-License-Identifier: MIT
#include "stylesheet.h"

#include "zelvor_colors.h"

#include <QLatin1String>

#include <array>
#include <utility>

namespace notes_export {

namespace {

// The first 34 rules are the window's look; the rules after them add what
// keyboard use, the banner's buttons and warning look, the radio indicators,
// the script options and the notes preview need, without changing those. The
// focus rules draw a ring and switch off the platform style's own focus
// frame, which showed as a stray band across the export button.
// Colours written as {NAME} come from the palette; every other colour is part
// of the sheet itself, also where it happens to equal a palette value (the
// export card and the banner keep their own colours).
constexpr const char* SHEET_TEMPLATE = R"(QMainWindow {
    background-color: {LIGHT_GRAY_3};
}

QWidget {
    font-family: "Segoe UI", "SF Pro Display", -apple-system, sans-serif;
}

QLabel {
    color: {TEXT_SECONDARY};
    background: transparent;
}

/* Buttons */
QPushButton#primaryAction {
    background-color: {ZELVOR_GREEN};
    color: white;
    border: none;
    padding: 13px 0;
    border-radius: 8px;
    font-size: 15px;
    font-weight: 500;
}

QPushButton#primaryAction:hover {
    background-color: {ZELVOR_GREEN_HOVER};
}

QPushButton#primaryAction:pressed {
    background-color: {ZELVOR_GREEN_PRESSED};
}

QPushButton#primaryAction:disabled {
    background-color: #b0b0b0;
}

QPushButton#secondaryButton {
    background-color: {WHITE};
    color: {TEXT_SECONDARY};
    border: 1px solid {BORDER_INPUT};
    padding: 10px 20px;
    border-radius: 6px;
    font-size: 13px;
    font-weight: 500;
}

QPushButton#secondaryButton:hover {
    background-color: {LIGHT_GRAY_4};
    border-color: {TEXT_DISABLED};
}

QPushButton#secondaryButton:pressed {
    background-color: {BORDER};
}

/* Deck-identity header */
QFrame#heroFlush {
    background: transparent;
    border: 1px dashed transparent;
    border-radius: 8px;
}

QFrame#heroFlush[dropActive="true"] {
    background-color: {LIGHT_GRAY_4};
    border: 1px dashed {ZELVOR_BLUE};
}

QLabel#flushName {
    color: {TEXT_PRIMARY};
    font-size: 18px;
    font-weight: 600;
}

QLabel#flushSub {
    color: {TEXT_MUTED};
    font-size: 12px;
}

QTableWidget#deckList {
    background-color: {WHITE};
    border: 1px solid {BORDER_LIGHT};
    border-radius: 6px;
    color: {TEXT_SECONDARY};
    font-size: 12px;
}

QTableWidget#deckList::item {
    padding: 0 6px;
    border: none;
}

QTableWidget#deckList QHeaderView::section {
    background-color: {WHITE};
    color: {TEXT_MUTED};
    border: none;
    border-bottom: 1px solid {BORDER_LIGHT};
    padding: 3px 6px;
    font-size: 11px;
}

QFrame#heroDivider {
    background-color: {BORDER};
    border: none;
    min-height: 1px;
    max-height: 1px;
}

/* Export card */
QFrame#featureCard {
    background-color: #f8f8f8;
    border: 1px solid #e8e8e8;
    border-radius: 12px;
}

QLabel#cardTitle {
    font-size: 16px;
    font-weight: 600;
    color: #000000;
}

QFrame#formatOption {
    background-color: #ffffff;
    border: 1px solid #e8e8e8;
    border-radius: 8px;
}

QFrame#formatOption[selected="true"] {
    background-color: #e8f4fd;
    border-color: #4a9eff;
}

QLabel#formatLabel {
    font-size: 14px;
    font-weight: 500;
    color: #333333;
}

QLabel#fieldLabel {
    color: #555555;
    font-size: 14px;
    font-weight: 500;
}

/* Result banner */
QFrame#resultFrame {
    background-color: transparent;
    border: none;
    border-radius: 8px;
}

QFrame#resultFrame[state="success"] {
    background-color: #f0fdf4;
    border: 1px solid #86efac;
}

QFrame#resultFrame[state="error"] {
    background-color: #fef2f2;
    border: 1px solid #fecaca;
}

QLabel#resultIcon {
    font-size: 14px;
    color: #666666;
}

QFrame#resultFrame[state="success"] QLabel#resultIcon {
    color: #22c55e;
}

QFrame#resultFrame[state="error"] QLabel#resultIcon {
    color: #ef4444;
}

QLabel#resultText {
    font-size: 14px;
    color: #666666;
}

QFrame#resultFrame[state="success"] QLabel#resultText {
    color: #166534;
}

QFrame#resultFrame[state="error"] QLabel#resultText {
    color: #991b1b;
}

/* Footer */
QLabel#footerSuite {
    color: {TEXT_DISABLED};
    font-size: 12px;
}

QLabel#footerUpsell {
    color: {ZELVOR_BLUE};
    font-size: 12px;
}

/* Status bar */
QStatusBar {
    background-color: {WHITE};
    color: {TEXT_MUTED};
    font-size: 12px;
    padding: 6px 16px;
    border-top: 1px solid {BORDER_LIGHT};
}

QStatusBar::item {
    border: none;
}

/* Keyboard focus, a busy Browse button, the success banner's actions */
QPushButton#primaryAction:focus {
    border: 2px solid {ZELVOR_BLUE};
    padding: 11px 0;
    outline: none;
}

QPushButton#secondaryButton:focus {
    border: 2px solid {ZELVOR_BLUE};
    padding: 9px 19px;
    outline: none;
}

QPushButton#secondaryButton:disabled {
    background-color: {LIGHT_GRAY_4};
    color: {TEXT_DISABLED};
    border-color: {BORDER};
}

QRadioButton {
    border: 2px solid transparent;
    border-radius: 6px;
    padding: 1px;
    spacing: 0px;
}

QRadioButton:focus {
    border-color: {ZELVOR_BLUE};
    outline: none;
}

QLabel#footerUpsell {
    border: 1px solid transparent;
    border-radius: 4px;
    padding: 0 4px;
}

QLabel#footerUpsell:focus {
    border-color: {ZELVOR_BLUE};
}

QPushButton#resultAction {
    background-color: {WHITE};
    color: #166534;
    border: 1px solid #86efac;
    padding: 4px 12px;
    border-radius: 6px;
    font-size: 13px;
    font-weight: 500;
}

QPushButton#resultAction:hover {
    background-color: #dcfce7;
}

QPushButton#resultAction:focus {
    border: 2px solid {ZELVOR_BLUE};
    padding: 3px 11px;
    outline: none;
}

/* The warning banner: exported, but not as hoped (no notes at all, the file cannot be opened) */
QFrame#resultFrame[state="warning"] {
    background-color: #fffbeb;
    border: 1px solid #fcd34d;
}

QFrame#resultFrame[state="warning"] QLabel#resultIcon {
    color: {AMBER};
    font-weight: 700;
}

QFrame#resultFrame[state="warning"] QLabel#resultText {
    color: #92400e;
}

QFrame#resultFrame[state="warning"] QPushButton#resultAction {
    color: #92400e;
    border-color: #fcd34d;
}

QFrame#resultFrame[state="warning"] QPushButton#resultAction:hover {
    background-color: #fef3c7;
}

QFrame#resultFrame[state="warning"] QPushButton#resultAction:focus {
    border: 2px solid {ZELVOR_BLUE};
}

/* Radio indicators in every state, drawn here so no desktop theme repaints them */
QRadioButton::indicator {
    width: 12px;
    height: 12px;
    border: 2px solid {BORDER_INPUT};
    border-radius: 8px;
    background-color: {WHITE};
}

QRadioButton::indicator:hover {
    border-color: {ZELVOR_BLUE};
}

QRadioButton::indicator:checked {
    width: 6px;
    height: 6px;
    border: 5px solid {ZELVOR_BLUE};
}

QRadioButton::indicator:disabled {
    border-color: {BORDER};
    background-color: {LIGHT_GRAY_4};
}

QRadioButton::indicator:checked:disabled {
    border-color: {BORDER_INPUT};
}

/* Script options: check boxes drawn like the radio indicators, a choice list like the Browse button */
QCheckBox#scriptOption,
QLabel#scriptOptionLabel {
    color: {TEXT_SECONDARY};
    font-size: 13px;
}

QLabel#scriptOptionLabel:disabled {
    color: {TEXT_DISABLED};
}

QLabel#scriptOptionHint {
    color: {TEXT_MUTED};
    font-size: 12px;
}

QCheckBox#scriptOption {
    border: 2px solid transparent;
    border-radius: 6px;
    padding: 1px;
    spacing: 6px;
}

QCheckBox#scriptOption:focus {
    border-color: {ZELVOR_BLUE};
    outline: none;
}

QCheckBox#scriptOption::indicator {
    width: 12px;
    height: 12px;
    border: 2px solid {BORDER_INPUT};
    border-radius: 4px;
    background-color: {WHITE};
}

QCheckBox#scriptOption::indicator:hover {
    border-color: {ZELVOR_BLUE};
}

QCheckBox#scriptOption::indicator:checked {
    border-color: {ZELVOR_BLUE};
    background-color: {ZELVOR_BLUE};
    image: url(:/controls/check.png);
}

QCheckBox#scriptOption::indicator:disabled {
    border-color: {BORDER};
    background-color: {LIGHT_GRAY_4};
}

QCheckBox#scriptOption::indicator:checked:disabled {
    border-color: {BORDER_INPUT};
    background-color: {BORDER_INPUT};
}

QComboBox#scriptChoice {
    background-color: {WHITE};
    color: {TEXT_SECONDARY};
    border: 1px solid {BORDER_INPUT};
    border-radius: 6px;
    padding: 4px 10px;
    font-size: 13px;
    min-width: 72px;
    combobox-popup: 0;
}

QComboBox#scriptChoice:hover {
    border-color: {TEXT_DISABLED};
}

QComboBox#scriptChoice:focus {
    border: 2px solid {ZELVOR_BLUE};
    padding: 3px 9px;
}

QComboBox#scriptChoice:disabled {
    color: {TEXT_DISABLED};
    background-color: {LIGHT_GRAY_4};
    border-color: {BORDER};
}

QComboBox#scriptChoice::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 18px;
    border: none;
}

QComboBox#scriptChoice::down-arrow {
    image: url(:/controls/chevron.png);
    width: 10px;
    height: 6px;
}

QComboBox#scriptChoice QAbstractItemView {
    background-color: {WHITE};
    color: {TEXT_SECONDARY};
    border: 1px solid {BORDER_INPUT};
    outline: none;
}

QComboBox#scriptChoice QAbstractItemView::item {
    background-color: {WHITE};
    min-height: 24px;
    padding: 0 8px;
}

QComboBox#scriptChoice QAbstractItemView::item:selected {
    background-color: #e8f4fd;
    color: {TEXT_PRIMARY};
}

/* Notes preview */
QWidget#previewWindow {
    background-color: {LIGHT_GRAY_3};
}

QLabel#previewName {
    color: {TEXT_PRIMARY};
    font-size: 18px;
    font-weight: 600;
}

QLabel#previewTotals {
    color: {TEXT_MUTED};
    font-size: 12px;
}

QLabel#previewSlideTitle {
    color: {TEXT_PRIMARY};
    font-size: 14px;
    font-weight: 600;
}

QLabel#previewSectionLabel {
    color: {TEXT_MUTED};
    font-size: 12px;
    font-weight: 600;
}

QTreeView#slideList,
QTextBrowser#slideNotes,
QPlainTextEdit#slideScreenText {
    background-color: {WHITE};
    border: 1px solid {BORDER_LIGHT};
    border-radius: 8px;
    font-size: 13px;
    selection-background-color: #e8f4fd;
    selection-color: {TEXT_PRIMARY};
}

QTextBrowser#slideNotes {
    font-size: 14px;
    padding: 6px 8px;
}

QPlainTextEdit#slideScreenText {
    color: {TEXT_SECONDARY};
    padding: 6px 8px;
}

QTreeView#slideList:focus,
QTextBrowser#slideNotes:focus,
QPlainTextEdit#slideScreenText:focus {
    border: 1px solid {ZELVOR_BLUE};
}

QTreeView#slideList {
    outline: none;
}

QTreeView#slideList::item {
    padding: 4px 2px;
    border: none;
}

QTreeView#slideList::item:selected {
    background-color: #e8f4fd;
    color: {TEXT_PRIMARY};
}

QTreeView#slideList QHeaderView::section {
    background-color: {WHITE};
    color: {TEXT_MUTED};
    border: none;
    border-bottom: 1px solid {BORDER_LIGHT};
    padding: 6px 8px;
    font-size: 12px;
}

QSplitter::handle {
    background: transparent;
}
)";

using C = ZelvorColors;

// Every palette name the template may mention, with its value.
constexpr std::array<std::pair<const char*, const char*>, 17> PALETTE{{
    {"ZELVOR_BLUE", C::ZELVOR_BLUE},
    {"ZELVOR_BLUE_HOVER", C::ZELVOR_BLUE_HOVER},
    {"ZELVOR_BLUE_PRESSED", C::ZELVOR_BLUE_PRESSED},
    {"ZELVOR_GREEN", C::ZELVOR_GREEN},
    {"ZELVOR_GREEN_HOVER", C::ZELVOR_GREEN_HOVER},
    {"ZELVOR_GREEN_PRESSED", C::ZELVOR_GREEN_PRESSED},
    {"WHITE", C::WHITE},
    {"LIGHT_GRAY_3", C::LIGHT_GRAY_3},
    {"LIGHT_GRAY_4", C::LIGHT_GRAY_4},
    {"BORDER_LIGHT", C::BORDER_LIGHT},
    {"BORDER", C::BORDER},
    {"BORDER_INPUT", C::BORDER_INPUT},
    {"TEXT_PRIMARY", C::TEXT_PRIMARY},
    {"TEXT_SECONDARY", C::TEXT_SECONDARY},
    {"TEXT_MUTED", C::TEXT_MUTED},
    {"TEXT_DISABLED", C::TEXT_DISABLED},
    {"AMBER", C::AMBER},
}};

}  // namespace

// Starts from the template and makes one replacement pass per row of PALETTE; nothing is parsed or
// checked here. A {NAME} that the template mentions but PALETTE lacks therefore comes out
// unchanged, and as it is no valid colour in a style sheet, it shows only once Qt reads the sheet.
// So a new placeholder needs its row in PALETTE, spelled the same to the letter, and a renamed one
// has to change in both places. A colour written out in the template, such as #e8f4fd for selected
// rows, passes through untouched, so a change to the palette does not reach it.
QString get_stylesheet()
{
    // A copy to work on: the passes below change this string, while the template keeps its
    // placeholders for the next call. The template is a raw literal, so the quotes in selectors
    // such as [state="success"] and the line breaks stand in it unescaped. A closing parenthesis
    // directly followed by a double quote would end the literal early, so that pair cannot appear
    // in the sheet's text.
    QString sheet = QString::fromUtf8(SHEET_TEMPLATE);
    // The rows can stand in any order, since a name is matched together with both its braces and
    // so one name that begins another is no danger; this holds as long as no colour value itself
    // contains a {NAME}. A row the template does not mention, such as ZELVOR_BLUE_HOVER, finds
    // nothing to replace and leaves the sheet as it is. The array's size is written out as 17: one
    // row more without raising it does not compile, and one row fewer leaves a pair of null
    // pointers at the end for this loop to read.
    for (const auto& [name, value] : PALETTE) {
        // Replaces every occurrence, with case respected. For the row BORDER the text searched for
        // is "{BORDER}": it matches in "background-color: {BORDER};" but not in "{BORDER_LIGHT}",
        // where an underscore follows instead of the closing brace. Searched without braces,
        // BORDER would also be replaced inside {BORDER_LIGHT} and {BORDER_INPUT} and spoil both.
        // The braces that open and close the rules are safe from this, as a line break follows
        // each opening one, never a name. Likewise "color: white" on the export button stays a
        // plain colour word, while {WHITE} is replaced. Names and values are read as Latin-1, so
        // they should stay plain ASCII.
        sheet.replace(u'{' + QLatin1String(name) + u'}', QLatin1String(value));
    }
    // The rules leave in the order the template has them, and that order counts: between selectors
    // of equal weight Qt lets the later one win. QTextBrowser#slideNotes, for example, gets 13px
    // from the rule it shares with the slide list and the screen text, then 14px from its own rule
    // further down; swapped, the notes would show at 13px. The focus rules also depend on the
    // sizes before them: the secondary button has a 1px border and 10px of padding, in focus 2px
    // and 9px, 11px either way, so the button does not jump when the ring appears.
    return sheet;
}

}  // namespace notes_export
