/*
 * Plays the bonus as a chain in which each step sets off the next: the box slides in, the mascot
 * appears and casts its effect, the amount and coins show, the coins fly off, and the box leaves
 * before the close callback runs. `openPopup()` starts the chain and `finishAnimation()` jumps to
 * its end. Both call `abandonReveal()` first, so either may come in the middle of a reveal.
 * `init()` must run once before them, as it appends to the list of coins.
 */
#include "scenes/display/HourlyBonus.h"

#include "core/l10n/LocalizationProvider.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace pellamor {

namespace {

constexpr int COIN_COUNT = 3;
constexpr float BOX_START_Y = 715;
constexpr float BOX_END_Y = -600;
constexpr Point COIN_WAYPOINT{141, 176};
constexpr Point COIN_DESTINATION{60, -160};

constexpr double BOX_SECONDS = 0.5;
constexpr double MASCOT_SECONDS = 0.5;
constexpr double LABEL_FADE_SECONDS = 0.5;
constexpr double AMOUNT_SECONDS = 2;
constexpr double COIN_SPIN_STAGGER = 0.1;
constexpr double STAR_STAGGER = 0.3;
constexpr double COIN_FLIGHT_STAGGER = 0.2;
constexpr double COIN_FLIGHT_SECONDS = 1;

void stopAndHide(MovieClip& clip) {
    clip.stop();
    clip.setVisible(false);
}

}  // namespace

void HourlyBonus::init() {
    _box = &child("box");
    _winLabel = &child<TextField>("win_label");
    _mascot = &child<MovieClip>("morvessa");
    _mascotEffect = &child<MovieClip>("morvessa_fx");
    for (int i = 0; i < COIN_COUNT; ++i) {
        auto& coin = child<MovieClip>("coin_" + std::to_string(i));
        // The starting position is kept because the flight moves the coin away, and `openPopup()`
        // has to put it back.
        _coins.push_back({&coin, &child<MovieClip>("star_" + std::to_string(i)), coin.position()});
    }

    _fireworks = &child<MovieClip>("fireworks");
    _fireworks->on(Event::COMPLETE, this, &HourlyBonus::hideFireworks);
    hideFireworks();
    juggler().add(*_fireworks);
}

void HourlyBonus::openPopup(int value) {
    // Must come before the parts are reset, or motion left over from an earlier reveal could move
    // them again.
    abandonReveal();
    _amount = value;
    hideFireworks();
    for (const Coin& coin : _coins) {
        stopAndHide(*coin.clip);
        stopAndHide(*coin.star);
        coin.clip->setPosition(coin.home);
    }
    _box->setY(BOX_START_Y);
    tween(*_box, BOX_SECONDS).y(0).ease(Ease::OutBack).then([this] { showMascot(); });
}

void HourlyBonus::finishAnimation() {
    abandonReveal();
    tween(*_box, BOX_SECONDS).y(BOX_END_Y).ease(Ease::OutBack).then([this] { callIfSet(_closePopupCallback); });
}

void HourlyBonus::abandonReveal() {
    cancelMotion();
    // The chain waits here for an event, not for a tween or a delay, so the listener has to be
    // removed separately. Otherwise an abandoned effect could still bring up the amount.
    _mascotEffect->off(Event::COMPLETE, this);
    _mascot->setVisible(false);
    // Hidden through alpha because `showAmount()` fades it in.
    _winLabel->setAlpha(0);
}

void HourlyBonus::showMascot() {
    _mascot->setVisible(true);
    delay(MASCOT_SECONDS, &HourlyBonus::castEffect);
}

void HourlyBonus::castEffect() {
    _mascotEffect->once(Event::COMPLETE, this, &HourlyBonus::showAmount);
    _mascotEffect->restart();
    _fireworks->setVisible(true);
    _fireworks->restart();
}

void HourlyBonus::showAmount() {
    LocalizationProvider::setDynamicTextField(*_winLabel, {_amount});
    LocalizationProvider::localize();
    tween(*_winLabel, LABEL_FADE_SECONDS).alpha(1).ease(Ease::OutQuad);

    for (int i = 0; i < COIN_COUNT; ++i) {
        // Copied, since the delayed calls below run after this loop has ended.
        const Coin coin = _coins[i];
        coin.clip->setVisible(true);
        coin.star->setVisible(true);
        // Coins start to spin at 0, 0.1 and 0.2 seconds and stars at 0, 0.3 and 0.6, all well
        // before the coins take off at 2.
        delay(COIN_SPIN_STAGGER * i, [coin] { coin.clip->play(); });
        delay(STAR_STAGGER * i, [coin] { coin.star->play(); });
    }
    delay(AMOUNT_SECONDS, &HourlyBonus::flyCoins);
}

void HourlyBonus::flyCoins() {
    for (int i = 0; i < COIN_COUNT; ++i) {
        tween(*_coins[i].clip, COIN_FLIGHT_SECONDS)
            .delay(COIN_FLIGHT_STAGGER * i)
            .curveThrough({COIN_WAYPOINT, COIN_DESTINATION})
            .ease(Ease::OutQuad)
            .then([this, i] {
                _coins[i].clip->restart();
                // The coins leave at 0, 0.2 and 0.4 seconds and fly for one second each, so the
                // last one lands at 1.4, after the others. Ending on an earlier coin would cut the
                // remaining flights short.
                if (i == COIN_COUNT - 1) {
                    finishAnimation();
                }
            });
    }
}

void HourlyBonus::hideFireworks() {
    stopAndHide(*_fireworks);
}

}  // namespace pellamor
