/*
 * Deals a round by shuffling the candidate numbers of fails, taking the first, and drawing items
 * without return until no fail is left.
 */
#include "core/utils/Draws.h"

#include "core/utils/RandomSort.h"
#include "core/utils/Ranges.h"

namespace pellamor {

FailsDeal dealFails(std::vector<int> maxFails, const std::vector<int>& hitItems, RandomSource& random) {
    constexpr int FAIL = 0;
    randomSort(maxFails, random);
    FailsDeal deal{maxFails.at(0), {maxFails.begin() + 1, maxFails.end()}};
    // With 2 fails, picks of 0, 0 have no hit and are dealt again; 0, 5, 0 have one.
    while (deal.hits() <= 0) {
        std::vector<int> items(deal.fails, FAIL);
        items.insert(items.end(), hitItems.begin(), hitItems.end());
        deal.picks.clear();
        do {
            deal.picks.push_back(takeFrom(items, random));
        } while (contains(items, FAIL));
    }
    return deal;
}

}  // namespace pellamor
