/*
 * Draws a look as the clip's frame with the same number, and tells a tag's side from the middle of
 * the stage.
 */
#include "games/slot/component/Tag.h"

#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

namespace pellamor::slot {

Tag::Tag(std::vector<Texture> frames) : _clip(&add<MovieClip>(std::move(frames))) {}

bool Tag::isLeftTag() const {
    return x() <= Stage::instance().stageSize().width / 2;
}

void Tag::show(Look look) {
    _look = look;
    _clip->setCurrentFrame(static_cast<int>(look));
}

}  // namespace pellamor::slot
