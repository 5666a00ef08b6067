#pragma once

#include "platform/text/TextField.h"

namespace pellamor {

class LibraryLoader;

/// The object's scale on each axis times that of every ancestor; rotations play no part.
Point globalScale(const DisplayObject& object);

/// For a scene's optional children.
void showIfPresent(DisplayObject* object, bool visible);

/// For a button of whichever class its scene chose; anything else is left as it is.
void setButtonEnabled(DisplayObject& button, bool enabled);

/// Shows a group, if there is one, and plays or stops the clips and particles directly in it.
void runAnimations(Sprite* group, bool run);

/// A white, centred field in a registered text style, whose text shrinks to fit.
Ref<TextField> makeOverlayText(Size size, std::string fontName, float fontSize, std::string_view style);

/// Builds a library in memory from a package that is compiled into the app.
Ref<LibraryLoader> openEmbeddedLibrary(std::string name, std::string_view package);

/// How much of a download has come: from 0 to 1, and as a whole percentage, "33%". Nothing while the total is unknown.
double loadedFraction(std::int64_t loaded, std::int64_t total);
std::string percentText(std::int64_t loaded, std::int64_t total);

}  // namespace pellamor
