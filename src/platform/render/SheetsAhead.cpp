/*
 * A dry run of drawing: paint has each visible child render into this same painter, and the draw
 * calls that follow hand their textures to the upload queue.
 */
#include "platform/render/SheetsAhead.h"

#include "platform/render/UploadsAhead.h"
#include "platform/text/TextField.h"

namespace pellamor {

void SheetsAhead::paint(DisplayObject& child) {
    if (child.visible() && !dynamic_cast<TextField*>(&child)) {
        child.render(*this);
    }
}

void SheetsAhead::draw(const Texture& texture, const Rect&, Color, Smoothing) {
    _ahead.add(texture);
}

void SheetsAhead::drawQuads(const Texture& texture, std::span<const Vertex>, Smoothing, Blending) {
    _ahead.add(texture);
}

}  // namespace pellamor
