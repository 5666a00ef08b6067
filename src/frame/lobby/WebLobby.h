#pragma once

#include "frame/lobby/Lobby.h"

namespace pellamor {

/// The lobby of a browser page: centred in the window, with hover tips and a full-screen toggle. It has no button
/// bars, so games are played from their own.
class WebLobby final : public Lobby {
public:
    WebLobby();

    void init() override;
    void realign(bool smooth) override;
    void onGameStart() override;
    void onGameEnd() override;

private:
    void addListeners() override;
    void updateTips(const ProgressionData& progression) override;
    std::vector<std::string> balanceParts() const override;
    void onGameIconTouch(DisplayObject& icon, const GameInfo& info, const TouchEvent& event) override;

    void showWhileHovered(DisplayObject& source, DisplayObject& tip);
    void onSoundButton();
    void onStageResize(Event& event);
    void toggleFullScreen(Event& click);
    void fitLogo();
    void moveHeader(float y, float backgroundX, float backgroundWidth, double seconds);
    void placeGame();
    void showBody(bool shown);

    DisplayObject* _background = nullptr;
    DisplayObject* _headerBg = nullptr;
    DisplayObject* _logo = nullptr;
    DisplayObject* _specialBonusTip = nullptr;
    DisplayObject* _fullscreenHint = nullptr;
    TamselButton* _soundOnButton = nullptr;
    TamselButton* _soundOffButton = nullptr;
    TamselButton* _howToPlayButton = nullptr;
    TamselButton* _fullscreenUpButton = nullptr;
    TamselButton* _fullscreenDownButton = nullptr;
    Point _headerPos;
    std::vector<DisplayObject*> _bodyHiddenForGame;
    bool _wasFullscreen = false;
};

}  // namespace pellamor
