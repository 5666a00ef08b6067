/*
 * Pairs the buttons of the offer windows with the callbacks that answer them, and places a window
 * about one hand next to that hand.
 */
#include "games/blackjack/table/OfferWindows.h"

#include "games/blackjack/table/Hand.h"

namespace pellamor::blackjack {
namespace {

constexpr float OVERHANG = 40;

}  // namespace

void HandWindow::setWindowRelativeToHand(const Hand& hand) {
    // Takes the window's height off the hand's y, so its lower edge meets the top of the seat. For
    // a seat at (300, 400) and a height of 120 the window goes to (260, 280).
    sprite().setPosition(hand.seat().position - Point{OVERHANG, sprite().height()});
    show();
}

WindowEvenMoney::WindowEvenMoney(Sprite& sprite, Callback onEvenMoneyAccept, Callback onEvenMoneyReject)
    : HandWindow(sprite, {{"button-even-money-yes", std::move(onEvenMoneyAccept)},
                          {"button-even-money-no", std::move(onEvenMoneyReject)}}) {}

// The parameters share one type, so callbacks passed in the wrong order still compile and answer
// the wrong button.
WindowInsurance::WindowInsurance(Sprite& sprite, Callback onInsuranceAccept, Callback onInsuranceReject,
                                 Callback onInsuranceRejectAll)
    : HandWindow(sprite, {{"button-insurance-yes", std::move(onInsuranceAccept)},
                          {"button-insurance-no", std::move(onInsuranceReject)},
                          {"button-insurance-no-to-all", std::move(onInsuranceRejectAll)}}) {}

WindowBonus::WindowBonus(Sprite& sprite, Callback onFindBonusKing, Callback onHILOCards, Callback onCollect)
    : BoardWindow(sprite, {{"button-find-the-bonus-king", std::move(onFindBonusKing)},
                           {"button-hi-lo-cards", std::move(onHILOCards)},
                           {"button-collect", std::move(onCollect)}}) {}

}  // namespace pellamor::blackjack
