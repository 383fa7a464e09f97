// SPDX-License-Identifier: MIT
#pragma once
// The inside of SlideDrawings: the work folder that holds the PDF, and two
// copies of the opened PDF, one for each thread that draws.

#include "converter.h"
#include "slide_pictures.h"

#include <array>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace Poppler {
class Document;
}

namespace slide_pictures {

class SlideDrawings::Impl {
public:
    // The PDF at pdf_path opened twice; null when poppler cannot open it
    // (error then says why).
    static std::unique_ptr<Impl> open(std::unique_ptr<WorkFolder> work, const QString& pdf_path, QString& error);

    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    int page_count() const { return page_count_; }
    std::optional<Picture> picture(int index);

private:
    Impl() = default;
    // Starts drawing page index on the document of its parity.
    void start(int index);
    bool is_started(int index) const;
    void wait_for_all();

    struct Started {
        int index;
        std::future<std::optional<Picture>> picture;
    };
    std::unique_ptr<WorkFolder> work_;
    // Page i is drawn with documents_[i % 2]; a page is started only once the
    // one before it on the same document is taken, so no document is ever
    // used by two threads at once.
    std::array<std::unique_ptr<Poppler::Document>, 2> documents_;
    std::vector<Started> started_;
    int page_count_ = 0;
};

}  // namespace slide_pictures
