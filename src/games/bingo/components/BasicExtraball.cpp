/*
 * Offers extra balls for sale and shows the bought ones in fixed slots. A press of buy locks the
 * buttons, adds the price to the total and tells the owner, who later shows the ball through
 * `animateBall` and unlocks. The textures and slots must be set before `init`, which makes one
 * ball per slot.
 */
#include "games/bingo/components/BasicExtraball.h"

#include "core/sounds/SoundManager.h"
#include "games/bingo/components/StaticBall.h"
#include "platform/log/Logger.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

namespace pellamor::bingo {
namespace {

constexpr Logger LOG{"BasicExtraball"};

}  // namespace

void BasicExtraball::setBallsTextures(LibraryLoader& library, std::string prefix) {
    _library = &library;
    _ballsPrefix = std::move(prefix);
}

void BasicExtraball::init() {
    _holder = &child<Sprite>("holder");
    _extraballPriceLabel = &_holder->child<TextField>("extraball_label");
    _extraballSpentLabel = &_holder->child<TextField>("extraball_spent_label");
    _buyButton = &child<Button>("buy-button");
    _cancelButton = &child<Button>("cancel-button");
    _buyButton->on(Event::TRIGGERED, this, &BasicExtraball::buyHandler);
    _cancelButton->on(Event::TRIGGERED, this, &BasicExtraball::cancelHandler);
    // The qualified call runs this class's version even if a subclass overrides `end`, and leaves
    // the panel hidden until `begin`.
    BasicExtraball::end();

    for (const PathPoint& slot : _ballsPaths) {
        // The balls are held here but not yet added as children; `animateBall` adds each one when
        // it is bought.
        StaticBall& ball = *_balls.emplace_back(make<StaticBall>(*_library, _ballsPrefix));
        ball.setStartPoint(slot);
        ball.installCallback(guard(&BasicExtraball::ballAnimationComplete));
    }
}

void BasicExtraball::installCallbacks(Callback begin, Callback end, Callback buy, Callback cancel) {
    _beginCallback = std::move(begin);
    _endCallback = std::move(end);
    _buyCallback = std::move(buy);
    _cancelCallback = std::move(cancel);
}

void BasicExtraball::begin() {
    showButtons(true);
    setTotalSpent(0);
    _holder->setVisible(true);
    setVisible(true);
    playEffect("extraball_intro_snd");
    callIfSet(_beginCallback);
}

void BasicExtraball::end() {
    _holder->setVisible(false);
    showButtons(false);
}

// The balls leave the display but stay in `_balls`, ready for the next round.
void BasicExtraball::reset() {
    for (const auto& ball : _balls) {
        removeChild(*ball);
    }
    playEffect("extraball_end_snd");
}

void BasicExtraball::setPrice(int price) {
    // A price of zero or less counts as 0 in the total and reads "Free" on the label.
    _price = std::max(price, 0);
    _extraballPriceLabel->setText(price > 0 ? std::to_string(price) : "Free");
}

void BasicExtraball::refreshStatus(bool canBuy) {
    // A status that comes during the lock is dropped, not stored: unlocking brings back the last
    // one accepted.
    if (_buttonChangeLocked) {
        LOG.info("Button Change Locked");
        return;
    }
    _lastButtonState = canBuy;
    LOG.info("Can buy: {0}", canBuy);
    enableButtons(canBuy, true);
}

void BasicExtraball::unlockButtonChangeState() {
    LOG.info("Unlocking Button Change State: {0}", _lastButtonState);
    // The lock has to go first, or `refreshStatus` would return without touching the buttons.
    _buttonChangeLocked = false;
    refreshStatus(_lastButtonState);
}

void BasicExtraball::disableButtons() {
    if (!_buttonChangeLocked) {
        enableButtons(false, false);
    }
}

void BasicExtraball::animateBall(int index, int number) {
    if (index >= 0 && index < std::ssize(_balls)) {
        StaticBall& ball = addChild(_balls[index]);
        ball.setup(index, number);
        ball.restart();
    }
}

void BasicExtraball::ballAnimationComplete(Ball& ball) {
    callIfSet(_ballAnimationCallback, ball);
}

void BasicExtraball::buyHandler() {
    if (_buttonChangeLocked) {
        return;
    }
    // Locking comes before the callback, so a `refreshStatus` made from within it can't enable the
    // buttons again.
    lockButtonChangeState();
    enableButtons(false, false);
    // The total grows at the press, before the owner is told: two balls at 50 show 100.
    setTotalSpent(_totalSpent + _price);
    callIfSet(_buyCallback);
}

void BasicExtraball::cancelHandler() {
    if (!_buttonChangeLocked) {
        disableButtons();
        callIfSet(_cancelCallback);
    }
}

void BasicExtraball::showButtons(bool visible) {
    _buyButton->setVisible(visible);
    _cancelButton->setVisible(visible);
}

void BasicExtraball::enableButtons(bool buy, bool cancel) {
    _buyButton->setEnabled(buy);
    _cancelButton->setEnabled(cancel);
}

void BasicExtraball::setTotalSpent(std::int64_t coins) {
    _totalSpent = coins;
    _extraballSpentLabel->setText(std::to_string(coins));
}

void BasicExtraball::onDispose() {
    // Balls that are not on show are not among our children.
    for (const auto& ball : _balls) {
        ball->dispose();
    }
    Sprite::onDispose();
}

}  // namespace pellamor::bingo
