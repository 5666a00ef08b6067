/*
 * Computes a game's scale and position from the stage, the header and the bar, without touching
 * any display object.
 */
#include "frame/lobby/MobileLayout.h"

namespace pellamor {
namespace {

constexpr Size GAME_SIZE{775, 530};
constexpr float GAME_HEIGHT_WITH_MARGINS = 580;
constexpr float GAP_UNDER_HEADER = 15;
constexpr float NARROW_ASPECT = 1.5F;
constexpr float NARROW_SCALE = 0.8F;

}  // namespace

// With a 1200 by 780 stage, a header of 100 at scale 1 and a bar of 100, 580 is free: scale 1,
// position (212.5, 140).
GamePlacement placeGame(Size stage, float headerHeight, float headerScale, float barHeight) {
    const float free = stage.height - (headerHeight * headerScale + barHeight);
    const float scale =
        free / GAME_HEIGHT_WITH_MARGINS * (stage.width / stage.height < NARROW_ASPECT ? NARROW_SCALE : 1);
    const Point position{(stage.width - GAME_SIZE.width * scale) / 2,
                         (headerHeight + GAP_UNDER_HEADER) * headerScale + (free - GAME_SIZE.height * scale) / 2};
    return {position, scale, free};
}

}  // namespace pellamor
