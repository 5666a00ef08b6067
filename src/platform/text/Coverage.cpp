/*
 * Works on a grid of opacities taken from a bitmap, to blur, widen or shift a shape. Blurring
 * changes the grid in place, while widening and shifting return a new one. The grid keeps its size
 * throughout, so whatever would spread past its border is lost and the bitmap needs enough margin
 * beforehand.
 */
#include "platform/text/Coverage.h"

#include "platform/text/PixelBlend.h"

#include <cmath>

namespace pellamor {

Coverage::Coverage(int width, int height)
    : _width(width), _height(height), _values(static_cast<std::size_t>(width) * height) {}

Coverage::Coverage(const Bitmap& bitmap) : Coverage(bitmap.width, bitmap.height) {
    const std::uint8_t* pixel = bitmap.pixels.data();
    for (float& value : _values) {
        value = static_cast<float>(pixel[3]) / 255;
        pixel += PIXEL_BYTES;
    }
}

// Blurs along rows, turns the grid so that columns become rows, blurs again and turns it back. The
// second turn is what restores the original width and height.
void Coverage::blur(Size box, int passes) {
    blurRows(box.width, passes);
    transpose();
    blurRows(box.height, passes);
    transpose();
}

void Coverage::blurRows(float box, int passes) {
    if (box <= 0) {
        return;
    }
    // A pixel is one wide already; this span spreads it as far as the box would spread a point.
    const float span = std::sqrt(box * box + 1);
    // The window has 2 * radius + 1 full pixels and a fraction, rim, of one more at both ends. A
    // box of 4 gives a span of about 4.12, radius 1 and rim 0.56; 3 + 2 * 0.56 is the span again,
    // so the weights add up to 1.
    const int radius = static_cast<int>((span - 1) / 2);
    const float rim = (span - 1) / 2 - static_cast<float>(radius);
    const float weight = 1 / span;

    // Zeros on both sides let the window run past the row without bounds checks and count as
    // uncovered. The copy is needed because the row is overwritten while its old values are still
    // being read.
    std::vector<float> padded(_width + 2 * (radius + 1));
    float* source = padded.data() + radius + 1;
    for (float* row = _values.data(); row != _values.data() + _values.size(); row += _width) {
        for (int pass = 0; pass < passes; ++pass) {
            std::copy_n(row, _width, source);
            float sum = 0;
            for (int x = 0; x <= radius; ++x) {
                sum += source[x];
            }
            for (int x = 0; x < _width; ++x) {
                const float entering = source[x + radius + 1];
                row[x] = (sum + rim * (source[x - radius - 1] + entering)) * weight;
                // Slides the window by one pixel, so the cost does not grow with the radius.
                sum += entering - source[x - radius];
            }
        }
    }
}

void Coverage::transpose() {
    Coverage turned(_height, _width);
    const float* source = _values.data();
    float* target = turned._values.data();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            target[x * _height + y] = *source++;
        }
    }
    *this = std::move(turned);
}

// Partly covered pixels are edge, and so are full ones at the grid's border or beside a pixel that
// is not full. Testing the border first keeps the four neighbour reads inside the grid.
bool Coverage::isOnEdge(int x, int y) const {
    const float* here = &_values[y * _width + x];
    if (*here < 1 || x == 0 || y == 0 || x == _width - 1 || y == _height - 1) {
        return *here > 0;
    }
    return here[-1] < 1 || here[1] < 1 || here[-_width] < 1 || here[_width] < 1;
}

Coverage Coverage::widened(float width) const {
    const int reach = static_cast<int>(std::ceil(width));
    const int side = 2 * reach + 1;
    std::vector<float> disc;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // How far the growth reaches beyond this distance, negative when it falls short. For
            // width 1.5, a full pixel gives 1.5 - 2 + 1 = 0.5 at distance 2, and a half covered
            // one gives 0, which makes the rim smooth.
            disc.push_back(width - std::sqrt(static_cast<float>(x * x + y * y)));
        }
    }

    // Stamps a disc on every pixel of the edge, whose own coverage tells where within it the edge runs.
    Coverage wide = *this;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (!isOnEdge(x, y)) {
                continue;
            }
            const float covered = _values[y * _width + x];
            const int left = std::max(-reach, -x);
            const int right = std::min(reach, _width - 1 - x);
            for (int down = std::max(-reach, -y); down <= std::min(reach, _height - 1 - y); ++down) {
                const float* stamp = &disc[(down + reach) * side + reach];
                float* target = &wide._values[(y + down) * _width + x];
                for (int across = left; across <= right; ++across) {
                    const float stamped = stamp[across] + covered;
                    // Taking the larger value keeps overlapping stamps from adding up. Sums above
                    // 1 are cut down once all stamps are done.
                    target[across] = stamped > target[across] ? stamped : target[across];
                }
            }
        }
    }
    for (float& value : wide._values) {
        value = value > 1 ? 1 : value;
    }
    return wide;
}

Coverage Coverage::shifted(Point offset) const {
    // Rounding down keeps the fraction between 0 and 1 for negative offsets too: -0.5 becomes -1
    // and 0.5. The four weights add up to 1, so coverage is preserved except where it leaves the
    // grid.
    const Point whole{std::floor(offset.x), std::floor(offset.y)};
    const Point part = offset - whole;

    // Each pixel lands on up to four others.
    Coverage moved(_width, _height);
    for (const int lower : {0, 1}) {
        for (const int further : {0, 1}) {
            const float weight = (further ? part.x : 1 - part.x) * (lower ? part.y : 1 - part.y);
            const int dx = static_cast<int>(whole.x) + further;
            const int dy = static_cast<int>(whole.y) + lower;
            const int right = std::min(_width, _width + dx);
            for (int y = std::max(0, dy); weight > 0 && y < std::min(_height, _height + dy); ++y) {
                const float* source = &_values[(y - dy) * _width];
                float* target = &moved._values[y * _width];
                for (int x = std::max(0, dx); x < right; ++x) {
                    target[x] += weight * source[x - dx];
                }
            }
        }
    }
    return moved;
}

}  // namespace pellamor
