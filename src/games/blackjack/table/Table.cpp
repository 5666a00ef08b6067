/*
 * Keeps the player's hands in one vector with one current index, and moves cards and money for the
 * stages of a round. An index equal to the hand count stands for the dealer, so the same calls
 * serve both sides. Retiring or splitting changes which hand the index refers to but not the index
 * itself, and the stages rely on that to go on. `layHands` has to run before anything that uses
 * the dealer, whom it creates.
 */
#include "games/blackjack/table/Table.h"

#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/BlackjackGame.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>

namespace pellamor::blackjack {
namespace {

// The order here becomes the order of the hands, and so the order of play: the rightmost spot is
// first.
constexpr std::array<Seat, Table::SPOTS> SPOT_SEATS{{
    {{610, 378}, -15, {665, 495}, {620, 345}},  // high enough to leave the tilted ranks in view
    {{330, 390}, 0, {370, 515}, {340, 355}},
    {{50, 350}, 15, {75, 495}, {60, 315}},
}};
constexpr Seat DEALER_SEAT{{330, 100}, 0, {370, 130}, {340, 70}};

}  // namespace

Table::Table(BlackjackGame& game, const Felt& felt, TextField& info, Callback updateTexts)
    : _game(game), _felt(felt), _deckCover(felt.mainElement.child("deck-cover")), _textFieldInfo(info),
      _updateTexts(std::move(updateTexts)) {}

void Table::onDispose() {
    destroyHands();
    Owner::onDispose();
}

void Table::showInfo(std::string_view key, TextArguments arguments) {
    LocalizationProvider::setTextfield(_textFieldInfo, std::string(key));
    LocalizationProvider::setDynamicTextField(_textFieldInfo, std::move(arguments));
}

void Table::clearInfo() {
    _textFieldInfo.setText({});
}

void Table::layHands() {
    destroyHands();
    _hands.clear();
    _history.clear();
    _currentHandIndex = 0;
    _bonus = false;

    const std::string word = LocalizationProvider::getLocalizedString("blackjack_hand");
    for (const Seat& seat : SPOT_SEATS) {
        // Counted before the hand is added, so the numbers run 3, 2, 1 and the leftmost hand is
        // number 1.
        const std::string number = std::to_string(SPOTS - handCount());
        _hands.push_back(make<Hand>(_felt, seat, "hand-" + number, fmt::format("{} {}", word, number)));
    }
    _handDealer =
        make<Hand>(_felt, DEALER_SEAT, "dealer", LocalizationProvider::getLocalizedString("blackjack_dealer"), true);
    coverDeck();
}

void Table::destroyHands() {
    // Retired hands are no longer in the list, so they are not disposed a second time. Before the
    // first `layHands` there is no dealer either.
    for (const Ref<Hand>& hand : _hands) {
        hand->dispose();
    }
    if (_handDealer) {
        _handDealer->dispose();
    }
}

void Table::coverDeck() {
    // Adding the cover again brings it to the front, so this has to follow the creation of new
    // hands.
    _felt.mainElement.addChild(_deckCover);
}

void Table::removeHandsWithoutBet() {
    // The remaining hands close up: if only the middle and left spots have bets, they become hands
    // 0 and 1.
    std::erase_if(_hands, [](const Ref<Hand>& hand) { return hand->totalBet() == 0; });
}

HandsHistory Table::getCardsHistory() const {
    HandsHistory history{_history, _handDealer->cards()};
    for (const Ref<Hand>& hand : _hands) {
        history.player.push_back(hand->record());
    }
    return history;
}

Hand& Table::currentHand() const {
    return _currentHandIndex < handCount() ? *_hands.at(_currentHandIndex) : *_handDealer;
}

void Table::selectHand(int index) {
    // The old hand has to lose its highlight before the index changes, as it can't be reached
    // through `currentHand` afterwards.
    currentHand().setTurn(false);
    _currentHandIndex = index;
    currentHand().setTurn(true);
}

void Table::giveTurnTo(int index) {
    selectHand(index);
    showInfo("blackjack_message_turn", {currentHand().name()});
}

void Table::announce(std::string_view key) const {
    currentHand().setScoreText(LocalizationProvider::getDynamicLocalizedString(key, {currentHand().totalScore()}));
}

void Table::retireCurrentHand() {
    // The current hand must be a player's, because the dealer has no element to erase. The record
    // is taken before the hand is disposed. Retiring hand 1 of three puts the former hand 2 at
    // index 1.
    _history.push_back(currentHand().record());
    currentHand().dispose();
    _hands.erase(_hands.begin() + _currentHandIndex);
    updateTexts();
}

void Table::splitCurrentHand() {
    Hand& pair = currentHand();
    // Done before the insertion, after which `currentHand` means the new hand. Splitting hand 1
    // puts the new one at 1 and the pair at 2.
    pair.setTurn(false);
    _hands.insert(_hands.begin() + _currentHandIndex, pair.splitOff());
    coverDeck();
}

void Table::dealTo(Hand& hand, Callback onLanded) {
    hand.addCard(_game.getCard(&hand != _handDealer.get()), std::move(onLanded));
}

void Table::raiseStake(double amount) {
    // Moves the amount from the credits to the stake: 10 and 90 become 20 and 80 for an amount of
    // 10, which also counts as experience points.
    _game.purse().stake += amount;
    _game.setCredits(_game.credits() - amount);
    _game.addXPPoints(amount);
    updateTexts();
}

void Table::payPlayer(double payment, double pause, Callback then) {
    // The bet comes back with the payment: a bet of 10 paid 15 adds 25 to the winnings.
    _game.purse().winning += currentHand().totalBet() + payment;
    currentHand().setPayment(payment);
    const Callback onPaid = [this, then = std::move(then)] {
        retireCurrentHand();
        then();
    };
    // The current hand is looked up again after the pause, so no other hand may be selected in the
    // meantime.
    delay(pause, [this, payment, onPaid] { _handDealer->payPlayer(payment, currentHand(), onPaid); });
}

void Table::payNatural(Callback then) {
    _game.features().wonBlackjack = true;
    playEffect(sounds::PRIZE);
    announce("${blackjack_card_message_blackjack}");
    earnBonus();
    payPlayer(naturalPayment(currentHand().holding()), 0, std::move(then));
}

void Table::earnBonus() {
    // Once earned, the bonus stays for the rest of the round; `layHands` clears it.
    _bonus = _bonus || hasBonus(currentHand().cards());
}

}  // namespace pellamor::blackjack
