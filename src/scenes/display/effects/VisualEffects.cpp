/*
 * Ripples an object by scrolling a noise texture through a displacement filter on every frame. The
 * target is measured once, when the effect is added, so it should have its size by then.
 */
#include "scenes/display/effects/VisualEffects.h"

#include "platform/Runtime.h"
#include "platform/display/Stage.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Filters.h"

namespace pellamor {

namespace {

constexpr Size NOISE_PERIOD{200, 20};
constexpr int NOISE_OCTAVES = 2;
constexpr unsigned NOISE_SEED = 5;
constexpr Point DISPLACEMENT{40, 5};
constexpr float SCROLL_SPEED = 20;

/// The same noise twice, one above the other, so that it can scroll by its own height without a seam.
Texture makeNoiseMap(Size size) {
    constexpr auto MAX_SIDE = static_cast<float>(Bitmap::MAX_SIDE);
    // Uses the stage's density unless a side would pass the bitmap limit. The height gets half the
    // limit because the map is two copies tall: an object as tall as MAX_SIDE has a scale of at
    // most 0.5.
    const float scale = std::min({Stage::instance().contentScale(), MAX_SIDE / size.width, MAX_SIDE / 2 / size.height});
    const auto pixels = [scale](float length) { return std::max(1, static_cast<int>(length * scale)); };
    // The noise period is scaled with the pixels, so ripples keep their size on the object at any
    // density.
    const Bitmap noise =
        perlinNoise(pixels(size.width), pixels(size.height),
                    {NOISE_PERIOD.width * scale, NOISE_PERIOD.height * scale, NOISE_OCTAVES, NOISE_SEED});
    Bitmap map(noise.width, 2 * noise.height);
    map.paste(noise, 0, 0);
    map.paste(noise, 0, noise.height);
    return Texture::fromBitmap(std::move(map), {.density = scale});
}

}  // namespace

void VisualEffects::applyFilter(std::string_view filterName, DisplayObject& target) {
    if (filterName == DISTORTION) {
        addDistortionTo(target);
    }
}

void VisualEffects::addDistortionTo(DisplayObject& target) {
    // Each side is at least 1, since makeNoiseMap divides by both.
    const Size size{std::max(1.0F, std::trunc(target.width())), std::max(1.0F, std::trunc(target.height()))};
    const auto filter = std::make_shared<DisplacementFilter>(makeNoiseMap(size), DISPLACEMENT);
    target.setFilter(filter);
    target.on(Event::ENTER_FRAME, &target, [filter, height = size.height, offset = 0.0F]() mutable {
        // Past the height, the offset drops by one whole pattern instead of advancing: at height
        // 100, 100.3 becomes 0.3 and the map point moves from 0.3 to -99.7, where the noise is the
        // same.
        offset += offset > height ? -height : static_cast<float>(Runtime::STEP) * SCROLL_SPEED;
        filter->mapPoint.y = offset - height;
    });
}

}  // namespace pellamor
