/*
 * Maps the type names in scene data to the code that builds each widget. Types that need
 * constructor arguments or settings have a builder that reads them from the item, while the others
 * are registered by class alone. Registration fills the registry it is given and keeps no state
 * here.
 */
#include "scenes/display/WidgetItemTypes.h"

#include "scenes/display/GameHeader.h"
#include "scenes/display/HelpScreen.h"
#include "scenes/display/HourlyBonus.h"
#include "scenes/display/IncrementalLabel.h"
#include "scenes/display/LoadingView.h"
#include "scenes/display/MaskedObject.h"
#include "scenes/display/Oblong.h"
#include "scenes/display/PageIndicator.h"
#include "scenes/display/ProgressBar.h"
#include "scenes/display/renderers/BuyCoinsItemRenderer.h"
#include "scenes/display/renderers/CollectGiftItemRenderer.h"
#include "scenes/display/renderers/InviteFriendsItemRenderer.h"
#include "scenes/display/renderers/LeaderboardItemRenderer.h"
#include "scenes/display/renderers/LevelUpItemRenderer.h"
#include "scenes/display/renderers/TavorinInviteFriendsRenderer.h"
#include "scenes/display/renderers/UnlockedGameItemRenderer.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor {

namespace {

// The constructor takes just the size and colour, so the item's display keys are applied to the
// finished object.
Ref<DisplayObject> buildOblong(const SceneItem& item) {
    auto oblong = make<Oblong>(item.number("width"), item.number("height"), item.hexColor("color"));
    applyDisplayKeys(item, *oblong);
    return oblong;
}

Ref<DisplayObject> buildPageIndicator(const SceneItem& item) {
    auto indicator = makeContainer<PageIndicator>(item);
    indicator->setTextureOff(item.texture("textureOff"));
    indicator->setTextureOn(item.texture("textureOn"));
    indicator->setGap(item.integer("gap"));
    // The first dots are made from the textures, so this has to follow the setters above.
    indicator->init();
    return indicator;
}

Ref<DisplayObject> buildMaskedObject(const SceneItem& item) {
    auto spotlight = make<MaskedObject>(item.number("width"), item.number("height"), item.hexColor("color"));
    spotlight->setObjects(item.texts("objects"));
    // An item that gives no alpha gets 1, fully opaque.
    spotlight->setAlpha(item.number("alpha", 1));
    return spotlight;
}

}  // namespace

// The strings are the keys that items are looked up by, so they must match the scene data exactly,
// uneven spelling included. Renaming a class does not call for a new key.
void registerWidgetItemTypes(ItemTypes& types) {
    types.add("oblong", buildOblong);
    // This class brings its own builder, a static method, where the other types with settings use
    // the functions above.
    types.add("incremental-label", IncrementalLabel::fromItem);
    types.add("page-indicator", buildPageIndicator);
    types.add("masked-object", buildMaskedObject);
    types.plain<HelpScreen>("helpscreen");
    types.plain<ProgressBar>("progress-bar");
    types.plain<LoadingView>("loading-view");
    types.plain<GameHeader>("gameheader");
    types.plain<HourlyBonus>("hourly-bonus");

    // List rows go through row instead of plain, so a new renderer belongs in this group.
    types.row<BuyCoinsItemRenderer>("buyCoinsRenderer");
    types.row<InviteFriendsItemRenderer>("inviteFriendsRenderer");
    types.row<TavorinInviteFriendsRenderer>("tavorinInviteFriendsRenderer");
    types.row<CollectGiftItemRenderer>("collectGiftRenderer");
    types.row<LeaderboardItemRenderer>("leaderBoardRenderer");
    types.row<LevelUpItemRenderer>("levelUpItemRenderer");
    types.row<UnlockedGameItemRenderer>("unlockedGameItemRenderer");
}

}  // namespace pellamor
