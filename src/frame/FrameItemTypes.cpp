/*
 * Ties the names of item types to the classes built for them, in a single call that fills the
 * given registry. The map's types are added through their own function, and the rest are listed
 * here.
 */
#include "frame/FrameItemTypes.h"

#include "frame/game/components/AppBingoButtonBar.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "frame/game/components/VerticalMenu.h"
#include "frame/lobby/MobileLobby.h"
#include "frame/lobby/WebLobby.h"
#include "frame/map/MapItemTypes.h"
#include "frame/popups/DailyBonusPopup.h"
#include "frame/popups/FacebookPopup.h"
#include "frame/popups/GiftsPopup.h"
#include "frame/popups/InviteFriendsPopup.h"
#include "frame/popups/LevelUpPopup.h"
#include "frame/popups/ShareWinningsPopup.h"
#include "frame/popups/UnlockedGamePopup.h"
#include "frame/tutorial/MobileTutorial.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor::frame {

void registerItemTypes(ItemTypes& types) {
    registerMapItemTypes(types);

    // The names are independent of the class names: WebLobby, for one, goes by "lobby". Renaming a
    // class therefore leaves its string as it is.
    types.plain<AppSlotButtonBar>("app-slot-buttonbar");
    types.plain<AppBingoButtonBar>("app-bingo-buttonbar");
    // This type passes its own building function instead of naming a class for the registry to
    // build.
    types.add("vertical-menu", &VerticalMenu::fromItem);
    types.withLibrary<MobileLobby>("mobile-lobby");
    types.withLibrary<WebLobby>("lobby");

    types.plain<Tutorial>("qevpage-tutorial");
    types.plain<MobileTutorial>("mobile-tutorial");
    types.plain<DailyBonusPopup>("dailybonus-popup");
    types.plain<LevelUpPopup>("levelup-popup");
    types.plain<UnlockedGamePopup>("unlockedgame-popup");
    // A second name for the same popup, so a change to UnlockedGamePopup shows under both.
    types.plain<UnlockedGamePopup>("qevunlockedgame-popup");
    types.plain<GiftsPopup>("gifts-popup");
    types.plain<InviteFriendsPopup>("invitefriends-popup");
    types.plain<FacebookPopup>("facebook-popup");
    types.withLibrary<ShareWinningsPopup>("sharewins-popup");
}

}  // namespace pellamor::frame
