/*
 * Derives figures from a finished ticket for display and for the round log. A ticket's prizes may
 * hold free spins, which are tickets themselves, so the log and the search for five of a kind both
 * recurse into them. The other queries look at the ticket's own prizes only.
 */
#include "games/slot/RoundSummary.h"

#include "core/utils/Coins.h"
#include "core/utils/Ranges.h"
#include "services/logger/RoundHistory.h"

#include <nlohmann/json.hpp>

namespace pellamor::slot {
namespace {

constexpr int FIVE_OF_KIND = 5;

const char* prizeType(const PrizeEntry& entry) {
    // An entry with both a bonus and free spins is logged as a bonus.
    if (entry.bonus) {
        return "slot_bonus";
    }
    return entry.freespin ? "slot_freespin" : "slot_line";
}

/// A bonus of any other index has no column; its prize row and the totals still hold it.
void countBonus(RoundHistory& round, int index, int prize) {
    if (index == 0) {
        round.won_bonus0 += prize;
        ++round.hits_bonus0;
        round.has_bonus0 = true;
    } else if (index == 1) {
        round.won_bonus1 += prize;
        ++round.hits_bonus1;
        round.has_bonus1 = true;
    }
}

/// Fills the record of one spin. Features are counted, and free plays listed, in the round's own record, however deep
/// they lie; for the paid spin the two are the same.
void logSpin(RoundHistory& round, RoundHistory& spin, const SlotTicket& ticket, int coinsEnd) {
    for (const PrizeEntry& entry : ticket.prizeList) {
        const int prize = toCoins(entry.prize);
        spin.pushPrize(prize, entry.line.value_or(0), Json(entry.toAnimate).dump(), entry.count, prizeType(entry));
        if (entry.bonus) {
            countBonus(round, entry.bonus->index, prize);
        }
        if (!entry.freespin) {
            continue;
        }
        round.has_freespin = true;
        ++round.hits_freespin;
        for (const SlotTicket& play : entry.freespin->freeplays) {
            // Each free play starts from the round's own base data, and its prizes go into its own
            // record.
            RoundHistory record(round.iduser, round.idgame, round.bet, round.objects, round.spent_base,
                                round.coins_start);
            // The recursion runs before the push, so plays won within a free play are listed ahead
            // of it: if A wins B, the list has B, then A.
            logSpin(round, record, play, coinsEnd);
            round.pushFreeplay(std::move(record));
        }
    }
    spin.lottery = Json(ticket.drawnSymbols).dump();
    spin.coins_end = coinsEnd;
    spin.won_total = ticket.totalWin;
}

}  // namespace

std::vector<int> winningCells(const SlotTicket& ticket) {
    std::vector<int> cells;
    for (const PrizeEntry& entry : ticket.prizeList) {
        // The test sees the list as it grows, so repeats within one prize are dropped too. Cells
        // 1, 2, 3 and then 3, 4 give 1, 2, 3, 4.
        std::ranges::copy_if(entry.toAnimate, std::back_inserter(cells),
                             [&](int cell) { return !contains(cells, cell); });
    }
    return cells;
}

int winBeforeFeatures(const SlotTicket& ticket) {
    double win = ticket.totalWin;
    for (const PrizeEntry& entry : ticket.prizeList) {
        // Only the part of a feature beyond its line prize is held back. A total of 100 with a
        // feature prize of 60, of which 10 is the line prize, gives 50. Conversion to coins
        // happens once, at the end.
        win -= entry.isFeature() ? entry.prize - entry.linePrize : 0;
    }
    return toCoins(win);
}

Symbols fiveOfKinds(const SlotTicket& ticket) {
    Symbols symbols;
    for (const PrizeEntry& entry : ticket.prizeList) {
        // An entry with free spins contributes only what its plays made, not its own symbol. A
        // symbol appears as often as it was made.
        if (entry.freespin) {
            for (const SlotTicket& play : entry.freespin->freeplays) {
                std::ranges::copy(fiveOfKinds(play), std::back_inserter(symbols));
            }
        } else if (entry.count == FIVE_OF_KIND && !entry.symbol.empty()) {
            symbols.push_back(entry.symbol);
        }
    }
    return symbols;
}

void completeRecord(RoundHistory& record, const SlotTicket& ticket, int coinsEnd) {
    // The record serves as both round and spin here. This has to come first because it sets
    // `won_total`: a total of 100 with 60 from free spins leaves a base win of 40.
    logSpin(record, record, ticket, coinsEnd);
    record.won_freespin = ticket.prizeOnFreespin;
    record.won_base = record.won_total - record.won_freespin;
}

}  // namespace pellamor::slot
