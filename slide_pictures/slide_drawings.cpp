// SPDX-License-Identifier: MIT
#include "slide_drawings.h"

#include "page_picture.h"

#include <poppler-qt6.h>

#include <QVariant>

#include <algorithm>
#include <mutex>

namespace slide_pictures {

namespace {

// poppler reports what it repairs in a damaged PDF through qDebug; a PDF
// that cannot be drawn is said once, by the outcome, not line by line.
void quiet_poppler()
{
    static std::once_flag once;
    std::call_once(once, [] { Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, {}); });
}

}  // namespace

std::unique_ptr<SlideDrawings::Impl> SlideDrawings::Impl::open(std::unique_ptr<WorkFolder> work,
                                                               const QString& pdf_path, QString& error)
{
    quiet_poppler();
    std::unique_ptr<Impl> impl(new Impl);
    impl->work_ = std::move(work);
    // poppler's documents are not for two threads at once: each drawing
    // thread has its own.
    for (std::unique_ptr<Poppler::Document>& document : impl->documents_) {
        document = Poppler::Document::load(pdf_path);
        if (!document || document->isLocked()) {
            error = QStringLiteral("the PDF it wrote could not be read");
            return nullptr;
        }
        document->setRenderHint(Poppler::Document::Antialiasing);
        document->setRenderHint(Poppler::Document::TextAntialiasing);
    }
    impl->page_count_ = impl->documents_[0]->numPages();
    return impl;
}

SlideDrawings::Impl::~Impl()
{
    wait_for_all();
}

void SlideDrawings::Impl::wait_for_all()
{
    for (Started& s : started_) {
        s.picture.wait();
    }
    started_.clear();
}

bool SlideDrawings::Impl::is_started(int index) const
{
    return std::any_of(started_.begin(), started_.end(), [index](const Started& s) { return s.index == index; });
}

void SlideDrawings::Impl::start(int index)
{
    if (index < 0 || index >= page_count_ || is_started(index)) {
        return;
    }
    // A page of the same parity not taken (the caller skipped it) lets go of
    // the document first.
    for (auto it = started_.begin(); it != started_.end();) {
        if (it->index % 2 == index % 2) {
            it->picture.wait();
            it = started_.erase(it);
        } else {
            ++it;
        }
    }
    const Poppler::Document* document = documents_[static_cast<std::size_t>(index % 2)].get();
    started_.push_back({index, std::async(std::launch::async, [document, index] { return draw_page(*document, index); })});
}

std::optional<Picture> SlideDrawings::Impl::picture(int index)
{
    if (index < 0 || index >= page_count_) {
        return std::nullopt;
    }
    // In order, this page and the next are under way already; out of order,
    // what was drawn ahead is dropped.
    start(index);
    start(index + 1);
    const auto it = std::find_if(started_.begin(), started_.end(), [index](const Started& s) { return s.index == index; });
    std::future<std::optional<Picture>> result = std::move(it->picture);
    started_.erase(it);
    std::optional<Picture> picture = result.get();
    // This page's document is free again: draw two ahead while the caller
    // places this one.
    start(index + 2);
    return picture;
}

SlideDrawings::SlideDrawings(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

SlideDrawings::~SlideDrawings() = default;

int SlideDrawings::page_count() const
{
    return impl_->page_count();
}

std::optional<Picture> SlideDrawings::picture(int index)
{
    return impl_->picture(index);
}

}  // namespace slide_pictures
