/*
 * Drives a bingo round as a chain of phases. The maths decides the whole base draw when the ticket
 * is bought, the main screen replays those states, and its callbacks bring control back here for
 * bonuses, extra balls and the end of the round. `_phase` is the shared guard: bets and cards
 * change only while it is Idle, and late or repeated requests are dropped by checking it. The
 * prize reaches the user once, either in finishEndGame or through the settlement in closeGame.
 */
#include "games/bingo/BingoGame.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "core/utils/RulesError.h"
#include "core/utils/Utils.h"
#include "frame/game/SceneSwitcher.h"
#include "frame/game/components/AppBingoButtonBar.h"
#include "games/bingo/BingoBonusScreen.h"
#include "games/bingo/BingoMainscreen.h"
#include "games/bingo/CardEvents.h"
#include "games/bingo/RoundRecord.h"
#include "games/bingo/components/BallManager.h"
#include "games/bingo/math/BingoMath.h"
#include "platform/log/Logger.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/HelpScreen.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/logger/UserLogger.h"
#include "services/user/User.h"

namespace pellamor::bingo {
namespace {

constexpr Logger LOG{"BingoGame"};
constexpr double FREE_ROUND_WAIT_SECONDS = 3;
constexpr double ROUND_END_SECONDS = 1;
// Counted in bets, not in total bets: at a bet of 2, a round has to win at least 1000.
constexpr std::int64_t BIG_WIN_BETS = 500;
// Serves both as the pattern number stored in a card's prizes and as the position in the maths'
// pattern list, so the two must agree.
constexpr int TOP_PATTERN = 0;

bool hasTopPattern(const BingoState& state) {
    return std::ranges::any_of(state.cards, [](const BingoCardState& card) {
        return std::ranges::count(card.prizes, TOP_PATTERN, &BingoCardPrize::pattern) > 0;
    });
}

}  // namespace

void BingoGame::init() {
    _bingoMath = createBingoMath(_library->mathObject());
    // Runs before any scene is wired up, so a faulty library fails here and not in the middle of a
    // round, when startBonus looks the scene up by the pattern's name.
    checkBonusScenes();

    _helpScreen = &_library->scene<HelpScreen>("helpscreen");
    _helpScreen->installCallbacks(guard(&BingoGame::closeHelpScreen));

    _mainScreen = &_library->scene<BingoMainscreen>("mainscreen");
    _mainScreen->setStartBonusCallback(guard(&BingoGame::startBonus));
    _mainScreen->setEndBaseGameCallback(guard(&BingoGame::endBaseGame));
    _mainScreen->setEndExtraballAnimationCallback(guard(&BingoGame::endExtraballAnimation));
    _mainScreen->setButtonbarCallback(guard(&BingoGame::handleGameEvent));
    // Must precede showBet, because the main screen's setBet hands these patterns on to its
    // pattern manager.
    _mainScreen->setPatterns(_bingoMath->patterns());
    showBet();

    BallManager& tube = _mainScreen->ballManager();
    tube.setTotalBallsBase(_bingoMath->totalBallsBase());
    tube.setTotalExtraballs(_bingoMath->totalExtraballs());
    tube.createBalls();

    _switcher = make<SceneSwitcher>(*this, *_library, _mainScreen->bounds());
    addChild(*_mainScreen);
}

std::unique_ptr<IBingoMath> BingoGame::createBingoMath(const Json& mathObject) {
    return std::make_unique<BingoMath>(mathObject);
}

void BingoGame::checkBonusScenes() const {
    for (const BingoPattern& pattern : _bingoMath->patterns()) {
        if (!pattern.bonus()) {
            continue;
        }
        const std::string key = fmt::format("patterns[{}].bonus", pattern.index());
        const auto* screen = _library->findScene<BingoBonusScreen>(pattern.name());
        requireRule(screen != nullptr, key, "there is no bonus scene named '" + pattern.name() + "'");
        for (const std::string& popup : {screen->getIntroPopupName(), screen->getEndPopupName()}) {
            // An empty name means that the screen has no such popup, which is allowed; a name that
            // is given must exist in the library.
            requireRule(popup.empty() || _library->findScene(popup), key, "there is no popup named '" + popup + "'");
        }
    }
}

void BingoGame::bindAppButtonBar(AppButtonBar& buttonBar) {
    // The reference cast throws std::bad_cast for any other kind of bar, which is what lets appBar
    // use an unchecked cast later.
    auto& bar = dynamic_cast<AppBingoButtonBar&>(buttonBar);
    _appButtonBar = refTo(bar);
    _mainScreen->bindAppButtonBar(bar);
    bar.installCallbacks({.play = guard([this] { startGame(); }),
                          .bet = guard(&BingoGame::setBet),
                          .help = guard(&BingoGame::showHelpScreen),
                          .maxBet = guard([this] { setBet(_bingoMath->betsAvailable().back()); }),
                          .totalCards = guard(&BingoGame::setTotalCards),
                          .cards = guard(&BingoGame::changeCards)});
    bar.setCards(static_cast<int>(_bingoMath->cardsEnabled().size()));
    bar.setBets(_betAvailables);
    bar.setBet(_bingoMath->bet(), _bingoMath->getTotalBet());
    showAppButtonBar();
}

AppBingoButtonBar* BingoGame::appBar() const {
    // Null stays null through the cast, so callers can test the result to see whether a bar is
    // bound.
    return static_cast<AppBingoButtonBar*>(_appButtonBar.get());
}

void BingoGame::userUpdate(User& user) {
    Game::userUpdate(user);
    refresh();
}

void BingoGame::ready() {
    _bingoMath->setGameId(_gameInfo.id);
    _mainScreen->setGameId(_gameInfo.id);
    changeCards();
    _mainScreen->ready();

    const ProgressionData* progression = _user->progression();
    // A user without a progression or a level is limited to a bet of 1.
    setMaxBet(progression && progression->level ? progression->level->maxBet : 1);
    // The list is read after setMaxBet, and its last entry becomes the opening bet. Pending free
    // plays then replace that with a bet of 1.
    setBet(_betAvailables.back());
    _mainScreen->setFreepins(_user->pendingFreeplays());
    if (_user->pendingFreeplays() > 0) {
        setBet(1);
    }
}

void BingoGame::setMaxBet(int value) {
    // A limit of 0 or less is raised to 1.
    Game::setMaxBet(std::max(value, 1));
    _bingoMath->setBetsAvailable(_betAvailables);
    if (_appButtonBar) {
        _appButtonBar->setBets(_betAvailables);
    }
}

void BingoGame::playFreeRounds() {
    _mainScreen->setFreepins(_user->pendingFreeplays());
    // Repeated calls leave a single start pending. buyTicket cancels it as well, so a round
    // started by hand during the wait is not followed by this one.
    _freeRoundStart.cancel();
    _freeRoundStart = delay(FREE_ROUND_WAIT_SECONDS, [this] { startGame(); });
}

void BingoGame::openExternalPopup() {
    // While this is set acceptStart refuses to open a round, including the delayed start of a free
    // one.
    _showingExternalPopup = true;
    _mainScreen->disableKeyboard();
    if (_appButtonBar) {
        _appButtonBar->setDisabled();
    }
}

void BingoGame::closeExternalPopup() {
    _showingExternalPopup = false;
    _mainScreen->enableKeyboard();
    refresh();
}

void BingoGame::closeGame() {
    // Has to be taken before the phase becomes Closed, because openSettlement returns nothing once
    // no round is open.
    const std::optional<RoundSettlement> settlement = openSettlement();
    // From here on refresh does nothing, and a finishEndGame that still arrives returns without
    // crediting.
    _phase = Phase::Closed;
    cancelMotion();
    _switcher->dispose();
    _mainScreen->cancelMotion();
    _mainScreen->closeGame();
    if (settlement) {
        settle(*settlement);
    }
}

std::optional<RoundSettlement> BingoGame::openSettlement() const {
    if (!isInGame()) {
        return std::nullopt;
    }
    // What the cards have won so far is credited; the round is not logged.
    const int prize = roundPrize();
    return RoundSettlement{
        .balance = _user->creditedBalance(prize), .staked = _logObject ? _logObject->spent_total : 0, .won = prize};
}

void BingoGame::onDispose() {
    stopMusic("help_loop_snd");
    if (_switcher) {
        _switcher->dispose();
    }
    // During a bonus or the help it is not our child.
    if (auto* screen = std::exchange(_mainScreen, nullptr)) {
        screen->disposeAll();
    }
    Game::onDispose();
}

void BingoGame::pauseGame() {
    _mainScreen->pauseGame();
}

void BingoGame::unPauseGame() {
    _mainScreen->unPauseGame();
}

void BingoGame::handleGameEvent(const GameEvent& event) {
    const EventType type = event.type();
    if (type == GameEvent::START_GAME) {
        startGame();
    } else if (type == GameEvent::CHANGE_BET_UP || type == GameEvent::CHANGE_BET_DOWN) {
        stepBet(type == GameEvent::CHANGE_BET_UP ? 1 : -1);
    } else if (type == GameEvent::CHANGE_CARDS) {
        changeCards();
    } else if (type == GameEvent::BUY_EXTRABALL) {
        buyExtraball();
    } else if (type == GameEvent::CANCEL_EXTRABALL) {
        cancelExtraball();
    } else if (type == GameEvent::HELP) {
        showHelpScreen();
    }
    // The card switches come from a table with one pair of events per card index, so the table
    // needs an entry for each card of the maths.
    for (int index = 0; index < std::ssize(_bingoMath->cards()); ++index) {
        if (type == CARD_EVENTS.at(index).switchOn) {
            setCard(index, true);
        } else if (type == CARD_EVENTS.at(index).switchOff) {
            switchCardOff(index);
        }
    }
}

void BingoGame::refresh() {
    if (!_user || _phase == Phase::Closed) {
        return;
    }
    // The coins in debit are left out of the balance until the base draw is over. With 100 coins
    // and 30 in debit, the screen shows 100 during the draw and 70 at the extra ball offer.
    const bool showsDebt = _phase != Phase::Idle && _phase != Phase::BaseDraw;
    _mainScreen->setBalance(_user->coins() - (showsDebt ? _user->coinsInDebit() : 0));
    if (_phase == Phase::Idle) {
        _mainScreen->refreshStatus(canPayStake());
    } else if (_phase == Phase::ExtraballOffer) {
        LOG.info("User coins: {0}, Extraball Price: {1}", coinsAvailable(), _bingoMath->nextExtraballPrice());
        _mainScreen->refreshStatus(coinsAvailable() >= _bingoMath->nextExtraballPrice());
    }
}

bool BingoGame::canPayStake() const {
    return _user->coins() >= _bingoMath->getTotalBet();
}

std::int64_t BingoGame::coinsAvailable() const {
    // The first operand is widened so that the whole sum is done in 64 bits. With 100 coins, 30 in
    // debit and 20 won, 90 can be spent on the next ball.
    return std::int64_t{_user->coins()} - _user->coinsInDebit() + _bingoMath->prizeAvailable();
}

void BingoGame::alertFailure(std::string_view textKey) const {
    AlertDialog::getInstance().setMessage(LocalizationProvider::getLocalizedString(textKey));
}

void BingoGame::stepBet(int direction) {
    if (_phase == Phase::Idle) {
        direction > 0 ? _bingoMath->increaseBet() : _bingoMath->decreaseBet();
        showBet();
    }
}

void BingoGame::setBet(int bet) {
    if (_phase == Phase::Idle) {
        _bingoMath->setBet(bet);
        showBet();
    }
}

// Must not run during a round: the main screen's setBet ends in its reset, which drops queued
// states and clears the shown wins.
void BingoGame::showBet() {
    _mainScreen->setBet(_bingoMath->bet(), _bingoMath->getTotalBet());
    _mainScreen->setProgressive(_bingoMath->progressive().currentValue());
    if (AppBingoButtonBar* bar = appBar()) {
        bar->setCards(static_cast<int>(_bingoMath->cardsEnabled().size()));
        bar->setBet(_bingoMath->bet(), _bingoMath->getTotalBet());
    }
    refresh();
}

void BingoGame::setCard(int index, bool enabled) {
    if (_phase == Phase::Idle) {
        _bingoMath->setCard(index, enabled);
        _mainScreen->setCardEnabled(index, enabled);
        showBet();
    }
}

void BingoGame::switchCardOff(int index) {
    if (std::ssize(_bingoMath->cardsEnabled()) > _bingoMath->minimumOpenCards()) {
        setCard(index, false);
    } else if (_phase == Phase::Idle) {
        // At the minimum the request is refused: the maths keeps its cards, and the screen is told
        // again that this one is on.
        _mainScreen->setCardEnabled(index, true);
        refresh();
    }
}

void BingoGame::setTotalCards(int count) {
    // The first `count` cards are switched on and the rest off: with 2 of 4, cards 0 and 1 stay in
    // play.
    for (int index = 0; index < std::ssize(_bingoMath->cards()); ++index) {
        setCard(index, index < count);
    }
}

void BingoGame::changeCards() {
    if (_phase == Phase::Idle) {
        _bingoMath->changeCards([this](const CardNumbers& numbers) { _mainScreen->setCards(numbers); },
                                [this] { alertFailure("${error_during_change_cards}"); });
    }
}

bool BingoGame::startGame() {
    // A refused start never reaches buyTicket, so no stake is taken for it. Once the ticket is
    // bought, the maths holds the states to replay.
    if (!acceptStart() || !buyTicket()) {
        return false;
    }
    _mainScreen->playBaseGame(_bingoMath->states());
    _gameRoundStartCallback();
    return true;
}

bool BingoGame::acceptStart() {
    if (_phase != Phase::Idle) {
        return false;
    }
    // Help that is still leaving counts as covering too, so no round starts before the main screen
    // is back.
    const bool isCovered = _showingExternalPopup || _help != Help::Hidden;
    // A pending free play needs no coins, so the stake is checked only without one.
    if (!isCovered && (_user->pendingFreeplays() > 0 || canPayStake())) {
        return true;
    }
    // The bar takes its automatic play for under way until it hears otherwise.
    if (_appButtonBar) {
        _appButtonBar->setDisabled();
    }
    // A covered screen is refreshed later, when the popup or the help closes.
    if (!isCovered) {
        refresh();
    }
    return false;
}

bool BingoGame::buyTicket() {
    _freeRoundStart.cancel();
    // Coins and price are read before the purchase, since the record needs the values from before
    // the stake and the count of free plays is read afresh afterwards.
    const int startCoins = _user->coins();
    const int playPrice = _user->pendingFreeplays() > 0 ? 0 : _bingoMath->getTotalBet();
    // The first callback refers to the locals above and the result below reads the phase that it
    // sets, so the maths has to call back before buyTicket returns.
    _bingoMath->buyTicket(
        *_user,
        [&] {
            _phase = Phase::BaseDraw;
            _mainScreen->setFreepins(_user->pendingFreeplays());
            _logObject.emplace(_user->uid(), _gameInfo.id, _bingoMath->bet(),
                               static_cast<int>(_bingoMath->cardsEnabled().size()), playPrice, startCoins);
        },
        [this] {
            alertFailure("${error_during_play}");
            refresh();
            _gameRoundEndCallback();
        });
    return isInGame();
}

void BingoGame::endBaseGame() {
    // The last state of the base draw holds everything won so far. It stands as the round's result
    // unless an extra ball replaces it.
    _currentState = _bingoMath->states().back();
    _logObject->won_base = _currentState->prize;
    if (!_bingoMath->hasExtraball()) {
        endGame();
        return;
    }
    _mainScreen->startExtraBallGame();
    offerExtraball();
}

void BingoGame::offerExtraball() {
    // Set before refresh, which compares the coins with the ball's price only in this phase.
    _phase = Phase::ExtraballOffer;
    _mainScreen->setExtraBallPrice(_bingoMath->nextExtraballPrice());
    refresh();
}

void BingoGame::buyExtraball() {
    // Asking for a ball without a round is a programming error and throws, whereas a repeated
    // request during a draw is simply ignored below.
    if (_phase == Phase::Idle) {
        throw std::logic_error("Cannot play extraball with no opened round!");
    }
    if (_phase != Phase::ExtraballOffer) {
        return;
    }
    // Index and price are kept from before the purchase, so that the record describes this ball
    // and not the one after it.
    const int index = _bingoMath->currentExtraballIndex();
    const int price = _bingoMath->nextExtraballPrice();
    // Leaving the offer first makes a second request fall through the check above. If the purchase
    // fails, offerExtraball restores the phase.
    _phase = Phase::ExtraballDraw;
    _bingoMath->buyExtraballTicket(
        *_user,
        [&](const BingoState& state) {
            _logObject->pushExtraball(index, price);
            _currentState = state;
            _mainScreen->playExtraballGame(state);
        },
        [this] {
            alertFailure("${error_during_play}");
            offerExtraball();
        });
}

void BingoGame::endExtraballAnimation() {
    if (!_bingoMath->hasExtraball()) {
        endGame();
        return;
    }
    // The offer is opened even when the ball is too dear, so the player can still cancel or buy
    // coins.
    offerExtraball();
    if (coinsAvailable() < _bingoMath->nextExtraballPrice()) {
        dispatch(BUY_COINS);
    }
}

void BingoGame::cancelExtraball() {
    if (_phase == Phase::ExtraballOffer) {
        // If the maths refuses, the phase stays as it is and the offer remains open.
        _bingoMath->cancelExtraball(
            *_user, [this] { endGame(); }, [] {});
    }
}

void BingoGame::endGame() {
    _phase = Phase::Ending;
    collectShareablePrizes([this] { delay(ROUND_END_SECONDS, &BingoGame::finishEndGame); });
}

// Offers one share at most, the top pattern before a big win. Without either, `then` runs at once;
// otherwise it waits for the share to complete.
void BingoGame::collectShareablePrizes(Callback then) {
    if (_currentState && hasTopPattern(*_currentState)) {
        const std::string& topName = _bingoMath->patterns().at(TOP_PATTERN).name();
        shareFeatureOnce(_bingoMath->wonProgressive() ? "jackpot" : toLowerCase(topName), std::move(then));
    } else if (_currentState && _currentState->prize >= BIG_WIN_BETS * _bingoMath->bet()) {
        _shareWinningsCallback(
            {.type = ShareObject::Type::BigWin, .value = _currentState->prize, .onComplete = guard(std::move(then))});
    } else {
        then();
    }
}

void BingoGame::finishEndGame() {
    // A game closed during the share or the delay has already settled this round, so crediting
    // here would pay it twice.
    if (_phase != Phase::Ending) {
        return;
    }
    _bingoMath->end();
    // The prize is read after the maths has ended the round, so it must still be available at that
    // point.
    _user->credit(roundPrize());
    _user->save();
    // Needed before the free round below, as acceptStart turns down any other phase.
    _phase = Phase::Idle;
    _mainScreen->finish(_user->coins());
    refresh();
    // Taken after the credit, and logged before the next round can start, because buyTicket
    // replaces the record.
    _logObject->coins_end = _user->coins();
    logRound();

    // When a free round follows, the end callback is not called. Otherwise a true result from that
    // callback also suppresses the request to buy coins.
    const bool isFreeRoundOn = _user->pendingFreeplays() > 0 && startGame();
    if (!isFreeRoundOn && !_gameRoundEndCallback() && !canPayStake()) {
        dispatch(BUY_COINS);
    }
}

void BingoGame::logRound() {
    recordOutcome(*_logObject, _currentState.value(), *_bingoMath);
    UserLogger::getInstance().logRound(*_logObject);
}

void BingoGame::changeScene(IScreen& oldScreen, IScreen& newScreen, Callback callback) {
    _switcher->changeScene(oldScreen, newScreen, _user->fbLogged(), std::move(callback));
}

void BingoGame::startBonus(const std::string& patternName, const BonusRound& round) {
    _currentBonus = &_library->scene<BingoBonusScreen>(patternName);
    // The round is handed over before the scene changes, and the play itself starts in the
    // callback of that change.
    _currentBonus->setup(round);
    _currentBonus->setShareCoinsCallback(_shareCoinsCallback);
    _currentBonus->setEndCallback(
        guard([this] { changeScene(*_currentBonus, *_mainScreen, [this] { shareBonus(); }); }));
    changeScene(*_mainScreen, *_currentBonus, [this] { _currentBonus->start(); });
    hideAppButtonBar();
}

void BingoGame::shareBonus() {
    shareFeatureOnce(_currentBonus->name(), [this] {
        // The game may have been closed while the share was open; then the main screen must not go
        // on drawing.
        if (isInGame()) {
            _mainScreen->endBonusCallback();
            showAppButtonBar();
        }
    });
}

void BingoGame::showHelpScreen() {
    if (_phase != Phase::Idle || _help != Help::Hidden) {
        return;
    }
    _help = Help::Shown;
    changeScene(*_mainScreen, *_helpScreen, nullptr);
    _helpScreen->showHelpScreen();
    hideAppButtonBar();
}

void BingoGame::closeHelpScreen() {
    if (_help != Help::Shown) {
        return;
    }
    // Between Shown and Hidden, a second close, a new opening and a round start are all refused
    // until the change calls back.
    _help = Help::Leaving;
    changeScene(*_helpScreen, *_mainScreen, [this] {
        _helpScreen->hideHelpScreen();
        _help = Help::Hidden;
        refresh();
    });
    showAppButtonBar();
}

}  // namespace pellamor::bingo
