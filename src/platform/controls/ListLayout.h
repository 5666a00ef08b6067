#pragma once

#include "platform/Geometry.h"

#include <variant>

namespace pellamor {

struct Padding {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    static constexpr Padding all(float length) { return {length, length, length, length}; }
};

/// One row under another. The vertical alignment counts only while the rows do not fill the list.
struct VerticalLayout {
    float gap = 0;
    Padding padding;
    HAlign horizontalAlign = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
};

/// As many tiles side by side as fit, line after line.
struct TiledLayout {
    float horizontalGap = 0;
    float verticalGap = 0;
    Padding padding;
    HAlign horizontalAlign = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    bool useSquareTiles = false;
};

using ListLayout = std::variant<VerticalLayout, TiledLayout>;

/// Where a layout puts a number of rows of one size, measured from the top left of the unscrolled content.
class RowGrid {
public:
    /// The indices from `first` up to, but without, `end`.
    struct Range {
        int first = 0;
        int end = 0;

        bool contains(int index) const { return index >= first && index < end; }
    };

    RowGrid() = default;
    RowGrid(const ListLayout& layout, Size viewport, Size row, int count);

    Rect placeOf(int index) const;
    float contentHeight() const { return _contentHeight; }
    /// The rows that reach into the band between two heights.
    Range rowsBetween(float top, float bottom) const;

private:
    Point _origin;
    Point _pitch{1, 1};
    Size _row;
    float _contentHeight = 0;
    int _columns = 1;
    int _count = 0;
};

}  // namespace pellamor
