/*
 * Draws a pill from two circles and a stretched rectangle, which refresh lays out after each
 * change of size.
 */
#include "scenes/display/Oblong.h"

#include "platform/display/Shapes.h"

namespace pellamor {

Oblong::Oblong(float width, float height, Color color) : _size{width, height}, _color(color) {
    add<Circle>(height / 2, color);
    _rightEnd = &add<Circle>(height / 2, color);
    _middle = &add<Quad>(1, height, color);
    _middle->setX(height / 2);
    refresh();
}

void Oblong::setWidth(float width) {
    _size.width = width;
    refresh();
}

void Oblong::setHeight(float height) {
    _size.height = height;
    refresh();
}

void Oblong::refresh() {
    // A pill of 100 by 40 gets a middle 60 long from x 20, and a right circle from 60 to 100. At
    // 30 by 40 the length is 0 and both circles coincide.
    const float length = std::max(_size.width - _size.height, 0.0F);
    _middle->setScaleX(length);
    _rightEnd->setX(_middle->x() + length - _size.height / 2);
}

}  // namespace pellamor
