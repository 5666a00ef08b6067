/*
 * Takes a round from the first card to the end of the offers. It deals one card at a time, pays
 * the naturals that need no waiting, and then asks about the hands one by one, where the answer to
 * a window moves on to the next hand. The steps call one another through callbacks, and the
 * table's current hand is the one that an answer applies to.
 */
#include "games/blackjack/table/Opening.h"

#include "core/sounds/SoundManager.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/table/Timings.h"

namespace pellamor::blackjack {
namespace {

constexpr int CARDS_TO_A_HAND = 2;

}  // namespace

Opening::Opening(Table& table, Callback outOfCoins, Callback onDone)
    : _table(table), _outOfCoins(std::move(outOfCoins)), _onDone(std::move(onDone)),
      _windowEvenMoney(table.felt().mainElement.child<Sprite>("window-even-money"), guard(&Opening::onEvenMoneyAccept),
                       guard(&Opening::onEvenMoneyReject)),
      _windowInsurance(table.felt().mainElement.child<Sprite>("window-insurance"), guard(&Opening::onInsuranceAccept),
                       guard(&Opening::onInsuranceReject), guard(&Opening::onInsuranceRejectAll)) {}

void Opening::start() {
    _insuranceRejectAll = false;
    // Must precede the deal, as the number of hands sets how many places get cards.
    _table.removeHandsWithoutBet();
    _table.showInfo("blackjack_message_dealing_cards");
    dealCard(0);
}

void Opening::dealCard(int dealt) {
    // The dealer takes the last place. With two hands there are three places and six cards: cards
    // 2 and 5, counted from 0, go to the dealer, and card 4 is the second hand's second.
    const int places = _table.handCount() + 1;
    if (dealt == CARDS_TO_A_HAND * places) {
        delay(TIME_WAIT_PLAYER_BLACKJACK_CHECK, [this] { payNaturals(_table.handCount() - 1); });
        return;
    }
    const int place = dealt % places;
    Hand& hand = place < _table.handCount() ? *_table.hands()[place] : _table.handDealer();
    _table.dealTo(hand, [this, dealt] { dealCard(dealt + 1); });
}

// Walks from the last hand down to the first, so a hand that leaves the table when paid does not
// shift those still to be checked. Below 0 the offers begin.
void Opening::payNaturals(int index) {
    if (index < 0) {
        makeOffers(0);
    } else if (isPaidAtOnce(_table.hands()[index]->cards(), _table.upCard())) {
        _table.giveTurnTo(index);
        _table.payNatural([this, index] { payNaturals(index - 1); });
    } else {
        payNaturals(index - 1);
    }
}

void Opening::makeOffers(int index) {
    if (index >= _table.handCount()) {
        _onDone();
        return;
    }
    // Comes before the offer, because the window callbacks act on `currentHand`.
    _table.giveTurnTo(index);
    const Hand& hand = _table.currentHand();
    switch (offerFor(hand.cards(), _table.upCard(), _insuranceRejectAll)) {
    case Offer::EvenMoney:
        playEffect(sounds::OFFER);
        _table.showInfo("blackjack_message_take_even_money");
        _table.clearInfo();
        _windowEvenMoney.setWindowRelativeToHand(hand);
        break;
    case Offer::Insurance:
        playEffect(sounds::OFFER);
        _table.showInfo("blackjack_message_take_insurance");
        _windowInsurance.setWindowRelativeToHand(hand);
        break;
    case Offer::Skip:
        offerToNextHand();
        break;
    // Ends the offers for the remaining hands as well, while `Skip` passes over just this one.
    case Offer::NoMore:
        _onDone();
        break;
    }
}

void Opening::onEvenMoneyAccept() {
    _windowEvenMoney.hide();
    _table.currentHand().setEvenMoney(true);
    // Goes on at the current index, not the one after it. This relies on the payment to take the
    // hand off the table; if it were still there, it would get the same offer again.
    _table.payPlayer(_table.currentHand().totalBet(), 0, [this] { makeOffers(_table.currentIndex()); });
}

void Opening::onEvenMoneyReject() {
    _windowEvenMoney.hide();
    offerToNextHand();
}

void Opening::onInsuranceAccept() {
    // Worked out before `insure` adds its chips, which would count in the total bet.
    const double price = insurancePrice(_table.currentHand().holding());
    if (_table.game().credits() < price) {
        playEffect(sounds::LOSE);
        _windowInsurance.show();
        _outOfCoins();
        // Neither the stake nor the hand has changed, so the question remains open.
        return;
    }
    _windowInsurance.hide();
    _table.raiseStake(price);
    _table.currentHand().insure(price);
    offerToNextHand();
}

void Opening::onInsuranceReject() {
    _windowInsurance.hide();
    offerToNextHand();
}

void Opening::onInsuranceRejectAll() {
    // Holds for the rest of this round: `makeOffers` passes it to `offerFor` with the later hands,
    // and `start` resets it.
    _insuranceRejectAll = true;
    onInsuranceReject();
}

}  // namespace pellamor::blackjack
