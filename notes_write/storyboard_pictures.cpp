// SPDX-License-Identifier: MIT
#include "storyboard_pictures.h"

namespace notes_write {

namespace {

// Turns a converted deck into a callback that gives a picture for a slide number, or into a
// sentence saying why there are none. draw_storyboard_pictures comes first and keeps the drawing
// beside the expected slide count. The usable check compares the two, and both reason and pictures
// follow its answer. Pages are fetched one at a time as the callback runs, each passing through
// as_image.
QString converter_name(slide_pictures::Converter converter)
{
    return converter == slide_pictures::Converter::powerpoint ? QStringLiteral("PowerPoint")
                                                              : QStringLiteral("LibreOffice");
}

}  // namespace

bool StoryboardPictures::usable() const
{
    // With 9 pages for 10 slides the whole drawing is refused, since nothing here tells which
    // slide lacks its page.
    return drawing.outcome == slide_pictures::Outcome::drawn && drawing.pages
        && drawing.pages->page_count() == slide_count;
}

QString StoryboardPictures::reason() const
{
    if (usable()) {
        return QString();
    }
    if (drawing.outcome != slide_pictures::Outcome::drawn) {
        return drawing.reason();
    }
    return QStringLiteral("%1 drew %2 pages for %3 slides: the storyboard shows each slide's text.")
        .arg(converter_name(drawing.converter))
        .arg(drawing.pages ? drawing.pages->page_count() : 0)
        .arg(slide_count);
}

SlidePictures StoryboardPictures::pictures(const std::atomic<bool>* cancel) const
{
    if (!usable()) {
        return {};
    }
    // The callback borrows this pointer and cancel, so this object's drawing and the flag must
    // outlive it.
    slide_pictures::SlideDrawings* pages = drawing.pages.get();
    return [pages, cancel](int slide_number) -> std::optional<Image> {
        // Thrown rather than returned as no value, which add_storyboard would take as a cue to
        // write the slide's text.
        if (cancel != nullptr && cancel->load()) {
            throw DrawingCancelled();
        }
        std::optional<slide_pictures::Picture> picture = pages->picture(slide_number - 1);
        return picture ? as_image(*std::move(picture)) : std::nullopt;
    };
}

StoryboardPictures draw_storyboard_pictures(const QString& deck_path, int slide_count,
                                            const std::atomic<bool>* cancel,
                                            const std::function<void(const QString&)>& log)
{
    slide_pictures::DrawOptions options;
    options.slide_count = slide_count;
    options.cancel = cancel;
    options.log = log;
    return StoryboardPictures{slide_pictures::draw_slides(deck_path, options), slide_count};
}

std::optional<Image> as_image(slide_pictures::Picture picture)
{
    if (picture.width_px <= 0 || picture.height_px <= 0 || picture.bytes.isEmpty()) {
        return std::nullopt;
    }
    // PNG is provisional: the extension below confirms it, changes it to JPEG or rejects the
    // picture.
    Image image{std::move(picture.bytes), Image::Format::png, picture.width_px, picture.height_px};
    if (picture.extension == "jpeg" || picture.extension == "jpg") {
        image.format = Image::Format::jpeg;
    } else if (picture.extension != "png") {
        return std::nullopt;
    }
    return image;
}

}  // namespace notes_write
