// SPDX-License-Identifier: MIT
#include "converter.h"

#include "child_process.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <stdexcept>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace slide_pictures {

// PowerPoint opens the deck read-only and without a window; hidden slides are
// shown in the opened copy before the export, which is what puts their pages
// in the PDF whatever PowerPoint's print settings say. Saving as PDF
// (ppSaveAsPDF) writes the presentation under a new name; the copy itself is
// never saved. DisplayAlerts off: no dialog waits for a person.
const char* const POWERPOINT_SCRIPT = R"ps1(param([Parameter(Mandatory)][string]$Deck, [Parameter(Mandatory)][string]$Pdf)
$ErrorActionPreference = 'Stop'
$msoTrue = -1
$msoFalse = 0
$ppAlertsNone = 1
$ppSaveAsPDF = 32
$app = $null
$presentation = $null
try {
    $app = New-Object -ComObject PowerPoint.Application
    $app.DisplayAlerts = $ppAlertsNone
    # Presentations.Open(FileName, ReadOnly, Untitled, WithWindow)
    $presentation = $app.Presentations.Open($Deck, $msoTrue, $msoFalse, $msoFalse)
    foreach ($slide in $presentation.Slides) {
        $slide.SlideShowTransition.Hidden = $msoFalse
    }
    $presentation.SaveAs($Pdf, $ppSaveAsPDF)
    exit 0
} catch {
    [Console]::Error.WriteLine($_.Exception.Message)
    exit 1
} finally {
    if ($null -ne $presentation) { $presentation.Close() }
    if ($null -ne $app -and $app.Presentations.Count -eq 0) { $app.Quit() }
}
)ps1";

namespace {

const QString DECK_NAME = QStringLiteral("deck.pptx");
const QString PDF_NAME = QStringLiteral("deck.pdf");

// What a failed run said, for the detail: its last lines, trimmed.
QString said(const QByteArray& output)
{
    const QString text = QString::fromLocal8Bit(output).trimmed();
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QStringList last;
    for (qsizetype i = lines.size() - 1; i >= 0 && last.size() < 3; --i) {
        const QString line = lines[i].trimmed();
        // LibreOffice's harmless start-up complaint on systems without Java.
        if (!line.isEmpty() && !line.contains(QStringLiteral("javaldx"))) {
            last.prepend(line);
        }
    }
    return last.join(QStringLiteral(" / "));
}

// The converter's temporary folder, made inside the work folder so that
// whatever a stopped converter leaves there goes with it.
QString temp_folder(const WorkFolder& work)
{
    const QString path = work.file(QStringLiteral("tmp"));
    if (!QDir().mkpath(path)) {
        throw std::runtime_error("cannot make the folder " + path.toStdString());
    }
    return path;
}

// Removes path when it is a socket (the one a stopped converter left).
void remove_socket(const QString& path)
{
#ifndef Q_OS_WIN
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(native.constData(), &status) == 0 && S_ISSOCK(status.st_mode)) {
        ::unlink(native.constData());
    }
#else
    Q_UNUSED(path);
#endif
}

}  // namespace

QStringList libreoffice_sockets(const QString& profile_url)
{
#ifdef Q_OS_WIN
    Q_UNUSED(profile_url);
    return {};
#else
    // LibreOffice names the socket "OSL_PIPE_{uid}_SingleOfficeIPC_{hash}",
    // the hash the MD5 of the profile's URL in UTF-16, each byte written in
    // hexadecimal without a leading zero. It removes the socket when it ends;
    // one stopped at its limit leaves it behind.
    const QByteArray digest = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(profile_url.utf16()), profile_url.size() * 2),
        QCryptographicHash::Md5);
    QString hash;
    for (const char byte : digest) {
        hash += QString::number(static_cast<unsigned char>(byte), 16);
    }
    const QString name = QStringLiteral("OSL_PIPE_%1_SingleOfficeIPC_%2").arg(::getuid()).arg(hash);
    return {QStringLiteral("/tmp/") + name, QStringLiteral("/var/tmp/") + name};
#endif
}

WorkFolder::WorkFolder() : dir_(QDir::temp().filePath(QStringLiteral("podiary-slides-XXXXXX"))) {}

QString deck_copy_path(const WorkFolder& work)
{
    return work.file(DECK_NAME);
}

