#pragma once

#include "games/slot/bonus/ThemedCollectBonus.h"

namespace pellamor::slot {

/// Pick and collect among still pictures, each in a container of its own: a rat makes for the last pick.
class SlotBonusTembrak : public ThemedCollectBonus {
public:
    SlotBonusTembrak();

protected:
    std::vector<DisplayObject*> findFaces() const override;
    Ref<TextField> makeValueText(const DisplayObject& face) const override;
    Point open(const Target& target, bool collects) override;
    void animateEnding(const DisplayObject& face) override;
};

}  // namespace pellamor::slot
