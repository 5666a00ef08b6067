/*
 * Gives the themed pick-and-collect game its bird, its ambient sound and its own look for opened
 * targets. The base class drives the rounds and calls these overrides; the loop started in start
 * runs until onFinishAnimation is told that it is the last time.
 */
#include "games/slot/bonus/SlotBonusOrdaPlume.h"

#include "core/sounds/SoundManager.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
namespace {

constexpr Point PERCH{570, 31};
constexpr float FONT_SIZE = 32;
constexpr double REVEAL_FPS = 18;

}  // namespace

SlotBonusOrdaPlume::SlotBonusOrdaPlume() : ThemedCollectBonus("bird", PERCH) {}

void SlotBonusOrdaPlume::start() {
    playMusic(AMBIENT_LOOP);
    ThemedCollectBonus::start();
}

Ref<TextField> SlotBonusOrdaPlume::makeValueText(const DisplayObject& face) const {
    const Size size{face.width() * 2, face.height() / 2};
    auto text = makeOverlayText(size, FONT, FONT_SIZE, TEXT_STYLE);
    // Centres the text on the face, though it is twice as wide: on a face of 100 x 80 the text is
    // 200 x 40 and sits at -50, 20 from the face's corner.
    text->setPosition(face.position() + Point{face.width() - size.width, face.height() - size.height} * 0.5F);
    return text;
}

Point SlotBonusOrdaPlume::open(const Target& target, bool collects) {
    if (collects) {
        target.text->setFontSize(COLLECT_FONT_SIZE);
    }
    auto& clip = dynamic_cast<MovieClip&>(*target.face);
    clip.setFps(REVEAL_FPS);
    clip.setLoop(true);
    clip.play();
    return clip.position() + Point{clip.width(), clip.height()} * 0.5F;
}

void SlotBonusOrdaPlume::animateEnding(const DisplayObject& face) {
    // The landing point is worked out when the function is called: above the middle of the face's
    // top edge.
    flyCharacter([&face] { return face.position() + Point{face.width() / 2, -LANDING_HEIGHT}; });
}

void SlotBonusOrdaPlume::onFinishAnimation(DisplayObject& face, bool lastTime) {
    if (lastTime) {
        stopMusic(AMBIENT_LOOP);
    }
    ThemedCollectBonus::onFinishAnimation(face, lastTime);
}

}  // namespace pellamor::slot
