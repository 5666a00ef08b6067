/*
 * Fills the shoe in a fixed order and leaves the chance to the draw, which picks a random place
 * and takes that card out.
 */
#include "games/blackjack/math/Deck.h"

#include "platform/log/Logger.h"

#include <algorithm>
#include <stdexcept>

namespace pellamor::blackjack {
namespace {

constexpr Logger LOG{"Deck"};

}  // namespace

// Appends to the cards that are there, which is why `reset` empties the shoe first.
void Deck::setup() {
    int bonusKings = 0;
    for (int pack = 0; pack < _packs; ++pack) {
        for (const Suit suit : {Suit::Clubs, Suit::Diamonds, Suit::Hearts, Suit::Spade}) {
            for (int value = ACE; value <= KING; ++value) {
                // A pack has four kings, so the first three packs use up the 12 bonus kings and a
                // fourth gets plain ones.
                const bool bonus = _includeBonus && value == KING && bonusKings < MAX_BONUS_KINGS;
                bonusKings += bonus ? 1 : 0;
                _cards.push_back({value, suit, bonus});
            }
        }
    }
    LOG.debug("Deck created - {0} cards - {1} bonus.", _cards.size(), bonusKings);
}

void Deck::reset() {
    destroy();
    setup();
}

Card Deck::getRandomCard(RandomSource& random, bool includeBonus, const std::vector<int>& notIncludedValues) {
    const auto isBarred = [&](const Card& card) {
        return (card.bonus && !includeBonus) || std::ranges::count(notIncludedValues, card.value) > 0;
    };
    // Without this check the loop below would never end once only barred cards are left. An empty
    // shoe passes the test too, so it also throws.
    if (std::ranges::all_of(_cards, isBarred)) {
        throw std::runtime_error("The deck has no card left that may be drawn");
    }
    while (true) {
        const auto drawn = _cards.begin() + random.index(_cards.size());
        // A barred card stays where it is and the draw is repeated.
        if (const Card card = *drawn; !isBarred(card)) {
            _cards.erase(drawn);
            return card;
        }
    }
}

void shuffleArray(Cards& cards, RandomSource& random) {
    // Each pass settles the last open place, which may also keep its own card.
    for (std::size_t count = cards.size(); count > 0; --count) {
        std::swap(cards[count - 1], cards[random.index(count)]);
    }
}

}  // namespace pellamor::blackjack
