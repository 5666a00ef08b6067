/*
 * Arranges the lobby for a stage of changing size and adds a float menu, swiping between pages and
 * a button bar for the game. init collects the parts, and realign then derives their scales from
 * the stage, both on a resize and when a game is added. A game arrives in two steps: setGameInfo
 * finds its button bar and stops swiping, and addGame attaches the bar and slides the header.
 * gotoLobby undoes both. _gameButtonBar carries the bar between these steps and may be null
 * throughout.
 */
#include "frame/lobby/MobileLobby.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/utils/Utils.h"
#include "frame/game/Game.h"
#include "frame/game/components/AppButtonBar.h"
#include "frame/game/components/VerticalMenu.h"
#include "frame/lobby/FloatMenu.h"
#include "frame/lobby/GamePages.h"
#include "frame/lobby/LanguageFlags.h"
#include "frame/lobby/MobileLayout.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/SwipeGesture.h"
#include "platform/log/Logger.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/TamselButton.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"MobileLobby"};

constexpr double FADE_SECONDS = 0.5;
constexpr float MOVEABLE_IN_GAME_X = 510;
constexpr float MISSING_BAR_HEIGHT = 100;
constexpr float WHEEL_DIM_ALPHA = 0.5F;
constexpr LanguageFlags::Style FLAGS_STYLE{.currentSuffix = "1", .firstChoice = 2, .dropDelaySeconds = 0.5};

}  // namespace

MobileLobby::MobileLobby()
    : Lobby({.lockTexture = "lobby/game_icons/lock",
             .gameIconsPrefix = "lobby/game_icons/icon_",
             .gameIconsSize = 425,
             .gameIconsGap = 20,
             .gameIconsPos = {212, 202}}) {}

void MobileLobby::init() {
    // Must be set before the base's init, which expects the body to be there.
    _lobby = &child<Sprite>("lobby");
    Lobby::init();
    _bodyLayout.emplace(*_lobby);
    // Measured once, so that layOutWheel always fits the same rectangle, whatever the wheel shows
    // or however it is scaled later.
    _wheelExtent = _specialWheel->localBounds();
    _downBar = &child("down_bar");
    _headerBg = &_header->child("header");
    _menuButton = &_header->child<TamselButton>("menu-button");
    _moveableGameSprite = &_header->child("moveable");
    _outGameSprite = &_header->child("outgame");
    _inGameSprite = &_header->child("ingame");
    _inGameSprite->setVisible(false);
    // Transparent as well as hidden, so that the first fade in slideHeader starts from nothing.
    _inGameSprite->setAlpha(0);

    _floatMenu = make<FloatMenu>(_header->child<Sprite>("menu_holder"));
    auto& languages = _header->child<Sprite>("languages");
    _languages =
        make<LanguageFlags>(languages, languages.child<Image>("flags.current_language"), library(), FLAGS_STYLE);
    _swipe = make<SwipeGesture>(*this, std::vector{Swipe::Left, Swipe::Right});
    // The size is a placeholder; layOutWheel stretches it over the stage.
    _maskQuad = make<Quad>(1, 1, BLACK);
}

void MobileLobby::realign(bool /*smooth*/) {
    const Stage& stage = Stage::instance();
    const Size size = stage.stageSize();
    LOG.info("Stage x Viewport: {0}x{1} - {2}x{3}", size.width, size.height, stage.viewport().width,
             stage.viewport().height);

    const float scale = size.width / _header->localBounds().width;
    _header->setScale(scale);
    _downBar->setScale(scale);
    _downBar->setY(size.height - _downBar->height());

    // The background is measured in the header's own units and has to be scaled. The bar's height
    // is read from the bar itself after setScale and is used as it is.
    const float headerHeight = _headerBg->height() * scale;
    LOG.info("stageHeight:  {0} - {1} - {2}", size.height, headerHeight, _downBar->height() * scale);
    float free = size.height - (headerHeight + _downBar->height());
    LOG.info("Space for lobby:  {0}", free);

    const float bodyScale = size.width / _bodyLayout->designWidth();
    _lobby->setScale(bodyScale);
    _lobby->setY(0);
    // The body wants the height in its own units: with a design width of 1920, a 960 by 540 stage
    // gives a scale of 0.5 and a height of 1080.
    _bodyLayout->fitTo(size.height / bodyScale);

    if (isInGame()) {
        // The game's own bar replaces the lobby's in the sum, so the free height changes too.
        free = layOutGame(scale);
    }
    _floatMenu->setRoom(free / bodyScale);
    layOutWheel();
}

void MobileLobby::userUpdate(User& user) {
    Lobby::userUpdate(user);
    _floatMenu->setState("facebook", user.fbLogged());
}

