/*
 * Looks up the icon and frame once, then on each commit sets the texture and matches the frame to
 * the selection.
 */
#include "scenes/display/renderers/UnlockedGameItemRenderer.h"

#include "platform/display/Image.h"

namespace pellamor {

void UnlockedGameItemRenderer::initialize() {
    _icon = &child<Image>("game_icon");
    _frame = &child("frame");
}

void UnlockedGameItemRenderer::commitData(const UnlockedGameEntry& entry) {
    _icon->setTexture(entry.texture);
    _frame->setVisible(isSelected());
}

}  // namespace pellamor
