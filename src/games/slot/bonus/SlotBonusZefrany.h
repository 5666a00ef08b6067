#pragma once

#include "games/slot/bonus/SlotBonusOrdaPlume.h"

namespace pellamor::slot {

/// Pick and collect in a crypt: an apparition rises over the last pick.
class SlotBonusZefrany : public SlotBonusOrdaPlume {
protected:
    void adjustParticleColor(bool /*finished*/) override {}
    void animateEnding(const DisplayObject& face) override;
};

}  // namespace pellamor::slot
