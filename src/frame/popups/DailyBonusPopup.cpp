/*
 * Runs a queue of bonuses one at a time: the pending ones from the front, then the current one.
 * `startDailyBonusAnimations` moves the next bonus into `_animatingBonus`, which the spin, the
 * result panel, the server request and the payout then all read. A spin leads to the collect
 * button, that to the request, and a successful answer to sharing or straight to `payOut`. From
 * there control returns to `startDailyBonusAnimations`, which closes the popup once nothing is
 * left. `init` must run before `setDailyBonus`, since it looks up the controls.
 */
#include "frame/popups/DailyBonusPopup.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "core/utils/Utils.h"
#include "frame/lobby/PrizeWheel.h"
#include "platform/input/SwipeGesture.h"
#include "platform/text/TextField.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/Button.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/TamselButton.h"
#include "scenes/display/WidgetHelpers.h"
#include "services/analytics/Analytics.h"
#include "services/user/AccountRequests.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

constexpr int STREAK_DAYS = 5;
constexpr double RESULT_FADE_SECONDS = 0.5;

}  // namespace

void DailyBonusPopup::init() {
    _wheel = make<PrizeWheel>(child<Sprite>("wheel"));
    _highlight = &child("wheel-mask-light");
    _highlight->setVisible(false);
    _collectedInfo = &child<Sprite>("collected_info");
    _shareButton = &_collectedInfo->child<Button>("sharebutton");
    _shareButton->setVisible(true);
    _shareButton->setToggled(true);

    _swipe = make<SwipeGesture>(*this, std::vector{Swipe::Left, Swipe::Right, Swipe::Up, Swipe::Down});
    _swipe->on(SwipeGesture::RECOGNIZED, this, &DailyBonusPopup::onSwipe);
    _closeButton = &child<TamselButton>("close-button");
    _closeButton->on(Event::TRIGGERED, this, [this] { requestClose(); });
    _spinButton = &child<TamselButton>("spin_button");
    _spinButton->on(Event::TRIGGERED, this, &DailyBonusPopup::playCurrentAnimation);
    _collectButton = &_collectedInfo->child<TamselButton>("collect_button");
    _collectButton->on(Event::TRIGGERED, this, &DailyBonusPopup::consumeDailyBonus);
    playEffect("open_popup_snd");
}

void DailyBonusPopup::setDailyBonus(const DailyBonus& bonus, bool canShare) {
    _pendingBonuses.assign(bonus.pending.begin(), bonus.pending.end());
    _currentBonus = bonus.current;
    // Can only switch the toggle off, never on, so a player who has turned sharing off keeps that
    // choice.
    _shareButton->setToggled(_shareButton->toggled() && canShare);
    startDailyBonusAnimations();
}

void DailyBonusPopup::onDispose() {
    // The swipe is null when `init` has not run. The wheel is made before it, so this one test
    // covers both.
    if (_swipe) {
        _swipe->dispose();
        _wheel->dispose();
    }
    BonusPopup::onDispose();
}

void DailyBonusPopup::startDailyBonusAnimations() {
    _highlight->setVisible(false);
    _collectedInfo->setVisible(false);
    if (!_pendingBonuses.empty()) {
        // Takes the bonus off the queue before the spin, so each later call moves on to another
        // one. The spin itself starts from the alert's callback, or from the button or a swipe.
        _animatingBonus = std::move(_pendingBonuses.front());
        _pendingBonuses.pop_front();
        AlertDialog::getInstance().setMessage(
            "You didn't collect your bonus last time. This will be added to your account now.",
            guard(&DailyBonusPopup::playCurrentAnimation));
    } else if (_currentBonus) {
        // Emptying `_currentBonus` as it is read makes the next call find nothing left and close
        // the popup, rather than play the same bonus again.
        _animatingBonus = *std::exchange(_currentBonus, std::nullopt);
    } else {
        requestClose();
        return;
    }
    // Also behind the alert: another message can take its place, and then its "OK" does not spin.
    enableSpinAndClose(true);
    _wheel->setPool(_animatingBonus.pool);
    setDay(_animatingBonus.index);
}

void DailyBonusPopup::setDay(int day) {
    // For each day exactly one of its two markers is on. With day 3, "current_day_3" shows in
    // place of "day_3", while days 1, 2, 4 and 5 show their plain marker. A day outside 1 to 5
    // highlights none.
    for (int each = 1; each <= STREAK_DAYS; ++each) {
        showIfPresent(findChild("day_" + std::to_string(each)), each != day);
        showIfPresent(findChild("current_day_" + std::to_string(each)), each == day);
    }
}

