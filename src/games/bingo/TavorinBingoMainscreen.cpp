/*
 * Runs manual rounds on top of the ordinary bingo screen. A timer throws the balls one by one, and
 * each daub, by the player or by a pre-daubed number, goes out through a callback that answers
 * with a new state or with nothing. An accepted state is queued and animated like one of an
 * ordinary round. Prizes interrupt the throwing, and `resume` picks up whatever was waiting: the
 * next ball, the daub timer or the end of the game. While `_manualDaub` is not activated, the
 * overrides for speed, resuming and ending fall back on the base class.
 */
#include "games/bingo/TavorinBingoMainscreen.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/bingo/components/BallManager.h"
#include "games/bingo/components/Card.h"
#include "games/bingo/components/ManualDaub.h"
#include "platform/Clock.h"
#include "platform/log/Logger.h"
#include "scenes/display/FadeoutMessages.h"
#include "scenes/display/GameHeader.h"

namespace pellamor::bingo {
namespace {

constexpr Logger LOG{"TavorinBingoMainscreen"};

// An offset from the daub, not a place on the screen; `animateWrongDaub` adds the positions of the
// screen and the daub.
constexpr Rect MISS_BOX{20, 0, 30, 20};
constexpr float MISS_FONT_SIZE = 14;
constexpr Rect WINNINGS_BOX{0, 0, 760, 530};

}  // namespace

void TavorinBingoMainscreen::init() {
    BingoMainscreen::init();
    _manualDaub = &child<ManualDaub>("manual-daub");
    _manualDaub->setVisible(false);
    if ((_winningsPanel = findChild("winnings_panel"))) {
        // Kept as the panel's resting place, to which `showManualDaubWinnings` returns it before
        // each showing.
        _winningsPanelY = _winningsPanel->y();
        _winningsPanel->setVisible(false);
    }

    // Starts from the base screen's callbacks, so that installing the set keeps those and adds the
    // three for manual play.
    ButtonBar::Callbacks callbacks = buttonBarCallbacks();
    callbacks.manualDaub = guard(&TavorinBingoMainscreen::manualDaubHandler);
    callbacks.freePlay = guard(&TavorinBingoMainscreen::freePlayHandler);
    callbacks.bingoPexmill = guard(&TavorinBingoMainscreen::bingoPexmillHandler);
    _buttonBar->installCallbacks(std::move(callbacks));

    for (Card* card : _cards) {
        card->setDaubNumberCallback(guard(&TavorinBingoMainscreen::daubNumberHandler));
    }
    addChild(FadeoutMessages::instance());
}

void TavorinBingoMainscreen::bindAppButtonBar(AppBingoButtonBar& bar) {
    BingoMainscreen::bindAppButtonBar(bar);
    // The lobby's bar has no button for manual daub. The rest of ours lies below the screen.
    _buttonBar->setVisible(true);
}

void TavorinBingoMainscreen::onDispose() {
    // The messages are a single shared object. Another screen may have taken them over by now, and
    // then they must stay where they are.
    if (FadeoutMessages& messages = FadeoutMessages::instance(); messages.parent() == this) {
        messages.removeFromParent();
    }
    BingoMainscreen::onDispose();
}

void TavorinBingoMainscreen::finish(int balance) {
    BingoMainscreen::finish(balance);
    onCancelManualDaub();
    std::ranges::for_each(_cards, &Card::deactivateDaub);
}

void TavorinBingoMainscreen::closeGame() {
    _manualDaub->pauseDaubTimer();
}

void TavorinBingoMainscreen::manualDaubHandler() {
    _isTurbo = false;
    callIfSet(_startManualGameCallback);
}

void TavorinBingoMainscreen::onConfirmManualDaub() {
    _manualDaub->activate();
}

void TavorinBingoMainscreen::onCancelManualDaub() {
    _manualDaub->deactivate();
    // The lobby's bar has no way to switch turbo on again.
    _isTurbo = _isTurbo || _appButtonBar;
}

// Expects the balls in the order in which they are to be thrown. The states of the last round have
// to be cleared, because `daubValidateHandler` takes a ball found among them for one already
// daubed.
void TavorinBingoMainscreen::playManualGame(std::vector<int> balls) {
    _manualDaub->activate();
    LOG.debug("Throwing balls.");
    reset();
    lockControls();
    std::ranges::for_each(_cards, &Card::activateDaub);
    _bingoStates.clear();
    _ballsToDraw = std::move(balls);
    startManualTimer();
}

void TavorinBingoMainscreen::setupPredaub(std::vector<int> preDaubNumbers, const std::vector<int>& preDaubMarkings) {
    if (preDaubMarkings.size() == _cards.size()) {
        for (Card* card : _cards) {
            // The masks are looked up by the card's id, not by its place in `_cards`.
            card->preDaub(preDaubMarkings[card->id()]);
        }
    } else {
        _cards.front()->preDaub(0);
    }
    _preDaubNumbers = std::move(preDaubNumbers);
}

int TavorinBingoMainscreen::getCurrentSpeed() const {
    return _manualDaub->isActivated() ? MANUAL_BALL_SPEED : BingoMainscreen::getCurrentSpeed();
}

void TavorinBingoMainscreen::startManualTimer() {
    // Cancelling first keeps a single throw pending, even if `resume` and a throw both ask for the
    // next one. The delay is converted from milliseconds to seconds: 1500 becomes 1.5.
    _ballDelayedCall.cancel();
    _ballDelayedCall = delay(getCalculatedTimerDelay() / 1000.0, &TavorinBingoMainscreen::throwNextManualBall);
}

void TavorinBingoMainscreen::throwNextManualBall() {
    // The index moves on before it is used, so between throws it names the last ball thrown.
    if (++_nextBallIndexToThrow >= std::ssize(_ballsToDraw)) {
        return;
    }
    const int ball = _ballsToDraw[_nextBallIndexToThrow];
    _ballManager->animateNextBall(_nextBallIndexToThrow, ball);
    // The ball is announced before the pre-daub check, so that the listener knows of it when a
    // daub for it arrives.
    callIfSet(_setBallAvailableToDaubCallback, ball);
    checkPreDaub(ball);

    // When the pre-daub has won a prize, it is for `resume` to go on.
    if (hasBallsLeft()) {
        if (!_isAnimatingPrize) {
            startManualTimer();
        }
    } else {
        // Puts the index past the end, which `checkEndsGame` takes as the sign that all balls are
        // out. With 30 balls the last throw leaves it at 29, and this makes it 30.
        _nextBallIndexToThrow = static_cast<int>(_ballsToDraw.size());
        if (_isAnimatingPrize) {
            // Started and paused at once: the player's time must not run during the prize, but
            // `resume` continues only a timer that is running.
            _manualDaub->startDaubTimer();
            _manualDaub->pauseDaubTimer();
        } else if (_lastAnimatedState && _lastAnimatedState->isLastState) {
            checkEndsGame();
        } else {
            _manualDaub->startDaubTimer();
        }
    }
    playEffect("balls_drawn_snd");
}

// Sends a pre-daubed number down the same path as a player's daub, so it is judged and animated
// alike. A ball that is on no card is passed over.
void TavorinBingoMainscreen::checkPreDaub(int ball) {
    const auto card = std::ranges::find_if(_cards, [ball](const Card* card) { return card->hasNumber(ball); });
    if (card != _cards.end() && std::ranges::count(_preDaubNumbers, ball) > 0) {
        daubNumberHandler({.card = (*card)->id(), .position = (*card)->getNumberDaubPosition(ball), .value = ball});
    }
}

// Drops daubs outside manual play and during a prize. The argument is a copy, so the time left can
// be filled in before it is sent.
void TavorinBingoMainscreen::daubNumberHandler(DaubInfo daubInfo) {
    if (_manualDaub->isActivated() && !_isAnimatingPrize) {
        daubInfo.timeLeft = static_cast<int>(_manualDaub->getDaubTimeLeft());
        callIfSet(_daubNumberCallback, daubInfo, ValidateCallback(guard(&TavorinBingoMainscreen::daubValidateHandler)));
    }
}

void TavorinBingoMainscreen::daubValidateHandler(const DaubInfo& daubInfo, const std::optional<BingoState>& state) {
    // No state means a wrong daub, which costs the player some of the daub time.
    if (!state) {
        animateWrongDaub(daubInfo);
        _manualDaub->discountDaubTime();
        return;
    }
    // The same cell may be sent again before the first answer has come. The second answer then
    // finds its ball here and is ignored, so no state is animated twice.
    if (std::ranges::count(_bingoStates, state->ball, &BingoState::ball) > 0) {
        return;
    }
    playEffect("balls_no_match_snd");
    _cards.at(daubInfo.card)->disableDaub(daubInfo.position);
    fadeBallDaub(state->ball);
    _bingoStates.push_back(*state);
    // `_bingoStates` remembers the round's accepted daubs, while `_statesToAnimate` is the queue
    // that `animateNextState` works from.
    _statesToAnimate.push_back(*state);
    animateNextState();
}

void TavorinBingoMainscreen::fadeBallDaub(int value) {
    _ballManager->fadeBallDaub(value);
}

void TavorinBingoMainscreen::animateWrongDaub(const DaubInfo& daubInfo) {
    Rect box = MISS_BOX;
    box.x += x() + static_cast<float>(daubInfo.x);
    box.y += y() + static_cast<float>(daubInfo.y);
    FadeoutMessages::instance().pushMessage("Miss", {}, box, WHITE, MISS_FONT_SIZE);
}

void TavorinBingoMainscreen::checkEndsGame() {
    if (!_manualDaub->isActivated()) {
        BingoMainscreen::checkEndsGame();
        return;
    }
    _canAnimateNextState = true;
    if (!_lastAnimatedState->isBaseGame) {
        // A state from the extra balls leaves the next step to the callback; the checks below are
        // for the base game only.
        callIfSet(_endExtraballAnimationCallback);
    } else if (_lastAnimatedState->isLastState && _nextBallIndexToThrow >= std::ssize(_ballsToDraw)) {
        showManualDaubWinnings();
        endBaseGame();
    }
}

void TavorinBingoMainscreen::showManualDaubWinnings() {
    _manualDaub->pauseDaubTimer();
    // The panel that the scene may give the message, so that it reads over the cards.
    if (_winningsPanel) {
        // A float-away from an earlier round could still be moving the panel, so it is stopped
        // before position and opacity are restored.
        cancelTweens(*_winningsPanel);
        _winningsPanel->setY(_winningsPanelY);
        _winningsPanel->setAlpha(1);
        _winningsPanel->setVisible(true);
        FadeoutMessages::floatAway(*this, *_winningsPanel, [this] { _winningsPanel->setVisible(false); });
    }
    const int won = _lastAnimatedState->mdPrize;
    FadeoutMessages::instance().pushMessage("${bingo_pexmill_end_winning}", {won}, WINNINGS_BOX);
    // The round pays the daub's prize with the cards' own, so the win shown has to count it too.
    showWon(addCoins(_gameHeader->won(), won));
}

void TavorinBingoMainscreen::playPrizes() {
    if (_manualDaub->isRunning()) {
        _manualDaub->pauseDaubTimer();
    }
    BingoMainscreen::playPrizes();
}

void TavorinBingoMainscreen::onPrizeTimerComplete() {
    // Without a listener for Pexmill its prize ends like any other, as nobody would call the
    // presentation back.
    if (!_isOnPexmill || !startPexmillCallback) {
        BingoMainscreen::onPrizeTimerComplete();
        return;
    }
    _bonusTimeStart = wallClock().epochMillis();
    startPexmillCallback(_currentPrizePattern.cardIndex);
}

void TavorinBingoMainscreen::resume() {
    if (!_manualDaub->isActivated()) {
        BingoMainscreen::resume();
        return;
    }
    // The order matters. An extra ball or the last state decides first, then a remaining ball is
    // thrown, and only when none is left does the daub timer go on.
    if (_isExtraBallGame) {
        callIfSet(_endExtraballAnimationCallback);
    } else if (_lastAnimatedState->isLastState) {
        endBaseGame();
    } else if (hasBallsLeft()) {
        startManualTimer();
    } else if (_manualDaub->isRunning()) {
        _manualDaub->resumeDaubTimer();
    }
    _canAnimateNextState = true;
}

}  // namespace pellamor::bingo
