#pragma once

#include "frame/game/Game.h"
#include "games/slot/math/ISlotMath.h"
#include "services/logger/RoundHistory.h"

namespace pellamor {
class AppSlotButtonBar;
}

namespace pellamor {
class SceneSwitcher;
}  // namespace pellamor

namespace pellamor::slot {

class ISlotGame;
class MiniGame;
class MultiplierFreespin;
class SlotView;

/// Runs one visit to a slot. A round is decided in full when it is bought; this presents it, hands its free spins and
/// its bonus to their mini-games, and settles it exactly once.
///
/// The round is in SlotGame.cpp, the stake and the controls in SlotGameControls.cpp, and the features in
/// SlotGameFeatures.cpp.
class SlotGame : public Game {
public:
    void init() override;
    void userUpdate(User& user) override;
    void bindAppButtonBar(AppButtonBar& buttonBar) override;
    void ready() override;
    void setMaxBet(int value) override;
    void playFreeRounds() override;
    /// Under a popup no round starts or ends; whatever was due goes on when it closes.
    void openExternalPopup() override;
    void closeExternalPopup() override;
    void closeGame() override;
    std::optional<RoundSettlement> openSettlement() const override;

    /// Takes the main screen's actions and events, named as in `GameEvent`. Throws when given none.
    void stateMachine(EventType event);
    /// Replaces the main screen, which has to be a `SlotView`.
    void setGame(ISlotGame& game);
    /// Scales a popup to the stage's height above the app bar.
    void scalePopupMobile(Sprite& popup) const;

protected:
    void onDispose() override;

private:
    // The round.
    void play();
    void startGame();
    void buySuccess(SlotTicket ticket);
    void buyError();
    void onProceed();
    void endGame();
    void offerBigWin();
    void continueEnd();
    void settleRound();
    void finishEndGame();
    void handBackControls();
    void scheduleFreeRound(double seconds);
    /// Runs a step now, or when the popup over the game has closed.
    void whenUncovered(void (SlotGame::*step)());
    bool hasFreeRounds() const;
    bool isFeaturePending() const { return _isOnBonus || _isOnFreespin; }

    // The stake and the controls.
    void onControlAction(EventType action);
    void setBet(int bet);
    void setLines(int lines);
    void stepLines(int step);
    void maxBet();
    void showStake();
    void onStakeChanged();
    bool isAffordable() const;
    void helpScreen();
    void onHelpScreenExit();
    void autoPlay();
    void scheduleAutoPlay();
    void disableAutoPlay();
    void becomeIdle();
    void offerPlay();
    void enablePlayButtons();
    void disablePlayButtons();
    void enableActionsForPlay();
    void disableActionsForPlay();
    void enableActionsForAutoPlay();
    void disableActionsForAutoPlay();
    void enableButtonBar();
    void disableButtonBar();
    void setActions(std::initializer_list<EventType> actions, bool enabled);
    void setStakeActions(bool enabled);

    // The features.
    void startFeature();
    void handOver(MiniGame& game, const PrizeEntry& entry, Callback onEnded);
    void startFreespins();
    void playFreespins();
    void skipFreespin();
    void onFreespinsEnded();
    void startBonus();
    void onBonusEnded();
    void onBonusChangeScreenEnded();
    /// Goes on with the round after the feature that was due, shown or not.
    void leaveFeature();

    std::unique_ptr<ISlotMath> _math;
    SlotView* _slotView = nullptr;
    AppSlotButtonBar* _bar = nullptr;  // null where the lobby has none; the main screen's own bar then serves
    Ref<SceneSwitcher> _scenes;
    MultiplierFreespin* _freespin = nullptr;
    MiniGame* _bonus = nullptr;

    SlotTicket _currentTicket;
    std::optional<RoundHistory> _openRound;  // from the purchase until the win is credited
    int _creditsBefore = 0;
    bool _isPlaying = false;  // from the purchase until the controls are handed back
    bool _isOnFreespin = false;
    bool _isOnBonus = false;
    bool _minigameStarted = false;
    bool _isFreeRound = false;
    bool _lastFreeRound = false;
    bool _isAutoPlay = false;
    bool _isHelpShown = false;
    bool _hasOpenedPopup = false;
    bool _isClosed = false;
    Callback _heldStep;
    DelayedCall _nextFreeRound;
    DelayedCall _nextAutoPlay;
};

}  // namespace pellamor::slot