ConverterRun libreoffice_run(const QString& program, const WorkFolder& work)
{
    const QString profile = QUrl::fromLocalFile(work.file(QStringLiteral("profile"))).toString(QUrl::FullyEncoded);
    // JSON filter options (LibreOffice 7.4 and later); older versions ignore
    // them and leave hidden slides out, which the page count then shows.
    // Pictures in the PDF at 150 dpi rather than 300: more than a page drawn
    // 1,000 px wide can show, and less for LibreOffice to encode
    // (its CPU time on the bench deck with photographs 25.3 s against 26.7 s)
    // and for poppler to decode.
    const QString filter = QStringLiteral(
        "pdf:impress_pdf_Export:{"
        "\"ExportHiddenSlides\":{\"type\":\"boolean\",\"value\":\"true\"},"
        "\"ReduceImageResolution\":{\"type\":\"boolean\",\"value\":\"true\"},"
        "\"MaxImageResolution\":{\"type\":\"long\",\"value\":\"150\"}}");
    return {program,
            {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
             QStringLiteral("--invisible"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
             QStringLiteral("--nodefault"), QStringLiteral("--nologo"), QStringLiteral("--convert-to"), filter,
             QStringLiteral("--outdir"), QDir::toNativeSeparators(work.path()),
             QDir::toNativeSeparators(deck_copy_path(work))},
            work.file(PDF_NAME),
            temp_folder(work),
            libreoffice_sockets(profile)};
}

ConverterRun powerpoint_run(const QString& powershell, const WorkFolder& work)
{
    const QString script_path = work.file(QStringLiteral("export-pdf.ps1"));
    QFile script(script_path);
    // UTF-8 with a byte-order mark: Windows PowerShell 5 reads a script without
    // one in the ANSI code page.
    if (!script.open(QIODevice::WriteOnly) || script.write("\xEF\xBB\xBF") != 3 ||
        script.write(POWERPOINT_SCRIPT) < 0 || !script.flush()) {
        throw std::runtime_error("cannot write " + script_path.toStdString() + ": " + script.errorString().toStdString());
    }
    script.close();
    return {powershell,
            {QStringLiteral("-NoProfile"), QStringLiteral("-NonInteractive"), QStringLiteral("-WindowStyle"),
             QStringLiteral("Hidden"), QStringLiteral("-ExecutionPolicy"), QStringLiteral("Bypass"),
             QStringLiteral("-File"), QDir::toNativeSeparators(script_path), QStringLiteral("-Deck"),
             QDir::toNativeSeparators(deck_copy_path(work)), QStringLiteral("-Pdf"),
             QDir::toNativeSeparators(work.file(PDF_NAME))},
            work.file(PDF_NAME),
            temp_folder(work),
            {}};
}

RunEnd run_converter(const ConverterRun& run, std::chrono::milliseconds limit, const std::atomic<bool>* cancel)
{
    const ChildEnd end = run_child(run.program, run.arguments, run.temp_folder, limit, cancel);
    for (const QString& socket : run.sockets) {
        remove_socket(socket);
    }
    switch (end.how) {
    case ChildEnd::How::timed_out:
        return {Outcome::timed_out, {}};
    case ChildEnd::How::cancelled:
        return {Outcome::cancelled, {}};
    case ChildEnd::How::not_started:
        return {Outcome::failed, QStringLiteral("it could not be started: %1").arg(end.error)};
    case ChildEnd::How::crashed:
        return {Outcome::failed, QStringLiteral("it crashed")};
    case ChildEnd::How::exited:
        break;
    }
    const QString words = said(end.output);
    if (end.exit_code != 0) {
        return {Outcome::failed, words.isEmpty() ? QStringLiteral("exit status %1").arg(end.exit_code)
                                                 : QStringLiteral("exit status %1: %2").arg(end.exit_code).arg(words)};
    }
    // LibreOffice ends with status 0 even when it could not load the deck.
    if (QFileInfo(run.pdf_path).size() <= 0) {
        return {Outcome::failed, words.isEmpty() ? QStringLiteral("it wrote no PDF")
                                                 : QStringLiteral("it wrote no PDF: %1").arg(words)};
    }
    return {Outcome::drawn, {}};
}

}  // namespace slide_pictures
