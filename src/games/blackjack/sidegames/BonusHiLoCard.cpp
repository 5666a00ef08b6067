/*
 * Keeps a hi-lo place's image in step with its card and side, by choosing the texture anew after
 * each change.
 */
#include "games/blackjack/sidegames/BonusHiLoCard.h"

#include "games/blackjack/Assets.h"
#include "platform/display/Image.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::blackjack {

void BonusHiLoCard::setCard(const Card& card) {
    _card = card;
    // A place that is face up shows the new card at once, as a swap needs.
    updateImage();
}

void BonusHiLoCard::flip() {
    _flipped = !_flipped;
    updateImage();
}

void BonusHiLoCard::updateImage() {
    _image->setTexture(_library->getTexture(_flipped ? _card.imagePath() : CARD_BACK));
}

}  // namespace pellamor::blackjack
