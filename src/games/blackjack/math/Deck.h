#pragma once

#include "games/blackjack/math/Card.h"
#include "platform/Chance.h"

namespace pellamor::blackjack {

/// A shoe of cards that are drawn at random, without replacement. It is empty until `setup`.
class Deck {
public:
    static constexpr int MAX_BONUS_KINGS = 12;

    /// With `includeBonus`, the first kings to go in are bonus kings.
    Deck(bool includeBonus, int packs) : _includeBonus(includeBonus), _packs(packs) {}

    void setup();
    void destroy() { _cards.clear(); }
    void reset();

    /// Barred cards stay for later draws. Throws when nothing else is left.
    Card getRandomCard(RandomSource& random, bool includeBonus, const std::vector<int>& notIncludedValues = {});

    const Cards& cards() const { return _cards; }
    int packs() const { return _packs; }
    bool includeBonus() const { return _includeBonus; }

private:
    bool _includeBonus;
    int _packs;
    Cards _cards;
};

void shuffleArray(Cards& cards, RandomSource& random);

}  // namespace pellamor::blackjack
