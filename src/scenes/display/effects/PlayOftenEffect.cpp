/*
 * Restarts a clip after a random wait of 1 to 5 seconds, with each replay scheduling the next.
 */
#include "scenes/display/effects/PlayOftenEffect.h"

#include "platform/Chance.h"
#include "platform/display/MovieClip.h"

namespace pellamor {

namespace {

constexpr double MIN_WAIT_SECONDS = 1;
constexpr double MAX_WAIT_SECONDS = 5;

void scheduleReplay(MovieClip& clip) {
    clip.delay(decorRandom().between(MIN_WAIT_SECONDS, MAX_WAIT_SECONDS), [&clip] {
        clip.restart();
        // The wait runs from the restart, not from the clip's end, so a longer clip can start over
        // midway.
        scheduleReplay(clip);
    });
}

}  // namespace

void PlayOftenEffect::apply(DisplayObject& object) {
    auto* clip = dynamic_cast<MovieClip*>(&object);
    if (!clip) {
        throw std::invalid_argument("The effect 'playoften' applies only to animated clips");
    }
    scheduleReplay(*clip);
}

}  // namespace pellamor
