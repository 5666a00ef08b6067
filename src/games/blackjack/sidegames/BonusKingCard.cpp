/*
 * Shows a card as a button whose states share one texture, so that it looks the same whether
 * pressed, disabled or at rest.
 */
#include "games/blackjack/sidegames/BonusKingCard.h"

#include "games/blackjack/Assets.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::blackjack {

BonusKingCard::BonusKingCard(const Card& card, const LibraryLoader& library)
    : Button(library.getTexture(CARD_BACK), library.getTexture(CARD_BACK), library.getTexture(CARD_BACK)),
      _otherSide(library.getTexture(card.imagePath())), _isBonus(card.bonus) {}

void BonusKingCard::flip() {
    _flipped = !_flipped;
    // The two sides trade places, so a second flip restores the first. The disabled state has to
    // follow too, because cards are flipped after being disabled.
    const Texture side = std::exchange(_otherSide, upState());
    setUpState(side);
    setDownState(side);
    setDisabledState(side);
}

}  // namespace pellamor::blackjack
