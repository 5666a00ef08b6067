/*
 * Reveals a value under each picked chest and adds it to a running total, whatever else the chest
 * holds. The pick number indexes two parallel arrays, one with the value and one with the kind, so
 * the order of picks decides the finds and the tapped chest does not. reveal passes a skull or a
 * bottle to collect for its lamp, then tells afterPick whether the game is over.
 */
#include "games/slot/bonus/SlotBonusHollisk.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/slot/bonus/Picking.h"
#include "games/slot/math/BonusDraws.h"
#include "platform/display/Stage.h"
#include "platform/render/Filters.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
namespace {

constexpr int FAILS_TO_END = 3;
constexpr float NARROWEST_WITH_CHARACTER = 1.5F;
constexpr double VALUE_GROW_SECONDS = 0.7;

}  // namespace

void SlotBonusHollisk::init(LibraryLoader& library) {
    PickUntilEndBonus::init(library);
    const auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    _greyFilter = grey;
    // A stage of 1024 x 768 has the ratio 1.33 and loses the character; 1920 x 1080, at 1.78,
    // keeps it.
    if (const Size stage = Stage::instance().stageSize(); stage.width / stage.height < NARROWEST_WITH_CHARACTER) {
        showIfPresent(findChild("character"), false);
    }
}

void SlotBonusHollisk::reset() {
    PickUntilEndBonus::reset();
    _prize = _failCount = _multiplierCount = 0;
    hideChildren(child<Sprite>("skull_holder"));
    hideChildren(child<Sprite>("bottle_holder"));
}

void SlotBonusHollisk::resetTarget(Sprite& target) {
    target.child("chest").setFilter(nullptr);
    target.child<TextField>("text").setText("");
    for (const char* part : {"skull", "bottle", "text"}) {
        target.child(part).setVisible(false);
    }
}

void SlotBonusHollisk::reveal(Sprite& target, DisplayObject& chest, int pick) {
    chest.setFilter(_greyFilter);
    playEffect("bns_coins_fx");

    const int value = bonus().prizesArray.at(pick);
    auto& text = target.child<TextField>("text");
    text.alignPivot();
    text.setText(std::to_string(value));
    text.setVisible(true);
    text.setScale(0);
    tween(text, VALUE_GROW_SECONDS).scale(1).ease(Ease::OutBack);
    _prize = addCoins(_prize, value);
    showTotal(_prize);

    // The count before the increment is the lamp's index: the third skull lights slot 2 and leaves
    // the count at 3, which ends the game below.
    if (const int kind = bonus().picksArray[pick]; kind == HOLLISK_FAIL) {
        collect("skull", _failCount++, chest);
    } else if (kind == HOLLISK_MULTIPLIER) {
        collect("bottle", _multiplierCount++, chest);
    }
    afterPick(_failCount == FAILS_TO_END);
}

void SlotBonusHollisk::collect(const std::string& token, int slot, const DisplayObject& chest) {
    playEffect("bns_gets_" + token + "_fx");
    chest.parent()->child(token).setVisible(true);
    // With no lamp left for this slot, the token still shows on the chest but nothing flies.
    if (DisplayObject* lamp = slotAt(child<Sprite>(token + "_holder"), slot)) {
        lamp->setVisible(true);
        flyToken(chest, globalCenter(*lamp));
    }
}

void SlotBonusHollisk::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    playEffect("popup_credits_won");
    // The drawn prize, not the _prize field, which is a plain sum that bottles leave unmultiplied.
    presentPrize(popup, std::to_string(prize()), shareToggle, std::move(callback));
}

}  // namespace pellamor::slot
