#pragma once

namespace pellamor {
struct RoundHistory;
}

namespace pellamor::bingo {

class IBingoMath;
struct BingoState;

/// Completes a round's record from its last state: the prizes, the bonuses, the balls drawn and the totals.
void recordOutcome(RoundHistory& record, const BingoState& lastState, const IBingoMath& math);

}  // namespace pellamor::bingo
