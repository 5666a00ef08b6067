#pragma once

#include "games/slot/math/SlotTicket.h"

namespace pellamor::slot {

/// The anticipation for one scatter symbol of which `need` trigger a feature, starting once `startsWhenLeft` of them
/// are missing. `onStrip` tells for each column whether the symbol can land there. Nothing when there is none to show.
std::optional<DramaRecord> planDrama(const Grid& grid, const std::string& symbol, int need, int startsWhenLeft,
                                     const std::vector<bool>& onStrip);

}  // namespace pellamor::slot
