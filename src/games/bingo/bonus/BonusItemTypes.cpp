/*
 * Links the type names of the bingo bonuses to the classes that implement them, so that items can
 * be created by name. A bonus that is not listed here is unknown to `types`.
 */
#include "games/bingo/bonus/BonusItemTypes.h"

#include "frame/game/BonusItemType.h"
#include "games/bingo/bonus/DorvelBonusGoldPath.h"
#include "games/bingo/bonus/DorvelBonusPot.h"
#include "games/bingo/bonus/RivizudBonus.h"
#include "games/bingo/bonus/TavorinBonusButton.h"
#include "games/bingo/bonus/TavorinCollectBonus.h"
#include "games/bingo/bonus/TavorinFootballBonus.h"
#include "games/bingo/bonus/TavorinMatchBonus.h"
#include "games/bingo/bonus/TavorinWaveBonus.h"
#include "games/bingo/bonus/TavorinWheelBonus.h"

namespace pellamor::bingo {

// The names are keys and have to be matched exactly; note that `rivizud_bonus_multiple_fails` is
// written with underscores and the others with hyphens.
void registerBonusItemTypes(ItemTypes& types) {
    addBonusScreen<DorvelBonusGoldPath>(types, "dorvel-bonus-path");
    addBonusScreen<DorvelBonusPot>(types, "dorvel-bonus-pot");
    addBonusScreen<RivizudBonus>(types, "rivizud_bonus_multiple_fails");

    // Registered as a plain type because it is a target within a bonus, not a screen of its own.
    types.plain<TavorinBonusButton>("tavorin-bonus-button");
    addBonusScreen<TavorinCollectBonus>(types, "tavorin-collect-bonus");
    addBonusScreen<TavorinWheelBonus>(types, "tavorin-wheel-bonus");
    addBonusScreen<TavorinMatchBonus>(types, "tavorin-match-bonus");
    addBonusScreen<TavorinWaveBonus>(types, "tavorin-wave-bonus");
    addBonusScreen<TavorinFootballBonus>(types, "tavorin-football-bonus");
}

}  // namespace pellamor::bingo
