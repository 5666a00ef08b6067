#pragma once

#include "games/blackjack/math/Card.h"
#include "scenes/display/Button.h"

namespace pellamor {
class LibraryLoader;
}  // namespace pellamor

namespace pellamor::blackjack {

/// A card to pick, which may be the bonus king. It starts face down.
class BonusKingCard : public Button {
public:
    BonusKingCard(const Card& card, const LibraryLoader& library);

    bool isBonus() const { return _isBonus; }
    bool flipped() const { return _flipped; }
    void flip();

private:
    Texture _otherSide;
    bool _isBonus;
    bool _flipped = false;
};

}  // namespace pellamor::blackjack
