// SPDX-License-Identifier: MIT
#include "page_picture.h"

#include <QBuffer>
#include <QImageWriter>

#include <poppler-qt6.h>

#include <memory>

namespace slide_pictures {

namespace {

constexpr int JPEG_QUALITY = 85;
// Qt's PNG writer takes quality 80 as zlib level 1.
constexpr int PNG_QUALITY = 80;
// PNG is tried only on a page whose every fourth row has at least this share
// of pixels equal to their left neighbour: text, charts and flat colour.
//
// Measured on 513 pages drawn 1,280 px wide (10 decks of the corpus, the
// 200-slide text bench deck and the 200-slide bench deck with photographs),
// in thread CPU time a page: drawing 19-23 ms, JPEG 2 ms, PNG 23-26 ms, the
// share 0.8 ms. Below 90 % flat (a photograph on the page) PNG was never the
// smaller (0 of 225 pages; up to 7 times larger); above it, it was on 76 of
// 288. Skipping it there takes half the cost off each page of the bench deck
// with photographs and makes no picture larger.
constexpr double PNG_FLAT_SHARE = 0.90;

QByteArray encoded(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(image)) {
        return {};
    }
    return bytes;
}

// The share of pixels equal to their left neighbour, over every fourth row
// of an RGB32 image.
double flat_share(const QImage& image)
{
    qint64 equal = 0;
    qint64 counted = 0;
    for (int y = 0; y < image.height(); y += 4) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 1; x < image.width(); ++x) {
            equal += row[x] == row[x - 1] ? 1 : 0;
        }
        counted += image.width() - 1;
    }
    return counted > 0 ? static_cast<double>(equal) / static_cast<double>(counted) : 1.0;
}

}  // namespace

Picture encode_picture(const QImage& image)
{
    // Both writers take RGB32 as it is and write no alpha channel.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray jpeg = encoded(rgb, "jpeg", JPEG_QUALITY);
    QByteArray png;
    if (jpeg.isEmpty() || flat_share(rgb) >= PNG_FLAT_SHARE) {
        png = encoded(rgb, "png", PNG_QUALITY);
    }
    Picture picture;
    picture.width_px = rgb.width();
    picture.height_px = rgb.height();
    if (!png.isEmpty() && (jpeg.isEmpty() || png.size() <= jpeg.size())) {
        picture.bytes = std::move(png);
        picture.content_type = "image/png";
        picture.extension = "png";
    } else {
        picture.bytes = std::move(jpeg);
        picture.content_type = "image/jpeg";
        picture.extension = "jpeg";
    }
    return picture;
}

std::optional<Picture> draw_page(const Poppler::Document& document, int index)
{
    if (index < 0 || index >= document.numPages()) {
        return std::nullopt;
    }
    const std::unique_ptr<Poppler::Page> page = document.page(index);
    if (!page) {
        return std::nullopt;
    }
    const QSizeF points = page->pageSizeF();
    if (points.width() <= 0 || points.height() <= 0) {
        return std::nullopt;
    }
    const double dpi = PICTURE_WIDTH_PX * 72.0 / points.width();
    const QImage image = page->renderToImage(dpi, dpi);
    if (image.isNull()) {
        return std::nullopt;
    }
    Picture picture = encode_picture(image);
    if (picture.bytes.isEmpty()) {
        return std::nullopt;
    }
    return picture;
}

}  // namespace slide_pictures
