// SPDX-License-Identifier: MIT
#pragma once
// A storyboard's slide pictures, drawn by slide_pictures and handed to the
// Word writer: the one place where the two meet, so that the writer library
// itself knows nothing of LibreOffice. Used by the notes_write program and
// the window alike.

#include "notes_write.h"

#include <slide_pictures.h>

#include <QString>

#include <atomic>
#include <functional>
#include <stdexcept>

namespace notes_write {

// The export was cancelled while the storyboard's pictures were placed.
class DrawingCancelled : public std::runtime_error {
public:
    DrawingCancelled() : std::runtime_error("Drawing the slides was cancelled.") {}
};

struct StoryboardPictures {
    slide_pictures::Drawing drawing;
    int slide_count = 0;  // the deck's, which the drawing's pages must match

    // Drawn, one page for every slide of the deck: only then is a page taken
    // for a slide, never another slide's.
    bool usable() const;

    // Why the storyboard shows text in place of pictures, in English for
    // standard error: the drawing's reason, or, for pages that do not match
    // the slides, "LibreOffice drew 9 pages for 10 slides: the storyboard
    // shows each slide's text.". Empty when usable.
    QString reason() const;

    // The pictures for write_notes: slide n's is page n - 1, as the writer
    // takes it; no value for a page that cannot be drawn. None at all when
    // not usable. Once cancel (when given) is set, the next call throws
    // DrawingCancelled.
    SlidePictures pictures(const std::atomic<bool>* cancel = nullptr) const;
};

// Converts the deck with the converter found (slide_pictures::draw_slides)
// for a storyboard of slide_count slides; blocks until it is done, stopped at
// its limit or cancelled. Progress lines go to log.
StoryboardPictures draw_storyboard_pictures(const QString& deck_path, int slide_count,
                                            const std::atomic<bool>* cancel,
                                            const std::function<void(const QString&)>& log);

// A drawn picture as the writer takes it; no value for a kind it does not
// know or a picture without a size.
std::optional<Image> as_image(slide_pictures::Picture picture);

}  // namespace notes_write
