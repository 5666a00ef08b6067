#pragma once

#include "frame/lobby/BodyLayout.h"
#include "frame/lobby/Lobby.h"

namespace pellamor {

class AppButtonBar;
class FloatMenu;
class Quad;
class SwipeGesture;

/// The lobby of phones and tablets: it fills the stage, pages on a swipe, has a float menu, and gives each game the
/// button bar of its type.
class MobileLobby final : public Lobby {
public:
    MobileLobby();

    void init() override;
    void realign(bool smooth) override;
    void userUpdate(User& user) override;
    void setGameInfo(const GameInfo& info) override;
    void addGame(Game& game) override;
    void gotoLobby() override;
    void onGameStart() override;
    void onGameEnd() override;

private:
    void addListeners() override;
    void updateTips(const ProgressionData& progression) override;
    std::vector<std::string> balanceParts() const override;
    void onGameIconTriggered(DisplayObject& icon, const GameInfo& info) override;
    void nextGamePage() override;
    void previousGamePage() override;
    void runSpecialWheel() override;
    void continueConsumation() override;
    void onDispose() override;

    void addMenuEntries();
    void onSwipe(const Event& event);
    void showFloatMenu();
    void closeFloatMenu();
    void hideTooltips();
    void slideHeader(bool inGame);
    /// Answers the height that is left between the header and the game's bar.
    float layOutGame(float headerScale);
    void layOutWheel();

    TamselButton* _menuButton = nullptr;
    DisplayObject* _inGameSprite = nullptr;
    DisplayObject* _outGameSprite = nullptr;
    DisplayObject* _moveableGameSprite = nullptr;
    DisplayObject* _downBar = nullptr;
    DisplayObject* _headerBg = nullptr;
    Ref<AppButtonBar> _gameButtonBar;
    Ref<FloatMenu> _floatMenu;
    Ref<SwipeGesture> _swipe;
    Ref<Quad> _maskQuad;
    std::optional<BodyLayout> _bodyLayout;
    Rect _wheelExtent;  ///< before the disc has turned, which changes the panel's bounds
    std::optional<GameInfo> _lastGameViewed;
};

}  // namespace pellamor
