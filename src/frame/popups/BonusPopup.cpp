#include "frame/popups/BonusPopup.h"

#include "services/user/User.h"

namespace pellamor {

void BonusPopup::shareCoins(int coins, ShareReason reason, std::function<void(bool merged)> then) {
    // Reading clears the flag: an earlier merge has nothing to do with this bonus.
    _user->justMerged();
    const Callback onShared = guard([this, then = std::move(then)] { then(_user->justMerged()); });
    if (_shareCoinsCallback) {
        callIfSet(_shareCoinsCallback, coins, reason, onShared, "");
    } else {
        onShared();
    }
}

}  // namespace pellamor
