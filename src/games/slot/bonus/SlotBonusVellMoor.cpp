/*
 * Credits each revealed medal to one of five counters: kind 0 for the spider, 1 to 4 for the pots.
 * reveal() reads the kind from picksArray by pick number, not by the medal tapped, advances its
 * counter and starts the medal's clip. When that clip completes, onMedalOpened() shows the item
 * and tells afterPick() whether a pot is now full.
 */
#include "games/slot/bonus/SlotBonusVellMoor.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/slot/bonus/Picking.h"
#include "platform/display/MovieClip.h"
#include "scenes/display/WidgetHelpers.h"

namespace pellamor::slot {
namespace {

constexpr int SPIDER = 0;
constexpr int SPIDERS_TO_DOUBLE = 3;
constexpr int MATCHES_TO_END = 3;
constexpr double END_POPUP_DROP_SECONDS = 1.8;

}  // namespace

void SlotBonusVellMoor::reset() {
    PickUntilEndBonus::reset();
    _counts = {};
    for (int kind = SPIDER; kind <= TOTAL_POTS; ++kind) {
        hideChildren(holderOf(kind));
    }
    // The counters and holders can be cleared without bonus data, but the pot labels need its
    // prizes.
    if (data().bonus) {
        showPotPrizes(1);
    }
}

void SlotBonusVellMoor::resetTarget(Sprite& target) {
    target.child<MovieClip>("anim_medal").setVisible(false);
    for (int kind = SPIDER; kind <= TOTAL_POTS; ++kind) {
        target.child(std::to_string(kind)).setVisible(false);
    }
}

const Sprite& SlotBonusVellMoor::holderOf(int kind) const {
    return child<Sprite>(kind == SPIDER ? "spider_holder" : "holder_pot_" + std::to_string(kind));
}

// A pot that pickType does not list is worth 0, so its label still gets a number.
int SlotBonusVellMoor::potPrize(int pot) const {
    const auto found = bonus().pickType.find(pot);
    return found == bonus().pickType.end() ? 0 : toCoins(found->second);
}

void SlotBonusVellMoor::showPotPrizes(int factor) {
    for (int pot = 1; pot <= TOTAL_POTS; ++pot) {
        child<TextField>("total_win_pot" + std::to_string(pot))
            .setText(std::to_string(multiplyCoins(potPrize(pot), factor)));
    }
}

void SlotBonusVellMoor::reveal(Sprite& target, DisplayObject& medal, int pick) {
    playEffect("bns_get_item");
    playEffect("bns_particle");
    medal.setVisible(false);
    auto& opening = target.child<MovieClip>("anim_medal");
    opening.setVisible(true);
    opening.restart();

    const int kind = bonus().picksArray[pick];
    // Checked before the counters are touched, since at() would throw for such a kind. The pick is
    // still reported, as one that fills no pot.
    if (kind < SPIDER || kind > TOTAL_POTS) {
        afterPick(false);  // the board has no place for it
        return;
    }
    // The count before this pick is the index of the next free slot: the third item of a kind goes
    // to slot 2 and leaves the count at 3. The count goes up even when the holder has no such
    // slot.
    if (const DisplayObject* slot = slotAt(holderOf(kind), _counts.at(kind)++)) {
        flyToken(medal, globalPosition(*slot));
    }
    opening.once(Event::COMPLETE, this, [this, &target, kind] { onMedalOpened(target, kind); });
}

void SlotBonusVellMoor::onMedalOpened(const Sprite& target, int kind) {
    const int count = _counts.at(kind);
    target.child(std::to_string(kind)).setVisible(true);
    // reveal() has already counted this medal, hence the minus one.
    showIfPresent(slotAt(holderOf(kind), count - 1), true);
    playEffect(kind == SPIDER ? "bns_get_spider" : "bns_pick_objects");

    // Only the labels double here. The amount shown for a full pot takes its factor from
    // bonus().multiplier instead.
    if (kind == SPIDER && count == SPIDERS_TO_DOUBLE) {
        playEffect("bns_double");
        showPotPrizes(2);
    }
    // Three spiders also reach a count of 3, but they fill no pot, so the kind is tested as well.
    const bool fillsPot = kind != SPIDER && count == MATCHES_TO_END;
    if (fillsPot) {
        showTotal(toCoins(potPrize(kind) * bonus().multiplier));
    }
    afterPick(fillsPot);
}

void SlotBonusVellMoor::endBonus() {
    playEffect("bns_item_ends");
    PickUntilEndBonus::endBonus();
}

void SlotBonusVellMoor::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    stopMusic(MUSIC);
    playEffect("popup_credits_won");
    presentPrize(popup, std::to_string(prize()), shareToggle, std::move(callback), END_POPUP_DROP_SECONDS);
}

}  // namespace pellamor::slot
