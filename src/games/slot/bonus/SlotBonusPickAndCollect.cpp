/*
 * Hands out the values one tap at a time and ends on the tap that finds none left. start prepares
 * the board, pick lets label fill the target, and the turn's callback updates the total and, after
 * the last pick, finishes.
 */
#include "games/slot/bonus/SlotBonusPickAndCollect.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"

namespace pellamor::slot {

void SlotBonusPickAndCollect::setData(PrizeEntry entry) {
    ValuePickBonus::setData(std::move(entry));
    reset();
}

void SlotBonusPickAndCollect::start() {
    reset();
    setVisible(true);
    tuneSparks();
    layValueTexts([](const DisplayObject& face) { return makeTextOver(face, {}); });
    beginPicking();
}

void SlotBonusPickAndCollect::pick(const Target& target) {
    if (label(target)) {
        target.text->setFontSize(COLLECT_FONT_SIZE);
    }
    turnOver(target, [this, isLast = _ended] {
        showTotal();
        if (isLast) {
            finish();
        }
    });
}

bool SlotBonusPickAndCollect::label(const Target& target) {
    // Asked before a value is taken: with three values, taps one to three take them and the fourth
    // gets the word. If the third tap also uses up the last target, the game ends there without
    // the word.
    const bool collects = _values.empty();
    if (collects) {
        target.text->setText(LocalizationProvider::getLocalizedString("bonus_collect_collect"));
    } else {
        takeValue(target);
    }
    playEffect(collects ? "bns_get_collect" : "bns_get_item");
    if (collects || !hasTargetsLeft()) {
        endPicking();
    }
    return collects;
}

void SlotBonusPickAndCollect::showIntroPopup(Sprite& popup, Callback callback) {
    stopReelSounds();
    ValuePickBonus::showIntroPopup(popup, std::move(callback));
}

void SlotBonusPickAndCollect::showEndPopup(Sprite& popup, bool /*shareToggle*/, Callback callback) {
    presentTotal(popup, numberText(_totalWon), std::move(callback));
}

}  // namespace pellamor::slot
