#pragma once

#include "platform/text/TextField.h"

namespace pellamor {

/// The object's scale on each axis times that of every ancestor; rotations play no part.
Point globalScale(const DisplayObject& object);

/// For a scene's optional children.
void showIfPresent(DisplayObject* object, bool visible);

/// A white, centred field in a registered text style, whose text shrinks to fit.
Ref<TextField> makeOverlayText(Size size, std::string fontName, float fontSize, std::string_view style);

}  // namespace pellamor
