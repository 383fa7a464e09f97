// SPDX-License-Identifier: MIT
// Where LibreOffice and PowerShell (for PowerPoint) are looked for.

#include "converter.h"
#include "slide_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace slide_pictures {

namespace {

#ifdef Q_OS_WIN
// Looks for a converter through an environment override, the PATH, known folders and, on Windows,
// the registry, without starting any program. A set override ends the search: when it names
// nothing usable the result is empty, with no fall back to the other places. An empty string is
// how a search says it found nothing, and find_converter turns the two searches into one choice.
// No result is kept, so each call looks again.
const QStringList PROGRAM_NAMES = {QStringLiteral("soffice.exe")};
#else
const QStringList PROGRAM_NAMES = {QStringLiteral("soffice"), QStringLiteral("libreoffice")};
#endif

bool is_program(const QString& path)
{
    const QFileInfo info(path);
    // On Unix a folder normally has execute permission too, so isFile is what keeps folders out.
    return info.isFile() && info.isExecutable();
}

// The first of PROGRAM_NAMES in one of folders.
QString program_in(const QStringList& folders)
{
    for (const QString& folder : folders) {
        // Both names are tried in one folder before the next, so the order of folders counts for
        // more than the order of names.
        for (const QString& name : PROGRAM_NAMES) {
            const QString path = QDir(folder).filePath(name);
            if (is_program(path)) {
                return QDir::cleanPath(path);
            }
        }
    }
    return {};
}

// The folders a LibreOffice installer puts the program in, newest first
// where there are several.
QStringList usual_folders()
{
    QStringList folders;
#if defined(Q_OS_WIN)
    // The installer registers soffice.exe's path with the shell.
    const QSettings app_path(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\soffice.exe"),
        QSettings::NativeFormat);
    // "Default" is how QSettings names a key's unnamed value. It holds the path of the program
    // itself, hence absolutePath below to get its folder.
    const QString registered = app_path.value(QStringLiteral("Default")).toString();
    if (!registered.isEmpty()) {
        folders << QFileInfo(QDir::fromNativeSeparators(registered)).absolutePath();
    }
    // A 32-bit process sees the 32-bit folder in ProgramFiles, and ProgramW6432 gives it the
    // 64-bit one. Two variables may name the same folder, which only means looking there twice.
    for (const char* variable : {"ProgramFiles", "ProgramW6432", "ProgramFiles(x86)"}) {
        const QString root = qEnvironmentVariable(variable);
        if (!root.isEmpty()) {
            folders << QDir::fromNativeSeparators(root) + QStringLiteral("/LibreOffice/program");
        }
    }
#elif defined(Q_OS_MACOS)
    folders << QStringLiteral("/Applications/LibreOffice.app/Contents/MacOS");
#else
    folders << QStringLiteral("/usr/lib/libreoffice/program");
    // The Document Foundation's own packages: /opt/libreoffice7.6, /opt/libreoffice24.2.
    QStringList opt = QDir(QStringLiteral("/opt"))
                          .entryList({QStringLiteral("libreoffice*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(opt.begin(), opt.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) > 0;
    });
    for (const QString& name : opt) {
        folders << QStringLiteral("/opt/") + name + QStringLiteral("/program");
    }
#endif
    return folders;
}

}  // namespace

QString find_libreoffice()
{
    if (qEnvironmentVariableIsSet(LIBREOFFICE_PATH_VARIABLE)) {
        const QString given = qEnvironmentVariable(LIBREOFFICE_PATH_VARIABLE);
        // A folder is searched for PROGRAM_NAMES, while a file is accepted under any name.
        if (QFileInfo(given).isDir()) {
            return program_in({given});
        }
        return is_program(given) ? given : QString();
    }
    // Here the name comes first: soffice anywhere on the PATH wins over libreoffice, even in an
    // earlier folder.
    for (const QString& name : PROGRAM_NAMES) {
        const QString on_path = QStandardPaths::findExecutable(name);
        if (!on_path.isEmpty()) {
            return on_path;
        }
    }
    return program_in(usual_folders());
}

QString find_powershell()
{
    // This comes before the platform check, so the override works on every system. It must name a
    // program file; a folder gives an empty result.
    if (qEnvironmentVariableIsSet(POWERSHELL_PATH_VARIABLE)) {
        const QString given = qEnvironmentVariable(POWERSHELL_PATH_VARIABLE);
        return is_program(given) ? given : QString();
    }
#ifdef Q_OS_WIN
    // PowerPoint registers its automation class; without it there is nothing to drive.
    const QSettings powerpoint(QStringLiteral("HKEY_CLASSES_ROOT\\PowerPoint.Application\\CLSID"),
                               QSettings::NativeFormat);
    if (powerpoint.value(QStringLiteral("Default")).toString().isEmpty()) {
        return {};
    }
    const QString system_root = qEnvironmentVariable("SystemRoot", QStringLiteral("C:\\Windows"));
    const QString powershell =
        QDir::fromNativeSeparators(system_root) + QStringLiteral("/System32/WindowsPowerShell/v1.0/powershell.exe");
    return is_program(powershell) ? powershell : QString();
#else
    return {};
#endif
}

Converter find_converter()
{
    // draw_slides makes the same choice with its own calls, so a change of order here must be made
    // there too.
    if (!find_libreoffice().isEmpty()) {
        return Converter::libreoffice;
    }
    return find_powershell().isEmpty() ? Converter::none : Converter::powerpoint;
}

}  // namespace slide_pictures
