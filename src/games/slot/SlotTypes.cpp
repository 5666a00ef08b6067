/*
 * Turns scene items into the display objects of a slot and registers the slot game type. Each
 * builder reads its settings from the SceneItem and takes shared data, such as textures and the
 * math object, from the item's library. registerItemTypes ties the builders to their string keys,
 * adds the free-spin screens and passes the same registry on to registerBonusItemTypes.
 */
#include "games/slot/SlotTypes.h"

#include "frame/game/BonusItemType.h"
#include "frame/game/GameTypes.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SlotView.h"
#include "games/slot/bonus/BonusItemTypes.h"
#include "games/slot/component/PaylinesPanel.h"
#include "games/slot/component/Reel.h"
#include "games/slot/component/Tag.h"
#include "games/slot/display/HelpDynamicPaylines.h"
#include "games/slot/display/SlotHelpScreen.h"
#include "games/slot/display/TextPanel.h"
#include "games/slot/freespin/ClassicFreespin.h"
#include "games/slot/freespin/FreespinHorseRacing.h"
#include "games/slot/freespin/PickVariableMultiplierFreespin.h"
#include "games/slot/freespin/VariableMultiplierFreespin.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::slot {
namespace {

constexpr int MARQUEE_SPEED = 4;
constexpr int MARQUEE_FONT_SIZE = 12;

// The library and the free spin have to be set before init, which reads the paylines from the
// library's math object and hands the view to the free spin if there is one.
Ref<DisplayObject> buildMainScreen(const SceneItem& item) {
    auto view = makeContainer<SlotView>(item);
    view->setLibrary(item.library());
    view->setFreespin(item.sub("freespin").buildAs<MultiplierFreespin>());
    view->init();
    return view;
}

// The symbol list comes from the library's math object, while the asset prefix, bounds, padding
// and frame rate belong to the scene item.
Ref<DisplayObject> buildReel(const SceneItem& item) {
    auto reel = makeContainer<Reel>(item);
    reel->init(item.library(), {.assetPrefix = item.text("asset_prefix"),
                                .reelBounds = item.box(),
                                .padding = {item.number("padding_x"), item.number("padding_y")},
                                .frameRate = item.integer("frame_rate"),
                                .symbolList = json::required<Symbols>(item.library().mathObject(), "symbols")});
    return reel;
}

// The lines themselves are not known here. SlotView::initReels sets them from the reel
// configuration and then calls init again.
Ref<DisplayObject> buildPaylines(const SceneItem& item) {
    auto panel = makeContainer<PaylinesPanel>(item);
    panel->setTextures(item.library().getTexture("payline_line"), item.library().getTexture("payline_symbol"));
    panel->init();
    return panel;
}

Ref<DisplayObject> buildTag(const SceneItem& item) {
    return makeContainer<Tag>(item, item.library().getTextures(item.text("prefix")));
}

// This object is created without the item, so applyContainerKeys has to apply the item's container
// keys afterwards. The text panel is built the same way.
Ref<DisplayObject> buildHelpPaylines(const SceneItem& item) {
    auto diagram = make<HelpDynamicPaylines>(item.texture("panel_image"), item.texture("dot_image"));
    diagram->setFontColor(item.color("color", WHITE));
    diagram->setHelpTable(SlotConfig::readPaylines(item.library().mathObject()));
    applyContainerKeys(item, *diagram);
    return diagram;
}

// An item that names only its box gets the default message, speed 4, font size 12, Verdana and
// white.
Ref<DisplayObject> buildTextPanel(const SceneItem& item) {
    auto panel = make<TextPanel>(item.box(), item.text("default_message", TextPanel::NO_DEFAULT_MESSAGE),
                                 item.integer("speed", MARQUEE_SPEED),
                                 static_cast<float>(item.integer("font_size", MARQUEE_FONT_SIZE)),
                                 item.text("font_name", "Verdana"), item.color("font_color", WHITE));
    if (item.has("style")) {
        panel->setFontStyle(TTFStyles::filtersOf(item.text("style")));
    }
    applyContainerKeys(item, *panel);
    return panel;
}

}  // namespace

// These keys have to match the scene data letter for letter, including their mix of hyphens and
// underscores.
void registerItemTypes(ItemTypes& types) {
    types.add("slot-mainscreen", buildMainScreen);
    types.add("reel", buildReel);
    types.add("payline", buildPaylines);
    types.add("tag", buildTag);
    types.add("text_panel", buildTextPanel);
    types.add("help_dynamic_paytable", buildHelpPaylines);
    types.plain<SlotHelpScreen>("slot_helpscreen");

    addBonusScreen<MultiplierFreespin>(types, "slot_freespin_multiplier");
    addBonusScreen<VariableMultiplierFreespin>(types, "slot_freespin_wheel_variable_multiplier");
    addBonusScreen<PickVariableMultiplierFreespin>(types, "slot_freespin_pick_variable_multiplier");
    addBonusScreen<FreespinHorseRacing>(types, "slot_freespin_horse_racing");
    addBonusScreen<ClassicFreespin>(types, "slot_freespin_classic");
    registerBonusItemTypes(types);
}

void registerGameType(GameTypes& types) {
    types.add<SlotGame>("slot");
}

}  // namespace pellamor::slot
