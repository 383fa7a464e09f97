// SPDX-License-Identifier: MIT
#pragma once
// One page of the PDF drawn and encoded.

#include "slide_pictures.h"

#include <QImage>

#include <optional>

namespace Poppler {
class Document;
}

namespace slide_pictures {

// The width a page is drawn at, in pixels; its height follows the page's
// proportions. Drawing is nearly all of a picture's cost and grows with its
// pixels: on the 200-slide bench deck with photographs (callgrind, 10 pages)
// 59 % of it fills the slide's background, 30 % draws its photograph, 3 % its
// text. Drawn 1,280 px wide, the pages took 0.23 of LibreOffice's conversion
// time (wall and CPU, bench_storyboard) where pictures and document together
// may take 0.25; 1,000 px wide they take a third less. That is still 100 dpi
// on a slide 10 in wide, and about 400 dpi where a storyboard shows it.
inline constexpr int PICTURE_WIDTH_PX = 1000;

// The page drawn PICTURE_WIDTH_PX wide on white and encoded (encode_picture);
// nullopt when the page is out of range or poppler draws nothing.
std::optional<Picture> draw_page(const Poppler::Document& document, int index);

// The image as JPEG or as PNG, whichever is smaller.
Picture encode_picture(const QImage& image);

}  // namespace slide_pictures
