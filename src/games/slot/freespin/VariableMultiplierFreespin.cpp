/*
 * Turns a wheel to a slice that is known before it moves. `start` writes the pool on the slices,
 * the button starts a two-part tween, and each step of it goes through `setWheelRotation`, which
 * also times the peg sounds. When the tween ends, the drawn slice stays lit, the others are
 * dimmed, and a delay leads on to the free spins.
 */
#include "games/slot/freespin/VariableMultiplierFreespin.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

namespace pellamor::slot {
namespace {

constexpr Color LIT_COLOR = 0xb9f038;
constexpr Color DIMMED_COLOR = 0x9c9c9c;
constexpr float FULL_TURNS = 6;
constexpr double WIND_UP_SECONDS = 1;
constexpr double REVEAL_SECONDS = 1.5;
constexpr int PEG_SOUNDS = 4;
constexpr double PEG_FLOURISH_STEP_SECONDS = 0.1;

void playPeg(int index) {
    playEffect("fs_wheel_wedge_" + std::to_string(index + 1));
}

}  // namespace

void VariableMultiplierFreespin::setupAssets() {
    RevealFreespin::setupAssets();
    _wheel = &_intro->child<Sprite>("wheel");
    _labels = _wheel->numberedChildren<TextField>("text_");
    _spinWheelBtn = &_intro->child<Button>("fs-spin-button");
    _spinWheelBtn->on(Event::TRIGGERED, this, &VariableMultiplierFreespin::spinWheel);
}

void VariableMultiplierFreespin::reset() {
    RevealFreespin::reset();
    // The tween works with absolute angles from 0, so a wheel left where it last stopped would
    // jump at the next spin.
    _wheel->setRotation(0);
    _spinWheelBtn->setEnabled(true);
}

void VariableMultiplierFreespin::start() {
    // Must run first: it loads `_currentMultiplier`, and it writes the plain number that the
    // localized text below replaces.
    RevealFreespin::start();
    for (std::size_t slice = 0; slice < _labels.size(); ++slice) {
        _labels[slice]->setText(slice < multiplierPool().size() ? "X" + std::to_string(multiplierPool()[slice]) : "");
        _labels[slice]->setColor(LIT_COLOR);
    }
    if (_multiplierTextfield) {
        LocalizationProvider::setDynamicTextFieldLocalized(*_multiplierTextfield, {_currentMultiplier});
    }
}

void VariableMultiplierFreespin::spinWheel() {
    playEffect("fs_wheel_spin_button");
    playEffect("bns_wheel_snd");
    _spinWheelBtn->setEnabled(false);
    // The first peg sounds after half a slice, at 22.5 degrees, and the next are due every 45:
    // 67.5, 112.5 and so on.
    _nextPieceAngle = WHEEL_SLICE_DEGREES / 2;
    _nextPinSound = 0;

    // Six turns, less the drawn slice's own angle and the pointer's offset. Index 3 gives 2160 -
    // (135 + 90) = 1935, which is five turns and 135 degrees.
    const float rest = FULL_TURNS * 360 - (WHEEL_SLICE_DEGREES * static_cast<float>(multiplierIndex()) + ALIGN_FACTOR);
    const auto turn = [this](double degrees) { setWheelRotation(degrees); };
    // The wind-up ends at the angle where the long spin begins, so the wheel does not jump between
    // them. `InBack` first swings below 0, which is too low to sound a peg.
    tween(WIND_UP_SECONDS)
        .value(0, ALIGN_FACTOR, turn)
        .ease(Ease::InBack)
        .andThen(WHEEL_SPIN_TIME)
        .value(ALIGN_FACTOR, rest, turn)
        .ease(Ease::Out)
        .then([this] { onWheelStopped(); });
}

void VariableMultiplierFreespin::setWheelRotation(double degrees) {
    _wheel->setRotation(radians(static_cast<float>(degrees)));
    // Sounds one peg per update at most. A step from 20 to 120 degrees plays one and moves the
    // mark to 67.5, so the next update plays another.
    if (degrees > _nextPieceAngle) {
        playPeg(_nextPinSound);
        _nextPinSound = (_nextPinSound + 1) % PEG_SOUNDS;
        _nextPieceAngle += WHEEL_SLICE_DEGREES;
    }
}

void VariableMultiplierFreespin::onWheelStopped() {
    playEffect("fs_wheel_multiplier_reveal");
    for (int slice = 0; slice < std::ssize(_labels); ++slice) {
        _labels[slice]->setColor(slice == multiplierIndex() ? LIT_COLOR : DIMMED_COLOR);
    }
    // Plays the four peg sounds again at 0.1, 0.2, 0.3 and 0.4 seconds, well within the 1.5 that
    // the result stays on show.
    for (int peg = 0; peg < PEG_SOUNDS; ++peg) {
        delay((peg + 1) * PEG_FLOURISH_STEP_SECONDS, [peg] { playPeg(peg); });
    }
    delay(REVEAL_SECONDS, [this] { getReadyForFreespins(); });
}

}  // namespace pellamor::slot