void MobileLobby::setGameInfo(const GameInfo& info) {
    Lobby::setGameInfo(info);
    // No page may turn while a game loads. Swiping comes back at the end of the fade in
    // slideHeader.
    _swipe->setEnabled(false);
    // A type "Slots" looks for the scene "slots_buttonbar". A game without such a scene leaves the
    // member null, and layOutGame reserves a fixed height instead.
    auto* bar = library().findScene<AppButtonBar>(toLowerCase(info.type) + "_buttonbar");
    _gameButtonBar = bar ? refTo(*bar) : nullptr;
    if (bar) {
        bar->setIcon(gameIcon(info));
    }
}

void MobileLobby::addGame(Game& game) {
    Lobby::addGame(game);
    slideHeader(true);
    if (_gameButtonBar) {
        game.bindAppButtonBar(addChild(_gameButtonBar));
    }
    _floatMenu->setState("ingame", true);
    closeFloatMenu();
    // Comes last, so that one pass sizes the game together with the bar that was just attached.
    realign(true);
}

void MobileLobby::gotoLobby() {
    Lobby::gotoLobby();
    slideHeader(false);
    // The member is cleared at once, so a second call skips this block, while the local reference
    // keeps the bar alive until its wins are reset.
    if (const Ref<AppButtonBar> bar = std::exchange(_gameButtonBar, nullptr)) {
        bar->removeFromParent();
        bar->resetWins();
    }
    _floatMenu->setState("ingame", false);
    closeFloatMenu();
}

// The float menu holds the button back to the lobby, so a round closes the menu and disables the
// button that opens it until onGameEnd.
void MobileLobby::onGameStart() {
    Lobby::onGameStart();
    _menuButton->setEnabled(false);
    closeFloatMenu();
}

void MobileLobby::onGameEnd() {
    Lobby::onGameEnd();
    _menuButton->setEnabled(true);
}

// Uses the swipe, the menu button and the float menu, so init must have made them before this
// runs.
void MobileLobby::addListeners() {
    Lobby::addListeners();
    Stage::instance().on(Event::RESIZE, this, [this] { realign(false); });
    _swipe->on(SwipeGesture::RECOGNIZED, this, &MobileLobby::onSwipe);
    _menuButton->on(Event::TRIGGERED, this, &MobileLobby::showFloatMenu);
    onTap(_header->child("coin_level"), [this] { _levelTip->setVisible(!_levelTip->visible()); });
    onTap(_header->child("level-base"), [this] { _progressionTip->setVisible(!_progressionTip->visible()); });
    addMenuEntries();
}

void MobileLobby::addMenuEntries() {
    // Wraps each action so that the menu and the tooltips are closed before it runs.
    const auto add = [this](const char* button, Callback action) {
        _floatMenu->menu().button(button).on(Event::TRIGGERED, this, [this, action = std::move(action)] {
            closeFloatMenu();
            action();
        });
    };
    add("language_button", [this] { _languages->openLanguageMenu(); });
    add("sound_button", [this] {
        switchSound();
        TextField& label = *_floatMenu->menu().button<BaseButton>("sound_button").textField();
        // The key is chosen after the switch and is the opposite of the present state: once muted,
        // the entry reads menu_bar_sound_on.
        LocalizationProvider::setText(label, isMuted() ? "menu_bar_sound_on" : "menu_bar_sound_off");
    });
    // The callback is fetched when the button is pressed, not when the entry is added, so one set
    // or replaced later still takes effect.
    add("invite_friends_button", [this] { callIfSet(inviteFriendsCallback()); });
    add("gifts_button", [this] { callIfSet(giftsCallback()); });
    add("map_button", [this] { callIfSet(mapCallback()); });
    add("buy_coins_button", [this] { callIfSet(buyCoinsCallback()); });
    add("how_to_play_button", [this] { reopenTutorial(); });
    add("lobby_button", [this] { gotoLobby(); });
    add("logout_button", [this] { callIfSet(logoutFBCallback()); });
}

void MobileLobby::updateTips(const ProgressionData& progression) {
    const LevelInfo& level = *progression.level;
    fillTip(*_levelTip, "maxBetText", std::to_string(level.maxBet));
    fillTip(*_levelTip, "specialBonusText", std::to_string(level.specialBonus));
    // Widened before multiplying: a special bonus of 30,000,000 gives 3,000,000,000, more than a
    // 32-bit int holds.
    fillTip(*_levelTip, "megaBonusText", std::to_string(std::int64_t{level.specialBonus} * 100));
    fillTip(*_levelTip, "levelUpText", std::to_string(level.levelUpBonus));
    fillTip(*_levelTip, "requiredExperienceText", std::to_string(level.requiredXP));

    // Null at the last level, where the three fields below show a dash.
    const LevelInfo* next = level.nextLevel.get();
    fillTip(*_progressionTip, "nextLevelText", next ? std::to_string(next->id) : "-");
    fillTip(*_progressionTip, "xpToNextLevelText", next ? std::to_string(next->requiredXP) : "-");
    fillTip(*_progressionTip, "levelUpBonus", next ? std::to_string(next->levelUpBonus) : "-");
}

