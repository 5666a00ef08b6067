#pragma once

#include "platform/Chance.h"

#include <vector>

namespace pellamor {

/// One of the items, each as likely as the next. Throws when there are none.
template <class T>
const T& drawFrom(const std::vector<T>& items, RandomSource& random) {
    return items.at(random.index(items.size()));
}

/// As `drawFrom`, but the item leaves the list; the others keep their order.
template <class T>
T takeFrom(std::vector<T>& items, RandomSource& random) {
    const int position = random.index(items.size());
    T taken = items.at(position);
    items.erase(items.begin() + position);
    return taken;
}

/// A game of picking until the fails are used up, as both slots and bingo have.
struct FailsDeal {
    int hits() const { return static_cast<int>(picks.size()) - fails; }

    int fails = 0;
    std::vector<int> possibleFails;  ///< the numbers of fails that were not dealt
    std::vector<int> picks;          ///< 0 for a fail; up to the last fail, and with at least one hit
};

/// Needs at least one number of fails, none of them negative, and at least one hit item, all above 0.
FailsDeal dealFails(std::vector<int> maxFails, const std::vector<int>& hitItems, RandomSource& random);

}  // namespace pellamor
