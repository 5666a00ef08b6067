/*
 * Runs one endless tween on a single colour filter, from 0 to 0.5 and back at a second each way,
 * and hands that same filter to each object.
 */
#include "scenes/display/effects/BrightEffect.h"

#include "platform/Runtime.h"
#include "platform/display/DisplayObject.h"
#include "platform/render/Filters.h"

namespace pellamor {

namespace {

constexpr double PEAK_BRIGHTNESS = 0.5;
constexpr double LEG_SECONDS = 1;

}  // namespace

BrightEffect::BrightEffect() : _filter(std::make_shared<ColorMatrixFilter>()) {
    const auto setBrightness = [this](double brightness) {
        // Clears the previous step first, as adjustments would otherwise build up on the matrix.
        _filter->reset();
        _filter->adjustBrightness(static_cast<float>(brightness));
    };
    tween(LEG_SECONDS)
        .value(0, PEAK_BRIGHTNESS, setBrightness)
        .andThen(LEG_SECONDS)
        .value(PEAK_BRIGHTNESS, 0, setBrightness)
        .repeatForever();
}

void BrightEffect::apply(DisplayObject& object) {
    object.setFilter(service<BrightEffect>()._filter);
}

}  // namespace pellamor
