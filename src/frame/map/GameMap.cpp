/*
 * Builds the map from its layout and decides which game buttons can be tapped. init finds the
 * buttons by number, wires them and hands the picture to a camera; userUpdate then opens the games
 * of the player's record. A tap freezes dragging and the buttons, waits out the delay that the
 * button gave and passes the game to the enter callback, while hovering over a locked game goes to
 * the hover callback. Places in the lists count from 0 here, but layout names, game ids and log
 * entries count from 1.
 */
#include "frame/map/GameMap.h"

#include "frame/map/MapCamera.h"
#include "platform/Chance.h"
#include "platform/display/MovieClip.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/GameButton.h"
#include "scenes/display/WidgetHelpers.h"
#include "services/logger/DBLogger.h"
#include "services/progression/GameProgression.h"
#include "services/progression/Unlocking.h"
#include "services/user/User.h"

#include <fmt/format.h>

namespace pellamor {
namespace {

constexpr std::string_view LOG_AREA = "map";
constexpr Point TUTORIAL_POSITION{0, -266};
constexpr double MOVE_SECONDS = 1;
constexpr double MIN_REPLAY_SECONDS = 1;

struct Replay {
    std::string_view clip;
    double period;  ///< the most that a wait exceeds the shortest by
};

constexpr Replay REPLAYS[] = {{"area_cove", 2},      {"area_jungle", 2},  {"area_lagoon", 4},
                              {"area_reef", 3},      {"area_volcano", 3}, {"map_macaw", 4},
                              {"map_paraglider", 3}, {"map_rosewind", 5}, {"map_toucan", 5}};

// Restarts the clip and books the next restart, so the chain keeps itself going. The wait runs
// from the start of the play, not from its end: a period of 2 gives 1 to 3 seconds.
void playRandomly(MovieClip& clip, double period) {
    clip.setLoop(false);
    clip.restart();
    clip.delay(MIN_REPLAY_SECONDS + decorRandom().next() * period, [&clip, period] { playRandomly(clip, period); });
}

/// Null beyond the catalogue.
const GameInfo* gameAt(int index) {
    const std::vector<GameInfo>& games = GameProgression::gameList();
    return index >= 0 && index < std::ssize(games) ? &games[index] : nullptr;
}

void logGameButton(int index) {
    DBLogger::instance().logAction(LOG_AREA, fmt::format("game_{}", index + 1));
}

}  // namespace

void GameMap::init() {
    _firstTimeMask = findChild("first_time_mask");
    _map = &child<Sprite>("map");

    // The numbers must run without a gap, because the first missing container ends the search and
    // later buttons would stay unwired.
    Sprite* container = &_map->child<Sprite>("game_1_btn");
    for (int number = 1; container; container = _map->findChild<Sprite>(fmt::format("game_{}_btn", ++number))) {
        addGameButton(*container);
        if (DisplayObject* footprint = _map->findChild(fmt::format("footprint_{}", number))) {
            _gameFootprints.push_back(footprint);
        }
    }

    _map->child<BaseButton>("start_here_sign").on(Event::TRIGGERED, this, [this] {
        dispatch(SHOW_INSTRUCTIONS);
        DBLogger::instance().logAction(LOG_AREA, "start_here");
    });
    // There is no next map yet.
    _map->child<BaseButton>("next_map").on(Event::TRIGGERED, this, [] {});

    for (const Replay& replay : REPLAYS) {
        playRandomly(_map->child<MovieClip>(replay.clip), replay.period);
    }

    const MapCamera::Parts parts{*_map, _map->child("map_background"), child<BaseButton>("interface.plus_magnify"),
                                 child<BaseButton>("interface.minus_magnify")};
    _camera = make<MapCamera>(parts, Size{GAME_WIDTH, GAME_HEIGHT},
                              guard([this] { callIfSet(_hoveringGameIconCallback, std::nullopt); }));
    _camera->setDraggable(true);
}

// Keeps a pointer to the user, who must therefore live until another update replaces it or the map
// no longer needs it.
void GameMap::userUpdate(const User& user) {
    _user = &user;
    unlockAreas();
}

void GameMap::unlockAreas() {
    // Everything is closed first, so games that a changed record no longer lists don't stay open,
    // and without a progression none is open.
    for (int index = 0; index < std::ssize(_gameButtons); ++index) {
        const GameInfo* game = gameAt(index);
        _gameButtons[index]->setComingSoon(!game || game->comingSoon);
        _gameButtons[index]->setEnabled(false);
        showFootprint(index - 1, false);
    }
    if (!_user || !_user->progression()) {
        return;
    }
    const std::vector<GameInfo>& available = _user->progression()->gamesAvailable;
    for (int index = 0; index < std::ssize(available); ++index) {
        GameButton* button = buttonOf(available[index].id);
        if (button && !button->comingSoon()) {
            button->setEnabled(true);
        }
        // The path to a game is the footprint one place before it: three available games show
        // footprints 0 and 1, and the -1 of the first is ignored.
        showFootprint(index - 1, true);
    }
}

void GameMap::disableAllGames() {
    for (const auto& button : _gameButtons) {
        button->setEnabled(false);
    }
}

void GameMap::setGameDownloadProgress(int gameID, double progress) {
    if (GameButton* button = buttonOf(gameID)) {
        button->setDownloadProgress(progress);
    }
}

void GameMap::onUnlockedGame(int index) {
    enterGame(index);
    logGameButton(index);
}

void GameMap::show() {
    setVisible(true);
    _camera->setPinchable(true);
    _camera->setDraggable(true);
    _timeIn.start();
}

void GameMap::hide() {
    setVisible(false);
    _camera->setPinchable(false);
    _camera->setDraggable(false);
    _timeIn.log(LOG_AREA);
}

void GameMap::pauseGame() {
    _camera->setPinchable(false);
}

void GameMap::unPauseGame() {
    _camera->setPinchable(!_camera->isPinchable());
}

void GameMap::moveMapTutorial() {
    _camera->moveTo(TUTORIAL_POSITION, MOVE_SECONDS);
}

void GameMap::restoreMapToOrigin() {
    _camera->moveTo({}, MOVE_SECONDS);
}

void GameMap::hideFirstTimeMask() {
    showIfPresent(_firstTimeMask, false);
}

void GameMap::onDispose() {
    for (const auto& button : _gameButtons) {
        button->dispose();
    }
    // Still null if the map is disposed of before init has made the camera.
    if (_camera) {
        _camera->setPinchable(false);
        _camera->dispose();
    }
    Sprite::onDispose();
}

void GameMap::addGameButton(Sprite& container) {
    // Taken before the button is added, so it is the new button's own place; the handlers below
    // keep it by value.
    const int index = static_cast<int>(_gameButtons.size());
    GameButton& button = *_gameButtons.emplace_back(make<GameButton>(container));
    button.setEnabled(false);
    button.on(GameButton::TRIGGERED, this,
              [this, index](const Event& event) { onGameTriggered(index, event.data<GameButton::Trigger>().delay); });
    button.on(GameButton::HOVER, this, [this, index] { onGameHover(index); });
}

void GameMap::onGameTriggered(int index, double delaySeconds) {
    // Locked before the wait, so that no second tap or drag comes in while the delay runs.
    _camera->setDraggable(false);
    disableAllGames();
    logGameButton(index);
    delay(delaySeconds, [this, index] {
        hideFirstTimeMask();
        enterGame(index);
    });
}

void GameMap::onGameHover(int index) {
    const GameInfo* game = gameAt(index);
    // An unlocked game reports nothing, and neither does any game before the first userUpdate.
    if (game && _user && !isUnlocked(*game, *_user)) {
        callIfSet(_hoveringGameIconCallback, Hover{*game, _gameButtons[index]->sprite().globalBounds().center()});
    }
}

void GameMap::enterGame(int index) {
    if (const GameInfo* game = gameAt(index)) {
        // A copy, so the callback's argument stays valid even if the catalogue changes during the
        // call.
        callIfSet(_enterGameCallback, GameInfo(*game));
    }
}

GameButton* GameMap::buttonOf(int gameID) const {
    // Takes the id as the place in the catalogue plus one: id 3 is button 2, while 0 or an id past
    // the last button gives null.
    return gameID >= 1 && gameID <= std::ssize(_gameButtons) ? _gameButtons[gameID - 1].get() : nullptr;
}

void GameMap::showFootprint(int index, bool visible) {
    if (index >= 0 && index < std::ssize(_gameFootprints)) {
        _gameFootprints[index]->setVisible(visible);
    }
}

}  // namespace pellamor
