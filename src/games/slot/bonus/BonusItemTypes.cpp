/*
 * Registers the screen class of each slot bonus under the key that scene items use for it. It is
 * called at the end of registerItemTypes, so these keys share one registry with the reels, panels
 * and free spins.
 */
#include "games/slot/bonus/BonusItemTypes.h"

#include "frame/game/BonusItemType.h"
#include "games/slot/bonus/SlotBonusFootball.h"
#include "games/slot/bonus/SlotBonusHollisk.h"
#include "games/slot/bonus/SlotBonusMultipleFails.h"
#include "games/slot/bonus/SlotBonusOrdaPlume.h"
#include "games/slot/bonus/SlotBonusPick.h"
#include "games/slot/bonus/SlotBonusPickAndCollect.h"
#include "games/slot/bonus/SlotBonusPickFromReel.h"
#include "games/slot/bonus/SlotBonusTembrak.h"
#include "games/slot/bonus/SlotBonusVellMoor.h"
#include "games/slot/bonus/SlotBonusWheel.h"
#include "games/slot/bonus/SlotBonusZefrany.h"

namespace pellamor::slot {

// A new bonus needs its header above and a line here, with a key that no other item type uses.
void registerBonusItemTypes(ItemTypes& types) {
    addBonusScreen<SlotBonusPick>(types, "slot_bonus_pick");
    addBonusScreen<SlotBonusPickAndCollect>(types, "slot_bonus_pick_and_collect");
    addBonusScreen<SlotBonusMultipleFails>(types, "slot_bonus_multiple_fails");
    addBonusScreen<SlotBonusPickFromReel>(types, "slot_bonus_pick_from_reel");
    addBonusScreen<SlotBonusHollisk>(types, "slot_bonus_hollisk");
    // This key contains "pick" although the class name does not, so the one cannot be derived from
    // the other.
    addBonusScreen<SlotBonusVellMoor>(types, "slot_bonus_pick_vell_moor");
    addBonusScreen<SlotBonusOrdaPlume>(types, "slot_bonus_orda_plume");
    addBonusScreen<SlotBonusZefrany>(types, "slot_bonus_zefrany");
    addBonusScreen<SlotBonusTembrak>(types, "slot_bonus_tembrak");
    addBonusScreen<SlotBonusWheel>(types, "slot_bonus_wheel");
    addBonusScreen<SlotBonusFootball>(types, "slot_bonus_football");
}

}  // namespace pellamor::slot
