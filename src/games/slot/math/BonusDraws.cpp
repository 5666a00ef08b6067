/*
 * Draws the whole course of a bonus game in advance: the prize, and the picks or slices that lead
 * to it. Most draws check the configuration, build a pool in which each option appears as often as
 * its weight, and draw from it or shuffle it. Some fix the prize first and arrange picks to fit;
 * others deal the picks and work out the prize from them. The two `PickDo` draws differ in that
 * they take items out of a list until a stop condition is met.
 */
#include "games/slot/math/BonusDraws.h"

#include "core/utils/Coins.h"
#include "core/utils/Draws.h"
#include "core/utils/RandomSort.h"
#include "core/utils/Ranges.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace pellamor::slot {

namespace {

using Values = std::vector<double>;

[[noreturn]] void throwIncompatible(int reportedType, std::string_view detail = {}) {
    throw RulesError(fmt::format("DATA NOT COMPATIBLE ON BONUS <{}>{}", reportedType, detail));
}

bool listsAgree(const BonusConfig& config) {
    return config.multipliers.size() == config.probabilities.size();
}

void checkInput(const BonusConfig& config, int reportedType) {
    if (!listsAgree(config)) {
        throwIncompatible(reportedType);
    }
}

// Returns a reference into `config`, so it must not outlive it.
const BonusSettings& settingsOf(const BonusConfig& config) {
    if (!config.additional) {
        throwIncompatible(config.type, " missing additional property");
    }
    return *config.additional;
}

Values scaled(Values values, double factor) {
    for (double& value : values) {
        value *= factor;
    }
    return values;
}

/// Each option, scaled, as many times as its weight says.
Values weightedPool(const BonusConfig& config, double factor) {
    // Multipliers {0, 2, 5} with weights {3, 2, 1} and a factor of 10 give {0, 0, 0, 20, 20, 50},
    // so an even draw from the pool is a weighted one. A negative weight counts as 0. The weights
    // are read by the multipliers' index, so callers compare the lists' lengths first.
    Values pool;
    for (std::size_t option = 0; option < config.multipliers.size(); ++option) {
        pool.insert(pool.end(), std::max(config.probabilities[option], 0), config.multipliers[option] * factor);
    }
    return pool;
}

int sumAllPrizes(const Values& values) {
    // The sum is an int at every step, so fractions of a coin are not carried from one value to
    // the next.
    return std::accumulate(values.begin(), values.end(), 0, [](int sum, double value) { return toCoins(sum + value); });
}

void cutAfterOccurrence(Values& values, double wanted, int occurrence) {
    // `occurrence` counts down on matches only: {5, 2, 5, 9} cut after the second 5 becomes {5, 2,
    // 5}. With too few matches the list stays whole.
    const auto last = std::ranges::find_if(values, [&](double value) { return value == wanted && --occurrence == 0; });
    if (last != values.end()) {
        values.erase(last + 1, values.end());
    }
}

}  // namespace

BonusResult generatePickAndCollectBonus(const BonusConfig& config, int stake, RandomSource& random) {
    checkInput(config, 0);
    Values values = weightedPool(config, stake);
    randomSort(values, random);
    // The first 0 is the pick that collects, and it goes along with all after it. A shuffled {20,
    // 50, 0, 20} leaves {20, 50} and pays 70; a 0 in front pays nothing.
    values.resize(std::max(indexOf(values, 0.0), 0));
    return {.prize = sumAllPrizes(values), .values = values};
}

BonusResult generatePickAndMatchBonus(const BonusConfig& config, int stake, RandomSource& random) {
    checkInput(config, 1);
    const int toMatch = settingsOf(config).matchValue;
    BonusResult result{.prize = toCoins(drawFrom(weightedPool(config, 1), random) * stake),
                       .options = scaled(config.multipliers, stake)};
    // Every other option gets one copy too few to match, so only the prize can complete. With
    // options {10, 20, 50}, three to match and a prize of 20, the picks are two 10s, two 50s and
    // three 20s, shuffled and cut after the third 20. `matchValue` must be at least 1, as one less
    // is used as a number of copies.
    for (const double option : result.options) {
        if (option != result.prize) {
            result.values.insert(result.values.end(), toMatch - 1, option);
        }
    }
    result.values.insert(result.values.end(), toMatch, result.prize);
    randomSort(result.values, random);
    cutAfterOccurrence(result.values, result.prize, toMatch);
    return result;
}

BonusResult generatePickWithMultiplierBonus(const BonusConfig& config, RandomSource& random) {
    BonusResult result{.multipliers = config.additional ? config.additional->multipliers : Values{}};
    if (!listsAgree(config) && !result.multipliers.empty()) {
        throwIncompatible(2);
    }
    for (const double option : config.multipliers) {
        result.values.insert(result.values.end(), 2, option);
    }
    // Every option is equally likely here, as the weights are not used. The multiplier is not
    // worked into the prize; the result carries the list and the index.
    result.prize = toCoins(drawFrom(config.multipliers, random));
    randomSort(result.values, random);
    cutAfterOccurrence(result.values, result.prize, 2);
    // Counts the picks that missed. {100, 200, 300, 100, 200} with a prize of 200 gives 5 - 2 = 3.
    result.multiplierIndex =
        static_cast<int>(std::ssize(result.values) - std::ranges::count(result.values, result.prize));
    return result;
}

BonusResult generateWheelBonus(const BonusConfig& config, int stake, RandomSource& random) {
    checkInput(config, 3);
    // The stake becomes a double before the product, so a large one cannot overflow an int. An
    // option with a weight of 2 fills two slices.
    Values slices = weightedPool(config, static_cast<double>(stake) * config.baseValue);
    if (settingsOf(config).shuffle) {
        randomSort(slices, random);
    }
    return {.prize = toCoins(drawFrom(slices, random)), .values = slices};
}

