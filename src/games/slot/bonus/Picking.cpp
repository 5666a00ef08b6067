/*
 * Helpers for the pick games: they filter taps, look up slots and drive particle effects.
 */
#include "games/slot/bonus/Picking.h"

#include "platform/display/Children.h"
#include "platform/input/Input.h"

namespace pellamor::slot {

DisplayObject* tappedAlone(const TouchEvent& event) {
    // Lifting one of two fingers yields null, because the other is still held.
    return event.phase() == TouchPhase::Ended && !Input::instance().isAnyHeld() ? event.touch().target : nullptr;
}

DisplayObject* slotAt(const Sprite& holder, int index) {
    return index >= 0 && index < holder.numChildren() ? &holder.childAt(index) : nullptr;
}

void hideChildren(const Sprite& holder) {
    for (const auto& child : holder.children()) {
        child->setVisible(false);
    }
}

void flare(const Sprite& target) {
    constexpr double FLARE_SECONDS = 0.5;
    for (ParticleSystem* particles : childrenOf<ParticleSystem>(target.child<Sprite>("particle"))) {
        particles->setVisible(true);
        particles->start(FLARE_SECONDS);
    }
}

void flyEmitter(ParticleSystem& particles, Point from, Point to, double seconds, Ease ease) {
    // Both points are converted to the system's own coordinates once, at the start, so the path
    // does not follow a system that moves during the flight.
    const Point start = particles.globalToLocal(from);
    const Point way = particles.globalToLocal(to) - start;
    particles.setEmitter(start);
    // An earlier flight would otherwise keep moving the same emitter.
    cancelTweens(particles);
    particles.tween(particles, seconds).ease(ease).value(0, 1, [&particles, start, way](double share) {
        // A share of 0.25 puts the emitter a quarter of the way along.
        particles.setEmitter(start + way * static_cast<float>(share));
    });
}

}  // namespace pellamor::slot
