/*
 * Replays the states of a round on screen, one ball at a time. A timer throws balls and queues
 * their states, and animateNextState takes them in order and presents new prizes one after another
 * before the draw goes on. `_canAnimateNextState` admits one state at a time, so balls thrown
 * meanwhile wait in the queue. Bonus prizes leave through a callback, and the replay stands still
 * until endBonusCallback.
 */
#include "games/bingo/BingoMainscreen.h"

#include "core/baselib/DBLogger.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/Coins.h"
#include "games/bingo/StateMarkers.h"
#include "games/bingo/components/BallManager.h"
#include "games/bingo/components/BasicExtraball.h"
#include "games/bingo/components/Card.h"
#include "games/bingo/components/PatternManager.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "scenes/display/GameHeader.h"
#include "scenes/display/WidgetHelpers.h"

#include <bit>

namespace pellamor::bingo {
namespace {

constexpr int BALL_MILLIS_AT_REST = 950;
constexpr int BALL_MILLIS_PER_SPEED = 100;
constexpr double THROW_TO_STATE_SECONDS = 0.05;
constexpr double QUEUED_STATE_SECONDS = 0.01;
constexpr float NARROWEST_ASPECT_WITH_CHARACTER = 1.5F;

constexpr std::string_view POSITIVE_MESSAGES[] = {"${positive_words_well_done}", "${positive_words_amazing}",
                                                  "${positive_words_incredible}"};

std::string_view ballSound(bool isExtraBall, bool hasWon) {
    if (isExtraBall) {
        return hasWon ? "extraball_match_snd" : "extraball_no_match_snd";
    }
    return hasWon ? "balls_hit_snd" : "balls_no_match_snd";
}

}  // namespace

void BingoMainscreen::init() {
    BingoScreenControls::init();
    _patternManager = &child<PatternManager>("pattern_group");
    _ballManager = &child<BallManager>("balls_layer");
    SoundManager::instance().on(SoundManager::CHANNEL_MUSIC, this, &BingoMainscreen::handleMusicUnMuted);
    SoundManager::instance().on(SoundManager::CHANNEL_SOUND, this, &BingoMainscreen::handleSoundUnMuted);

    const Size stageSize = Stage::instance().stageSize();
    // A 4:3 stage has a ratio of about 1.33 and loses the character; a 16:9 stage has about 1.78
    // and keeps it.
    if (stageSize.width / stageSize.height < NARROWEST_ASPECT_WITH_CHARACTER) {
        showIfPresent(findChild("character"), false);
    }
}

void BingoMainscreen::ready() {
    playEffect("welcome_snd");
}

void BingoMainscreen::setProgressive(double value) {
    if (auto* label = findChild<TextField>("jackpot_label")) {
        label->setText(numberText(std::round(value)));
    }
}

void BingoMainscreen::setBet(int bet, int totalBet) {
    _gameHeader->setBet(bet);
    _gameHeader->setTotalBet(totalBet);
    _patternManager->setBet(bet, _patterns);
    _buttonBar->setBet(bet, totalBet);
    for (Card* card : _cards) {
        card->setBet(bet);
    }
    reset();
}

void BingoMainscreen::setCards(const CardNumbers& numbers) {
    for (Card* card : _cards) {
        // A card's id is its position in `numbers`: with two sets, cards 0 and 1 are shown and the
        // others hidden.
        const bool isDealt = card->id() < std::ssize(numbers);
        card->setVisible(isDealt);
        if (isDealt) {
            card->setCardNumbers(numbers[card->id()]);
        }
    }
    reset();
}

void BingoMainscreen::reset() {
    _patternsToPlay.reset();
    _ballManager->reset();
    _extraBall->reset();
    showWon(0);

    _lastAnimatedState.reset();
    // throwNextBall increments before it reads, so the first throw uses state 0.
    _nextBallIndexToThrow = -1;
    _statesToAnimate.clear();
    _canAnimateNextState = true;

    for (Card* card : _cards) {
        card->preDaub(0);
        card->resetBatch();
        card->resetPrizesLit();
        card->setWon(0);
    }
    // Clearing the flag while reading it closes the extra ball display once, not on each later
    // reset.
    if (std::exchange(_finishedWithExtraBall, false)) {
        _extraBall->end();
        _buttonBar->setVisible(true);
    }
    _patternManager->clear();
}

void BingoMainscreen::setMarkers(int card, int position, std::string_view marker, const std::string& almostValue) {
    _cards.at(card)->drawMarkerAt(position, marker, almostValue);
}

void BingoMainscreen::refresh() {
    if (!_lastAnimatedState) {
        return;
    }
    showWon(_lastAnimatedState->prizeValue());
    for (const BingoCardState& card : _lastAnimatedState->cards) {
        _cards.at(card.cardIndex)->setWon(card.prizeValue());
    }
}

void BingoMainscreen::playBaseGame(const std::vector<BingoState>& states) {
    // Rewinds the ball index and empties the queue, so nothing of the previous round mixes with
    // the new states.
    reset();
    lockControls();
    _bingoStates = states;
    startTimer();
}

void BingoMainscreen::playExtraballGame(const BingoState& state) {
    // Must be stored before animateNextState, which throws if the state's index lies outside this
    // list; showState also looks up its predecessor here.
    _bingoStates.push_back(state);
    _extraBall->animateBall(state.extraBallIndex, state.ball);
    _statesToAnimate.push_back(state);
    animateNextState();
}

void BingoMainscreen::finish(int balance) {
    setBalance(balance);
    _ballDelayedCall.cancel();
    releaseControls();
}

void BingoMainscreen::pauseGame() {
    _ballManager->pause();
}

void BingoMainscreen::unPauseGame() {
    _ballManager->unpause();
}

void BingoMainscreen::startTimer() {
    // Keeps at most one throw pending, however often the timer is started.
    _ballDelayedCall.cancel();
    _ballDelayedCall = delay(getCalculatedTimerDelay() / 1000.0, &BingoMainscreen::throwNextBall);
}

int BingoMainscreen::getCalculatedTimerDelay() const {
    // In milliseconds: speed 3 gives 950 - 300 = 650.
    return BALL_MILLIS_AT_REST - getCurrentSpeed() * BALL_MILLIS_PER_SPEED;
}

void BingoMainscreen::throwNextBall() {
    if (++_nextBallIndexToThrow >= std::ssize(_bingoStates)) {
        return;
    }
    const BingoState& state = _bingoStates[_nextBallIndexToThrow];
    _ballManager->animateNextBall(state.index, state.ball);
    // Queued and not shown directly, because the previous state may still be presenting its
    // prizes.
    _statesToAnimate.push_back(state);
    delay(THROW_TO_STATE_SECONDS, &BingoMainscreen::animateNextState);
    if (!state.isLastState) {
        startTimer();
    }
    playEffect("ball_out_of_tube_snd");
}

void BingoMainscreen::animateNextState() {
    // The flag stays false until checkEndsGame or resume finishes the current state, and both see
    // to the states left in the queue.
    if (!_canAnimateNextState || _statesToAnimate.empty()) {
        return;
    }
    BingoState state = std::move(_statesToAnimate.front());
    _statesToAnimate.pop_front();
    _canAnimateNextState = false;
    if (state.index >= std::ssize(_bingoStates)) {
        throw std::logic_error("WARNING - SOMETHING VERY WRONG, BALL COMPLETED BEFORE STATE PUSHED");
    }

    showState(_lastAnimatedState.emplace(std::move(state)));
    if (_patternsToPlay.empty()) {
        checkEndsGame();
    } else {
        // No further ball is thrown while prizes are presented; resume starts the timer again.
        _ballDelayedCall.cancel();
        playPrizes();
    }
}

void BingoMainscreen::showState(const BingoState& state) {
    resetCards();
    drawStateMarkers(state, _patterns, _cards, *_patternManager);
    // The preceding state lets the fill tell new prizes from old ones; the first state has none to
    // compare with.
    _patternsToPlay.fill(state, state.index > 0 ? &_bingoStates[state.index - 1] : nullptr, _patterns);

    // A new prize is only counted once it is presented.
    for (int index = 0; index < std::ssize(state.cards); ++index) {
        // If a card has won 50 and 20 of it is new, it shows 30 until addCurrentPrize adds the 20.
        _cards[index]->setWon(state.cards[index].won() - _patternsToPlay.waitingOn(index));
    }
    showWon(state.prize - _patternsToPlay.waiting());
    playEffect(ballSound(_isExtraBallGame, !_patternsToPlay.empty()));
}

void BingoMainscreen::checkEndsGame() {
    // Set before the branches, so that the state fetched by the delayed call is let through.
    _canAnimateNextState = true;
    if (!_lastAnimatedState->isBaseGame) {
        callIfSet(_endExtraballAnimationCallback);
    } else if (_lastAnimatedState->isLastState) {
        endBaseGame();
    } else if (!_statesToAnimate.empty()) {
        delay(QUEUED_STATE_SECONDS, &BingoMainscreen::animateNextState);
    }
}

void BingoMainscreen::playPrizes() {
    _currentPrizePattern = _patternsToPlay.take();
    const PatternToPlay& prize = _currentPrizePattern;
    // The length of the sound sets how long the prize is presented.
    const double seconds = soundSeconds(playEffect(prize.jackpot ? "Jackpot_snd" : prize.name + "_snd"));
    delay(seconds, &BingoMainscreen::onPrizeTimerComplete);
    _ballManager->pause();
    _isAnimatingPrize = true;

    Card& card = *_cards.at(prize.cardIndex);
    card.playParticle(prize.triggerPoint, seconds, prize.bonus.has_value());
    card.playPrizeAnimation(prize.bitmask);

    _isOnBonus = prize.bonus.has_value();
    _isOnPexmill = prize.pexmill;
    // An ordinary prize counts as soon as its animation starts, a bonus prize only when
    // endPresentation runs after the bonus.
    if (!_isOnBonus) {
        addCurrentPrize();
    }
}

void BingoMainscreen::addCurrentPrize() {
    // Zeroes the prize as it is taken. endPresentation calls this for each prize, so one that was
    // already counted adds 0 the second time.
    const int coins = std::exchange(_currentPrizePattern.prize, 0);
    _cards.at(_currentPrizePattern.cardIndex)->addWon(coins);
    showWon(addCoins(_gameHeader->won(), coins));
}

void BingoMainscreen::onPrizeTimerComplete() {
    if (!_isOnBonus) {
        endPresentation();
        return;
    }
    _bonusTimeStart = wallClock().epochMillis();
    callIfSet(_startBonusCallback, _currentPrizePattern.name, _currentPrizePattern.bonus.value());
}

void BingoMainscreen::endBonusCallback() {
    _isOnBonus = false;
    logBonusTime();
    endPresentation();
}

void BingoMainscreen::endPexmillCallback(int coinsWon) {
    _isOnPexmill = false;
    // Replaces the pattern's own prize, so that endPresentation adds these coins to the card and
    // the total.
    _currentPrizePattern.prize = coinsWon;
    logBonusTime();
    endPresentation();
}

void BingoMainscreen::logBonusTime() const {
    const double seconds = static_cast<double>(wallClock().epochMillis() - _bonusTimeStart) / 1000;
    baselib::DBLogger::instance().logArea("game_bonus_" + std::to_string(_gameId), seconds);
}

void BingoMainscreen::endPresentation() {
    addCurrentPrize();
    // Prizes of the same state follow one another; the balls move again only after the last of
    // them.
    if (!_patternsToPlay.empty()) {
        playPrizes();
        return;
    }
    _ballManager->unpause();
    _isAnimatingPrize = false;
    resume();
}

void BingoMainscreen::resume() {
    if (_isExtraBallGame) {
        callIfSet(_endExtraballAnimationCallback);
    } else if (_lastAnimatedState->isLastState) {
        // The ball thrown last may be ahead of the state shown last. If it was the final one, no
        // timer is needed, and its state is still in the queue.
        endBaseGame();
    } else if (!_bingoStates.at(_nextBallIndexToThrow).isLastState) {
        startTimer();
    }
    // Opens the gate for states that were queued while the prizes were playing, then takes the
    // next one at once.
    _canAnimateNextState = true;
    animateNextState();
}

std::string_view BingoMainscreen::positiveMessage(Marking bitmask) {
    const int cells = std::popcount(static_cast<unsigned>(bitmask));
    // Up to one row's worth of cells picks the first message, up to two rows' worth the second.
    // The clamp covers an empty mask and a full card, and CARD_ROWS must not exceed the number of
    // messages.
    return POSITIVE_MESSAGES[std::clamp((cells - 1) / CARD_COLUMNS, 0, CARD_ROWS - 1)];
}

}  // namespace pellamor::bingo
