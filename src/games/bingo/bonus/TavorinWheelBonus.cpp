/*
 * Runs a single spin of a prize wheel whose result is already known in `_round.index`. `setup`
 * writes the prizes on the slices and puts the wheel back at zero, `start` frees the button, and a
 * press turns the wheel to an angle worked out from the index. When the turn ends, the slices are
 * recoloured and the screen closes after a delay.
 */
#include "games/bingo/bonus/TavorinWheelBonus.h"

#include "core/sounds/SoundManager.h"
#include "games/bingo/bonus/TavorinStyle.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

namespace pellamor::bingo {
namespace {

constexpr double WHEEL_SPIN_TIME = 6;
constexpr double SHOW_PRIZE_DELAY = 2.5;
constexpr int TEXT_SLICES = 10;
constexpr double DEGREES360 = 360;
constexpr double FULL_TURNS = 6;
constexpr double WHEEL_SLICE_DEGREES = DEGREES360 / TEXT_SLICES;
constexpr double ALIGN_FACTOR = WHEEL_SLICE_DEGREES / 2;

/// A back ease-out that runs over by less than half a slice. The usual one would run over by six slices.
double settle(double time) {
    // With 0.45 the curve peaks at about 1.0064. On the longest turn, 2142 degrees for index 0,
    // that is some 13.8 degrees too far, within the 18 that separate a slice's middle from its
    // edge.
    constexpr double OVERSHOOT = 0.45;
    const double left = time - 1;
    return 1 + left * left * ((OVERSHOOT + 1) * left + OVERSHOOT);
}

}  // namespace

TavorinWheelBonus::TavorinWheelBonus()
    : BingoBonusScreen({.introMusic = {tavorin::MUSIC}, .end = tavorin::END_POPUP_SOUND}) {}

void TavorinWheelBonus::init(LibraryLoader& library) {
    BingoBonusScreen::init(library);
    _wheelSprite = &child<Sprite>("wheel");
    _wheelLabels = _wheelSprite->numberedChildren<TextField>("wheel_lbl_", 1);
    _spinButton = &child<BaseButton>("spin-button");
    _spinButton->on(Event::TRIGGERED, this, &TavorinWheelBonus::spinButtonClickHandler);
}

void TavorinWheelBonus::setup(const BonusRound& round) {
    BingoBonusScreen::setup(round);
    for (std::size_t slice = 0; slice < std::min(round.pool.size(), _wheelLabels.size()); ++slice) {
        _wheelLabels[slice]->setText(std::to_string(round.pool[slice]));
        _wheelLabels[slice]->setColor(WHITE);
    }
    _spinButton->setEnabled(false);
    // The spin sets absolute angles counted from zero, so the wheel has to stand there beforehand
    // or it would jump.
    _wheelSprite->setRotation(0);
}

void TavorinWheelBonus::start() {
    _spinButton->setEnabled(true);
}

void TavorinWheelBonus::spinButtonClickHandler() {
    // The index is taken off whole turns to stop in the middle of a slice: index 3 gives 2160 -
    // (108 + 18) = 2034 degrees, which rests at 234.
    const double target = DEGREES360 * FULL_TURNS - (_round.index * WHEEL_SLICE_DEGREES + ALIGN_FACTOR);
    const auto turn = [this, target](double time) {
        _wheelSprite->setRotation(radians(static_cast<float>(target * settle(time))));
    };
    tween(WHEEL_SPIN_TIME).value(0, 1, turn).then([this] { onWheelComplete(); });
    playEffect("bns_wheel_snd");
    _spinButton->setEnabled(false);
}

void TavorinWheelBonus::onWheelComplete() {
    // `slice++` compares first and counts afterwards, so the first label is slice 0.
    for (int slice = 0; TextField * label : _wheelLabels) {
        label->setColor(tavorin::resultColor(slice++ == _round.index));
    }
    endAfter(SHOW_PRIZE_DELAY);
}

}  // namespace pellamor::bingo
