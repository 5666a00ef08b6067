#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class Image;
class IncrementalLabel;
class Selector;
class TamselButton;
class TextField;
class Texture;
class TouchEvent;

/// What a bar tells the game that is bound to it.
struct ButtonBarCallbacks {
    using Choice = std::function<void(int)>;

    Callback play = {};  ///< a tap, or an automatic play
    Choice bet = {};
    Callback help = {};
    Callback maxBet = {};
    Choice lines = {};       ///< slots
    Callback fsSkip = {};    ///< slots
    Choice totalCards = {};  ///< bingo
    Callback cards = {};     ///< bingo: the player wants other cards
};

/// The strip of controls under a running game. It belongs to the lobby's library and serves one game after another.
/// It holds no rules, but times auto-play, which a long press on the play button switches on.
class AppButtonBar : public Sprite {
public:
    virtual void init();
    void installCallbacks(ButtonBarCallbacks callbacks) { _callbacks = std::move(callbacks); }
    /// The game has gone: forgets its callbacks, and ends auto-play together with any play that is on its way.
    virtual void release();

    void setBets(std::vector<int> betLevels);
    void setBet(int bet, std::int64_t total);
    /// The label counts towards the value.
    void setWins(std::int64_t value);
    void resetWins();
    /// The icon keeps its height and takes the texture's proportions.
    void setIcon(const Texture& texture);

    /// Between rounds. In auto-play it schedules the next round instead, if the player can pay for it.
    void setIdleStatus(bool canPlay);
    virtual void setInGameStatus();
    virtual void setDisabled();

    bool isAutoPlay() const { return _isAutoPlay; }
    /// A play that is already scheduled still comes.
    void cancelAutoPlay();

    /// Of the strip alone, without its menus.
    float height() const override;

protected:
    void onDispose() override;

    /// A selector that follows the bar's status and closes when another opens.
    Selector& addSelector(const std::string& name, const std::string& menuName);
    /// A selector whose chosen value goes to that callback.
    Selector& addSelector(const std::string& name, const std::string& menuName,
                          ButtonBarCallbacks::Choice ButtonBarCallbacks::*callback);
    /// While this is off, neither the play button nor the cancel button shows.
    void setPlayOffered(bool offered);

    ButtonBarCallbacks _callbacks;
    TamselButton* _playButton = nullptr;

private:
    void onPlayTriggered();
    void onPlayTouch(const TouchEvent& event);
    void startAutoPlay();
    void schedulePlay();
    void setSettingsEnabled(bool enabled);
    void showPlayOrCancel();
    void closeMenus();

    DisplayObject* _base = nullptr;
    Image* _icon = nullptr;
    IncrementalLabel* _winsLabel = nullptr;
    TextField* _totalBetLabel = nullptr;
    TamselButton* _rulesButton = nullptr;
    TamselButton* _maxBetButton = nullptr;
    TamselButton* _cancelAutoButton = nullptr;
    Selector* _betSelector = nullptr;
    std::vector<Ref<Selector>> _selectors;

    bool _isAutoPlay = false;
    bool _canPlay = false;
    bool _isPlayOffered = true;
    bool _isPlayScheduled = false;  // stays set until the game reports the round under way, or the bar disabled
    DelayedCall _longPress;
};

}  // namespace pellamor
