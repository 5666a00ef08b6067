/*
 * Fills one rectangle that starts at the local origin, and maps the same rectangle for its bounds.
 */
#include "platform/display/Quad.h"

#include "platform/render/Painter.h"

namespace pellamor {

Rect Quad::boundsUnder(const Matrix& transform) const {
    return transform.map(Rect{0, 0, _size.width, _size.height});
}

void Quad::render(Painter& painter) {
    painter.fill({0, 0, _size.width, _size.height}, _color);
}

}  // namespace pellamor
