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
// proportions.
inline constexpr int PICTURE_WIDTH_PX = 1280;

// The page drawn PICTURE_WIDTH_PX wide on white and encoded (encode_picture);
// nullopt when the page is out of range or poppler draws nothing.
std::optional<Picture> draw_page(const Poppler::Document& document, int index);

// The image as JPEG or as PNG, whichever is smaller.
Picture encode_picture(const QImage& image);

}  // namespace slide_pictures
