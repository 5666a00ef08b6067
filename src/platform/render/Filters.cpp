#include "platform/render/Filters.h"

#include <cmath>

namespace pellamor {

namespace {

using ColorMatrix = std::array<float, 20>;

constexpr int ROWS = 4;
constexpr int COLUMNS = 5;
constexpr int OFFSET = 4;
/// How much red, green and blue each count toward lightness.
constexpr std::array LUMA{0.299f, 0.587f, 0.114f};

/// Leaves alpha alone, and takes the weight of each colour in each other one from the function.
template <class Weight>
ColorMatrix mixing(Weight weight, float offset = 0) {
    ColorMatrix matrix{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            matrix[row * COLUMNS + column] = weight(row, column);
        }
        matrix[row * COLUMNS + OFFSET] = offset;
    }
    matrix[3 * COLUMNS + 3] = 1;
    return matrix;
}

ColorMatrix scaling(float factor, float offset) {
    return mixing([=](int row, int column) { return row == column ? factor : 0; }, offset);
}

}  // namespace

void ColorMatrixFilter::reset() {
    matrix = scaling(1, 0);
}

void ColorMatrixFilter::adjustBrightness(float amount) {
    append(scaling(1, amount));
}

void ColorMatrixFilter::adjustSaturation(float amount) {
    append(mixing([=](int row, int column) { return (row == column ? 1 + amount : 0) - amount * LUMA[column]; }));
}

void ColorMatrixFilter::adjustContrast(float amount) {
    append(scaling(1 + amount, -amount / 2));
}

void ColorMatrixFilter::adjustHue(float amount) {
    // A turn about the grey axis, which takes red to green to blue.
    const float cosine = std::cos(amount * PI);
    const float shared = (1 - cosine) / 3;
    const float sideways = std::sin(amount * PI) / std::sqrt(3.0f);
    append(mixing([=](int row, int column) {
        return shared + (row == column ? cosine : row == (column + 1) % 3 ? sideways : -sideways);
    }));
}

void ColorMatrixFilter::append(const ColorMatrix& next) {
    ColorMatrix product{};
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            for (int k = 0; k < ROWS; ++k) {
                product[row * COLUMNS + column] += next[row * COLUMNS + k] * matrix[k * COLUMNS + column];
            }
        }
        product[row * COLUMNS + OFFSET] += next[row * COLUMNS + OFFSET];
    }
    matrix = product;
}

}  // namespace pellamor
