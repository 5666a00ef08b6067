#pragma once

#include "platform/display/Sprite.h"
#include "services/logger/AreaTimer.h"
#include "services/progression/GameInfo.h"

#include <optional>

namespace pellamor {

class GameButton;
class MapCamera;
class User;

/// A picture of islands to drag and zoom, with a button for each game and footprints as far as the player has come.
/// Button n, from 1, belongs to the catalogue's nth game.
class GameMap : public Sprite {
public:
    /// The viewport.
    static constexpr float GAME_WIDTH = 760;
    static constexpr float GAME_HEIGHT = 530;
    /// The start-here sign was tapped.
    static constexpr EventType SHOW_INSTRUCTIONS = "show-instructions";

    /// A locked game that the player is touching.
    struct Hover {
        GameInfo game;
        Point center;  ///< of its button, on the stage
    };

    using EnterGameCallback = std::function<void(const GameInfo&)>;
    /// Given nothing when a drag makes the last one out of date.
    using HoveringGameIconCallback = std::function<void(const std::optional<Hover>&)>;

    void init();

    /// The host calls it before the first `show`, and whenever the record changes.
    void userUpdate(const User& user);
    void unlockAreas();
    void disableAllGames();
    /// From 0 to 1.
    void setGameDownloadProgress(int gameID, double progress);
    /// Enters the game at that place of the catalogue at once.
    void onUnlockedGame(int index);

    /// After a game has been tapped, it takes this and a `userUpdate` to bring the map back to life.
    void show();
    void hide();
    /// These only concern the pinch. `unPauseGame` switches it off when it is on.
    void pauseGame();
    void unPauseGame();

    void moveMapTutorial();
    void restoreMapToOrigin();
    void hideFirstTimeMask();

    const EnterGameCallback& enterGameCallback() const { return _enterGameCallback; }
    void setEnterGameCallback(EnterGameCallback callback) { _enterGameCallback = std::move(callback); }
    const HoveringGameIconCallback& hoveringGameIconCallback() const { return _hoveringGameIconCallback; }
    void setHoveringGameIconCallback(HoveringGameIconCallback callback) {
        _hoveringGameIconCallback = std::move(callback);
    }

protected:
    void onDispose() override;

private:
    void addGameButton(Sprite& container);
    void onGameTriggered(int index, double delaySeconds);
    void onGameHover(int index);
    void enterGame(int index);
    /// Null for a game without one.
    GameButton* buttonOf(int gameID) const;
    void showFootprint(int index, bool visible);

    Sprite* _map = nullptr;
    DisplayObject* _firstTimeMask = nullptr;
    Ref<MapCamera> _camera;
    std::vector<Ref<GameButton>> _gameButtons;
    std::vector<DisplayObject*> _gameFootprints;
    const User* _user = nullptr;
    AreaTimer _timeIn;
    EnterGameCallback _enterGameCallback;
    HoveringGameIconCallback _hoveringGameIconCallback;
};

}  // namespace pellamor
