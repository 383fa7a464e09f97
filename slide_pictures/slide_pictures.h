// SPDX-License-Identifier: MIT
#pragma once
// One picture per slide of a deck: LibreOffice (or, on Windows without it,
// PowerPoint) converts the deck to PDF once, hidden slides included, and
// poppler draws each page of that PDF. Nothing here knows scripts or
// documents; a caller asks for the pictures and places them.

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

namespace slide_pictures {

// One slide drawn: the encoded image and what a document needs to hold it.
struct Picture {
    QByteArray bytes;         // the encoded image
    QByteArray content_type;  // "image/png" or "image/jpeg"
    QByteArray extension;     // "png" or "jpeg", without a dot
    int width_px = 0;         // the image's size in pixels, in the slide's proportions
    int height_px = 0;
};

// How a drawing ended.
enum class Outcome {
    drawn,      // the deck was converted; its pages can be drawn
    not_found,  // neither LibreOffice nor (on Windows) PowerPoint was found
    failed,     // the converter ended without a usable PDF (detail says how)
    timed_out,  // the converter was stopped at its limit
    cancelled,  // the cancel flag was set; the converter was stopped
};

// The program that converts the deck to PDF.
enum class Converter {
    none,         // none was found
    libreoffice,  // LibreOffice, headless
    powerpoint,   // PowerPoint through its automation interface (Windows only)
};

struct DrawOptions {
    // The deck's slide count: the limit grows with it (30 s plus 2 s a slide),
    // and a PDF with another page count is refused (failed), so that no
    // picture is ever taken for another slide's. 0: the page count is not checked.
    int slide_count = 0;
    // Read every 50 ms; once true (from any thread) the converter is stopped
    // at once, the outcome is cancelled and no file is left behind.
    const std::atomic<bool>* cancel = nullptr;
    // Progress lines, e.g. "Drawing the slides with LibreOffice...".
    std::function<void(const QString&)> log = {};
    // Seconds before the converter is stopped; 0 takes limit_seconds(slide_count).
    int limit_seconds = 0;
};

// 30 s plus 2 s a slide.
int limit_seconds(int slide_count);

// The LibreOffice program (soffice), or empty when none is found. When the
// environment variable PODIARY_LIBREOFFICE_PATH is set it alone is searched:
// a program file is taken as it is, a folder is searched for soffice or
// libreoffice. Otherwise soffice or libreoffice on the PATH, then the usual
// places: /usr/lib/libreoffice/program, /opt/libreoffice*/program; on Windows
// the Program Files folders and the registry's App Paths; on macOS
// /Applications/LibreOffice.app/Contents/MacOS.
QString find_libreoffice();

// What draw_slides would use: LibreOffice when find_libreoffice finds it,
// else PowerPoint on Windows when it is installed, else none.
Converter find_converter();

// The pages of the converted deck. Owns the temporary PDF, which goes with it.
class SlideDrawings {
public:
    ~SlideDrawings();
    SlideDrawings(const SlideDrawings&) = delete;
    SlideDrawings& operator=(const SlideDrawings&) = delete;

    // Pages of the PDF, hidden slides included, in slide order: page i is
    // slide i + 1.
    int page_count() const;

    // Page index (from 0) drawn, or nullopt when it is out of range or cannot
    // be drawn. Pages are drawn on two threads of their own: asked for in
    // order, this page and the next are under way before they are asked for,
    // and the caller waits only when it is faster than the drawing; pages
    // asked for out of order are drawn all the same. At most three pictures
    // are held at a time. One caller thread at a time.
    std::optional<Picture> picture(int index);

    class Impl;
    explicit SlideDrawings(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// What draw_slides did.
struct Drawing {
    Outcome outcome = Outcome::not_found;
    Converter converter = Converter::none;  // the program that ran, none when not found
    std::unique_ptr<SlideDrawings> pages;   // set when drawn, else null
    int limit_seconds = 0;                  // the limit the converter ran under
    QString detail;  // for failed: what went wrong, e.g. the exit status and what the program said

    // The English sentence for standard error, empty when drawn:
    // "LibreOffice was not found: the storyboard shows each slide's text. Install LibreOffice for pictures."
    // "LibreOffice did not finish within 52 s: the storyboard shows each slide's text."
    // "LibreOffice could not convert the deck ({detail}): the storyboard shows each slide's text."
    // "Drawing the slides was cancelled."
    // (PowerPoint in place of LibreOffice when PowerPoint ran.)
    QString reason() const;
};

// Converts the deck at deck_path to PDF and opens it for drawing. Blocks until
// the converter ends, is stopped at its limit or cancelled; meant for a
// worker thread. Never throws for a converter's failure: the outcome says it.
Drawing draw_slides(const QString& deck_path, const DrawOptions& options);

}  // namespace slide_pictures
