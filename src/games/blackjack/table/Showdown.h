#pragma once

#include "games/blackjack/table/Table.h"

namespace pellamor::blackjack {

/// The last stage of a round: the dealer plays, and the hands that are left are settled from left to right.
class Showdown : public Owner {
public:
    Showdown(Table& table, Callback onDone) : _table(table), _onDone(std::move(onDone)) {}

    /// The dealer has to be the current hand.
    void start();

private:
    void checkDealerHand();
    void settleNextHand();
    void compareHands();
    void pay(std::string_view key, double payment);
    void loseInsurance();
    void push();
    void lose();
    void retireAndGoOn();

    Table& _table;
    Callback _onDone;
};

}  // namespace pellamor::blackjack
