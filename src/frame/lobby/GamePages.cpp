/*
 * Builds pages of game icons and slides from one page to another. loadGameList has to come before
 * updateGames, which does nothing without pages. The arrows' methods and the dots all go through
 * setPage, which changes the current index at once and then refuses any other change until `_move`
 * is over. Taps and touches on an icon are handed on with its entry in `_games`, and it is left to
 * the receiver to ask isLocked.
 */
#include "frame/lobby/GamePages.h"

#include "core/l10n/LocalizationProvider.h"
#include "platform/display/Image.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"
#include "scenes/display/PageIndicator.h"
#include "scenes/display/TamselButton.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/progression/GameProgression.h"
#include "services/progression/ProgressionData.h"

namespace pellamor {
namespace {

constexpr double MOVE_SECONDS = 0.5;
constexpr float PAGE_GAP = 100;

}  // namespace

GamePages::GamePages(Sprite& area, LibraryLoader& library, IconGrid grid, IconCallbacks callbacks)
    : _area(area), _library(library), _grid(std::move(grid)), _callbacks(std::move(callbacks)),
      _gamesPages(area.child<Sprite>("games_pages")), _pageIndicator(area.child<PageIndicator>("page_indicator")),
      _leftArrow(area.child<TamselButton>("leftarrow-button")),
      _rightArrow(area.child<TamselButton>("rightarrow-button")), _gameTip(area.child<Sprite>("game_tip")) {
    hideGameTooltip();
    updateArrows();
    _pageIndicator.setUseHandCursor(true);
    _pageIndicator.on(TouchEvent::TOUCH, this, &GamePages::onIndicatorTouch);
}

void GamePages::loadGameList() {
    _games = GameProgression::gameList();
    const int gameCount = static_cast<int>(_games.size());
    const int pageCount = _grid.pageCount(gameCount);
    _pageIndicator.setNumberOfPages(pageCount);

    int index = 0;
    // The index runs on across the pages. With 7 games and 3 icons per page there are 4 pages with
    // 12 slots, and the last 5 slots get the "coming soon" icon.
    while (_gamesPages.numChildren() < pageCount) {
        auto& page = _gamesPages.add<Sprite>();
        page.setVisible(false);
        for (int slot = 0; slot < _grid.iconsPerPage; ++slot, ++index) {
            DisplayObject& icon = page.addChild(index < gameCount ? makeGameIcon(index)
                                                                  : _library.getReference("icon_coming_soon").build());
            icon.setName("game_" + std::to_string(index));
            // centreOf gives the middle of a slot, so the icon's pivot has to be in its middle
            // too.
            icon.alignPivot();
            icon.setPosition(_grid.centreOf(slot));
        }
    }
}

void GamePages::updateGames(const ProgressionData& progression) {
    if (_gamesPages.numChildren() == 0) {
        return;
    }
    _gamesPages.childAt(_currentGamePageIndex).setVisible(true);
    // Stops at the last game, because the icons that fill up the other slots are built without the
    // "lock" child that enableGameIcon looks up.
    for (int index = 0; index < std::ssize(_games); ++index) {
        const GameInfo& info = _games[index];
        enableGameIcon(getGameIcon(index), !isLocked(info, progression));
    }
    updateArrows();
}

// A game that is still to come stays locked whatever the progression says.
bool GamePages::isLocked(const GameInfo& info, const ProgressionData& progression) {
    return info.comingSoon || !progression.isAvailable(info);
}

Texture GamePages::iconTexture(const GameInfo& info) const {
    // A game without a texture under its own name shares the "coming_soon" one.
    const Texture own = _library.findTexture(_grid.gameIconsPrefix + info.underscoredName());
    return own ? own : _library.getTexture(_grid.gameIconsPrefix + "coming_soon");
}

void GamePages::nextGamePage() {
    setPage(_currentGamePageIndex + 1);
}

void GamePages::previousGamePage() {
    setPage(_currentGamePageIndex - 1);
}

void GamePages::setPage(int page) {
    // A second move during the first would work on pages that are still sliding, and the end of
    // the first could hide a page that had just been called back.
    if (page == _currentGamePageIndex || page < 0 || page >= _gamesPages.numChildren() || _move.isActive()) {
        return;
    }
    const int oldPage = std::exchange(_currentGamePageIndex, page);
    if (page < oldPage) {
        movePageRight(oldPage, page);
    } else {
        movePageLeft(oldPage, page);
    }
}

void GamePages::movePageLeft(int oldPage, int newPage) {
    movePage(oldPage, newPage, 1);
}

void GamePages::movePageRight(int oldPage, int newPage) {
    movePage(oldPage, newPage, -1);
}

// With side 1 and pages 800 wide, the old page slides to x -900 while the new one comes in from
// 900; side -1 mirrors this.
void GamePages::movePage(int oldPage, int newPage, float side) {
    DisplayObject& leaving = _gamesPages.childAt(oldPage);
    DisplayObject& coming = _gamesPages.childAt(newPage);

    tween(leaving, MOVE_SECONDS).position({-side * (leaving.width() + PAGE_GAP), 0});
    coming.setVisible(true);
    coming.setX(side * (coming.width() + PAGE_GAP));
    _move = tween(coming, MOVE_SECONDS).position({0, 0}).then([this, &leaving] {
        leaving.setVisible(false);
        // Hidden pages count towards the area's bounds, around which the spotlights cut their hole.
        leaving.setX(0);
        updateArrows();
    });
    _pageIndicator.setCurrentPage(newPage);
    hideGameTooltip();
    // The move has just begun, so this turns both arrows off; the end of the tween calls
    // updateArrows again.
    updateArrows();
}

void GamePages::showGameTooltip(const DisplayObject& icon, const GameInfo& info, bool show) {
    // No level opens a game that is still to come.
    _gameTip.setVisible(show && !info.comingSoon);
    if (_gameTip.visible()) {
        // The icon's position counts from its page, which rests at 0 in `_gamesPages`. The tip is
        // a child of the area, so the position of `_gamesPages` is added.
        _gameTip.setPosition(icon.position() + _gamesPages.position());
        LocalizationProvider::setText(_gameTip.child<TextField>("text"), "available_from_level", {info.requiredLevel});
    }
}

Ref<DisplayObject> GamePages::makeGameIcon(int index) {
    const auto button = make<TamselButton>();
    TamselButton& icon = *button;
    icon.setSkin(ButtonState::Up, make<Image>(iconTexture(_games[index])));
    icon.setUseHandCursor(true);
    icon.setHoverSound("mouse_over_game_snd");
    // Captures a plain reference, since a copy of `button` would let the icon's own listener keep
    // it alive. The game is looked up by index at the time of the tap.
    icon.on(Event::TRIGGERED, this, [this, &icon, index] { callIfSet(_callbacks.triggered, icon, _games[index]); });
    icon.on(TouchEvent::TOUCH, this, [this, &icon, index](const TouchEvent& event) {
        callIfSet(_callbacks.touched, icon, _games[index], event);
    });

    auto& lock = icon.add<Image>(_library.getTexture(_grid.lockTexture));
    // enableGameIcon finds the lock by this name.
    lock.setName("lock");
    lock.setX(icon.width() - lock.width());
    return button;
}

// Undoes the numbering of loadGameList: with 3 icons per page, index 7 is slot 1 of page 2, both
// counted from 0. The page must have been built.
Sprite& GamePages::getGameIcon(int index) const {
    const auto& page = dynamic_cast<Sprite&>(_gamesPages.childAt(index / _grid.iconsPerPage));
    return dynamic_cast<Sprite&>(page.childAt(index % _grid.iconsPerPage));
}

void GamePages::enableGameIcon(Sprite& icon, bool enabled) {
    icon.child("lock").setVisible(!enabled);
}

void GamePages::onIndicatorTouch(const TouchEvent& event) {
    if (const Touch* touch = event.getTouch(_pageIndicator, TouchPhase::Ended)) {
        // The dots stand in the order of the pages, and setPage ignores an index outside them.
        setPage(_pageIndicator.childIndex(*touch->target));
    }
}

// While there are no pages the last index is -1, so the right arrow stays off as well as the left
// one.
void GamePages::updateArrows() {
    const bool isAtRest = !_move.isActive();
    _leftArrow.setEnabled(isAtRest && _currentGamePageIndex > 0);
    _rightArrow.setEnabled(isAtRest && _currentGamePageIndex < _gamesPages.numChildren() - 1);
}

}  // namespace pellamor
