#pragma once

#include "games/slot/MiniGame.h"
#include "platform/display/MovieClip.h"
#include "platform/display/ParticleSystem.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"

#include <deque>

namespace pellamor::slot {

class PaylinesPanel;
class Reel;

/// A free-spin player with reels, lines and popups of its own, and without retriggers or multipliers.
/// It does not report its end: whoever owns it calls `onGameEnds` when the spins are over.
class ClassicFreespin : public MiniGame {
public:
    static constexpr double SHOW_PRIZE_DELAY = 2;
    static constexpr double POPUP_RAISE_TIME = 2;
    static constexpr double POPUP_UP_TIME = 2;

    void init(LibraryLoader& library) override;
    void start() override;
    void onGameEnds(const Callback& callback);
    void reset();

private:
    void playNextSpin();
    void onReelComplete();
    void countCurrentPlay();
    void onSkipTouch(const TouchEvent& event);
    /// Fades our scenery in and the base game's bar out, or the other way round.
    void fadeScenery(bool in);

    Reel* _reel = nullptr;
    PaylinesPanel* _paylines = nullptr;
    MovieClip* _logo = nullptr;
    Sprite* _popupFreespin = nullptr;
    Sprite* _popupWon = nullptr;
    std::vector<DisplayObject*> _scenery;
    ParticleSystem* _fsParticle = nullptr;  // optional
    MovieClip* _skip = nullptr;
    DisplayObject* _skipArea = nullptr;
    TextField* _remainingFreespins = nullptr;
    TextField* _totalWon = nullptr;

    std::deque<SlotTicket> _playList;
    std::optional<SlotTicket> _currentPlay;  // until it has been counted
    int _counterTotalPrizeWon = 0;
    DelayedCall _delayedCall;
    bool _skipLocked = false;
};

}  // namespace pellamor::slot
