/*
 * Works on RGBA bitmaps in memory: finds the visible part, cuts areas out, halves a picture for
 * mip levels and pastes one into another. nearest() clamps its coordinates, and halved() and
 * paste() rely on it to read beyond an edge. cropped() copies whole rows without clamping, so its
 * area must lie inside the bitmap.
 */
#include "pack/picture/Bitmap.h"

#include <algorithm>

namespace pellamor::pack {

Area Area::grown(int margin, int maxWidth, int maxHeight) const {
    // Both corners are clamped before the size is taken, so a border cuts the area instead of
    // moving it: x 0, width 5 and margin 1 in a maxWidth of 10 give x 0, width 6.
    const int left = std::max(x - margin, 0);
    const int top = std::max(y - margin, 0);
    return {left, top, std::min(x + width + margin, maxWidth) - left, std::min(y + height + margin, maxHeight) - top};
}

const Pixel& Bitmap::nearest(int x, int y) const {
    return at(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

bool Bitmap::isOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel[ALPHA] == 255; });
}

Area Bitmap::ink() const {
    // The bounds start inside out, so that the first visible pixel sets all four. `right` ends one
    // past the last visible column, and stays 0 only when nothing is visible.
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y)[ALPHA] != 0) {
                left = std::min(left, x);
                right = std::max(right, x + 1);
                top = std::min(top, y);
                bottom = y + 1;
            }
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Bitmap Bitmap::cropped(Area area) const {
    Bitmap part(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&at(area.x, area.y + y), area.width, &part.at(0, y));
    }
    return part;
}

Bitmap Bitmap::halved() const {
    // An odd last row or column is dropped (5 becomes 2), but a side of 1 stays 1 and nearest()
    // then reads the same pixel twice.
    Bitmap half(std::max(width / 2, 1), std::max(height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Colours are weighted by their alpha, or invisible pixels would darken the edges.
            std::array<int, 4> sum{};
            for (int corner = 0; corner < 4; ++corner) {
                const Pixel& pixel = nearest(2 * x + corner % 2, 2 * y + corner / 2);
                for (size_t channel = 0; channel < ALPHA; ++channel) {
                    sum[channel] += pixel[channel] * pixel[ALPHA];
                }
                sum[ALPHA] += pixel[ALPHA];
            }
            for (size_t channel = 0; channel < ALPHA; ++channel) {
                // One opaque pixel of red 200 among three clear ones keeps red 200 and gets alpha
                // 63. Four clear pixels would divide by zero without the max.
                half.at(x, y)[channel] = sum[channel] / std::max(sum[ALPHA], 1);
            }
            half.at(x, y)[ALPHA] = sum[ALPHA] / 4;
        }
    }
    return half;
}

void Bitmap::paste(const Bitmap& source, int x, int y, int extrusion) {
    // In the extruded margin `column - x` is negative or past the source, and nearest() turns that
    // into the edge pixel.
    const Area area = Area{x, y, source.width, source.height}.grown(extrusion, width, height);
    for (int row = area.y; row < area.y + area.height; ++row) {
        for (int column = area.x; column < area.x + area.width; ++column) {
            at(column, row) = source.nearest(column - x, row - y);
        }
    }
}

}  // namespace pellamor::pack
