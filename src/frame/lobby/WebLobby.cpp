#include "frame/lobby/WebLobby.h"

#include "core/Config.h"
#include "core/utils/Utils.h"
#include "frame/game/Game.h"
#include "frame/lobby/GamePages.h"
#include "frame/lobby/LanguageFlags.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/shell/Window.h"
#include "scenes/display/TamselButton.h"
#include "services/progression/ProgressionData.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pellamor {
namespace {

constexpr float HEADER_WIDTH = 920;
constexpr double HEADER_RETURN_SECONDS = 0.2;
constexpr float STRETCHED_HEADER_WIDTH = 2040;
constexpr float STRETCHED_HEADER_OVERHANG = 60;
constexpr double HEADER_STRETCH_SECONDS = 0.5;
constexpr float LOGO_MARGIN = 5;
constexpr float GAME_Y = 77;
constexpr float GAME_BACKDROP_BOTTOM = 774;
constexpr LanguageFlags::Style FLAGS_STYLE{.currentSuffix = "0", .firstChoice = 0, .dropDelaySeconds = 0};

}  // namespace

WebLobby::WebLobby() : Lobby({}) {}

void WebLobby::init() {
    _lobby = this;
    Lobby::init();
    _background = &child("background");
    _logo = &child("logo");
    _specialBonusTip = &child("special-bonus.special_bonus_tip");
    _headerPos = _header->position();
    _headerBg = &_header->child("header");
    _fullscreenHint = &_header->child("fullscreen_animation");
    _soundOnButton = &_header->child<TamselButton>("soundon-button");
    _soundOffButton = &_header->child<TamselButton>("soundoff-button");
    _howToPlayButton = &_header->child<TamselButton>("howtoplay-button");
    _fullscreenUpButton = &_header->child<TamselButton>("fullscreen-button");
    _fullscreenDownButton = &_header->child<TamselButton>("fullscreendown-button");
    _languages = make<LanguageFlags>(_header->child<Sprite>("languages"), _header->child<Image>("language-button"),
                                     library(), FLAGS_STYLE);
    _specialBonusTip->setVisible(false);
    _soundOffButton->setVisible(false);
    _fullscreenDownButton->setVisible(false);

    Stage::instance().on(Event::RESIZE, this, &WebLobby::onStageResize);
    Input::instance().on(Input::CLICK, this, &WebLobby::toggleFullScreen);
}

void WebLobby::realign(bool smooth) {
    const Stage& stage = Stage::instance();
    const bool isFull = Window::instance().isFullScreen();
    setX((stage.viewport().width / stage.contentScale() - _background->width()) / 2);
    setY(std::max(0.0F, stage.stageSize().height - _background->height()));
    fitLogo();
    showBody(!isInGame());

    if (isInGame()) {
        // Over a game the header stands at the window's top, its background stretched out past both of our sides. Our
        // y is never below 0, so this is |y| - 1 where the header already stood at the top of the window; in a window
        // taller than us that would leave it 2y below the top, over the game's backdrop.
        moveHeader(-y() - 1, -(_headerPos.x + STRETCHED_HEADER_OVERHANG), STRETCHED_HEADER_WIDTH,
                   smooth ? HEADER_STRETCH_SECONDS : 0);
        placeGame();
    } else {
        moveHeader(_headerPos.y, 0, HEADER_WIDTH, smooth ? HEADER_RETURN_SECONDS : 0);
    }
    _fullscreenHint->setVisible(!isFull && !isInGame() && !_wasFullscreen);
    _fullscreenDownButton->setVisible(isFull);
    _fullscreenUpButton->setVisible(!isFull);
}

void WebLobby::onGameStart() {
    Lobby::onGameStart();
    _howToPlayButton->setEnabled(false);
}

void WebLobby::onGameEnd() {
    Lobby::onGameEnd();
    _howToPlayButton->setEnabled(true);
}

void WebLobby::addListeners() {
    Lobby::addListeners();
    _howToPlayButton->on(Event::TRIGGERED, this, [this] { reopenTutorial(); });
    _soundOnButton->on(Event::TRIGGERED, this, &WebLobby::onSoundButton);
    _soundOffButton->on(Event::TRIGGERED, this, &WebLobby::onSoundButton);
    onTap(_header->child("language-button"), [this] { _languages->openLanguageMenu(); });
    showWhileHovered(_header->child("levelbar-base"), *_levelTip);
    showWhileHovered(_header->child("level-base"), *_progressionTip);
    showWhileHovered(child("special-bonus"), *_specialBonusTip);
}

