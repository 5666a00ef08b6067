#include "games/slot/math/RulesCheck.h"

#include "core/utils/Numbers.h"
#include "core/utils/Ranges.h"
#include "games/slot/math/Bonus.h"
#include "games/slot/math/Freespin.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace pellamor::slot {

namespace {

constexpr int MAX_SIDE = 16;
constexpr int MAX_COUNT = 1000;  // of spins, picks or fails
constexpr int MAX_POOL = 100'000;

bool isCount(int number, int least) {
    return number >= least && number <= MAX_COUNT;
}

bool areCounts(const std::vector<int>& numbers, int least) {
    return std::ranges::all_of(numbers, [least](int number) { return isCount(number, least); });
}

void checkGrid(const SlotConfig& config) {
    const Dimension size = config.dimension;
    requireRule(std::min(size.columns, size.rows) >= 1 && std::max(size.columns, size.rows) <= MAX_SIDE, "slotType",
                "is not a size such as 5x3");
    for (const Payline& payline : config.paylines) {
        requireRule(std::ssize(payline.line) == size.columns &&
                        std::ranges::all_of(payline.line, [&](int row) { return row >= 1 && row <= size.rows; }),
                    "paylines", fmt::format("line {} leaves the grid", payline.index));
    }
    for (const auto& [name, strips] : config.reels) {
        for (const Symbols& strip : strips) {
            requireRule(!strip.empty(), "reels." + name, "has an empty strip");
            for (const std::string& symbol : strip) {
                requireRule(config.symbols.empty() || contains(config.symbols, symbol), "symbols", "lacks " + symbol);
            }
        }
    }
}

void checkSets(const SlotConfig& config, const std::string& owner, const std::string& reelsKey,
               const std::string& reels, const std::string& lines) {
    requireRule(config.reels.contains(reels), owner + reelsKey, "names no reel set");
    requireRule(config.paylineSets.contains(lines) && !config.paylineSets.at(lines).empty(), owner + "payline",
                "names no payline set with lines in it");
}

void checkPool(const std::string& key, const BonusConfig& bonus) {
    if (bonus.multipliers.size() != bonus.probabilities.size()) {
        return;  // the draw itself reports this, in its own words
    }
    std::int64_t size = 0;
    std::set<double> distinct;
    for (std::size_t option = 0; option < bonus.multipliers.size(); ++option) {
        if (bonus.probabilities[option] > 0) {
            size += bonus.probabilities[option];
            distinct.insert(bonus.multipliers[option]);
        }
    }
    requireRule(size > 0 && size <= MAX_POOL, key + "probabilities", "gives an empty or a huge pool");
    if (bonus.type == Bonus::TYPE_PICK_FROM_REEL) {
        const BonusSettings& settings = *bonus.additional;
        requireRule(isCount(settings.totalPickOptions, 0) && isCount(settings.maximumPicks, 0) &&
                        std::ssize(distinct) > settings.totalPickOptions - settings.maximumPicks,
                    key + "additional.total_pick_options", "asks for more different values than the pool has");
    }
}

void checkVellMoor(const std::string& key, const BonusConfig& bonus) {
    const BonusSettings& settings = *bonus.additional;
    std::map<int, int> occurrences;
    for (const double value : bonus.multipliers) {
        requireRule(settings.valueType.contains(saturate<int>(value)), key + "additional.value_type",
                    "has no label for " + numberText(value));
        ++occurrences[saturate<int>(value)];
    }
    const auto endsTheGame = [&](const auto& item) { return item.first != 0 && item.second >= settings.matches; };
    requireRule(settings.matches >= 1 && std::ranges::any_of(occurrences, endsTheGame), key + "additional.matches",
                "can never be reached");
}

void checkBonus(const std::string& name, const BonusConfig& bonus) {
    const std::string key = "base_game.bonuses." + name + ".game.";
    requireRule(bonus.type >= 0 && bonus.type <= Bonus::TYPE_PICK_DO_VELL_MOOR, "base_game.bonuses." + name + ".type",
                "is unknown");
    requireRule(bonus.index == 0 || bonus.index == 1, "base_game.bonuses." + name + ".index", "is neither 0 nor 1");
    requireRule(!bonus.multipliers.empty() && std::ssize(bonus.multipliers) <= MAX_COUNT, key + "multipliers",
                "is empty or huge");
    requireRule(bonus.additional || bonus.type == Bonus::TYPE_PICK_AND_COLLECT ||
                    bonus.type == Bonus::TYPE_PICK_WITH_MULTIPLIER || bonus.type == Bonus::TYPE_RANDOM,
                key + "additional", "is missing");
    switch (bonus.type) {
    case Bonus::TYPE_PICK_WITH_MULTIPLIER:
        break;
    case Bonus::TYPE_PICK_X_FAILS:
        requireRule(areCounts(bonus.probabilities, 1), key + "probabilities", "holds something that is not a hit");
        requireRule(areCounts(bonus.additional->maxFails, 0), key + "additional.max_fails", "is out of range");
        break;
    case Bonus::TYPE_PICK_DO_HOLLISK:
        requireRule(bonus.probabilities.size() >= bonus.multipliers.size(), key + "probabilities", "is too short");
        requireRule(isCount(bonus.additional->fails, 1), key + "additional.fails", "is out of range");
        break;
    case Bonus::TYPE_PICK_DO_VELL_MOOR:
        checkVellMoor(key, bonus);
        break;
    case Bonus::TYPE_PICK_AND_MATCH:
        requireRule(isCount(bonus.additional->matchValue, 1), key + "additional.match_value", "is out of range");
        [[fallthrough]];
    default:
        checkPool(key, bonus);
    }
}

/// The chance of each number of the symbol on a grid drawn from these reels.
std::vector<double> countChances(const ReelSet& reels, int rows, const std::string& symbol) {
    std::vector<double> chances{1};
    for (const Symbols& strip : reels) {
        std::vector<double> next(chances.size() + rows);
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            int shown = 0;
            for (int row = 0; row < rows; ++row) {
                shown += strip[(stop + row) % strip.size()] == symbol ? 1 : 0;
            }
            for (std::size_t before = 0; before < chances.size(); ++before) {
                next[before + shown] += chances[before] / static_cast<double>(strip.size());
            }
        }
        chances = std::move(next);
    }
    return chances;
}

