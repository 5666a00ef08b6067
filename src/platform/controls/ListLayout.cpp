/*
 * Turns a layout, a viewport and a count into a regular grid, and answers where an item lies and
 * which items a stretch of the content shows. The constructor reduces both kinds of layout to
 * tiles and works out pitch, columns and origin once. The other methods only do arithmetic on
 * these.
 */
#include "platform/controls/ListLayout.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

namespace {

// Negative gaps could bring the pitch to 0 or below, and it is divided by later.
constexpr float MIN_PITCH = 1;
constexpr float MAX_COLUMNS = 1000;

/// A vertical layout is one of tiles in a single column.
TiledLayout asTiles(const ListLayout& layout) {
    if (const auto* vertical = std::get_if<VerticalLayout>(&layout)) {
        return {0, vertical->gap, vertical->padding, vertical->horizontalAlign, vertical->verticalAlign};
    }
    return std::get<TiledLayout>(layout);
}

}  // namespace

RowGrid::RowGrid(const ListLayout& layout, Size viewport, Size row, int count) : _row(row), _count(count) {
    const TiledLayout tiles = asTiles(layout);
    const Padding& padding = tiles.padding;
    const float longerSide = std::max(row.width, row.height);
    const Size tile = tiles.useSquareTiles ? Size{longerSide, longerSide} : row;
    const Size room{viewport.width - padding.left - padding.right, viewport.height - padding.top - padding.bottom};

    _pitch = {std::max(MIN_PITCH, tile.width + tiles.horizontalGap),
              std::max(MIN_PITCH, tile.height + tiles.verticalGap)};
    if (std::holds_alternative<TiledLayout>(layout)) {
        // The last tile needs no gap: a room of 320 with tiles of 100 and gaps of 10 gives 330 /
        // 110 = 3 columns.
        _columns = static_cast<int>(std::clamp((room.width + tiles.horizontalGap) / _pitch.x, 1.f, MAX_COLUMNS));
    }
    // Rounds up: 7 items in 3 columns take 3 lines.
    const int lines = (count + _columns - 1) / _columns;
    const Size used{static_cast<float>(_columns - 1) * _pitch.x + tile.width,
                    lines == 0 ? 0 : static_cast<float>(lines - 1) * _pitch.y + tile.height};

    // Only the vertical slack stops at 0, so content taller than the room starts at its top
    // padding, not above it.
    const Point slack{(room.width - used.width) * shareOf(tiles.horizontalAlign),
                      std::max(room.height - used.height, 0.f) * shareOf(tiles.verticalAlign)};
    const Point withinTile{(tile.width - row.width) / 2, (tile.height - row.height) / 2};
    _origin = Point{padding.left, padding.top} + slack + withinTile;
    _contentHeight = padding.top + used.height + padding.bottom;
}

Rect RowGrid::placeOf(int index) const {
    const int line = index / _columns;
    return {_origin.x + static_cast<float>(index % _columns) * _pitch.x,
            _origin.y + static_cast<float>(line) * _pitch.y, _row.width, _row.height};
}

RowGrid::Range RowGrid::rowsBetween(float top, float bottom) const {
    const auto firstOfLine = [this](float line) {
        return static_cast<int>(std::clamp(line * static_cast<float>(_columns), 0.f, static_cast<float>(_count)));
    };
    return {firstOfLine(std::floor((top - _origin.y - _row.height) / _pitch.y) + 1),
            firstOfLine(std::ceil((bottom - _origin.y) / _pitch.y))};
}

}  // namespace pellamor
