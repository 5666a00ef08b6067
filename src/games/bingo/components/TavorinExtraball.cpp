/*
 * Runs the extra-ball offer with an optional opening clip and a mode that keeps buying.
 * `buyAllHandler` makes the first purchase, and each later `unlockButtonChangeState` schedules the
 * next one after a pause, so the chain lasts as long as `_isBuyingAllExtraballs` is set. Stopping
 * or ending the offer clears that flag and cancels the waiting purchase.
 */
#include "games/bingo/components/TavorinExtraball.h"

#include "platform/display/MovieClip.h"
#include "scenes/display/Button.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::bingo {
namespace {

constexpr double INTRO_SECONDS = 0.75;
constexpr double BUY_ALL_PAUSE_SECONDS = 1;

}  // namespace

void TavorinExtraball::init() {
    BasicExtraball::init();
    _ballsHolder = findChild<MovieClip>("balls_holder");
    _buyAllExtraballButton = &child<Button>("buy-all-extraball-button");
    _stopBuyAllExtraballButton = &child<Button>("stop-buy-all-extraball-button");
    _buyAllExtraballButton->on(Event::TRIGGERED, this, &TavorinExtraball::buyAllHandler);
    _stopBuyAllExtraballButton->on(Event::TRIGGERED, this, &TavorinExtraball::stopBuyAllHandler);
    hideBuyAllButtons();
}

void TavorinExtraball::begin() {
    BasicExtraball::begin();
    showButtons(false);
    hideBuyAllButtons();
    _holder->setVisible(false);
    // The clip is optional. Without it the offer opens at once, otherwise after the intro delay.
    if (!_ballsHolder) {
        showOffer();
        return;
    }
    _ballsHolder->setVisible(true);
    _ballsHolder->restart();
    delay(INTRO_SECONDS, &TavorinExtraball::showOffer);
}

void TavorinExtraball::showOffer() {
    showButtons(true);
    _buyAllExtraballButton->setVisible(true);
    _holder->setVisible(true);
    callIfSet(_beginCallback);
}

void TavorinExtraball::end() {
    BasicExtraball::end();
    hideBuyAllButtons();
    _isBuyingAllExtraballs = false;
    // A purchase still waiting out its pause would otherwise fire after the offer has closed.
    _buyExtraballDelayCall.cancel();
}

void TavorinExtraball::reset() {
    BasicExtraball::reset();
    showIfPresent(_ballsHolder, false);
    hideBuyAllButtons();
}

void TavorinExtraball::refreshStatus(bool canBuy) {
    BasicExtraball::refreshStatus(canBuy);
    _buyAllExtraballButton->setEnabled(canBuy && !_isBuyingAllExtraballs);
    // Comes after the base call, so that the buttons end up disabled whatever the base has just
    // enabled.
    if (_isBuyingAllExtraballs) {
        enableButtons(false, false);
    }
}

void TavorinExtraball::unlockButtonChangeState() {
    BasicExtraball::unlockButtonChangeState();
    if (_isBuyingAllExtraballs) {
        // Cancelling first keeps at most one purchase waiting, even if two unlocks come close
        // together.
        _buyExtraballDelayCall.cancel();
        _buyExtraballDelayCall = delay(BUY_ALL_PAUSE_SECONDS, [this] { buyHandler(); });
    }
}

void TavorinExtraball::disableButtons() {
    BasicExtraball::disableButtons();
    if (!_buttonChangeLocked) {
        _buyAllExtraballButton->setEnabled(false);
    }
}

void TavorinExtraball::buyAllHandler() {
    // Set before buying, so that a refresh or unlock caused by this purchase already sees the
    // mode.
    _isBuyingAllExtraballs = true;
    _buyAllExtraballButton->setVisible(false);
    _stopBuyAllExtraballButton->setVisible(true);
    buyHandler();
}

void TavorinExtraball::stopBuyAllHandler() {
    if (_buyExtraballDelayCall.isPending()) {
        _buyExtraballDelayCall.cancel();
        _buttonChangeLocked = false;
    }
    // Must be cleared before `refreshStatus`, which keeps the buy-all button disabled while the
    // flag is set.
    _isBuyingAllExtraballs = false;
    refreshStatus(_lastButtonState);
    _buyAllExtraballButton->setVisible(true);
    _stopBuyAllExtraballButton->setVisible(false);
}

void TavorinExtraball::hideBuyAllButtons() {
    _buyAllExtraballButton->setVisible(false);
    _stopBuyAllExtraballButton->setVisible(false);
}

}  // namespace pellamor::bingo
