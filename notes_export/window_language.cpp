// SPDX-License-Identifier: MIT
#include "window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>

namespace notes_export {

namespace {

// Qt lays the application out right to left when the installed translations
// turn this text into "RTL" (it asks when a translation is installed). The
// window's own translations carry it, so the layout mirrors with the window's
// words also where Qt's translations are not installed.
//: "LTR" in a language written left to right, "RTL" in one written right to
//: left (Arabic, Hebrew): Qt lays the window out by it.
[[maybe_unused]] const char* const LAYOUT_DIRECTION = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

const QString TRANSLATIONS = QStringLiteral(":/i18n");

}  // namespace

WindowLanguage::WindowLanguage(const QLocale& wanted)
{
    if (!install_first_spoken(wanted)) {
        // English is the sources' own language; its translation holds only
        // the plural forms ("1 slide", "2 slides") of the texts counted by %n.
        window_installed = window_translator.load(QStringLiteral("notes_export_en"), TRANSLATIONS)
                           && QCoreApplication::installTranslator(&window_translator);
    }
}

bool WindowLanguage::install_first_spoken(const QLocale& wanted)
{
    // The C locale asks for the program's own words, LANGUAGE or not, as
    // gettext has it.
    if (wanted.language() == QLocale::C) {
        return false;
    }
    const QStringList names = wanted.uiLanguages();
    for (const QString& name : names) {
        const QLocale candidate(name);
        // The window's own words are English: a user who puts English before
        // another language gets English, not the next language on the list.
        if (candidate.language() == QLocale::English) {
            return false;
        }
        if (!window_translator.load(candidate, QStringLiteral("notes_export"), QStringLiteral("_"), TRANSLATIONS)) {
            continue;
        }
        // Qt's own first: the translator installed last is asked first, so the
        // window's entries win where both have one.
        qt_installed = qt_translator.load(candidate, QStringLiteral("qtbase"), QStringLiteral("_"),
                                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                       && QCoreApplication::installTranslator(&qt_translator);
        window_installed = QCoreApplication::installTranslator(&window_translator);
        return window_installed;
    }
    return false;
}

WindowLanguage::~WindowLanguage()
{
    if (window_installed) {
        QCoreApplication::removeTranslator(&window_translator);
    }
    if (qt_installed) {
        QCoreApplication::removeTranslator(&qt_translator);
    }
}

QLocale::Language WindowLanguage::language() const
{
    return window_installed ? QLocale(window_translator.language()).language() : QLocale::English;
}

bool WindowLanguage::has_qt_translation() const
{
    return qt_installed;
}

}  // namespace notes_export
