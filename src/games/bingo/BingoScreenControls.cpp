/*
 * Connects the controls that the player works on a bingo screen to one game-event callback. init
 * finds the bars, the header, the extra-ball panel and the cards in the scene, so it has to run
 * before the other methods, which use those pointers unchecked. After that, presses pass through
 * the handlers and leave by send. Two flags decide what is open: lockControls sets
 * _isAnimatingBalls, startExtraBallGame sets _isExtraBallGame, and releaseControls clears both.
 */
#include "games/bingo/BingoScreenControls.h"

#include "core/baselib/DBLogger.h"
#include "frame/game/components/AppBingoButtonBar.h"
#include "games/bingo/CardEvents.h"
#include "games/bingo/components/BasicExtraball.h"
#include "games/bingo/components/Card.h"
#include "platform/display/Children.h"
#include "platform/log/Logger.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/display/GameHeader.h"

namespace pellamor::bingo {
namespace {

constexpr Logger LOG{"BingoMainscreen"};

// Buttons that map straight to an event by name. Unlike the card switches, they send it whatever
// the round is doing.
constexpr std::pair<std::string_view, EventType> NAMED_BUTTONS[] = {
    {"denomination-button", GameEvent::CHANGE_DENOMINATION},
    {"buy-extraball-button", GameEvent::BUY_EXTRABALL},
    {"cancel-extraball-button", GameEvent::CANCEL_EXTRABALL},
    {"buy-all-extraball-button", GameEvent::BUY_ALL_EXTRABALL},
    {"stop-buy-all-extraball-button", GameEvent::STOP_BUY_ALL_EXTRABALL},
};

}  // namespace

void BingoScreenControls::init() {
    _buttonBar = &child<ButtonBar>("buttonbar");
    _extraBall = &child<BasicExtraball>("extraball");
    _gameHeader = findChild<GameHeader>("game_header");
    // The header may sit on the screen itself or inside the button bar; the screen's own one wins.
    if (!_gameHeader) {
        _gameHeader = &_buttonBar->child<GameHeader>("game_header");
    }
    bindCards();

    _extraBall->installCallbacks(guard([this] { _extraBall->unlockButtonChangeState(); }), nullptr,
                                 guard([this] { send(GameEvent::BUY_EXTRABALL); }),
                                 guard([this] { send(GameEvent::CANCEL_EXTRABALL); }));
    _buttonBar->installCallbacks(buttonBarCallbacks());
    // The bar starts out as if a round were on, and becomes idle only when refreshStatus says so.
    _buttonBar->setInGameStatus();
}

void BingoScreenControls::bindCards() {
    _cards = childrenOf<Card>(child<Sprite>("cards"));
    // Checked here because the loop below indexes MAX_CARDS entries without bounds checks, and
    // CARD_EVENTS has one entry for each card.
    if (std::ssize(_cards) != MAX_CARDS) {
        throw std::runtime_error(fmt::format("'cards' of '{}' has to hold {} cards", name(), MAX_CARDS));
    }
    for (int index = 0; index < MAX_CARDS; ++index) {
        Card& card = *_cards[index];
        card.setId(index);
        for (Button* button : {&card.turnOnBtn(), &card.turnOffBtn()}) {
            // onButtonTriggered tells the cards apart by button name alone, so each name gets the
            // card's number counted from one: card 0 appends "1". Running this twice over the same
            // buttons would append a second digit.
            button->setName(button->name() + std::to_string(index + 1));
        }
        card.addOnOffBtnListener(*this, [this](Event& event) { onButtonTriggered(event); });
    }
}

ButtonBar::Callbacks BingoScreenControls::buttonBarCallbacks() {
    return {.play = guard(&BingoScreenControls::playHandler),
            .bet = guard(&BingoScreenControls::betHandler),
            .changeCards = guard(&BingoScreenControls::changeCardsHandler),
            .help = guard(&BingoScreenControls::helpHandler)};
}

void BingoScreenControls::bindAppButtonBar(AppBingoButtonBar& bar) {
    _buttonBar->setVisible(false);
    _appButtonBar = refTo(bar);
    _isTurbo = true;
    bar.resetWins();
}

void BingoScreenControls::refreshStatus(bool canPlay) {
    // While extra balls are on offer only their panel is refreshed. During a draw without them
    // nothing changes, so a balance update cannot make the bars idle in the middle of a round.
    if (_isExtraBallGame) {
        LOG.info("IN EXTRABALL");
        _extraBall->refreshStatus(canPlay);
    } else if (!_isAnimatingBalls) {
        _buttonBar->setIdleStatus(canPlay);
        if (_appButtonBar) {
            _appButtonBar->setIdleStatus(canPlay);
        }
    }
}

void BingoScreenControls::lockControls() {
    _isAnimatingBalls = true;
    _buttonBar->setInGameStatus();
    if (_appButtonBar) {
        _appButtonBar->setInGameStatus();
    }
    enableMainScreenButtons(false);
    _gameHeader->disable();
    showWon(0);
}

void BingoScreenControls::releaseControls() {
    _gameHeader->enable();
    _isAnimatingBalls = false;
    // Reads and clears the flag in one step. _finishedWithExtraBall is set only when the round
    // really reached the extra balls, and is otherwise left as it was.
    if (std::exchange(_isExtraBallGame, false)) {
        _finishedWithExtraBall = true;
    }
    _extraBall->end();
    _buttonBar->setEndGame();
    _buttonBar->setVisible(true);
    enableMainScreenButtons(true);
}

void BingoScreenControls::setBalance(int balance) {
    _gameHeader->setBalance(balance);
}

void BingoScreenControls::showWon(int coins) {
    _gameHeader->setWon(coins);
    if (_appButtonBar) {
        _appButtonBar->setWins(coins);
    }
}

void BingoScreenControls::setFreepins(int count) {
    // The panel is optional, and a scene without one still gets the bar change below. A count of
    // zero hides the panel but does not make the bar idle again; that is left to refreshStatus.
    if (auto* panel = findChild<Sprite>("freespin_panel")) {
        panel->child<TextField>("freespin_left_text").setText(std::to_string(count));
        panel->setVisible(count > 0);
    }
    if (count > 0) {
        _buttonBar->setInGameStatus();
    }
}

void BingoScreenControls::setCardEnabled(int index, bool enabled) {
    // An index outside the bound cards throws std::out_of_range.
    Card& card = *_cards.at(index);
    enabled ? card.openCard() : card.closeCard();
    // Resets the batches of all cards, not just of the one that was switched.
    resetCards();
}

bool BingoScreenControls::isAnimatingCards() const {
    return std::ranges::any_of(_cards, &Card::isAnimating);
}

void BingoScreenControls::resetCards() {
    std::ranges::for_each(_cards, &Card::resetBatch);
}

void BingoScreenControls::enableMainScreenButtons(bool enable) {
    std::ranges::for_each(_cards, enable ? &Card::enableButton : &Card::disableButton);
}

void BingoScreenControls::onButtonTriggered(Event& event) {
    const auto* button = event.currentTargetAs<Button>();
    if (!button || button->name().empty()) {
        // Without a named button there is nothing to match or log, so the event is also kept from
        // further listeners.
        event.stopImmediatePropagation();
        return;
    }
    // Logged before any check on the round, so a card press that pressCardSwitch ignores is in the
    // action log too.
    baselib::DBLogger::instance().logAction("game_" + std::to_string(_gameId), button->name());

    for (Card* card : _cards) {
        if (button->name() == card->turnOnBtn().name()) {
            pressCardSwitch(*card, CARD_EVENTS.at(card->id()).switchOff);
        } else if (button->name() == card->turnOffBtn().name()) {
            pressCardSwitch(*card, CARD_EVENTS.at(card->id()).switchOn);
        }
    }
    for (const auto& [buttonName, type] : NAMED_BUTTONS) {
        if (button->name() == buttonName) {
            send(type);
        }
    }
}

void BingoScreenControls::pressCardSwitch(Card& card, EventType type) {
    // A card may change only between rounds. The press is dropped silently during a draw or an
    // extra-ball offer.
    if (!_isAnimatingBalls && !_isExtraBallGame) {
        // Disabled before the event goes out, so the same card cannot be pressed again while the
        // game handles the first press. The switches come back through enableMainScreenButtons.
        card.disableButton();
        send(type);
    }
}

void BingoScreenControls::disableKeyboard() {
    _buttonBar->setKeyboardEnabled(false);
    _buttonBar->cancelAutoPlay();
}

void BingoScreenControls::enableKeyboard() {
    // Gives back the keys only; auto-play that disableKeyboard cancelled is not started again
    // here.
    _buttonBar->setKeyboardEnabled(true);
}

void BingoScreenControls::startExtraBallGame() {
    // Only the first call of a round hides the bar and opens the panel. Later calls find the flag
    // set and do nothing, until releaseControls clears it.
    if (!std::exchange(_isExtraBallGame, true)) {
        _buttonBar->setVisible(false);
        _extraBall->begin();
    }
}

void BingoScreenControls::setExtraBallPrice(int price) {
    _extraBall->setPrice(price);
    _extraBall->unlockButtonChangeState();
}

void BingoScreenControls::playHandler(bool turbo) {
    _buttonBar->setInGameStatus();
    // Stored before START_GAME is sent, because the replay reads it for its ball speed and the
    // callback may start the round at once.
    _isTurbo = turbo;
    send(GameEvent::START_GAME);
}

void BingoScreenControls::betHandler(int increment) {
    // Only the sign counts: -1 and -5 both send one step down, while zero counts as up.
    send(increment < 0 ? GameEvent::CHANGE_BET_DOWN : GameEvent::CHANGE_BET_UP);
}

void BingoScreenControls::cardsHandler(int increment) {
    send(increment < 0 ? GameEvent::CHANGE_CARDS_DOWN : GameEvent::CHANGE_CARDS_UP);
}

void BingoScreenControls::send(EventType type) const {
    callIfSet(_gameEventCallback, GameEvent(type));
}

}  // namespace pellamor::bingo
