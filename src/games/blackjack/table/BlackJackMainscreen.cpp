/*
 * Leads a round as a chain of callbacks, where the end of one stage starts the next. Betting's
 * deal callback starts the game, then `Opening`, `Playing` and `Showdown` run in turn on the one
 * `Table` they share, and `endGame` closes the round. If the bonus was earned, the round stays
 * open behind the bonus window until `onCompleteBonus`; otherwise a new betting phase follows
 * after a wait.
 */
#include "games/blackjack/table/BlackJackMainscreen.h"

#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/table/Opening.h"
#include "games/blackjack/table/Playing.h"
#include "games/blackjack/table/Showdown.h"
#include "games/blackjack/table/Timings.h"
#include "platform/text/TextField.h"
#include "scenes/display/BaseButton.h"

namespace pellamor::blackjack {
namespace {

constexpr int PACKS_IN_THE_SHOE = 6;

}  // namespace

void BlackJackMainscreen::setup() {
    BoardScreen::setup();
    _buttonMainMenu = &_mobileButtonBar->child<BaseButton>("button-main-menu");
    _buttonMainMenu->on(Event::TRIGGERED, this, _callbacks.gotoLobby);

    const Felt felt{*_mainElement, _mainElement->child<Image>("deck"), *_libraryLoader};
    _table = make<Table>(*_gameReference, felt, _mobileHeader->child<TextField>("textfield-info"),
                         guard(&BlackJackMainscreen::updateTexts));
    _betting = make<Betting>(*_table, *_mobileButtonBar, _textures, guard(&BlackJackMainscreen::onDeal));
    // The callback looks `_playing` up when it runs, not here, where it is still null. `_playing`
    // reaches `_showdown` in the same way.
    _opening = make<Opening>(*_table, _callbacks.outOfCoins, [this] { _playing->start(); });
    _playing = make<Playing>(*_table, *_mobileButtonBar, [this] { _showdown->start(); });
    _showdown = make<Showdown>(*_table, [this] { endGame(); });
    _windowBonus =
        make<WindowBonus>(_mainElement->child<Sprite>("window-bonus"), guard(&BlackJackMainscreen::onFindBonusKing),
                          guard(&BlackJackMainscreen::onHILOCards), guard(&BlackJackMainscreen::onCompleteBonus));
    // Comes last, because it uses the bonus window, the table, the playing buttons and the betting
    // at once.
    startNewGame();
}

void BlackJackMainscreen::leave() {
    cancelMotion();
    // The table goes last, as the stages were built on a reference to it.
    for (const Ref<Owner>& part :
         std::initializer_list<Ref<Owner>>{_betting, _opening, _playing, _showdown, _windowBonus, _table}) {
        // A part is null here if `setup` has not run.
        if (part) {
            part->dispose();
        }
    }
}

void BlackJackMainscreen::onDispose() {
    leave();
    BoardScreen::onDispose();
}

void BlackJackMainscreen::updateTexts() {
    // There is no last stake while a new bet is being placed.
    const Purse& purse = _gameReference->purse();
    showAmounts(purse.lastStake > 0 ? purse.lastStake : purse.stake);
}

void BlackJackMainscreen::startNewGame() {
    _windowBonus->hide();
    _table->layHands();
    _gameReference->createDeck(true, PACKS_IN_THE_SHOE);
    setGamePhase(GamePhase::Bet);
}

void BlackJackMainscreen::setGamePhase(GamePhase phase) {
    const bool isBetting = phase == GamePhase::Bet;
    _buttonMainMenu->setVisible(isBetting);
    _buttonHelp->setVisible(isBetting);
    _playing->showButtons(!isBetting);
    if (isBetting) {
        _betting->open();
    } else {
        _betting->close();
    }
}

void BlackJackMainscreen::onDeal() {
    // A login to another account can lower the balance under chips that are already down.
    if (_gameReference->purse().stake > _gameReference->credits()) {
        // The phase is still `Bet`, so the betting stays open. A stake equal to the credits
        // passes: 50 on 50 deals, 51 on 50 ends up here.
        _callbacks.outOfCoins();
        return;
    }
    _gameReference->startGame([this] {
        updateTexts();
        // Closes the betting while the empty spots are still there, since `Opening::start` removes
        // the hands without a bet.
        setGamePhase(GamePhase::Hit);
        _opening->start();
    });
}

void BlackJackMainscreen::endGame() {
    _table->showInfo("blackjack_message_end");
    if (_table->isBonusEarned()) {
        _windowBonus->show();
        // The game's own `endGame` has not been called yet; `onCompleteBonus` does that.
        return;
    }
    _gameReference->endGame(guard([this] {
        updateTexts();
        delay(TIME_WAIT_TO_RESET, &BlackJackMainscreen::startNewGame);
    }));
}

void BlackJackMainscreen::onFindBonusKing() {
    _gameReference->features().playedFindTheKing = true;
    _callbacks.findTheBonusKing();
    _windowBonus->hide();
}

void BlackJackMainscreen::onHILOCards() {
    _gameReference->features().playedHiLo = true;
    _callbacks.hiLoCardsScreen();
    _windowBonus->hide();
}

void BlackJackMainscreen::onCompleteBonus() {
    _gameReference->endGame(guard(&BlackJackMainscreen::startNewGame));
}

}  // namespace pellamor::blackjack
