#pragma once

#include "pack/picture/Layer.h"

#include <nlohmann/json_fwd.hpp>

namespace pellamor::pack {

/// How many pixels the effects can spread a drawing by, at `scale` pixels to the unit.
int reachOfEffects(const nlohmann::json& effects, double scale);

/// Applies a drawing's effects (shadow, inset, outline, blur, tone) in their order.
void applyEffects(Layer& layer, const nlohmann::json& effects, double scale);

}  // namespace pellamor::pack
