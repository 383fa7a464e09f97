// SPDX-License-Identifier: MIT
#pragma once
// The two converters of a deck to PDF behind one shape: a program, its
// arguments and the PDF it writes, all inside a private work folder.

#include "slide_pictures.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>

namespace slide_pictures {

// The test seams: a LibreOffice program or a folder searched alone; a program
// that stands in for PowerShell, which also makes PowerPoint count as
// installed.
inline constexpr const char* LIBREOFFICE_PATH_VARIABLE = "PODIARY_LIBREOFFICE_PATH";
inline constexpr const char* POWERSHELL_PATH_VARIABLE = "PODIARY_POWERSHELL_PATH";

// The PowerShell program when PowerPoint is installed (Windows), else empty.
QString find_powershell();

// The script PowerShell runs to have PowerPoint export a deck as PDF, every
// slide included: parameters -Deck and -Pdf (full paths); exit status 0 when
// the PDF was written, else 1 with PowerPoint's message on standard error.
extern const char* const POWERPOINT_SCRIPT;

// A temporary folder of its own for one conversion: the deck's copy, the
// converter's profile, the PDF. Removed with the object, whatever happened.
class WorkFolder {
public:
    WorkFolder();
    bool is_valid() const { return dir_.isValid(); }
    QString error() const { return dir_.errorString(); }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// One run of a converter.
struct ConverterRun {
    QString program;
    QStringList arguments;
    QString pdf_path;     // where the PDF is when the run succeeds
    QString temp_folder;  // the converter's own temporary files go here, inside the work folder
    QStringList sockets;  // sockets it makes outside the work folder, removed after the run
};

// The sockets LibreOffice listens on for a profile: in /tmp, or /var/tmp where
// /tmp cannot be written, whatever TMPDIR says. Empty on Windows, where it
// uses a named pipe that goes with the process.
QStringList libreoffice_sockets(const QString& profile_url);

// The deck's copy inside work: converters open it by a plain name, and their
// lock files land beside the copy rather than beside the user's deck.
QString deck_copy_path(const WorkFolder& work);

// LibreOffice headless with a fresh profile in work (so a LibreOffice already
// open neither takes the job nor is touched), converting the deck's copy to
// PDF with hidden slides, into work. Throws std::runtime_error when a folder
// cannot be made in work.
ConverterRun libreoffice_run(const QString& program, const WorkFolder& work);

// PowerShell, hidden and without profile, running POWERPOINT_SCRIPT (written
// into work) on the deck's copy. Throws std::runtime_error when the script
// or a folder cannot be written.
ConverterRun powerpoint_run(const QString& powershell, const WorkFolder& work);

// How a run of a converter ended: drawn (the PDF is there), failed (detail
// says how), timed_out or cancelled.
struct RunEnd {
    Outcome outcome = Outcome::failed;
    QString detail;
};

// Runs the converter under the limit and the cancel flag; drawn only when it
// ended with status 0 and left a non-empty PDF.
RunEnd run_converter(const ConverterRun& run, std::chrono::milliseconds limit, const std::atomic<bool>* cancel);

}  // namespace slide_pictures
