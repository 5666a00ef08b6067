/*
 * Adds a card selector whose presses are read by button name, either asking for other cards or
 * giving a count.
 */
#include "frame/game/components/AppBingoButtonBar.h"

#include "frame/game/components/Selector.h"
#include "scenes/display/BaseButton.h"

namespace pellamor {

void AppBingoButtonBar::init() {
    AppButtonBar::init();
    _cardsSelector = &addSelector("cards", "cards_float_menu");
    _cardsSelector->setPressCallback(guard(&AppBingoButtonBar::onCardsMenuPress));
}

void AppBingoButtonBar::setCards(int value) {
    _cardsSelector->showValue(value);
}

void AppBingoButtonBar::setInGameStatus() {
    setDisabled();
}

void AppBingoButtonBar::onCardsMenuPress(const BaseButton& button) {
    if (button.name() == "change_cards_button") {
        callIfSet(_callbacks.cards);
        return;
    }
    // The selector is given no values here, so the name supplies the count, starting from 0:
    // "value_1_button" means 2 cards.
    const int cards = Selector::numberOf(button) + 1;
    callIfSet(_callbacks.totalCards, cards);
    _cardsSelector->close();
    setCards(cards);
}

}  // namespace pellamor
