#pragma once

#include "pack/library/Recipes.h"

namespace pellamor::pack {

/// Throws, listing them, when the scenes name textures, emitters or references that the library lacks.
/// `otherTextures` are there at run time although they are none of its pictures.
void checkScenes(const Recipes& recipes, std::set<std::string> otherTextures);

}  // namespace pellamor::pack
