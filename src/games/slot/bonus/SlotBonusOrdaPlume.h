#pragma once

#include "games/slot/bonus/ThemedCollectBonus.h"

namespace pellamor::slot {

/// Pick and collect on a beach: a bird flies to the last pick.
class SlotBonusOrdaPlume : public ThemedCollectBonus {
public:
    SlotBonusOrdaPlume();

    void start() override;

protected:
    static constexpr const char* AMBIENT_LOOP = "bns_sand_fx_loop";

    Ref<TextField> makeValueText(const DisplayObject& face) const override;
    Point open(const Target& target, bool collects) override;
    void animateEnding(const DisplayObject& face) override;
    void onFinishAnimation(DisplayObject& face, bool lastTime) override;
};

}  // namespace pellamor::slot