BonusResult generateRandomBonus(const BonusConfig& config, int stake, int fullStake, RandomSource& random) {
    checkInput(config, 4);
    // Without the cast the division would be one of ints and give 0. A stake of 5 against a full
    // 20 gets 0.25, so a drawn 1000 pays 250.
    const double share = stake < fullStake ? static_cast<double>(stake) / fullStake : 1;
    return {.prize = toCoins(drawFrom(weightedPool(config, 1), random) * share)};
}

BonusResult generatePickBonus(const BonusConfig& config, int stake, RandomSource& random) {
    checkInput(config, 0);
    Values values = weightedPool(config, stake);
    if (!values.empty()) {
        values.erase(std::find(values.begin(), values.end() - 1, 0));  // the first 0, or else the last element
    }
    randomSort(values, random);
    // A limit of 0 or less means that all picks stay. {50, 0, 20} with a limit of 2 becomes {50,
    // 0} and pays 50.
    if (const int most = settingsOf(config).maximumPicks; most > 0 && most < std::ssize(values)) {
        values.resize(most);
    }
    return {.prize = sumAllPrizes(values), .values = values};
}

BonusResult generatePickXFailsBonus(const BonusConfig& config, int stake, RandomSource& random) {
    checkInput(config, 6);
    if (settingsOf(config).maxFails.empty()) {
        throwIncompatible(6, " missing max_fails property");
    }
    const FailsDeal deal = dealFails(settingsOf(config).maxFails, config.probabilities, random);
    const Values ladder = scaled(config.multipliers, stake);
    // The prize is the rung reached, not a sum: two hits on {10, 20, 50} pay 20. `at` throws if
    // there are no hits or more hits than rungs.
    return {.prize = toCoins(ladder.at(deal.hits() - 1)),
            .values = Values(deal.picks.begin(), deal.picks.end()),
            .scoreValues = ladder,
            .fails = deal.fails,
            .possibleFails = deal.possibleFails};
}

BonusResult generatePickFromReelBonus(const BonusConfig& config, int stake, const Grid& grid, RandomSource& random) {
    checkInput(config, 0);
    const int others = settingsOf(config).totalPickOptions - settingsOf(config).maximumPicks;
    const Values pool = weightedPool(config, stake);
    BonusResult result{.prize = toCoins(drawFrom(pool, random)), .symbols = grid};

    std::set<double> unused(pool.begin(), pool.end());
    unused.erase(result.prize);
    // Draws by weight but keeps each value once, and never the prize. The pool {10, 10, 20, 50}
    // with a prize of 10 can fill two targets at most, and without the check for an empty set a
    // third would keep the loop going for ever.
    while (std::ssize(result.values) < others && !unused.empty()) {
        if (const double value = drawFrom(pool, random); unused.erase(value) > 0) {
            result.values.push_back(value);
        }
    }
    return result;
}

BonusResult generatePickDoHollisk(const BonusConfig& config, int stake, RandomSource& random) {
    const BonusSettings& settings = settingsOf(config);
    std::vector<std::pair<double, int>> items;
    for (std::size_t i = 0; i < config.multipliers.size(); ++i) {
        // For this bonus `probabilities` holds the kind of each item, not a weight.
        items.emplace_back(config.multipliers[i], config.probabilities.at(i));
    }
    BonusResult result{.multiplier = settings.multiplier};
    while (std::ranges::count(result.picksArray, HOLLISK_FAIL) < settings.fails) {
        // An exhausted list yields fails worth 0, so the loop still reaches its number of fails.
        const auto [value, kind] = items.empty() ? std::pair(0.0, HOLLISK_FAIL) : takeFrom(items, random);
        result.picksArray.push_back(kind);
        result.prizesArray.push_back(toCoins(value * stake));
        result.prize = addCoins(result.prize, result.prizesArray.back());
    }
    // Applies to the whole sum, whenever the multiplier items came up. With a stake of 10, values
    // 5 and 2 make 70, and a multiplier of 3 makes that 210.
    if (std::ranges::count(result.picksArray, HOLLISK_MULTIPLIER) >= settings.multiplierCount) {
        result.prize = multiplyCoins(result.prize, saturate<int>(settings.multiplier));
    }
    return result;
}

BonusResult generatePickDoVellMoor(const BonusConfig& config, int stake, RandomSource& random) {
    constexpr int DOUBLING_ITEM = 0;
    const BonusSettings& settings = settingsOf(config);
    Values items = config.multipliers;
    randomSort(items, random);

    BonusResult result;
    std::map<int, int> picked;
    int value = DOUBLING_ITEM;
    // Doubling items never end the game, however many are picked. Some other value must be in the
    // list at least `matches` times, as only that makes this condition false.
    while (value == DOUBLING_ITEM || picked[value] < settings.matches) {
        value = saturate<int>(takeFrom(items, random));
        ++picked[value];
        result.picksArray.push_back(settings.valueType.at(value));
    }
    // With three to match, a stake of 10 and a multiplier of 2, the picks 5, 0, 8, 0, 5, 0, 5 pay
    // 5 * 10 * 2 = 100. With one 0 fewer they pay 50.
    const int factor = picked[DOUBLING_ITEM] >= settings.matches ? saturate<int>(settings.multiplier) : 1;
    result.multiplier = factor;
    result.prize = multiplyCoins(multiplyCoins(value, stake), factor);
    for (const auto& [label, labelValue] : settings.pickType) {
        result.pickType[label] = labelValue * stake;
    }
    return result;
}

}  // namespace pellamor::slot
