#pragma once

#include "games/slot/bonus/PickUntilEndBonus.h"

#include <array>

namespace pellamor::slot {

/// Medals that hide an item for one of four pots, or a spider: the first full pot pays, and three spiders double it.
class SlotBonusVellMoor : public PickUntilEndBonus {
public:
    SlotBonusVellMoor() : PickUntilEndBonus("medal") {}

    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

protected:
    void reset() override;
    void resetTarget(Sprite& target) override;
    void reveal(Sprite& target, DisplayObject& medal, int pick) override;
    void endBonus() override;

private:
    static constexpr int TOTAL_POTS = 4;

    /// Kind 0 is the spider, and the others are the pots' numbers.
    const Sprite& holderOf(int kind) const;
    int potPrize(int pot) const;
    void showPotPrizes(int factor);
    void onMedalOpened(const Sprite& target, int kind);

    std::array<int, TOTAL_POTS + 1> _counts{};  // by kind
};

}  // namespace pellamor::slot
