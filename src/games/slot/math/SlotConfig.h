#pragma once

#include "core/utils/Json.h"
#include "core/utils/RulesError.h"

namespace pellamor::slot {

using Symbols = std::vector<std::string>;
/// The symbols on show, row by row: the cell of column c and row r is at r × columns + c.
using Grid = Symbols;
/// One circular strip for each column.
using ReelSet = std::vector<Symbols>;

struct Dimension {
    int columns = 0;
    int rows = 0;
};

struct Payline {
    int index = 0;          ///< from 1
    std::vector<int> line;  ///< the row, from 1, that it crosses in each column
};

/// What a symbol pays: `value[i]` for `match[i]` of it.
struct PaytableRow {
    std::string symbol;
    std::string name;
    std::vector<double> value;
    std::vector<int> match;
    bool useTotalBet = false;
};

/// A wild.
struct Substitute {
    std::string symbol;
    Symbols notSubstitute;
};

/// Which symbols start a feature, and in which kind of spin.
struct Trigger {
    bool allows(std::string_view symbol, bool subTicket) const;

    Symbols symbols;
    bool runOnBaseGame = false;
    bool runOnFreespin = false;
};

struct FreespinConfig {
    Trigger trigger;
    std::vector<int> match;
    std::vector<int> times;
    std::string reelstrips;
    std::string payline;
    int type = 0;
    int multiplier = 0;
    Symbols multiplierSymbols;
    std::vector<int> multiplierPool;
};

struct RetriggerConfig {
    Trigger trigger;
    std::vector<int> pool;
    std::string reelstrips;
    std::string payline;
};

/// The settings that only some bonus types read.
struct BonusSettings {
    int matchValue = 0;
    std::vector<double> multipliers;
    bool shuffle = false;
    int maximumPicks = 0;
    std::vector<int> maxFails;
    int totalPickOptions = 0;
    int fails = 0;
    int multiplierCount = 0;
    double multiplier = 0;
    int matches = 0;
    std::map<int, double> pickType;  ///< a pick label's value
    std::map<int, int> valueType;    ///< an item value's pick label
};

struct BonusConfig {
    int index = 0;
    int type = 0;
    std::string name;
    Symbols symbols;
    std::vector<int> match;
    std::vector<double> multipliers;
    std::vector<int> probabilities;
    int baseValue = 0;
    std::optional<BonusSettings> additional;
};

struct BaseGameConfig {
    std::vector<PaytableRow> paytable;
    std::vector<PaytableRow> paytableScatter;
    std::string reelstrip;
    std::string payline;
    int minimumMatch = 0;
    Symbols scatterPrizes;
    std::vector<Substitute> substitutes;
    int payingMethod = 0;
    std::optional<FreespinConfig> freespins;
    std::optional<RetriggerConfig> retrigger;
    double dramaDuration = 0;
    int dramaStartsWhenLeft = 0;
    std::map<std::string, BonusConfig> bonuses;
    int multiplier = 1;
    Symbols multiplierSymbols;
};

/// A slot's `math` object.
struct SlotConfig {
    /// Throws a `JsonError` that names a key which is missing or of the wrong form; see also `checkRules`.
    static SlotConfig read(const Json& math);
    /// For those who only draw the lines.
    static std::vector<Payline> readPaylines(const Json& math);

    Dimension dimension;
    Symbols symbols;
    std::vector<Payline> paylines;
    std::map<std::string, std::vector<int>> paylineSets;
    std::map<std::string, ReelSet> reels;
    BaseGameConfig baseGame;
};

}  // namespace pellamor::slot
