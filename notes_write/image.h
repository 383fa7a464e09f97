// SPDX-License-Identifier: MIT
#pragma once
// A picture as a document holds it: encoded bytes and their pixel size.

#include <QByteArray>

namespace notes_write {

struct Image {
    enum class Format { png, jpeg };
    QByteArray bytes;             // the encoded picture, written into the document as it is
    Format format = Format::png;
    int width_px = 0;             // its size in pixels, whose proportions it keeps on the page
    int height_px = 0;
};

}  // namespace notes_write
