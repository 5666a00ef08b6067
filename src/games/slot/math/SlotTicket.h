#pragma once

#include "games/slot/math/SlotConfig.h"

namespace pellamor::slot {

struct SlotTicket;

/// A bonus game's whole result. Which fields are filled depends on the bonus type; see `BonusDraws.h`.
struct BonusResult {
    int prize = 0;  ///< the bonus's own win, without any scatter pay
    int index = 0;  ///< the round log's bonus column
    std::vector<double> values;
    std::vector<double> options;
    std::vector<double> multipliers;
    int multiplierIndex = 0;
    std::vector<double> scoreValues;
    int fails = 0;
    std::vector<int> possibleFails;
    Grid symbols;
    std::vector<int> picksArray;
    std::vector<int> prizesArray;
    std::map<int, double> pickType;
    double multiplier = 1;
};

/// The extra spins that one retrigger symbol drew.
struct RetriggerDraw {
    int index = 0;  ///< its grid position
    int freespins = 0;
};

/// A set of free spins, or the extra spins of a retrigger.
struct FreespinResult {
    std::vector<SlotTicket> freeplays;
    std::vector<int> multiplierPool;  ///< only when the multiplier was drawn
    int multiplierIndex = 0;
    std::vector<RetriggerDraw> retriggers;  ///< only for a retrigger
};

/// One pay or feature of a spin: a line, a scatter pay, a bonus, or free spins.
struct PrizeEntry {
    bool isFeature() const { return bonus || freespin; }

    std::string symbol;  ///< for a feature, only when a scatter pay was merged into it
    std::string name;    ///< for a bonus, the name of its scene
    int count = 0;       ///< the symbols of a line, or the number of free spins
    double prize = 0;
    double linePrize = 0;     ///< the part of `prize` that is a scatter pay
    std::optional<int> line;  ///< the payline's index
    std::optional<int> multiplier;
    bool symbolMultiplier = false;
    Symbols multiplierSymbols;
    bool useTotalBet = false;
    std::vector<int> toAnimate;  ///< grid positions; for a line, in the order in which it pays
    std::optional<BonusResult> bonus;
    std::optional<FreespinResult> freespin;
};

/// Where one scatter symbol landed, and which reels should keep the player waiting for more of it.
struct DramaRecord {
    int count = 0;
    std::vector<int> columns;
    std::vector<int> dramaIndexes;
    std::string symbol;
    int cancelIndex = -1;  ///< the column after which the hope is gone
};

/// The whole outcome of a spin, its free spins and bonus games included. Screens only replay it.
struct SlotTicket {
    Grid drawnSymbols;
    std::vector<PrizeEntry> prizeList;
    int totalWin = 0;
    bool isBonus = false;
    bool isFreespin = false;
    bool isRetrigger = false;
    int prizeOnFreespin = 0;
    std::vector<DramaRecord> dramaIndexes;
    double dramaDuration = 0;
};

}  // namespace pellamor::slot
