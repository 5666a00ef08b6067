#pragma once

namespace pellamor {

/// A size in whole pixels or stage units.
struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

/// The virtual stage's height on a screen: the least for 16:9 and wider, the most for 4:3 and squarer.
int bestFitHeight(Extent screen, int minimumHeight, int maximumHeight);

/// The virtual stage of that height with the screen's aspect.
Extent mobileStage(Extent screen, int height);

/// The virtual stage in a browser: the window itself, scaled up when that is too small for the web lobby.
Extent plugInStage(Extent window);

}  // namespace pellamor
