#pragma once

#include "frame/popups/BonusPopup.h"
#include "services/user/Bonuses.h"

#include <deque>

namespace pellamor {

class Button;
class PrizeWheel;
class SwipeGesture;
class TamselButton;
struct RequestFailure;

/// Plays the uncollected bonuses of earlier days, and then today's, on a wheel, and redeems each on the server.
class DailyBonusPopup : public BonusPopup {
public:
    void init();
    /// Starts the first bonus at once. The share toggle stays on only when the player `canShare` without connecting.
    void setDailyBonus(const DailyBonus& bonus, bool canShare);

    const BonusConsumedCallback& dailyBonusConsumedCallback() const { return _dailyBonusConsumedCallback; }
    void setDailyBonusConsumedCallback(BonusConsumedCallback callback) {
        _dailyBonusConsumedCallback = std::move(callback);
    }

protected:
    void onDispose() override;

private:
    void startDailyBonusAnimations();
    void setDay(int day);
    void onSwipe();
    void playCurrentAnimation();
    void onWheelComplete();
    void consumeDailyBonus();
    void onConsumeDailyBonus(const BalanceChange& balance);
    void onConsumeFailed(const RequestFailure& failure);
    void payOut(const BalanceChange& balance);
    void enableSpinAndClose(bool enabled);
    int totalPrize() const;

    TamselButton* _closeButton = nullptr;
    TamselButton* _spinButton = nullptr;
    TamselButton* _collectButton = nullptr;
    Button* _shareButton = nullptr;
    DisplayObject* _highlight = nullptr;
    Sprite* _collectedInfo = nullptr;
    Ref<PrizeWheel> _wheel;
    Ref<SwipeGesture> _swipe;

    std::deque<DailyBonusEntry> _pendingBonuses;
    std::optional<DailyBonusEntry> _currentBonus;
    DailyBonusEntry _animatingBonus;
    BonusConsumedCallback _dailyBonusConsumedCallback;
};

}  // namespace pellamor