void DailyBonusPopup::onSwipe() {
    if (_spinButton->isEnabled()) {
        _swipe->setEnabled(false);
        playCurrentAnimation();
    }
}

void DailyBonusPopup::playCurrentAnimation() {
    // The spin button's enabled state doubles as the lock for all three ways in: the button, a
    // swipe and the alert's callback. Whichever comes first disables it below, so the others
    // cannot start a second spin of the same bonus.
    if (!_spinButton->isEnabled()) {
        return;
    }
    showIfPresent(findChild("click_here"), false);
    enableSpinAndClose(false);
    _wheel->spinTo(_animatingBonus.prize, guard(&DailyBonusPopup::onWheelComplete));
}

void DailyBonusPopup::onWheelComplete() {
    _highlight->setVisible(true);
    _collectedInfo->setVisible(true);
    // Starts from transparent, because the panel has just become visible and would otherwise
    // appear at full strength before the fade.
    _collectedInfo->setAlpha(0);
    tween(*_collectedInfo, RESULT_FADE_SECONDS).alpha(1);
    _collectedInfo->child<TextField>("dailybonus_text").setText(formatCoins(_animatingBonus.prize));
    _collectedInfo->child<TextField>("levelbonus_text").setText(formatCoins(_animatingBonus.bonusPrize));
    _collectedInfo->child<TextField>("totalbonus_text").setText(formatCoins(totalPrize()));
    _collectButton->setEnabled(true);
}

void DailyBonusPopup::consumeDailyBonus() {
    // Disabled before the request goes out, so that a second tap cannot redeem the same bonus
    // again while the answer is pending.
    _collectButton->setEnabled(false);
    _closeButton->setEnabled(false);
    LoaderIcon::getInstance().startLoading();
    consumeBonus(*this, _animatingBonus.id, guard(&DailyBonusPopup::onConsumeDailyBonus),
                 guard(&DailyBonusPopup::onConsumeFailed));
}

void DailyBonusPopup::onConsumeDailyBonus(const BalanceChange& balance) {
    LoaderIcon::getInstance().finishLoading();
    Analytics::trackEvent("User", "Collected Daily Bonus", totalPrize());
    if (!_shareButton->toggled()) {
        payOut(balance);
        return;
    }
    // Copies the balance and the account's uid, because sharing may finish long after this method
    // has returned. After a merge this balance is out of date, so it is dropped and the next bonus
    // follows.
    shareCoins(totalPrize(), ShareReason::DailyBonus, [this, balance, account = _user->uid()](bool merged) {
        if (merged) {
            startDailyBonusAnimations();
        } else if (_user->uid() == account) {
            payOut(balance);
        } else {
            // The player has logged in as someone else; these bonuses stay with the account that they belong to.
            requestClose();
        }
    });
}

void DailyBonusPopup::onConsumeFailed(const RequestFailure& failure) {
    LoaderIcon::getInstance().finishLoading();
    // A refusal is final for this bonus, so the next one starts. After any other failure
    // `_animatingBonus` stays as it is and the buttons come back, so another tap on collect
    // repeats the request with the same id.
    if (failure.refused) {
        AlertDialog::getInstance().setMessage(failure.error);
        startDailyBonusAnimations();
        return;
    }
    AlertDialog::getInstance().setMessage(LocalizationProvider::getLocalizedString("daily_bonus_failed"));
    _collectButton->setEnabled(true);
    _closeButton->setEnabled(true);
}

void DailyBonusPopup::payOut(const BalanceChange& balance) {
    // The next bonus starts only when the receiver of the balance calls the second argument.
    callIfSet(_dailyBonusConsumedCallback, balance, guard(&DailyBonusPopup::startDailyBonusAnimations));
}

void DailyBonusPopup::enableSpinAndClose(bool enabled) {
    _spinButton->setEnabled(enabled);
    _closeButton->setEnabled(enabled);
}

// Reads `_animatingBonus`, so it must be called before `startDailyBonusAnimations` replaces that
// with the next bonus.
int DailyBonusPopup::totalPrize() const {
    return addCoins(_animatingBonus.prize, _animatingBonus.bonusPrize);
}

}  // namespace pellamor
