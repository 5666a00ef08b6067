/*
 * Sums octaves of gradient noise into a grey bitmap. Each octave is a grid of random slopes, all
 * drawn from one seeded source before any pixel is computed, so the order in which the grids are
 * built decides the picture. Every pixel then blends the slopes at the four corners of its cell,
 * in each octave.
 */
#include "platform/Chance.h"
#include "platform/Geometry.h"
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

namespace {

constexpr int MAX_OCTAVES = 8;

/// One octave: random slopes on a grid that wraps round.
class Lattice {
public:
    Lattice(int columns, int rows, RandomSource& random) : _columns(columns), _rows(rows) {
        _slopes.resize(static_cast<std::size_t>(columns) * rows);
        for (Point& slope : _slopes) {
            const auto angle = static_cast<float>(random.next()) * TAU;
            slope = {std::cos(angle), std::sin(angle)};
        }
    }

    /// The height, within ±1, at a point given as fractions of the whole grid.
    float at(float across, float down) const {
        // Both fractions have to be at least 0 and below 1: the casts then round down to a cell of
        // the grid.
        const Point point{across * static_cast<float>(_columns), down * static_cast<float>(_rows)};
        const int column = static_cast<int>(point.x);
        const int row = static_cast<int>(point.y);
        const Point within = point - Point{static_cast<float>(column), static_cast<float>(row)};
        const auto corner = [&](int right, int below) {
            // The remainder sends the last column's right neighbour back to column 0, and likewise
            // for rows, which joins the edges.
            const Point slope = _slopes[(row + below) % _rows * _columns + (column + right) % _columns];
            return slope.x * (within.x - static_cast<float>(right)) + slope.y * (within.y - static_cast<float>(below));
        };
        return std::lerp(std::lerp(corner(0, 0), corner(1, 0), fade(within.x)),
                         std::lerp(corner(0, 1), corner(1, 1), fade(within.x)), fade(within.y));
    }

private:
    // Flat at 0 and 1, so that neighbouring cells meet without a crease.
    static float fade(float t) { return t * t * (3 - 2 * t); }

    int _columns;
    int _rows;
    std::vector<Point> _slopes;
};

/// A whole number of cells, so that the edges join, and none smaller than a pixel.
int cellsAlong(int pixels, float period, int octave) {
    // With 256 pixels and a period of 64 the octaves get 4, 8, 16 cells and so on, up to 256.
    const auto coarsest = static_cast<int>(std::lround(static_cast<float>(pixels) / std::max(1.0f, period)));
    return std::clamp(std::max(coarsest, 1) << octave, 1, std::max(pixels, 1));
}

}  // namespace

Bitmap perlinNoise(int width, int height, const NoiseSettings& settings) {
    Bitmap bitmap(width, height);
    UniformRandom random(settings.seed);
    // Without octaves the image is an even mid-grey.
    const int count = std::clamp(settings.octaves, 0, MAX_OCTAVES);
    std::vector<Lattice> octaves;
    octaves.reserve(static_cast<std::size_t>(count));
    for (int octave = 0; octave < count; ++octave) {
        octaves.emplace_back(cellsAlong(width, settings.periodX, octave), cellsAlong(height, settings.periodY, octave),
                             random);
    }

    auto pixel = bitmap.pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float level = 0.5f;
            // Each octave counts half as much as the one before: 1/2, 1/4, 1/8.
            float weight = 0.5f;
            for (const Lattice& octave : octaves) {
                level += weight * octave.at(static_cast<float>(x) / width, static_cast<float>(y) / height);
                weight /= 2;
            }
            // At full alpha, premultiplied and straight colours are the same.
            pixel = std::fill_n(pixel, 3, toChannel(level));
            *pixel++ = 255;
        }
    }
    return bitmap;
}

}  // namespace pellamor
