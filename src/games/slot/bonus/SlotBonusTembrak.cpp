/*
 * Places everything by the container around a picture, not by the picture itself: the value text,
 * the sparks and the landing of the character all use the position of the face's parent. The base
 * class calls these overrides at its own moments of laying out, picking and ending.
 */
#include "games/slot/bonus/SlotBonusTembrak.h"

#include "platform/display/Children.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
namespace {

constexpr Point HOLE{640, 31};
constexpr Size TEXT_SIZE{200, 100};
constexpr float FONT_SIZE = 40;

}  // namespace

SlotBonusTembrak::SlotBonusTembrak() : ThemedCollectBonus("rat", HOLE) {}

std::vector<DisplayObject*> SlotBonusTembrak::findFaces() const {
    std::vector<DisplayObject*> faces;
    for (const Sprite* container : childrenOf<Sprite>(*_targets)) {
        // The picture has to be its container's first child, because the other methods find the
        // container again through parent().
        faces.push_back(&container->childAt(0));
    }
    return faces;
}

Ref<TextField> SlotBonusTembrak::makeValueText(const DisplayObject& face) const {
    auto text = makeOverlayText(TEXT_SIZE, FONT, FONT_SIZE, TEXT_STYLE);
    text->alignPivot();
    text->setPosition(face.parent()->position());
    return text;
}

Point SlotBonusTembrak::open(const Target& target, bool /*collects*/) {
    return target.face->parent()->position();
}

void SlotBonusTembrak::animateEnding(const DisplayObject& face) {
    // The place is copied now, but the width and height are read only when flyCharacter() calls
    // back at take-off.
    flyCharacter([this, place = face.parent()->position()] {
        return place - Point{_characterAnim->width() / 2, LANDING_HEIGHT + _characterAnim->height() / 2};
    });
}

}  // namespace pellamor::slot
