#pragma once

#include <string>
#include <vector>

namespace pellamor::bingo {

/// A whole bonus game, drawn when its pattern was won; the bonus screen only replays it. All amounts are coins.
/// Which fields are filled depends on the generator.
struct BonusRound {
    int prize = 0;
    std::string type;

    std::vector<int> pool;     ///< pick: the prizes on show; match: the distinct prizes; gold path: the path
    int index = 0;             ///< pick: where in `pool` the prize is
    std::vector<int> choices;  ///< match and collect: the values picked, in order

    std::vector<int> wheelPool;     ///< gold path: the steps on each slice
    std::vector<int> wheelIndexes;  ///< the slice of each spin; -1 when a shortened last move has none
    std::vector<int> indexes;       ///< the position on the path after each spin

    std::vector<int> scoreValues;  ///< multiple fails: the prize for one hit, two hits and so on
    std::vector<int> values;       ///< the picks, 0 for a fail
    int fails = 0;
    std::vector<int> possibleFails;
};

}  // namespace pellamor::bingo