std::vector<std::string> MobileLobby::balanceParts() const {
    return {"coin-base", "coin", "coin_particle", "coins_text"};
}

void MobileLobby::onGameIconTriggered(DisplayObject& icon, const GameInfo& info) {
    // Worked out before the tooltip and _lastGameViewed change. The first tap on a locked game
    // passes true to showGameTooltip, and a second tap while the tooltip is still up passes false.
    // A tap on another locked game passes true again.
    const bool isRepeat = _pages->isGameTooltipShown() && _lastGameViewed == info;
    _pages->showGameTooltip(icon, info, isLocked(info) && !isRepeat);
    _lastGameViewed = info;
}

void MobileLobby::nextGamePage() {
    Lobby::nextGamePage();
    hideTooltips();
}

void MobileLobby::previousGamePage() {
    Lobby::previousGamePage();
    hideTooltips();
}

void MobileLobby::runSpecialWheel() {
    // Taking the wheel's index puts the mask directly beneath it, over everything that was already
    // below the wheel. The wheel has to be a direct child of the lobby for this.
    addChildAt(_maskQuad, childIndex(*_specialWheel));
    _maskQuad->setAlpha(0);
    tween(*_maskQuad, FADE_SECONDS).alpha(WHEEL_DIM_ALPHA);
    layOutWheel();
}

void MobileLobby::continueConsumation() {
    Lobby::continueConsumation();
    _maskQuad->removeFromParent();
}

void MobileLobby::onDispose() {
    // Both are still null if init never ran.
    disposeParts({_floatMenu.get(), _swipe.get()});
    Lobby::onDispose();
}

void MobileLobby::onSwipe(const Event& event) {
    if (event.data<Swipe>() == Swipe::Left) {
        // Only left and right are registered with the gesture, so the other branch is a swipe to
        // the right.
        nextGamePage();
    } else {
        previousGamePage();
    }
}

void MobileLobby::showFloatMenu() {
    // The same button opens and closes the menu.
    _floatMenu->toggle();
    hideTooltips();
}

void MobileLobby::closeFloatMenu() {
    _floatMenu->close();
    hideTooltips();
}

void MobileLobby::hideTooltips() {
    _pages->hideGameTooltip();
    _levelTip->setVisible(false);
    _progressionTip->setVisible(false);
}

void MobileLobby::slideHeader(bool inGame) {
    // A game may open while the header is still on its way back from the last one.
    for (const DisplayObject* part : {_moveableGameSprite, _inGameSprite, _outGameSprite}) {
        cancelTweens(*part);
    }
    // Visible from the start in both directions, as a hidden sprite would show no fade. The end of
    // the fade hides it again on the way to the lobby.
    _inGameSprite->setVisible(true);
    tween(*_moveableGameSprite, FADE_SECONDS).position({inGame ? MOVEABLE_IN_GAME_X : 0, 0});
    tween(*_outGameSprite, FADE_SECONDS).alpha(inGame ? 0 : 1);
    tween(*_inGameSprite, FADE_SECONDS).alpha(inGame ? 1 : 0).then([this, inGame] {
        _inGameSprite->setVisible(inGame);
        // Asks for the game info when the fade ends, not for inGame: another game may have been
        // picked in that half second, and swiping must then stay off.
        _swipe->setEnabled(!_currentGameInfo);
    });
}

// Call only while a game is shown, as _game is used unchecked. Returns the free height so that
// realign can pass it on to the menu.
float MobileLobby::layOutGame(float headerScale) {
    const Size stage = Stage::instance().stageSize();
    float barHeight = MISSING_BAR_HEIGHT;
    if (_gameButtonBar) {
        _gameButtonBar->setScale(headerScale);
        // Read after the scale is set, since placeGame expects the bar's final height but the
        // header's height before scaling.
        barHeight = _gameButtonBar->height();
        _gameButtonBar->setY(stage.height - barHeight);
    }
    const GamePlacement place = placeGame(stage, _headerBg->height(), headerScale, barHeight);
    _game->setScale(place.scale);
    _game->setPosition(place.position);
    _game->setScreenDimensions(stage.width, place.freeHeight);
    return place.freeHeight;
}

void MobileLobby::layOutWheel() {
    const Size stage = Stage::instance().stageSize();
    const Rect place = fitInside(_wheelExtent.size(), {0, 0, stage.width, stage.height});
    const float scale = place.height / _wheelExtent.height;
    _specialWheel->setScale(scale);
    // The wheel's content need not begin at its origin, so the scaled offset is taken off. With an
    // extent starting at (-50, -20), a scale of 0.5 and a place at (100, 0), the position is (125,
    // 10) and the content begins at (100, 0).
    _specialWheel->setPosition(place.topLeft() - _wheelExtent.topLeft() * scale);
    _maskQuad->setSize(stage);
}

}  // namespace pellamor
