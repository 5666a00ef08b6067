#pragma once

#include "games/slot/math/SlotConfig.h"

namespace pellamor::slot {

/// Throws a `RulesError` that names the key when a spin could index out of range, loop for ever or nest without end.
void checkRules(const SlotConfig& config);

}  // namespace pellamor::slot
