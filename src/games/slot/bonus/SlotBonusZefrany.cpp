/*
 * Ends the bonus by playing the character's clip once, at full size and a fixed offset from the
 * last face, and stops the ambient loop when the clip completes.
 */
#include "games/slot/bonus/SlotBonusZefrany.h"

#include "core/sounds/SoundManager.h"

namespace pellamor::slot {

void SlotBonusZefrany::animateEnding(const DisplayObject& face) {
    constexpr Point ABOVE_TARGET{-41, -225};
    MovieClip& apparition = *_characterAnim;
    apparition.setScale(1);
    apparition.setPosition(face.position() + ABOVE_TARGET);
    apparition.setLoop(false);
    apparition.setAlpha(1);
    apparition.setVisible(true);
    apparition.restart();
    apparition.once(Event::COMPLETE, this, [] { stopMusic(AMBIENT_LOOP); });
}

}  // namespace pellamor::slot