/// How many further spins one spin of a feature adds, on average.
struct Offspring {
    double freespins = 0;
    double retriggers = 0;
};

Offspring offspringOn(const SlotConfig& config, const std::string& reelSet) {
    const BaseGameConfig& game = config.baseGame;
    Offspring offspring;
    double retriggerSymbols = 0;
    int retriggerPasses = 0;
    for (const std::string& symbol : game.scatterPrizes) {
        const std::vector<double> chances = countChances(config.reels.at(reelSet), config.dimension.rows, symbol);
        const bool startsSet = game.freespins && game.freespins->trigger.allows(symbol, true);
        const bool retriggers = game.retrigger && game.retrigger->trigger.allows(symbol, true);
        retriggerPasses += retriggers && chances[0] < 1 ? 1 : 0;
        for (int count = 0; count < std::ssize(chances); ++count) {
            if (const int award = startsSet ? indexOf(game.freespins->match, count) : -1; award >= 0) {
                offspring.freespins += chances[count] * game.freespins->times[award];
            } else if (retriggers) {
                retriggerSymbols += chances[count] * count;
            }
        }
    }
    if (game.retrigger) {
        // Each kind of retrigger symbol that shows draws for all kinds; count on the worst, that they all show.
        const std::vector<int>& pool = game.retrigger->pool;
        offspring.retriggers = retriggerPasses * retriggerSymbols * std::accumulate(pool.begin(), pool.end(), 0.0) /
                               static_cast<double>(pool.size());
    }
    return offspring;
}

void checkNesting(const SlotConfig& config) {
    const BaseGameConfig& game = config.baseGame;
    const Offspring ofFreespin = game.freespins ? offspringOn(config, game.freespins->reelstrips) : Offspring{};
    const Offspring ofRetrigger = game.retrigger ? offspringOn(config, game.retrigger->reelstrips) : Offspring{};
    requireRule(ofRetrigger.retriggers < 1, "base_game.retrigger", "adds spins faster than they are played");
    const double byWayOfRetriggers = ofFreespin.retriggers * ofRetrigger.freespins / (1 - ofRetrigger.retriggers);
    requireRule(ofFreespin.freespins + byWayOfRetriggers < 1, "base_game.freespins",
                "adds spins faster than they are played");
}

}  // namespace

void checkRules(const SlotConfig& config) {
    const BaseGameConfig& game = config.baseGame;
    checkGrid(config);
    checkSets(config, "base_game.", "reelstrip", game.reelstrip, game.payline);
    if (const auto& freespins = game.freespins) {
        checkSets(config, "base_game.freespins.game.", "reelstrips", freespins->reelstrips, freespins->payline);
        requireRule(freespins->times.size() >= freespins->match.size() && areCounts(freespins->times, 0),
                    "base_game.freespins.times", "does not give a number of spins for every match");
        requireRule(freespins->type != Freespin::FREESPIN_VARIABLE_MULTIPLIER || !freespins->multiplierPool.empty(),
                    "base_game.freespins.game.multiplierPool", "is empty");
    }
    if (const auto& retrigger = game.retrigger) {
        checkSets(config, "base_game.retrigger.", "reelstrips", retrigger->reelstrips, retrigger->payline);
        requireRule(!retrigger->pool.empty() && areCounts(retrigger->pool, 0), "base_game.retrigger.pool",
                    "is empty or out of range");
    }
    for (const auto& [name, bonus] : game.bonuses) {
        checkBonus(name, bonus);
    }
    checkNesting(config);
}

}  // namespace pellamor::slot
