#pragma once

#include "games/bingo/math/BingoState.h"
#include "platform/Geometry.h"

#include <deque>
#include <set>
#include <string>

namespace pellamor::bingo {

class BingoPattern;

/// One prize to present.
struct PatternToPlay {
    std::string name;  ///< the pattern's, and so its sound's and its bonus scene's
    int cardIndex = 0;
    Marking bitmask = 0;
    std::optional<BonusRound> bonus;  ///< when the prize starts a bonus game
    Point triggerPoint;               ///< the column and row of the cell that completed it
    int prize = 0;                    ///< what the won labels still lack
    bool jackpot = false;
    bool pexmill = false;
};

/// The prizes that a ball has completed and that wait to be presented, in card order.
class PrizeQueue {
public:
    /// Replaces the queue with the state's new prizes. `previous` is null for the first ball.
    void fill(const BingoState& state, const BingoState* previous, const std::vector<BingoPattern>& patterns);
    /// A new round: no card has had a bonus or a Pexmill game yet.
    void reset() { *this = {}; }

    bool empty() const { return _waiting.empty(); }
    PatternToPlay take();
    /// The coins that wait: on one card, and on all.
    int waitingOn(int card) const;
    int waiting() const;

private:
    using Played = std::set<std::pair<int, Marking>>;  // card and pattern

    std::deque<PatternToPlay> _waiting;
    Played _bonusPaid;
    Played _pexmillPaid;
};

}  // namespace pellamor::bingo
