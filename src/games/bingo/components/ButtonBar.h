#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {
class Button;
class KeyEvent;
class TextField;
class TouchEvent;
}  // namespace pellamor

namespace pellamor::bingo {

/// The controls that a game brings in its own scene. It holds no rules, but times auto-play, which a long press on the
/// play button switches on. The space key plays too, also while the bar is hidden.
class ButtonBar : public Sprite {
public:
    struct Callbacks {
        std::function<void(bool turbo)> play = {};
        std::function<void(int step)> bet = {};
        Callback changeCards = {};
        Callback help = {};
        Callback manualDaub = {};  ///< this and the two below: the branded bar
        Callback freePlay = {};
        Callback bingoPexmill = {};
    };

    virtual void init();
    /// Also starts listening to the keyboard.
    void installCallbacks(Callbacks callbacks);
    void setKeyboardEnabled(bool enabled);
    void onKeyDown(const KeyEvent& event);

    void setBet(int bet, int total);
    /// Between rounds. In auto-play it schedules the next round instead, if the player can pay for it.
    void setIdleStatus(bool canPlay);
    /// Also withdraws a scheduled round.
    void setInGameStatus();
    void setEndGame();

    bool isAutoPlay() const { return _isAutoPlay; }
    /// A round that is already scheduled still comes.
    void cancelAutoPlay();

protected:
    /// Binds a button that is enabled whenever play is.
    Button& addPlayButton(std::string_view buttonName, Callback onTriggered);

    Callbacks _callbacks;

private:
    Button& bind(std::string_view buttonName, Callback onTriggered);
    void setButtonsEnabled(bool settings, bool play);
    void onPlayTriggered();
    void onPlayTouch(const TouchEvent& event);
    void startAutoPlay();
    void setAutoPlay(bool isOn);
    void scheduleAutoRound(double seconds);

    std::vector<Button*> _settingButtons;
    std::vector<Button*> _playButtons;
    Button* _playButton = nullptr;
    Button* _cancelAutoButton = nullptr;
    TextField* _betLabel = nullptr;

    int _currentBet = 0;
    int _totalBet = 0;
    bool _isAutoPlay = false;
    bool _canPlay = false;
    bool _isIdle = true;
    DelayedCall _longPress;
    DelayedCall _autoRound;
};

}  // namespace pellamor::bingo
