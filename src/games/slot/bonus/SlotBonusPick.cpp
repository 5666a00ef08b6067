/*
 * Lets the player turn over targets until the values or the targets run out, then puts the drawn
 * prize in the total. beginPicking opens the board, pick handles each tap, and showPrize closes
 * the game through finish.
 */
#include "games/slot/bonus/SlotBonusPick.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "core/utils/Utils.h"
#include "games/slot/bonus/Picking.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
void SlotBonusPick::init(LibraryLoader& library) {
    ValuePickBonus::init(library);
    _pickDisplayHolder = findChild<Sprite>("scoreboard.pick_display_counter");
    reset();
    tuneSparks();
    layValueTexts([](const DisplayObject& face) { return makeTextOver(face, "glow_and_shadow"); });
}

void SlotBonusPick::reset() {
    ValuePickBonus::reset();
    _pickCounter = 0;
    if (_pickDisplayHolder) {
        hideChildren(*_pickDisplayHolder);
    }
}

void SlotBonusPick::start() {
    beginPicking();
    // With no values no pick could ever end the game, so it goes straight to the prize.
    if (_values.empty() && !_ended) {
        endPicking();
        showPrize();
    }
}

void SlotBonusPick::pick(const Target& target) {
    takeValue(target);
    if (_pickDisplayHolder) {
        showIfPresent(slotAt(*_pickDisplayHolder, _pickCounter), true);
    }
    // The lamp takes the count before the increment and the sound the one after: the first pick
    // lights slot 0 and plays "bns_item_1".
    playEffect("bns_item_" + std::to_string(++_pickCounter));
    if (_values.empty() || !hasTargetsLeft()) {
        endPicking();
    }
    // _ended is copied now, so a turn that began before the last pick still shows only the running
    // total.
    turnOver(target, [this, isLast = _ended] { isLast ? showPrize() : showTotal(); });
}

void SlotBonusPick::showPrize() {
    _prizeTextfield->setText(numberText(data().prize));
    finish();
}

void SlotBonusPick::showIntroPopup(Sprite& popup, Callback callback) {
    reset();
    ValuePickBonus::showIntroPopup(popup, std::move(callback));
}

void SlotBonusPick::showEndPopup(Sprite& popup, bool /*shareToggle*/, Callback callback) {
    presentTotal(popup, formatCoins(toCoins(_totalWon)), std::move(callback));
}

void SlotBonusPick::onGameEnds(const Callback& /*callback*/) {
    playEffect("popup_credits_won");
}

}  // namespace pellamor::slot
