// SPDX-License-Identifier: MIT
// Not a test: prints the language the window takes from this process's
// environment and the layout direction that comes with it ("de LTR", "en LTR",
// "ar RTL"), for test_window_language, which starts it under chosen
// LANGUAGE, LC_ALL and LANG values.

#include "window_language.h"

#include <QGuiApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const notes_export::WindowLanguage language(QLocale::system());
    std::printf("%s %s\n", qPrintable(QLocale::languageToCode(language.language())),
                QGuiApplication::isRightToLeft() ? "RTL" : "LTR");
    return 0;
}
