#pragma once

#include "pack/sound/Audio.h"

#include <nlohmann/json_fwd.hpp>

namespace pellamor::pack {

/// The finished sound of a recipe: played, cut to its length or folded into a loop, and levelled.
Audio renderSound(const nlohmann::json& recipe);

}  // namespace pellamor::pack
