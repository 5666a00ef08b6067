/*
 * Two functions schedule each other through the object's own delay: one hides it for 1 to 4
 * seconds, the other shows it for 0.1 to 0.2.
 */
#include "scenes/display/effects/BlinkEffect.h"

#include "platform/Chance.h"
#include "platform/display/DisplayObject.h"

namespace pellamor {

namespace {

constexpr double MIN_HIDDEN_SECONDS = 1;
constexpr double MAX_HIDDEN_SECONDS = 4;
constexpr double MIN_SHOWN_SECONDS = 0.1;
constexpr double MAX_SHOWN_SECONDS = 0.2;

void flash(DisplayObject& object) {
    object.setVisible(true);
    object.delay(decorRandom().between(MIN_SHOWN_SECONDS, MAX_SHOWN_SECONDS),
                 [&object] { BlinkEffect::apply(object); });
}

}  // namespace

void BlinkEffect::apply(DisplayObject& object) {
    object.setVisible(false);
    // The callback holds a bare reference, so the delay must not outlive the object.
    object.delay(decorRandom().between(MIN_HIDDEN_SECONDS, MAX_HIDDEN_SECONDS), [&object] { flash(object); });
}

}  // namespace pellamor
