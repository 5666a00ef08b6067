/*
 * Shows a row of dots centred on x 0, with a highlight that slides to the current page. init must
 * come first, as it creates the first dot and the highlight. A new page count goes through
 * rebuild, which adds or removes dots and places them all again.
 */
#include "scenes/display/PageIndicator.h"

#include "platform/display/Image.h"

namespace pellamor {

namespace {

constexpr double SLIDE_SECONDS = 0.5;

}  // namespace

void PageIndicator::init() {
    _dots.push_back(&addDot(_textureOff));
    _highlight = &addDot(_textureOn);
    _highlight->setTouchable(false);
}

void PageIndicator::setNumberOfPages(int count) {
    _numberOfPages = count;
    if (count != std::ssize(_dots)) {
        rebuild();
    }
}

void PageIndicator::setCurrentPage(int page) {
    _currentPage = page;
    // Stops a slide still under way, so that two tweens do not pull the highlight to different
    // places.
    _slide.cancel();
    _slide = tween(*_highlight, SLIDE_SECONDS).position({placeOf(page), 0});
}

Image& PageIndicator::addDot(const Texture& texture) {
    auto& dot = add<Image>(texture);
    dot.alignPivot();
    return dot;
}

void PageIndicator::rebuild() {
    while (std::ssize(_dots) < _numberOfPages) {
        _dots.push_back(&addDot(_textureOff));
    }
    while (std::ssize(_dots) > std::max(_numberOfPages, 0)) {
        removeChild(*_dots.back());
        _dots.pop_back();
    }
    // Added again so that it lies above the new dots.
    addChild(*_highlight);
    for (int page = 0; page < std::ssize(_dots); ++page) {
        _dots[page]->setX(placeOf(page));
    }
    // A new count shifts the place of each page, so the highlight has to move too.
    setCurrentPage(_currentPage);
}

float PageIndicator::placeOf(int page) const {
    const float pitch = _textureOff.width() + static_cast<float>(_gap);
    // With three dots and a pitch of 30, the middle page is 1 and the places are -30, 0 and 30;
    // with two dots they are -15 and 15.
    const float middlePage = static_cast<float>(std::ssize(_dots) - 1) / 2;
    return (static_cast<float>(page) - middlePage) * pitch;
}

}  // namespace pellamor
