/*
 * Reveals the dealer's hidden card, lets the dealer draw one card at a time, and then settles the
 * player's hands from the last index down. Steps are chained through delays and callbacks, and a
 * settled hand is retired before the next is chosen, so the shrinking list of hands is the only
 * loop state. The stage ends when that list is empty.
 */
#include "games/blackjack/table/Showdown.h"

#include "core/sounds/SoundManager.h"
#include "games/blackjack/Assets.h"
#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/table/Timings.h"

namespace pellamor::blackjack {

void Showdown::start() {
    _table.handDealer().showHiddenCard();
    delay(TIME_WAIT_AFTER_DEALER_SHOW_HIDDEN_CARD, &Showdown::checkDealerHand);
}

void Showdown::checkDealerHand() {
    Hand& dealer = _table.handDealer();
    // These messages appear over the dealer, who remains the current hand until `settleNextHand`
    // selects another.
    if (dealer.totalScore() > BLACKJACK) {
        playEffect(sounds::LOSE);
        _table.announce("${blackjack_card_message_bust}");
    } else if (isNatural(dealer.cards())) {
        playEffect(sounds::PRIZE);
        _table.announce("${blackjack_card_message_blackjack}");
    }

    // Tested before the draw: with no hands left to beat, the dealer takes no further card.
    if (_table.hands().empty()) {
        playEffect(sounds::PRIZE);
        _table.announce("${blackjack_card_message_winner}");
        _onDone();
    } else if (dealerMustDraw(dealer.cards())) {
        _table.dealTo(dealer, [this] { delay(TIME_WAIT_DEALER_GET_CARD, &Showdown::checkDealerHand); });
    } else {
        delay(TIME_WAIT_TO_COMPARE_HANDS, &Showdown::settleNextHand);
    }
}

void Showdown::settleNextHand() {
    if (_table.hands().empty()) {
        _onDone();
        return;
    }
    // Taking the last hand leaves the other indices alone. Once hand 2 of three is retired, index
    // 2 equals the new count and means the dealer, until hand 1 is selected.
    _table.selectHand(_table.handCount() - 1);
    compareHands();
}

void Showdown::compareHands() {
    const auto [outcome, payment] = settle(_table.currentHand().holding(), _table.handDealer().cards());
    switch (outcome) {
    case Outcome::DoubleBonus:
        playEffect(sounds::PRIZE);
        pay("${blackjack_card_message_double_bonus}", payment);
        break;
    case Outcome::InsurancePaid:
        pay("${blackjack_card_message_insurance}", payment);
        break;
    case Outcome::InsuranceLost:
        loseInsurance();
        break;
    case Outcome::Natural:
        playEffect(sounds::PRIZE);
        _table.game().features().wonBlackjack = true;
        pay("${blackjack_card_message_blackjack}", payment);
        break;
    case Outcome::Win:
        playEffect(sounds::PRIZE);
        pay("${blackjack_card_message_player_win}", payment);
        break;
    case Outcome::Push:
        push();
        break;
    case Outcome::Loss:
        lose();
        break;
    }
}

void Showdown::pay(std::string_view key, double payment) {
    _table.announce(key);
    // The bonus is looked up while the hand is still current, since `payPlayer` retires it before
    // going on.
    _table.earnBonus();
    _table.payPlayer(payment, TIME_WAIT_TO_COMPARE_HANDS, [this] { settleNextHand(); });
}

void Showdown::loseInsurance() {
    // The same hand is compared again after the pause. Without its insurance it now gets the
    // outcome of its main bet.
    _table.currentHand().removeInsurance();
    _table.announce("${blackjack_card_message_insurance_lost}");
    delay(TIME_WAIT_TO_COMPARE_HANDS, &Showdown::compareHands);
}

void Showdown::push() {
    playEffect(sounds::TIE);
    _table.announce("${blackjack_card_message_push}");
    _table.earnBonus();
    BlackjackGame& game = _table.game();
    const double bet = _table.currentHand().totalBet();
    // A push undoes the stake instead of counting as a win. With a stake of 20, credits of 80 and
    // a bet of 10, it leaves 10 and 90, and `winning` is untouched.
    game.purse().stake -= bet;
    game.setCredits(game.credits() + bet);
    delay(TIME_WAIT_TO_COMPARE_HANDS, &Showdown::retireAndGoOn);
}

void Showdown::lose() {
    playEffect(sounds::LOSE);
    _table.announce("${blackjack_card_message_dealer_win}");
    // No amounts change here: the lost bet simply stays in the stake.
    _table.currentHand().moveChipsToDealer([this] { delay(TIME_WAIT_AFTER_COMPARE_HANDS, &Showdown::retireAndGoOn); });
}

void Showdown::retireAndGoOn() {
    _table.retireCurrentHand();
    settleNextHand();
}

}  // namespace pellamor::blackjack
