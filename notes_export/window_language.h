// SPDX-License-Identifier: MIT
#pragma once
// The window's language: the first of the user's languages that the window
// speaks, with Qt's own words for the dialogs it shows, and the layout
// direction that goes with it. English, the window's own language, when it
// speaks none of them. Nothing is chosen in the window or remembered.

#include <QLocale>
#include <QTranslator>

namespace notes_export {

class WindowLanguage {
public:
    // Goes through wanted's languages in the user's order (QLocale::system()
    // lists LANGUAGE, then LC_ALL, LC_MESSAGES and LANG) and installs the
    // window's translation for the first it has, with Qt's own translation of
    // that language when the system has it. English, a language before any
    // the window has, or the C locale (LC_ALL=C, say, whatever LANGUAGE says)
    // install the English plural forms alone. Under Arabic the application's
    // layout becomes right to left.
    explicit WindowLanguage(const QLocale& wanted);
    // Removes what the constructor installed: English, left to right.
    ~WindowLanguage();
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    // The language the window speaks: English unless another was installed.
    QLocale::Language language() const;
    // Whether Qt's own translation of that language was found and installed.
    bool has_qt_translation() const;

private:
    // Installs the first of wanted's languages the window speaks; false when
    // English or nothing comes first.
    bool install_first_spoken(const QLocale& wanted);

    QTranslator window_translator;
    QTranslator qt_translator;
    bool window_installed = false;
    bool qt_installed = false;
};

}  // namespace notes_export
