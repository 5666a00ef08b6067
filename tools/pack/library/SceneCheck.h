#pragma once

#include "pack/library/Recipes.h"

namespace pellamor::pack {

/// Throws, listing them, when the scenes name textures, emitters or references that the library lacks.
/// `otherTextures` are there at run time although they are none of its pictures.
void checkScenes(const Recipes& recipes, std::set<std::string> otherTextures);

/// Throws when a bonus of the rules, a slot's or a bingo game's, has no scene of its name: the game looks the scene up
/// by that name only once the bonus is won.
void checkBonusScenes(const Json& rules, const Recipes& recipes);

}  // namespace pellamor::pack
