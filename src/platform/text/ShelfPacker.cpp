/*
 * Splits a rectangle into shelves whose heights are multiples of `SHELF_STEP` and puts each part
 * into the first wide enough gap of the first shelf of fitting height. The gap search relies on
 * sorted spans, and inserting at the position it returns keeps them sorted.
 */
#include "platform/text/ShelfPacker.h"

#include <algorithm>
#include <functional>

namespace pellamor {

namespace {

constexpr int SHELF_STEP = 8;

/// The first gap of that length among ordered spans: where it starts, and the span that follows it.
template <class Spans, class SpanOf>
auto firstGap(Spans& spans, SpanOf spanOf, int length, int limit) {
    // With spans 0 to 10 and 15 to 20 taken, a length of 5 finds start 10 and the span at 15 to
    // insert before.
    int start = 0;
    auto next = spans.begin();
    for (; next != spans.end() && std::invoke(spanOf, *next).start - start < length; ++next) {
        start = std::invoke(spanOf, *next).start + std::invoke(spanOf, *next).length;
    }
    return start + length <= limit ? std::optional(std::pair(start, next)) : std::nullopt;
}

}  // namespace

std::optional<PixelArea> ShelfPacker::take(int width, int height) {
    // A height of 20 rounds up to 24, so shelves from 20 to 36 rows high will do; taller ones
    // would waste too much.
    const int shelfHeight = (height + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : _shelves) {
        if (shelf.rows.length < height || shelf.rows.length > shelfHeight + shelfHeight / 2) {
            continue;
        }
        if (const auto gap = firstGap(shelf.taken, std::identity(), width, _width)) {
            shelf.taken.insert(gap->second, Span{gap->first, width});
            return PixelArea{gap->first, shelf.rows.start, width, height};
        }
    }
    const auto gap = firstGap(_shelves, &Shelf::rows, shelfHeight, _height);
    if (!gap || width > _width) {
        return std::nullopt;
    }
    _shelves.insert(gap->second, Shelf{{gap->first, shelfHeight}, {Span{0, width}}});
    return PixelArea{0, gap->first, width, height};
}

// Finds the part by its corner alone. A shelf left empty is removed, so that its rows can serve
// another height.
void ShelfPacker::giveBack(const PixelArea& part) {
    const auto shelf = std::ranges::find(_shelves, part.y, [](const Shelf& each) { return each.rows.start; });
    if (shelf == _shelves.end()) {
        return;
    }
    std::erase_if(shelf->taken, [&](const Span& span) { return span.start == part.x; });
    if (shelf->taken.empty()) {
        _shelves.erase(shelf);
    }
}

}  // namespace pellamor
