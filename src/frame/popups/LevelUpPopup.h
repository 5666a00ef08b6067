#pragma once

#include "frame/popups/BonusPopup.h"
#include "services/progression/LevelInfo.h"

namespace pellamor {

class Button;
struct RequestFailure;

/// Shows a level that the player has reached, and pays its bonus. One popup serves a whole run of levels.
class LevelUpPopup : public BonusPopup {
public:
    void init();
    /// Given no level, it asks to close.
    void setLevelInfo(LevelRef level);

    /// The bonus is in the balance by then, so the change that it is handed is empty.
    const BonusConsumedCallback& bonusConsumedCallback() const { return _bonusConsumedCallback; }
    void setBonusConsumedCallback(BonusConsumedCallback callback) { _bonusConsumedCallback = std::move(callback); }

    void onCollectButton();

    /// Not by `User::credit`: this bonus pays off no debt, and does not count as coins collected.
    static void payBonus(User& user, const LevelInfo& level);

    /// The two outcomes of `consumeBonus`, for a bonus that the server pays in place of the device.
    void onBonusConsumed(const BalanceChange& balance);
    void onBonusFailed(const RequestFailure& failure);

private:
    void shareCoinsResponse(bool merged);
    void addCoins();
    void payShownBonus();

    Button* _collectButton = nullptr;
    Button* _shareButton = nullptr;
    LevelRef _currentLevel;
    bool _isBonusOwed = false;
    BonusConsumedCallback _bonusConsumedCallback;
};

}  // namespace pellamor
