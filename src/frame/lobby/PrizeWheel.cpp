/*
 * Spins a disc to a slot whose prize is already known, so the motion only acts out the result. A
 * spin looks the prize up in the pool, works out the end angle and runs two tweens, a wind-up and
 * a long slow-down. The steps of both go through turnTo, which turns the disc and clicks as slots
 * pass. The pool has to be set before a spin, since it gives both the slot and its width.
 */
#include "frame/lobby/PrizeWheel.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Utils.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace pellamor {
namespace {

constexpr int FULL_TURN = 360;
constexpr int SPIN_DEGREES = 8 * FULL_TURN;
constexpr int POINTER_DEGREES = 90;
constexpr int WIND_UP_DEGREES = 90;
constexpr double WIND_UP_SECONDS = 1;
constexpr double SPIN_SECONDS = 10;
constexpr int PIN_SOUNDS = 8;
constexpr double PIN_RING_SECONDS = 0.1;

void playPin(int number) {
    playEffect("pin_0" + std::to_string(number) + "_snd");
}

}  // namespace

PrizeWheel::PrizeWheel(Sprite& disc) : _disc(disc) {
    setWheelRotation(0);
}

void PrizeWheel::setPool(std::vector<int> pool) {
    _pool = std::move(pool);
    for (std::size_t slot = 0; slot < _pool.size(); ++slot) {
        if (auto* label = _disc.findChild<TextField>("prize_" + std::to_string(slot) + "_text")) {
            label->setText(formatCoins(_pool[slot]));
        }
    }
}

void PrizeWheel::spinTo(int prize, Callback onStopped) {
    const auto found = std::ranges::find(_pool, prize);
    const int slot = found == _pool.end() ? -1 : static_cast<int>(found - _pool.begin());
    const double start = _disc.rotation() / TAU * FULL_TURN;
    // An empty pool counts as one slot, which avoids a division by zero.
    _pieceAngle = FULL_TURN / std::max(static_cast<int>(_pool.size()), 1);
    _nextPieceAngle = start + _pieceAngle / 2.0;
    _nextPinSound = 0;

    const auto turn = [this](double degrees) { turnTo(degrees); };
    _spin.cancel();
    // With 12 prizes a slot is 30 degrees, so slot 2 ends at 2880 - (60 + 90) = 2730, seven turns
    // and 210 degrees; its own 60 bring it to 270, the top.
    _spin = tween(WIND_UP_SECONDS)
                .value(start, start + WIND_UP_DEGREES, turn)
                .ease(Ease::InBack)
                .andThen(SPIN_SECONDS)
                .value(start + WIND_UP_DEGREES, SPIN_DEGREES - (slot * _pieceAngle + POINTER_DEGREES), turn)
                .ease(Ease::Out)
                .then([this, onStopped = std::move(onStopped)] {
                    ringPins();
                    callIfSet(onStopped);
                });
}

void PrizeWheel::setWheelRotation(double degrees) {
    _wheelRotation = degrees;
    _disc.setRotation(radians(static_cast<float>(degrees)));
}

void PrizeWheel::turnTo(double degrees) {
    setWheelRotation(degrees);
    // One call moves the threshold by one slot at most, so a step that skips several pins clicks
    // once.
    if (degrees > _nextPieceAngle) {
        playPin(_nextPinSound + 1);
        _nextPinSound = (_nextPinSound + 1) % PIN_SOUNDS;
        _nextPieceAngle += _pieceAngle;
    }
}

void PrizeWheel::ringPins() {
    for (int number = 1; number <= PIN_SOUNDS; ++number) {
        delay(number * PIN_RING_SECONDS, [number] { playPin(number); });
    }
}

}  // namespace pellamor
