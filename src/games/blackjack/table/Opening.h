#pragma once

#include "games/blackjack/table/OfferWindows.h"
#include "games/blackjack/table/Table.h"

namespace pellamor::blackjack {

/// The second stage of a round: the deal, the naturals that are paid at once, and the offers against an ace.
class Opening : public Owner {
public:
    Opening(Table& table, Callback outOfCoins, Callback onDone);

    void start();

private:
    void dealCard(int dealt);
    /// From that hand down to the first.
    void payNaturals(int index);
    /// From that hand up to the last.
    void makeOffers(int index);
    void offerToNextHand() { makeOffers(_table.currentIndex() + 1); }

    void onEvenMoneyAccept();
    void onEvenMoneyReject();
    void onInsuranceAccept();
    void onInsuranceReject();
    void onInsuranceRejectAll();

    Table& _table;
    Callback _outOfCoins;
    Callback _onDone;
    WindowEvenMoney _windowEvenMoney;
    WindowInsurance _windowInsurance;
    bool _insuranceRejectAll = false;
};

}  // namespace pellamor::blackjack
