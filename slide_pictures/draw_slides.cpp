// SPDX-License-Identifier: MIT
#include "converter.h"
#include "file_name.h"
#include "slide_drawings.h"
#include "slide_pictures.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace slide_pictures {

namespace {

// Takes a deck through one straight pass: choose a converter, copy the deck into a private work
// folder, convert the copy, open the PDF and check its page count. A step that fails returns early
// through ended, so a Drawing holds pages only when its outcome is drawn. The work folder belongs
// to draw_slides until the PDF is opened, then passes to the opened pages, which read from it.
// Drawing::reason later makes a sentence from the stored outcome, converter, limit and detail.
QString converter_name(Converter converter)
{
    return converter == Converter::powerpoint ? QStringLiteral("PowerPoint") : QStringLiteral("LibreOffice");
}

void say(const DrawOptions& options, const QString& line)
{
    if (options.log) {
        options.log(line);
    }
}

// Drawing holds a unique_ptr and cannot be copied, so callers move theirs in and get it back. The
// converter and limit set earlier stay in it for reason.
Drawing ended(Drawing drawing, Outcome outcome, const QString& detail = {})
{
    drawing.outcome = outcome;
    drawing.detail = detail;
    return drawing;
}

}  // namespace

int limit_seconds(int slide_count)
{
    // A negative count is taken as 0, so the limit is at least 30 s; 11 slides give 30 + 2 * 11 =
    // 52 s.
    return 30 + 2 * std::max(slide_count, 0);
}

QString Drawing::reason() const
{
    const QString name = converter_name(converter);
    switch (outcome) {
    case Outcome::drawn:
        return {};
    case Outcome::not_found:
        return QStringLiteral("LibreOffice was not found: the storyboard shows each slide's text. "
                              "Install LibreOffice for pictures.");
    case Outcome::failed:
        // The two-argument arg fills both places in one pass, so a "%1" inside the converter's own
        // message is left as it is.
        return QStringLiteral("%1 could not convert the deck (%2): the storyboard shows each slide's text.")
            .arg(name, detail);
    case Outcome::timed_out:
        return QStringLiteral("%1 did not finish within %2 s: the storyboard shows each slide's text.")
            .arg(name)
            .arg(limit_seconds);
    case Outcome::cancelled:
        return QStringLiteral("Drawing the slides was cancelled.");
    }
    return {};
}

Drawing draw_slides(const QString& deck_path, const DrawOptions& options)
{
    Drawing drawing;
    // Set before the first early return, so reason can name the limit.
    drawing.limit_seconds = options.limit_seconds > 0 ? options.limit_seconds : limit_seconds(options.slide_count);
    QString program = find_libreoffice();
    if (!program.isEmpty()) {
        drawing.converter = Converter::libreoffice;
    } else if (program = find_powershell(); !program.isEmpty()) {
        drawing.converter = Converter::powerpoint;
    } else {
        return ended(std::move(drawing), Outcome::not_found);
    }
    // Checked before the work folder is made, so a call cancelled by now has nothing to remove.
    if (options.cancel != nullptr && options.cancel->load()) {
        return ended(std::move(drawing), Outcome::cancelled);
    }
    say(options, QStringLiteral("Drawing the slides with %1...").arg(converter_name(drawing.converter)));

    auto work = std::make_unique<WorkFolder>();
    if (!work->is_valid()) {
        return ended(std::move(drawing), Outcome::failed,
                     QStringLiteral("no temporary folder: %1").arg(work->error()));
    }
    std::error_code error;
    // With an error_code the copy reports failure through error instead of throwing.
    std::filesystem::copy_file(notes_base::native_path(deck_path), notes_base::native_path(deck_copy_path(*work)),
                               error);
    if (error) {
        return ended(std::move(drawing), Outcome::failed,
                     QStringLiteral("the deck could not be copied: %1").arg(QString::fromStdString(error.message())));
    }

    ConverterRun run;
    try {
        run = drawing.converter == Converter::libreoffice ? libreoffice_run(program, *work)
                                                          : powerpoint_run(program, *work);
    } catch (const std::runtime_error& e) {
        return ended(std::move(drawing), Outcome::failed, QString::fromStdString(e.what()));
    }
    const RunEnd end = run_converter(run, std::chrono::seconds(drawing.limit_seconds), options.cancel);
    if (end.outcome != Outcome::drawn) {
        return ended(std::move(drawing), end.outcome, end.detail);
    }

    // Only the PDF is needed from here on.
    QDir(work->file(QStringLiteral("profile"))).removeRecursively();
    QFile::remove(deck_copy_path(*work));

    QString open_error;
    // work is null after this call. If opening fails, the folder is removed with the Impl that
    // held it.
    std::unique_ptr<SlideDrawings::Impl> impl = SlideDrawings::Impl::open(std::move(work), run.pdf_path, open_error);
    if (!impl) {
        return ended(std::move(drawing), Outcome::failed, open_error);
    }
    // Page i stands for slide i + 1, so a single extra or absent page would shift the pictures
    // after it.
    if (options.slide_count > 0 && impl->page_count() != options.slide_count) {
        return ended(std::move(drawing), Outcome::failed,
                     QStringLiteral("it made %1 pages for %2 slides").arg(impl->page_count()).arg(options.slide_count));
    }
    drawing.pages = std::make_unique<SlideDrawings>(std::move(impl));
    drawing.outcome = Outcome::drawn;
    return drawing;
}

}  // namespace slide_pictures
