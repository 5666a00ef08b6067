#pragma once

#include "games/slot/MiniGame.h"

#include <deque>

namespace pellamor {
class Button;
class ParticleSystem;
class TextField;
}  // namespace pellamor

namespace pellamor::slot {

class SlotView;

/// Replays drawn free spins on the main screen's own reels. Everything that it shows belongs to the main screen.
///
/// A variant that opens with a reveal overrides `setupAssets`, `reset`, `getReady` and `start`, builds them from the
/// protected steps, and calls `proocedFreespin` when the reels are to turn.
class MultiplierFreespin : public MiniGame {
public:
    SlotView* slotView() const { return _slotView; }
    void setSlotView(SlotView& view);

    /// Runs `getReady` once the popup has left.
    void showIntroPopup(Sprite& popup, Callback callback) override;
    void getReady() override;
    void start() override;
    /// Lands the spin that turns, or cuts its win short. The last spin cannot be skipped.
    void skipFreespin();
    void showEndPopup(Sprite& popup, bool shareToggle, Callback callback) override;
    /// Gives the main screen its own look back.
    void end() override;
    virtual void reset();

protected:
    /// Finds our parts on the main screen.
    virtual void setupAssets();

    /// `getReady` without the skip button: quick reels, the win to count on from, and `reset`.
    void prepare();
    /// The first half of `start`: takes the spins, their prize and the multiplier from the data, and shows the count.
    void loadPlayList();
    /// The second: fades the scenery in and puts the bar in the logo's place, with skipping off. It plays no sound.
    void showFreespinLook();
    /// Plays the next spin, or ends after the last.
    void proocedFreespin();
    void enableSkip();
    void disableSkip();

    SlotView* _slotView = nullptr;
    Button* _skip = nullptr;
    TextField* _multiplierTextfield = nullptr;  ///< optional
    int _currentMultiplier = 0;

private:
    void onSkipPressed();
    void onReelSpinned();
    /// Gives the seconds for which they stay on show.
    double showPrizes();
    void addWonSpins(const PrizeEntry& entry);
    void animateIncrease(int count, int cell);
    void setFsmbarValues();
    void showRemaining();
    void onEndFreespins();
    void fadeScenery(float alpha, Callback then = {});
    void endFreespin(Sprite* popup);

    std::vector<DisplayObject*> _scenery;  // the background, and the foreground if there is one
    Sprite* _fsBar = nullptr;
    TextField* _remainingFreespins = nullptr;
    ParticleSystem* _fsParticle = nullptr;
    Sprite* _retriggers = nullptr;

    std::deque<SlotTicket> _playList;
    SlotTicket _currentPlay;
    int _remainingFreespinCount = 0;
    int _counterFreespins = 0;
    int _totalPrizeWon = 0;
    int _counterTotalPrizeWon = 0;
    double _beginValue = 0;
    bool _spinning = false;
    bool _animating = false;
    bool _lock = false;
    DelayedCall _delayedCall;
    Tween _sceneryFade;
};

}  // namespace pellamor::slot
