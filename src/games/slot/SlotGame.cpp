/*
 * Carries a slot round from its purchase to the credited win. The ticket that arrives in
 * buySuccess fixes the outcome and opens _openRound; the view then plays it and reports back
 * through stateMachine, where PROCEED leads to onProceed. That method first lets pending features
 * run, one per pass, and then starts the closing chain of share offers, pause and settlement.
 * _openRound guards the money: settleRound pays while it is set and then clears it. Steps that
 * must not happen beneath an external popup go through whenUncovered, which parks them in
 * _heldStep until closeExternalPopup runs them.
 */
#include "games/slot/SlotGame.h"

#include "core/events/GameEvent.h"
#include "core/l10n/LocalizationProvider.h"
#include "frame/game/SceneSwitcher.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "games/slot/RoundSummary.h"
#include "games/slot/SlotView.h"
#include "games/slot/component/ReelConfiguration.h"
#include "games/slot/math/SlotMath.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/user/User.h"

namespace pellamor::slot {
namespace {

constexpr Logger LOG{"SlotGame"};
constexpr double FIRST_FREE_ROUND_SECONDS = 3;
constexpr double NEXT_FREE_ROUND_SECONDS = 1;
constexpr double CREDIT_PAUSE_SECONDS = 1;
constexpr int FREE_ROUND_BET = 1;
constexpr int GOOD_LUCK_SPEED = 2;
/// A win of more than this many times the bet per line is offered for sharing.
constexpr std::int64_t BIG_WIN_BETS = 500;
/// How dark the game gets under a feature's popups.
constexpr float POPUP_DIM = 0.75F;

}  // namespace

void SlotGame::init() {
    auto math = std::make_unique<SlotMath>(_library->mathObject(), outcomeRandom());
    const auto [columns, rows] = math->slotDimmension();
    requireRule(columns == REEL_COLUMNS && rows == REEL_ROWS, "slotType", "does not fit the reels");
    _math = std::move(math);

    _slotView = &addChild(_library->scene<SlotView>("mainscreen"));
    _slotView->setSymbols(_math->generateSymbolsResult());
    // A free-spin game plays on the main screen, so its intro popup comes before the switch; a bonus screen may leave
    // the reels beneath it.
    _scenes = make<SceneSwitcher>(
        *this, *_library, _slotView->bounds(),
        SceneSwitcher::Style{.popupDim = POPUP_DIM, .introBeforeSwitch = true, .removeOnlyWhenAsked = true});

    _slotView->setControllerButtonCallback(guard(&SlotGame::stateMachine));
    _slotView->setHelpScreenExitCallback(guard(&SlotGame::onHelpScreenExit));
    for (const EventType type : {GameEvent::PRIZE, GameEvent::PROCEED, GameEvent::CYCLE_COLLECTIBLES}) {
        _slotView->on(type, this, [this, type] { stateMachine(type); });
    }
    _slotView->setLinesValue(_math->numberOfActiveLines());
    _slotView->setBetValue(_math->currentBet());
    LocalizationProvider::localize();
}

void SlotGame::userUpdate(User& user) {
    Game::userUpdate(user);
    _slotView->setCredits(user.coins());
}

void SlotGame::ready() {
    _math->setGameId(_gameInfo.id);
    _slotView->ready();
    _freespin = _slotView->freespin();
    // The level's limit has to reach the math before maxBet picks a stake, or the pick would come
    // from the earlier list of bets.
    setMaxBet(_user->progression()->level->maxBet);
    maxBet();
    offerPlay();
}

void SlotGame::playFreeRounds() {
    _slotView->setFreespins(_user->pendingFreeplays());
    _math->setCurrentBet(FREE_ROUND_BET);
    showStake();
    disableButtonBar();
    scheduleFreeRound(FIRST_FREE_ROUND_SECONDS);
}

void SlotGame::openExternalPopup() {
    _hasOpenedPopup = true;
    _slotView->blockPlayAction();
    // Auto-play goes off first: between rounds disableAutoPlay can turn the stake and play actions
    // on, so disableButtonBar must have the last word.
    disableAutoPlay();
    disableButtonBar();
    if (_bar) {
        _bar->setDisabled();
    }
}

// Picks up where the popup interrupted. A parked step takes precedence; with no round open and no
// gifted round scheduled the game becomes idle; in an ordinary open round the play action comes
// back so that the reels can be stopped. The last case is a popup that closes before PROCEED, when
// nothing has been parked yet.
void SlotGame::closeExternalPopup() {
    const bool wasCovered = std::exchange(_hasOpenedPopup, false);
    _slotView->allowPlayAction();
    if (_heldStep) {
        callOnce(_heldStep);
    } else if (!_openRound && !_nextFreeRound.isPending()) {
        becomeIdle();
    } else if (wasCovered && !isFeaturePending()) {
        disableActionsForPlay();
    }
}

// Leaving in mid-round still pays the round: its outcome is already decided, so settleRound does
// not wait for the reels. The flag goes up first so that whatever the view reports while closing
// is ignored, and the parked step is dropped because nothing is left to present.
void SlotGame::closeGame() {
    _isClosed = true;
    _heldStep = nullptr;
    cancelMotion();
    _slotView->closeGame();
    settleRound();
}

void SlotGame::stateMachine(EventType event) {
    if (event.empty()) {
        throw std::invalid_argument("ERROR");
    }
    if (_isClosed) {
        return;
    }
    if (event == GameEvent::PLAY) {
        play();
    } else if (event == GameEvent::PROCEED) {
        onProceed();
    } else if (event == GameEvent::PRIZE && !_currentTicket.isBonus && !_currentTicket.isFreespin) {
        _slotView->setTotalWin(_currentTicket.totalWin);
    } else {
        onControlAction(event);
    }
}

void SlotGame::setGame(ISlotGame& game) {
    _slotView = &dynamic_cast<SlotView&>(game);
}

void SlotGame::onDispose() {
    if (_scenes) {
        _scenes->dispose();
    }
    // A bonus may have taken it off the display.
    if (_slotView) {
        _slotView->dispose();
    }
    Game::onDispose();
}

void SlotGame::play() {
    if (!_isPlaying) {
        startGame();
        return;
    }
    if (_bar) {
        _bar->setDisabled();
    }
    _slotView->disableAction(GameEvent::PLAY);
    _slotView->stopPlay();
}

void SlotGame::startGame() {
    if (_openRound || _hasOpenedPopup || _isHelpShown || _isClosed) {
        return;
    }
    _nextFreeRound.cancel();
    // Read before the purchase, because the purchase itself can use up the last gifted round and
    // buySuccess still has to know that this was one.
    _isFreeRound = hasFreeRounds();
    // An automatic play was scheduled a while ago, and the stake may have risen since.
    if (!_isFreeRound && !isAffordable()) {
        disableAutoPlay();
        disableButtonBar();
        becomeIdle();
        return;
    }
    _isPlaying = true;
    _slotView->setTotalWin(0);
    _creditsBefore = _user->coins();
    disableActionsForPlay();
    // disableActionsForPlay may leave the play action on for stopping the reels, but until the
    // ticket arrives there is nothing to stop.
    _slotView->disableAction(GameEvent::PLAY);
    _math->buyTicket(*_user, guard(&SlotGame::buySuccess), guard(&SlotGame::buyError));
}

void SlotGame::buySuccess(SlotTicket ticket) {
    _currentTicket = std::move(ticket);
    _openRound.emplace(_user->uid(), _gameInfo.id, _math->currentBet(), _math->numberOfActiveLines(), _math->totalBet(),
                       _creditsBefore);
    if (_isFreeRound) {
        // With one gifted round pending before the purchase and none after it, this is the last.
        // The flag keeps the play action off although hasFreeRounds is already false.
        _lastFreeRound = !hasFreeRounds();
        _slotView->setFreespins(_user->pendingFreeplays(), _lastFreeRound);
    }
    _isAutoPlay ? disableActionsForAutoPlay() : disableActionsForPlay();
    // A retrigger of the base game alone flags nothing: its spins are paid unseen.
    _isOnBonus = _currentTicket.isBonus;
    _isOnFreespin = _currentTicket.isFreespin;

    _slotView->onPlay(_currentTicket);
    _slotView->pushMessage("${slot_good_luck}", true, GOOD_LUCK_SPEED);
    _gameRoundStartCallback();
}

void SlotGame::buyError() {
    AlertDialog::getInstance().setMessage(LocalizationProvider::getLocalizedString("${error_during_play}"));
    _slotView->setFreespins(0);
    disableAutoPlay();
    // Gifted rounds that follow each other count as one for the lobby, which is still waiting for their end.
    if (_isFreeRound && _gameRoundEndCallback()) {
        return;
    }
    becomeIdle();
}

// Runs once per stage of the round. With free spins and a bonus on one ticket, the first pass
// starts the free spins, leaveFeature calls back for the bonus, and the third pass ends the round.
// While a mini-game is on, _minigameStarted turns away any PROCEED from the main screen.
void SlotGame::onProceed() {
    if (!_openRound || _minigameStarted) {
        return;
    }
    if (isFeaturePending()) {
        startFeature();
        return;
    }
    if (std::exchange(_lastFreeRound, false) && !hasFreeRounds()) {
        _slotView->setFreespins(0);
    }
    showAppButtonBar();
    whenUncovered(&SlotGame::endGame);
}

// First link of the closing chain: an offer takes the next link as its onComplete, and a link with
// nothing to offer calls on directly. Only the first five-of-a-kind symbol is offered, however
// many there are.
void SlotGame::endGame() {
    const Symbols symbols = fiveOfKinds(_currentTicket);
    LOG.info("Achievements: {0}", !symbols.empty());
    if (symbols.empty()) {
        offerBigWin();
        return;
    }
    _shareWinningsCallback({.type = ShareObject::Type::FiveOfKind,
                            .texture = getShareIconTexture(symbols.front()),
                            .symbol = symbols.front(),
                            .onComplete = guard(&SlotGame::offerBigWin)});
}

void SlotGame::offerBigWin() {
    // closeGame can have settled the round while the first offer was open, and then there is no
    // bet to measure against. At a bet of 2 a win of 1000 is not big yet, while 1001 is.
    if (!_openRound || _currentTicket.totalWin <= BIG_WIN_BETS * _openRound->bet) {
        continueEnd();
        return;
    }
    _shareWinningsCallback({.type = ShareObject::Type::BigWin,
                            .value = _currentTicket.totalWin,
                            .onComplete = guard(&SlotGame::continueEnd)});
}

void SlotGame::continueEnd() {
    if (_currentTicket.totalWin > 0) {
        delay(CREDIT_PAUSE_SECONDS, &SlotGame::finishEndGame);
    } else {
        finishEndGame();
    }
}

std::optional<RoundSettlement> SlotGame::openSettlement() const {
    if (!_openRound) {
        return std::nullopt;
    }
    // The ticket decided everything at its purchase.
    const Balance balance = _user->creditedBalance(_currentTicket.totalWin);
    // The record is built only when asked for and reads _openRound at that moment, so it has to be
    // called before settleRound resets the round.
    return RoundSettlement{.balance = balance,
                           .staked = _openRound->spent_total,
                           .won = _currentTicket.totalWin,
                           .record = [this, coins = balance.coins] {
                               RoundHistory record = *_openRound;
                               completeRecord(record, _currentTicket, coins);
                               return record;
                           }};
}

void SlotGame::settleRound() {
    if (const std::optional<RoundSettlement> settlement = openSettlement()) {
        settle(*settlement);
        _openRound.reset();
    }
}

void SlotGame::finishEndGame() {
    if (!_openRound) {
        return;
    }
    // Settled before anything is shown, so that finish receives the balance with the win in it.
    settleRound();
    _slotView->setTotalWin(_currentTicket.totalWin);
    _slotView->finish(_user->coins());
    if (hasFreeRounds()) {
        scheduleFreeRound(NEXT_FREE_ROUND_SECONDS);
    } else {
        whenUncovered(&SlotGame::handBackControls);
    }
}

// A true answer from the callback ends the step here, with auto-play and the controls left as they
// are. Otherwise _isPlaying must fall before the next automatic play is scheduled, or play would
// take it for a request to stop the reels.
void SlotGame::handBackControls() {
    if (_gameRoundEndCallback()) {
        return;
    }
    _isPlaying = false;
    if (_isAutoPlay && isAffordable()) {
        scheduleAutoPlay();
        return;
    }
    enableButtonBar();
    if (isAffordable()) {
        enableActionsForPlay();
    } else {
        disablePlayButtons();
        dispatch(BUY_COINS);
    }
}

void SlotGame::scheduleFreeRound(double seconds) {
    _nextFreeRound = delay(seconds, [this] { whenUncovered(&SlotGame::startGame); });
}

// The step is stored in either case, so both ways run it through callOnce. There is a single slot:
// a later step replaces one still waiting.
void SlotGame::whenUncovered(void (SlotGame::*step)()) {
    _heldStep = guard(step);
    if (!_hasOpenedPopup) {
        callOnce(_heldStep);
    }
}

bool SlotGame::hasFreeRounds() const {
    return _user->pendingFreeplays() > 0;
}

}  // namespace pellamor::slot
