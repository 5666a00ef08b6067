#pragma once

#include "games/slot/bonus/ValuePickBonus.h"

namespace pellamor::slot {

/// The player collects values until a tap finds the target that ends the game.
class SlotBonusPickAndCollect : public ValuePickBonus {
public:
    /// Also clears the board, so that the last bonus does not show while this one fades in.
    void setData(PrizeEntry entry) override;
    void start() override;
    void showIntroPopup(Sprite& popup, Callback callback) override;
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;

protected:
    static constexpr float COLLECT_FONT_SIZE = 18;

    void pick(const Target& target) override;
    /// Puts the next value on the target, or when there is none the word that ends the game; true for that word.
    bool label(const Target& target);
};

}  // namespace pellamor::slot
