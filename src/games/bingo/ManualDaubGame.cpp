/*
 * Runs rounds in which the player marks the numbers, next to the ordinary ones of BingoGame. A
 * manual round goes from offerPowerUp to startManualRound, then through judge for each daub, and
 * ends in endBaseGame by way of the screen or the countdown. _toDaub and _thrown hold what is left
 * to daub and what may be daubed already. _isManualRound separates the two kinds of round until
 * logRound clears it.
 */
#include "games/bingo/ManualDaubGame.h"

#include "core/utils/Coins.h"
#include "games/bingo/TavorinBingoHelpScreen.h"
#include "games/bingo/components/ManualDaub.h"
#include "games/bingo/math/DaubRules.h"
#include "scenes/display/FadeoutMessages.h"

namespace pellamor::bingo {
namespace {

constexpr Rect MESSAGE_BOX{0, 0, 775, 530};

}  // namespace

void ManualDaubGame::init() {
    BingoGame::init();
    // Both casts give null for other screens. Then no callback is installed and the game plays
    // ordinary rounds only.
    if (auto* help = dynamic_cast<TavorinBingoHelpScreen*>(_helpScreen)) {
        help->setMath(_bingoMath.get());
    }
    _screen = dynamic_cast<TavorinBingoMainscreen*>(_mainScreen);
    if (_screen) {
        _screen->setStartManualGameCallback(guard(&ManualDaubGame::offerPowerUp));
        _screen->setBallAvailableToDaubCallback(guard([this](int ball) { _thrown.insert(ball); }));
        _screen->setDaubNumberCallback(guard(&ManualDaubGame::judge));
        _screen->manualDaub().setDaubTimerExpired(guard(&ManualDaubGame::runOutOfTime));
    }
}

void ManualDaubGame::onDispose() {
    if (auto* help = dynamic_cast<TavorinBingoHelpScreen*>(_helpScreen)) {
        // The help screen holds a bare pointer to the math, so it is cleared before the base class
        // disposes of the game.
        help->setMath(nullptr);
    }
    BingoGame::onDispose();
}

void ManualDaubGame::openExternalPopup() {
    BingoGame::openExternalPopup();
    if (_screen) {
        _screen->manualDaub().setHeld(true);
    }
}

void ManualDaubGame::closeExternalPopup() {
    BingoGame::closeExternalPopup();
    if (_screen) {
        _screen->manualDaub().setHeld(false);
    }
}

void ManualDaubGame::offerPowerUp() {
    // A power-up is spent as it is chosen, so the round has to be possible before that.
    if (acceptStart()) {
        _choosePowerUpCallback(guard(&ManualDaubGame::startManualRound));
    } else if (!_isManualRound) {
        // A refused start during a running manual round leaves the screen as it is.
        _screen->onCancelManualDaub();
    }
}

void ManualDaubGame::startManualRound(const ManualDaubChoice& choice) {
    if (_isManualRound) {
        return;
    }
    // The start is checked again because things may have changed while the player was choosing.
    // The order matters: buyTicket comes last, so a cancelled or refused choice costs no ticket.
    if (!choice.isConfirmed || !acceptStart() || !buyTicket()) {
        _screen->onCancelManualDaub();
        return;
    }
    _isManualRound = true;
    _bingoMath->beginDaubing();
    const std::vector<int>& balls = _bingoMath->currentDrawnBalls();
    // Emptied before playManualGame, whose balls fill it again through the screen's callback.
    _thrown.clear();
    _toDaub.clear();
    for (const int card : _bingoMath->cardsEnabled()) {
        for (const int number : _bingoMath->cardNumbers().at(card)) {
            if (std::ranges::count(balls, number) > 0) {
                // Being a set, it holds a number that lies on two open cards once, so a single
                // daub settles it.
                _toDaub.insert(number);
            }
        }
    }

    _screen->onConfirmManualDaub();
    _screen->manualDaub().setDaubTimer(DAUB_SECONDS);
    _screen->playManualGame(balls);
    preDaub(choice.powerUp ? choice.powerUp->inGameEvent : "");
    _gameRoundStartCallback();
}

void ManualDaubGame::preDaub(std::string_view powerUp) {
    const std::vector<int>& open = _bingoMath->cardsEnabled();
    std::vector<int> numbers;
    std::vector<int> markings(MAX_CARDS);
    for (const int card : open) {
        for (int position = 0; position < CARD_CELLS; ++position) {
            const int number = _bingoMath->cardNumbers().at(card).at(position);
            // The rule is also told whether this is the first open card, so a power-up can treat
            // that card differently.
            if (isPreDaubed(powerUp, card == open.front(), position, number)) {
                numbers.push_back(number);
                markings.at(card) |= 1 << position;
            }
        }
    }
    _screen->setupPredaub(std::move(numbers), markings);
}

void ManualDaubGame::judge(const DaubInfo& daub, const TavorinBingoMainscreen::ValidateCallback& validate) {
    // The order of the checks matters, because erase changes the set. With 12 still to come, an
    // early daub of 12 stops at _thrown and 12 stays in _toDaub for later. A second daub of the
    // same number finds nothing to erase and is refused as well.
    if (_phase != Phase::BaseDraw || !_thrown.contains(daub.value) || _toDaub.erase(daub.value) == 0) {
        validate(daub, std::nullopt);
        return;
    }
    BingoState state = _bingoMath->daub(daub.value);
    if (_toDaub.empty()) {
        state.isLastState = true;
        // The time prize is paid only for a complete card set, with the time left at the last
        // daub. It is kept in _timePrize too, so that roundPrize can add it.
        state.mdPrize = _timePrize = timePrize(daub.timeLeft, _bingoMath->getTotalBet());
    }
    validate(daub, state);
}

void ManualDaubGame::runOutOfTime() {
    FadeoutMessages::instance().pushMessage("${game_manual_daub_out_of_time}", {}, MESSAGE_BOX);
    endBaseGame();
}

void ManualDaubGame::endBaseGame() {
    if (!_isManualRound) {
        BingoGame::endBaseGame();
    } else if (_phase == Phase::BaseDraw) {
        // A player who has daubed nothing leaves no states, so an empty one stands in for the
        // result.
        _currentState = _bingoMath->states().empty() ? BingoState{} : _bingoMath->states().back();
        _logObject->won_base = _currentState->prize = roundPrize();
        endGame();
    }
}

int ManualDaubGame::roundPrize() const {
    // In an ordinary round _timePrize is zero and the sum is the base prize.
    return addCoins(BingoGame::roundPrize(), _timePrize);
}

void ManualDaubGame::logRound() {
    BingoGame::logRound();
    // Cleared only after the base class has logged, so that the log is written while the round
    // still counts as manual.
    _isManualRound = false;
    _timePrize = 0;
}

}  // namespace pellamor::bingo
