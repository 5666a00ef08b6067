/*
 * Gives prize bonuses their amount in coins, their closing popup and a delayed end.
 */
#include "games/slot/bonus/PrizeBonus.h"

#include "core/utils/Coins.h"
#include "platform/text/TextField.h"

namespace pellamor::slot {

int PrizeBonus::prize() const {
    return toCoins(data().prize);
}

void PrizeBonus::presentPrize(Sprite& popup, const std::string& text, bool shareToggle, Callback callback,
                              double dropSeconds) {
    popup.child<TextField>("bns_coins_win").setText(text);
    limitShareToggle(popup, shareToggle);
    // The popup's text is the caller's, but the amount passed on is always the drawn prize.
    runEndPopup(popup, prize(), ShareReason::Bonus, std::move(callback), dropSeconds);
}

void PrizeBonus::endAfter(double seconds) {
    // The end callback is looked up when the delay is over, so one set in the meantime is used.
    delay(seconds, [this] { callIfSet(_endCallback); });
}

}  // namespace pellamor::slot
