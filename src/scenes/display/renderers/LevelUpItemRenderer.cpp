/*
 * Looks up the child named "text" once and writes each entry's line into it.
 */
#include "scenes/display/renderers/LevelUpItemRenderer.h"

#include "platform/text/TextField.h"

namespace pellamor {

void LevelUpItemRenderer::initialize() {
    _text = &child<TextField>("text");
}

void LevelUpItemRenderer::commitData(const LevelUpEntry& entry) {
    _text->setText(entry.text);
}

}  // namespace pellamor
