#pragma once

#include "games/slot/bonus/PickUntilEndBonus.h"

namespace pellamor::slot {

/// Chests of coins, some with a skull or a bottle: the third skull ends the game, and bottles multiply the prize.
class SlotBonusHollisk : public PickUntilEndBonus {
public:
    SlotBonusHollisk() : PickUntilEndBonus("chest") {}

    void init(LibraryLoader& library) override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

protected:
    void reset() override;
    void resetTarget(Sprite& target) override;
    void reveal(Sprite& target, DisplayObject& chest, int pick) override;

private:
    /// Shows the chest's "skull" or "bottle", and lights the slot for that one.
    void collect(const std::string& token, int slot, const DisplayObject& chest);

    Ref<Filter> _greyFilter;
    int _prize = 0;  // the values revealed so far
    int _failCount = 0;
    int _multiplierCount = 0;
};

}  // namespace pellamor::slot
