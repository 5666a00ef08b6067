#pragma once

#include "frame/game/Sharing.h"
#include "frame/popups/Popup.h"
#include "services/user/BalanceChange.h"

namespace pellamor {

class User;

/// Points the player at the balance, applies the change, and calls `next` when that has been seen.
using BonusConsumedCallback = std::function<void(const BalanceChange& balance, Callback next)>;

/// A popup that pays a bonus, which the player may share first.
class BonusPopup : public Popup {
public:
    void setUser(User& user) { _user = &user; }

    const ShareCoinsCallback& shareCoinsCallback() const { return _shareCoinsCallback; }
    void setShareCoinsCallback(ShareCoinsCallback callback) { _shareCoinsCallback = std::move(callback); }

protected:
    /// `then` learns whether sharing made the player merge two accounts, which replaces the balance.
    void shareCoins(int coins, ShareReason reason, std::function<void(bool merged)> then);

    User* _user = nullptr;

private:
    ShareCoinsCallback _shareCoinsCallback;
};

}  // namespace pellamor
