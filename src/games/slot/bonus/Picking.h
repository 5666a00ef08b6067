#pragma once

#include "platform/display/ParticleSystem.h"
#include "platform/display/Sprite.h"
#include "platform/input/TouchEvent.h"

namespace pellamor::slot {

/// What a lone finger has just been lifted off; null for any other touch.
DisplayObject* tappedAlone(const TouchEvent& event);

/// Null when the holder has no child at that place: rules may draw more picks than a scene has slots for.
DisplayObject* slotAt(const Sprite& holder, int index);
void hideChildren(const Sprite& holder);

/// Lets the particle systems in a target's "particle" group flare up.
void flare(const Sprite& target);

/// Moves a system's emitter between two global points.
void flyEmitter(ParticleSystem& particles, Point from, Point to, double seconds, Ease ease);

inline Point globalCenter(const DisplayObject& object) {
    return object.globalBounds().center();
}

inline Point globalPosition(const DisplayObject& object) {
    return object.localToGlobal(object.pivot());
}

}  // namespace pellamor::slot