void WebLobby::updateTips(const ProgressionData& progression) {
    const LevelInfo& level = *progression.level;
    const LevelInfo* next = level.nextLevel.get();
    fillTip(*_levelTip, "levelText", std::to_string(level.id));
    fillTip(*_levelTip, "maxBetText", std::to_string(level.maxBet));
    fillTip(*_levelTip, "hourlyBonusText", std::to_string(level.specialBonus));
    fillTip(*_levelTip, "levelUpText", next ? formatCoins(next->levelUpBonus) : "-");
    fillTip(*_levelTip, "requiredExperienceText",
            next ? formatCoins(std::int64_t{next->requiredXP} - progression.xp) : "-");
}

std::vector<std::string> WebLobby::balanceParts() const {
    return {"coin_particle", "coin-base", "coin", "coins_text"};
}

void WebLobby::onGameIconTouch(DisplayObject& icon, const GameInfo& info, const TouchEvent& event) {
    _pages->showGameTooltip(icon, info, event.phase() == TouchPhase::Hover && isLocked(info));
}

void WebLobby::showWhileHovered(DisplayObject& source, DisplayObject& tip) {
    source.setTouchable(true);
    source.on(TouchEvent::TOUCH, this,
              [&tip](const TouchEvent& event) { tip.setVisible(event.phase() == TouchPhase::Hover); });
}

void WebLobby::onSoundButton() {
    switchSound();
    _soundOnButton->setVisible(!isMuted());
    _soundOffButton->setVisible(isMuted());
}

void WebLobby::onStageResize(Event& event) {
    event.stopImmediatePropagation();
    realign(false);
}

void WebLobby::toggleFullScreen(Event& click) {
    if (!_fullscreenUpButton->stage()) {
        return;
    }
    // The down button stands where the up button does, so one test serves both.
    const Point place = _header->globalToLocal(click.data<Point>());
    const bool isOnHint = _fullscreenHint->visible() && _fullscreenHint->bounds().contains(place);
    if (!isOnHint && !_fullscreenUpButton->bounds().contains(place)) {
        return;
    }
    Window& window = Window::instance();
    if (!window.isFullScreen()) {
        window.setFullScreen(true);
        _wasFullscreen = true;
    } else if (!config().isMobile) {
        window.setFullScreen(false);
    }
    click.stopImmediatePropagation();
    // The window changed under a mouse at rest, which may still be over the hand of a control that moved away.
    Input::instance().showArrow();
    realign(false);
}

void WebLobby::fitLogo() {
    // Its pivot is at its foot.
    _logo->setScale(1);
    const float top = _logo->y() - _logo->height() + y();
    if (top < 0) {
        _logo->setHeight(_logo->height() + top - LOGO_MARGIN);
        _logo->setScaleX(_logo->scaleY());
    }
}

void WebLobby::moveHeader(float y, float backgroundX, float backgroundWidth, double seconds) {
    cancelTweens(*_header);
    cancelTweens(*_headerBg);
    if (seconds > 0) {
        tween(*_header, seconds).y(y);
        tween(*_headerBg, seconds).x(backgroundX).width(backgroundWidth);
    } else {
        _header->setY(y);
        _headerBg->setX(backgroundX);
        _headerBg->setWidth(backgroundWidth);
    }
}

void WebLobby::placeGame() {
    // Its backdrop starts where ours does and ends GAME_BACKDROP_BOTTOM below the game's top, which stands under the
    // header; in a window taller than that it moves down until the backdrop meets the window's bottom.
    _game->setPosition({std::abs(_game->localBounds().x), GAME_Y});
    const float gap = Stage::instance().stageSize().height - _game->localToGlobal({0, GAME_BACKDROP_BOTTOM}).y;
    if (gap > 0) {
        _game->setY(_game->y() + gap);
    }
}

void WebLobby::showBody(bool shown) {
    // A game in a window taller than its backdrop leaves some of us in sight above it: the background alone.
    if (shown) {
        for (DisplayObject* part : std::exchange(_bodyHiddenForGame, {})) {
            part->setVisible(true);
        }
        return;
    }
    if (!_bodyHiddenForGame.empty()) {
        return;
    }
    for (int index = 0; index < numChildren(); ++index) {
        DisplayObject& part = childAt(index);
        if (&part != _background && &part != _header && &part != _game.get() && part.visible()) {
            part.setVisible(false);
            _bodyHiddenForGame.push_back(&part);
        }
    }
}

}  // namespace pellamor
