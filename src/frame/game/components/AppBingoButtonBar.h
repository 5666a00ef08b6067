#pragma once

#include "frame/game/components/AppButtonBar.h"

namespace pellamor {

class BaseButton;

/// The bar of the bingo games: it adds the choice of cards.
class AppBingoButtonBar : public AppButtonBar {
public:
    void init() override;

    void setCards(int value);

    /// Disables play as well.
    void setInGameStatus() override;

private:
    void onCardsMenuPress(const BaseButton& button);

    Selector* _cardsSelector = nullptr;
};

}  // namespace pellamor
