/*
 * Ties the type names used in scene data and game data to the bingo classes that they create. The
 * build functions make a container from a scene item, copy the item's settings into it and hand it
 * back as a display object. registerItemTypes enters them, along with types that need no function
 * of their own, and registerGameType does the same for the game itself.
 */
#include "games/bingo/BingoTypes.h"

#include "frame/game/GameTypes.h"
#include "games/bingo/DorvelView.h"
#include "games/bingo/ManualDaubGame.h"
#include "games/bingo/TavorinBingoHelpScreen.h"
#include "games/bingo/bonus/BonusItemTypes.h"
#include "games/bingo/components/BallManager.h"
#include "games/bingo/components/Card.h"
#include "games/bingo/components/DorvelExtraball.h"
#include "games/bingo/components/ManualDaub.h"
#include "games/bingo/components/PatternManager.h"
#include "games/bingo/components/PrizeAnimation.h"
#include "games/bingo/components/TavorinBingoButtonBar.h"
#include "games/bingo/components/TavorinExtraball.h"
#include "scenes/loaders/ItemTypes.h"

namespace pellamor::bingo {
namespace {

Ref<DisplayObject> buildCard(const SceneItem& item) {
    const auto card = makeContainer<Card>(item);
    // Offsets and grid size come from the scene; rows and cols fall back to the standard card
    // where the item leaves them out.
    card->setGrid({.absoluteOffset = {item.number("absolute_h_offset"), item.number("absolute_v_offset")},
                   .relativeOffset = {item.number("relative_h_offset"), item.number("relative_v_offset")},
                   .rows = item.integer("rows", CARD_ROWS),
                   .cols = item.integer("cols", CARD_COLUMNS)});
    card->setLibrary(item.library());
    // Comes last, once the grid and the library are in place.
    card->init();
    return card;
}

Ref<DisplayObject> buildPrizeAnimation(const SceneItem& item) {
    const auto animation = makeContainer<PrizeAnimation>(item);
    // The item's name is the pattern, written in binary digits: "101" gives 5, with the rightmost
    // digit as the lowest bit. The name is required. std::stoi throws if it does not start with a
    // number or exceeds an int, and it stops at the first other character, so "102" would give 2.
    animation->bitmask = std::stoi(item.required<std::string>("name"), nullptr, 2);
    item.apply("loopTimes", *animation, &PrizeAnimation::setLoopTimes);
    return animation;
}

Ref<DisplayObject> buildPaytable(const SceneItem& item) {
    const auto paytable = makeContainer<PatternManager>(item);
    paytable->createPatterns(item);
    return paytable;
}

Ref<DisplayObject> buildTube(const SceneItem& item) {
    const auto tube = makeContainer<BallManager>(item);
    tube->setLibraryLoader(item.library());
    // One tube can draw on several asset groups, each loaded under its own name.
    for (const std::string& group : item.texts("groupRef")) {
        tube->loadAssetsGroup(group, item.reference(group), item.library());
    }
    return tube;
}

// Shared by the three extra-ball panels, which differ only in their class. Textures and paths are
// set before init in each case.
template <std::derived_from<BasicExtraball> Panel>
Ref<DisplayObject> buildExtraball(const SceneItem& item) {
    const auto panel = makeContainer<Panel>(item);
    panel->setBallsTextures(item.library(), item.text("ballsPrefix"));
    panel->setBallsPaths(readSlots(item, "paths"));
    panel->init();
    return panel;
}

}  // namespace

void registerItemTypes(ItemTypes& types) {
    types.withLibrary<BingoMainscreen>("mainscreen");
    types.withLibrary<DorvelView>("dorvel-mainscreen");
    types.plain<TavorinBingoMainscreen>("tavorin-bingo-mainscreen");
    types.plain<TavorinBingoHelpScreen>("tavorin-bingo-helpscreen");
    types.plain<ManualDaub>("manual-daub");
    types.add("card", buildCard);
    types.add("prize_animation", buildPrizeAnimation);
    types.add("pattern_group", buildPaytable);
    types.add("balls", buildTube);
    types.add("extraball", buildExtraball<BasicExtraball>);
    // DorvelView looks up its child "extraball" as a DorvelExtraball, so its scene needs this type
    // there and not the basic one.
    types.add("dorvel-extraball", buildExtraball<DorvelExtraball>);
    types.add("tavorin-extraball", buildExtraball<TavorinExtraball>);
    types.plain<ButtonBar>("bingo-button-bar");
    types.plain<TavorinBingoButtonBar>("tavorin-bingo-button-bar");
    registerBonusItemTypes(types);
}

void registerGameType(GameTypes& types) {
    // Ordinary bingo games use this class too; without the Tavorin main screen it leaves the
    // rounds to BingoGame.
    types.add<ManualDaubGame>("bingo");
}

}  // namespace pellamor::bingo
