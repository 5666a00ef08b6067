// The slot game's stake, help and auto-play, and which controls are live when.
#include "core/events/GameEvent.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SlotView.h"
#include "services/user/User.h"

namespace pellamor::slot {
namespace {

constexpr double AUTO_PLAY_PAUSE_SECONDS = 0.1;

}  // namespace

// A bar of another type ends in std::bad_cast. The bar's callbacks go straight to the methods
// rather than through stateMachine, so its play action misses the check for a closed game there,
// and startGame tests _isClosed itself.
void SlotGame::bindAppButtonBar(AppButtonBar& buttonBar) {
    _bar = &dynamic_cast<AppSlotButtonBar&>(buttonBar);
    _appButtonBar = refTo(buttonBar);
    _slotView->bindAppButtonBar(*_bar);
    _bar->installCallbacks({.play = guard(&SlotGame::play),
                            .bet = guard(&SlotGame::setBet),
                            .help = guard(&SlotGame::helpScreen),
                            .maxBet = guard(&SlotGame::maxBet),
                            .lines = guard(&SlotGame::setLines),
                            .fsSkip = guard(&SlotGame::skipFreespin)});
    _bar->setBets(_math->betAvailables());
    _bar->setMaxLines(_math->defaultNumberOfLines());
    showStake();
    _bar->setNormalMode();
    showAppButtonBar();
}

void SlotGame::setMaxBet(int value) {
    Game::setMaxBet(value);
    _math->setBetAvailables(_betAvailables);
    if (_bar) {
        _bar->setBets(_math->betAvailables());
    }
}

void SlotGame::onControlAction(EventType action) {
    if (action == GameEvent::HELP) {
        helpScreen();
    } else if (action == GameEvent::AUTO_PLAY) {
        autoPlay();
    } else if (action == GameEvent::MAX_BET) {
        maxBet();
    } else if (action == GameEvent::DECREASE_LINES || action == GameEvent::INCREASE_LINES) {
        stepLines(action == GameEvent::INCREASE_LINES ? 1 : -1);
    } else if (action == GameEvent::DECREASE_BET || action == GameEvent::INCREASE_BET) {
        action == GameEvent::INCREASE_BET ? _math->increaseBet() : _math->decreaseBet();
        onStakeChanged();
    } else if (action == GameEvent::INSUFFICIENT_FUNDS) {
        disablePlayButtons();
    } else if (action == GameEvent::UPDATE && isAffordable() && !_isPlaying &&
               !_slotView->isActionEnabled(GameEvent::PLAY)) {
        // Brings the play controls back once the balance covers the stake again; a round in
        // progress or a play action that is already on is left alone.
        enableActionsForPlay();
    }
}

void SlotGame::setBet(int bet) {
    _math->setCurrentBet(bet);
    onStakeChanged();
}

void SlotGame::setLines(int lines) {
    // Clamped, so 0 becomes 1 and, with 20 lines in the math, 25 becomes 20.
    _math->setNumberOfActiveLines(std::clamp(lines, 1, _math->defaultNumberOfLines()));
    onStakeChanged();
}

void SlotGame::stepLines(int step) {
    const int all = _math->defaultNumberOfLines();
    // Wraps round in both directions. With 20 lines, a step up from 20 gives (19 + 1 + 20) % 20 +
    // 1 = 1, and a step down from 1 gives (0 - 1 + 20) % 20 + 1 = 20. Adding the line count keeps
    // the left side of the remainder from going negative.
    setLines((_math->numberOfActiveLines() - 1 + step + all) % all + 1);
}

void SlotGame::maxBet() {
    _math->maxBet(_user->coins());
    onStakeChanged();
}

void SlotGame::showStake() {
    _slotView->setBetValue(_math->currentBet());
    // Setting the lines also clears the last win off the reels.
    if (_slotView->linesValue() != _math->numberOfActiveLines()) {
        _slotView->setLinesValue(_math->numberOfActiveLines());
    }
    if (_bar) {
        _bar->setBet(_math->currentBet(), _math->totalBet());
        _bar->setLines(_math->numberOfActiveLines());
    }
}

void SlotGame::onStakeChanged() {
    showStake();
    isAffordable() ? enablePlayButtons() : disablePlayButtons();
}

bool SlotGame::isAffordable() const {
    return _math->totalBet() <= _user->coins();
}

void SlotGame::helpScreen() {
    if (_isPlaying) {
        return;
    }
    // If auto-play stayed on, startGame would refuse its next play while the help is open, and
    // nothing would schedule another.
    if (_isAutoPlay) {
        disableAutoPlay();
    }
    _isHelpShown = true;
    _slotView->showHelpScreen(_math->paytable(), _math->currentBet());
    hideAppButtonBar();
}

void SlotGame::onHelpScreenExit() {
    _isHelpShown = false;
    offerPlay();
    showAppButtonBar();
}

// The same action switches auto-play on and off. The first play is scheduled here, and
// handBackControls schedules the later ones.
void SlotGame::autoPlay() {
    if (_isAutoPlay) {
        disableAutoPlay();
        return;
    }
    _isAutoPlay = true;
    _slotView->setIsAutoPlay(true);
    disableActionsForAutoPlay();
    _slotView->onAutoPlay();
    scheduleAutoPlay();
}

void SlotGame::scheduleAutoPlay() {
    _nextAutoPlay.cancel();
    _nextAutoPlay = delay(AUTO_PLAY_PAUSE_SECONDS, &SlotGame::play);
}

void SlotGame::disableAutoPlay() {
    _nextAutoPlay.cancel();
    if (std::exchange(_isAutoPlay, false)) {
        _slotView->setIsAutoPlay(false);
        _slotView->onAutoPlay();
    }
    // Between rounds the controls come back at once; during a round they stay off until it ends.
    if (!_isPlaying) {
        enableActionsForAutoPlay();
    }
    if (_bar) {
        _bar->cancelAutoPlay();
    }
}

void SlotGame::becomeIdle() {
    // Has to fall before disableAutoPlay, which gives the controls back only while no round is on.
    _isPlaying = false;
    if (_isAutoPlay) {
        disableAutoPlay();
    }
    // This puts the play action on whatever the balance, so disablePlayButtons has to come after
    // it. The stake controls stay on, and a player who cannot pay can still lower the bet.
    enableButtonBar();
    if (isAffordable()) {
        enableActionsForPlay();
    } else {
        disablePlayButtons();
    }
}

void SlotGame::offerPlay() {
    isAffordable() ? enableButtonBar() : disablePlayButtons();
}

void SlotGame::enablePlayButtons() {
    setActions({GameEvent::HELP, GameEvent::MAX_BET, GameEvent::AUTO_PLAY, GameEvent::PLAY}, true);
    if (_bar) {
        _bar->setIdleStatus(true);
    }
}

void SlotGame::disablePlayButtons() {
    // Auto-play goes first, since ending it between rounds can enable the play action that is
    // turned off below.
    if (_isAutoPlay) {
        disableAutoPlay();
    }
    setActions({GameEvent::AUTO_PLAY, GameEvent::PLAY}, false);
    if (_bar) {
        _bar->setIdleStatus(false);
    }
}

// Enables nothing while gifted rounds are pending. The stake is not compared with the balance
// here; each caller has done that.
void SlotGame::enableActionsForPlay() {
    if (_user->coins() > 0 && !hasFreeRounds()) {
        setStakeActions(true);
        setActions({GameEvent::HELP, GameEvent::MAX_BET, GameEvent::AUTO_PLAY, GameEvent::PLAY}, true);
    }
}

// Locks the controls for a round and then, in an ordinary one, turns the play action back on.
// _lastFreeRound is tested as well because the last gifted round leaves none pending and would
// otherwise pass for a paid one.
void SlotGame::disableActionsForPlay() {
    disableButtonBar();
    // It stays on to stop the reels with.
    setActions({GameEvent::PLAY}, !isFeaturePending() && !hasFreeRounds() && !_lastFreeRound);
}

void SlotGame::enableActionsForAutoPlay() {
    if (_user->coins() > 0) {
        setStakeActions(true);
        setActions({GameEvent::HELP, GameEvent::HELP_NEXT, GameEvent::MAX_BET, GameEvent::PLAY}, true);
    }
}

// AUTO_PLAY is absent from this list and from its counterpart above, so both leave that action in
// the state it has.
void SlotGame::disableActionsForAutoPlay() {
    setStakeActions(false);
    setActions({GameEvent::HELP, GameEvent::HELP_NEXT, GameEvent::MAX_BET, GameEvent::PLAY}, false);
}

void SlotGame::enableButtonBar() {
    setStakeActions(true);
    setActions({GameEvent::HELP, GameEvent::AUTO_PLAY, GameEvent::PLAY}, true);
    if (_bar) {
        _bar->setIdleStatus(isAffordable());
    }
}

void SlotGame::disableButtonBar() {
    setStakeActions(false);
    setActions({GameEvent::HELP, GameEvent::MAX_BET, GameEvent::AUTO_PLAY, GameEvent::PLAY}, false);
    if (_bar) {
        _bar->setInGameStatus();
    }
}

void SlotGame::setActions(std::initializer_list<EventType> actions, bool enabled) {
    for (const EventType action : actions) {
        enabled ? _slotView->enableAction(action) : _slotView->disableAction(action);
    }
}

void SlotGame::setStakeActions(bool enabled) {
    setActions({GameEvent::DECREASE_LINES, GameEvent::INCREASE_LINES, GameEvent::DECREASE_BET, GameEvent::INCREASE_BET},
               enabled);
}

}  // namespace pellamor::slot
