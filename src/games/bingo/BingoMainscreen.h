#pragma once

#include "core/interfaces/IScreen.h"
#include "games/bingo/BingoScreenControls.h"
#include "games/bingo/PrizeQueue.h"
#include "games/bingo/math/IBingoMath.h"

namespace pellamor {
class LibraryLoader;
}

namespace pellamor::bingo {

class BallManager;
class PatternManager;

/// The main screen of every bingo game. It replays a round that is already decided: it throws the balls on a timer,
/// shows the state after each, and stops to present whatever a ball has won.
class BingoMainscreen : public BingoScreenControls, public IScreen {
public:
    using StartBonusCallback = std::function<void(const std::string& patternName, const BonusRound& round)>;

    void setLibrary(LibraryLoader& library) { _library = &library; }
    void init() override;
    virtual void ready();
    virtual void closeGame() {}
    void disposeAll() { dispose(); }

    /// The replay waits from this call until `endBonusCallback`.
    void setStartBonusCallback(StartBonusCallback callback) { _startBonusCallback = std::move(callback); }
    /// These two come once the last base ball, or an extra ball, has been shown with all its prizes.
    const Callback& endBaseGameCallback() const { return _endBaseGameCallback; }
    void setEndBaseGameCallback(Callback callback) { _endBaseGameCallback = std::move(callback); }
    const Callback& endExtraballAnimationCallback() const { return _endExtraballAnimationCallback; }
    void setEndExtraballAnimationCallback(Callback callback) { _endExtraballAnimationCallback = std::move(callback); }

    BallManager& ballManager() const { return *_ballManager; }
    void setBallManager(BallManager& tube) { _ballManager = &tube; }
    virtual void setPatterns(const std::vector<BingoPattern>& patterns) { _patterns = patterns; }
    void setProgressive(double value);
    /// Both clear the board.
    void setBet(int bet, int totalBet);
    void setCards(const CardNumbers& numbers);
    void reset();
    void setMarkers(int card, int position, std::string_view marker, const std::string& almostValue = {});
    /// Writes the won labels again from the state on show.
    void refresh();

    virtual void playBaseGame(const std::vector<BingoState>& states);
    virtual void playExtraballGame(const BingoState& state);
    virtual void finish(int balance);
    void pauseGame();
    void unPauseGame();

    // The steps of the replay.
    void throwNextBall();
    /// Shows the oldest queued state, unless the one before it is still being presented.
    void animateNextState();
    /// Presents the next queued prize for as long as its sound lasts.
    virtual void playPrizes();
    void endBonusCallback();
    void endPexmillCallback(int coinsWon);
    /// Goes on after a state's last prize.
    virtual void resume();

    bool shouldRemoveUnderlyingScreen() const override { return false; }

protected:
    static constexpr int NORMAL_BALL_SPEED = 6;
    static constexpr int TURBO_BALL_SPEED = 9;

    /// The text key of the praise for a pattern, by its size. The screen does not show it.
    static std::string_view positiveMessage(Marking bitmask);

    void startTimer();
    /// Milliseconds between balls.
    virtual int getCalculatedTimerDelay() const;
    virtual int getCurrentSpeed() const { return _isTurbo ? TURBO_BALL_SPEED : NORMAL_BALL_SPEED; }
    /// Goes on after a state without new prizes.
    virtual void checkEndsGame();
    virtual void onPrizeTimerComplete();
    virtual void endBaseGame() { callIfSet(_endBaseGameCallback); }
    virtual void handleMusicUnMuted() {}
    virtual void handleSoundUnMuted() {}

    LibraryLoader* _library = nullptr;
    PatternManager* _patternManager = nullptr;
    BallManager* _ballManager = nullptr;
    std::vector<BingoPattern> _patterns;

    std::vector<BingoState> _bingoStates;     ///< the round's so far, by index
    std::deque<BingoState> _statesToAnimate;  ///< thrown, and not yet shown
    std::optional<BingoState> _lastAnimatedState;
    int _nextBallIndexToThrow = -1;  ///< the last ball thrown
    DelayedCall _ballDelayedCall;
    bool _canAnimateNextState = true;

    PrizeQueue _patternsToPlay;
    PatternToPlay _currentPrizePattern;
    bool _isAnimatingPrize = false;
    bool _isOnBonus = false;
    bool _isOnPexmill = false;
    std::int64_t _bonusTimeStart = 0;  ///< by the wall clock

    StartBonusCallback _startBonusCallback;
    Callback _endBaseGameCallback;
    Callback _endExtraballAnimationCallback;

private:
    void showState(const BingoState& state);
    void addCurrentPrize();
    void endPresentation();
    void logBonusTime() const;
};

}  // namespace pellamor::bingo
