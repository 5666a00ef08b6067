/*
 * Spins a wheel whose outcome is settled before it turns. start() chooses a slice that carries the
 * prize, spin() turns the wheel by an angle worked out from that slice, and onStopped() recolours
 * the labels and calls the end callback after a pause. labelSlices() fills _labels, which reset()
 * and onStopped() go through, so the colours can change only on slices labelled before.
 */
#include "games/slot/bonus/SlotBonusWheel.h"

#include "core/baselib/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "core/utils/Draws.h"
#include "core/utils/Ranges.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
namespace {

constexpr float FULL_TURNS = 6;
constexpr Color LOST_COLOR = 0x9c9c9c;
constexpr Color WON_COLOR = 0xffff00;

}  // namespace

void SlotBonusWheel::init(LibraryLoader& library) {
    MiniGame::init(library);
    _wheel = &child<Sprite>("wheel");
    _align = &_wheel->child<Sprite>("align");
    _animOnSpin = findChild<Sprite>("animate_on_spin");
    _spinButton = &child<Button>("spin");
    // The button stays off until start() has chosen the slice that spin() relies on.
    _spinButton->setEnabled(false);
    reset();
}

void SlotBonusWheel::setData(PrizeEntry entry) {
    MiniGame::setData(std::move(entry));
    reset();
    labelSlices();
}

void SlotBonusWheel::reset() {
    runAnimations(_animOnSpin, false);
    for (const auto& [slice, label] : _labels) {
        label.field->setColor(label.originalColor);
    }
}

void SlotBonusWheel::start() {
    reset();
    labelSlices();
    _prizeIndex = choosePrizeSlice();
    playMusic("bns_loop");
    _spinButton->once(Event::TRIGGERED, this, &SlotBonusWheel::spin);
    _spinButton->setEnabled(true);
}

void SlotBonusWheel::labelSlices() {
    for (int slice = 0; slice < std::ssize(bonus().values); ++slice) {
        if (TextField* field = labelSlice(slice)) {
            // emplace() leaves an existing entry alone, so labelling again cannot replace the
            // original colour with a won or lost one.
            _labels.emplace(slice, Label{field, field->color()});
        }
    }
}

// Slices count from 0 but the children's names from 1, so slice 0 uses "wheel_lbl_1". A slice with
// no such field stands for the collectible instead, and may return null, in which case it gets no
// entry in _labels.
TextField* SlotBonusWheel::labelSlice(int slice) {
    const std::string number = std::to_string(slice + 1);
    if (auto* field = _align->findChild<TextField>("wheel_lbl_" + number)) {
        field->setText(numberText(bonus().values[slice]));
        return field;
    }
    const auto collectible = std::ranges::find(_collectibles, "CHECK_BONUS", &Collectible::type);
    const bool found = collectible != _collectibles.end();
    const bool onOffer = found && !collectible->collected;
    showIfPresent(_align->findChild("wheel_icon_" + number), onOffer);
    auto* field = _align->findChild<TextField>("wheel_mult_" + number);
    // With a CHECK_BONUS collectible, only the slices in its indexes get a text: its name, or
    // "game_over" once it is collected. Without one, every slice that reaches this point reads
    // "game_over".
    if (field && (!found || pellamor::contains(collectible->indexes, slice))) {
        baselib::LocalizationProvider::setText(*field, onOffer ? collectible->name : "game_over");
    }
    return field;
}

// Several slices may carry the prize: with values 5, 10, 5 and a prize of 5, the draw is between
// slices 0 and 2. The comparison is exact, and slice 0 is the answer when nothing matches.
int SlotBonusWheel::choosePrizeSlice() const {
    std::vector<int> slices;
    for (int slice = 0; slice < std::ssize(bonus().values); ++slice) {
        if (bonus().values[slice] == data().prize) {
            slices.push_back(slice);
        }
    }
    return slices.empty() ? 0 : drawFrom(slices, decorRandom());
}

void SlotBonusWheel::spin() {
    // At least 1, so that an empty list of values does not lead to a division by zero.
    const auto slices = static_cast<float>(std::max<std::size_t>(bonus().values.size(), 1));
    // Each slice takes an equal share of a turn off the full six: with 8 slices, slice 2 ends at 6
    // - 2/8 = 5.75 turns and slice 0 at exactly 6.
    tween(*_wheel, WHEEL_SPIN_TIME)
        .rotation((FULL_TURNS - static_cast<float>(_prizeIndex) / slices) * TAU)
        .ease(Ease::Out)
        .then([this] { onStopped(); });
    _spinButton->setEnabled(false);
    playEffect("bns_wheel");
    runAnimations(_animOnSpin, true);
}

void SlotBonusWheel::onStopped() {
    playEffect("bns_wheel_stop");
    for (const auto& [slice, label] : _labels) {
        label.field->setColor(slice == _prizeIndex ? WON_COLOR : LOST_COLOR);
    }
    delay(SHOW_PRIZE_DELAY, [this] {
        callIfSet(_endCallback);
        playEffect("popup_credits_won");
        stopMusic("bns_loop");
    });
}

void SlotBonusWheel::showIntroPopup(Sprite& popup, Callback callback) {
    stopReelSounds();
    MiniGame::showIntroPopup(popup, std::move(callback));
}

void SlotBonusWheel::showEndPopup(Sprite& popup, bool /*shareToggle*/, Callback callback) {
    stopMusic("bns_loop");
    playEffect("popup_credits_won");
    popup.child<TextField>("bns_win").setText(numberText(data().prize));
    runEndPopup(popup, toCoins(data().prize), ShareReason::Bonus, std::move(callback));
}

}  // namespace pellamor::slot
