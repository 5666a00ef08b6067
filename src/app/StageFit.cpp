/*
 * Computes stage sizes from a screen or window, dropping fractions in the integer divisions. The
 * sides are divisors and must not be 0; CommonMain::screen() ensures that with a minimum of 1.
 */
#include "app/StageFit.h"

#include <algorithm>
#include <cmath>

namespace pellamor {
namespace {

constexpr double WIDE_ASPECT = 0.5625;
constexpr double SQUARE_ASPECT = 0.75;
constexpr int MIN_WIDTH = 1720;
constexpr int MIN_HEIGHT = 1000;

}  // namespace

int bestFitHeight(Extent screen, int minimumHeight, int maximumHeight) {
    const double aspect = static_cast<double>(screen.height) / screen.width;
    // Percentage of the way from wide to square. A 1280x840 screen has aspect 0.65625, so 50; with
    // limits 711 and 900 the height is 711 + floor(94.5) = 805.
    const double position = (aspect - WIDE_ASPECT) * 100 / (SQUARE_ASPECT - WIDE_ASPECT);
    const int height = minimumHeight + static_cast<int>(std::floor(position / 100 * (maximumHeight - minimumHeight)));
    return std::clamp(height, minimumHeight, maximumHeight);
}

Extent mobileStage(Extent screen, int height) {
    return {screen.width * height / screen.height, height};
}

Extent plugInStage(Extent window) {
    if (window.width <= MIN_WIDTH) {
        // A 1280x720 window gives 1720x967.
        return {MIN_WIDTH, window.height * MIN_WIDTH / window.width};
    }
    if (window.height <= MIN_HEIGHT) {
        return {window.width * MIN_HEIGHT / window.height, MIN_HEIGHT};
    }
    return window;
}

}  // namespace pellamor
