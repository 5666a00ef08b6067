#pragma once

#include "games/slot/MiniGame.h"

namespace pellamor::slot {

/// The base of the bonuses that end on the drawn prize, scatter pay included, and that offer to share it only to a
/// player who is logged in to Facebook.
class PrizeBonus : public MiniGame {
protected:
    int prize() const;
    /// Runs the end popup with this text in its "bns_coins_win".
    void presentPrize(Sprite& popup, const std::string& text, bool shareToggle, Callback callback,
                      double dropSeconds = POPUP_MOVE_SECONDS);
    void endAfter(double seconds);
};

}  // namespace pellamor::slot
