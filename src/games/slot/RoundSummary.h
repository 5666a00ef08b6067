#pragma once

#include "games/slot/math/SlotTicket.h"

namespace pellamor {
struct RoundHistory;
}

namespace pellamor::slot {

// What the screens, the shares and the round log want to know of a ticket.

/// The cells of every prize, each once.
std::vector<int> winningCells(const SlotTicket& ticket);

/// The total win without what its bonus and its free spins are still to show.
int winBeforeFeatures(const SlotTicket& ticket);

/// The symbols that made five of a kind, in the spin itself or in any of its free spins, in the order of play.
Symbols fiveOfKinds(const SlotTicket& ticket);

/// Writes the outcome into the record that was begun at the purchase.
void completeRecord(RoundHistory& record, const SlotTicket& ticket, int coinsEnd);

}  // namespace pellamor::slot
