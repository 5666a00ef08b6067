/*
 * Reads the game's rules from JSON and rejects those that a round could not be played with. `read`
 * fills the plain numbers first, then the jackpot and the patterns, and hands the result to
 * `checkDeal` and `checkPrices`. `BingoMath` indexes cards, bets and pools on the strength of
 * these checks, so loosening one means looking at the code that relies on it.
 */
#include "games/bingo/math/BingoRules.h"

#include "core/utils/RulesError.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor::bingo {

namespace {

void checkDeal(const BingoRules& rules) {
    constexpr int MOST_BALLS = CARD_COLUMNS * BingoRules::CARD_COLUMN_INTERVAL;
    requireRule(rules.ballsPerCard == CARD_CELLS, "ballsPerCard", "is not 15");
    requireRule(rules.totalCards >= 1 && rules.totalCards <= MAX_CARDS, "totalCards", "is not from 1 to 4");
    requireRule(rules.minimumOpenCards >= 0 && rules.minimumOpenCards <= rules.totalCards, "minimumOpenCards",
                "is not within totalCards");
    // Each card takes its own slice of the pool, so two cards need at least 30 balls.
    requireRule(rules.totalBalls >= rules.totalCards * CARD_CELLS && rules.totalBalls <= MOST_BALLS, "totalBalls",
                "does not fill the cards, or is above 90");

    // Walks the same column order as the deal and finds the highest number it needs. The third
    // ball from column 1 needs numbers up to `CARD_COLUMN_INTERVAL` + 3.
    int highestNeeded = 0;
    std::array<int, CARD_COLUMNS> dealt{};
    for (int place = 0; place < rules.totalBalls; ++place) {
        const int column = dealColumn(place);
        highestNeeded = std::max(highestNeeded, column * BingoRules::CARD_COLUMN_INTERVAL + ++dealt.at(column));
    }
    requireRule(rules.ballsAvailable >= highestNeeded, "ballsAvailable", "leaves a column short of numbers");
    requireRule(rules.totalBallsBase >= 1 && rules.totalBallsBase <= rules.totalBalls, "totalBallsBase",
                "is not from 1 to totalBalls");
    // Every extra ball comes out of what the base game leaves: with 60 balls and 30 in the base
    // game, at most 30 costs fit.
    requireRule(std::ssize(rules.extraballCosts) <= rules.totalBalls - rules.totalBallsBase, "extraballCosts",
                "offers more balls than totalBalls leaves");
    requireRule(rules.totalExtraballs >= 0 && rules.totalExtraballs <= MOST_BALLS, "totalExtraballs",
                "is out of range");
}

void checkPrices(const BingoRules& rules) {
    requireRule(rules.betValue >= 0, "betValue", "is negative");
    // The empty test has to come first, because `std::ranges::min` is undefined on an empty range.
    requireRule(!rules.betsAvailable.empty() && std::ranges::min(rules.betsAvailable) >= 1, "betsAvailable",
                "is empty or holds a bet below 1");
    // A position, not an amount: it becomes the initial bet index.
    requireRule(rules.defaultBet >= 0 && rules.defaultBet < std::ssize(rules.betsAvailable), "defaultBet",
                "is not a position in betsAvailable");
    requireRule(!rules.patterns.empty(), "patterns", "is empty");
    for (int position = 0; position < std::ssize(rules.patterns); ++position) {
        const BingoPattern& pattern = rules.patterns[position];
        const std::string key = "patterns[" + std::to_string(position) + "].";
        // Prizes refer to patterns by this index, so gaps and duplicates are refused.
        requireRule(pattern.index() == position, key + "index", "is not the pattern's position");
        requireRule(pattern.pay() >= 0 && pattern.averagePay() >= 0, key + "pay", "is negative");
        // An empty mask would count as won on every card, even an unmarked one.
        requireRule(pattern.bitmask() != 0, key + "bitmask", "has no cell");
        const int column = pattern.bonus() ? pattern.bonus()->index() : 0;
        requireRule(column == 0 || column == 1, key + "bonus.index", "is neither 0 nor 1");
    }
}

}  // namespace

BingoRules BingoRules::read(const Json& math) {
    baselib::JsonData().validate(math, {"patterns", "minimumOpenCards", "totalCards", "totalBalls", "totalBallsBase",
                                        "totalExtraballs", "ballsAvailable", "ballsPerCard", "progressive",
                                        "progressivePattern", "progressiveMaximumBalls", "progressiveCardsEnabled",
                                        "progressiveMinimumBet", "betValue", "defaultBet", "betsAvailable"});
    const auto number = [&](std::string_view key) { return json::get(math, key, 0); };
    // `extraballCosts` is not among the keys validated above; when it is absent the list is empty
    // and no extra ball is ever offered.
    BingoRules rules{
        .minimumOpenCards = number("minimumOpenCards"),
        .totalCards = number("totalCards"),
        .totalBalls = number("totalBalls"),
        .totalBallsBase = number("totalBallsBase"),
        .totalExtraballs = number("totalExtraballs"),
        .ballsAvailable = number("ballsAvailable"),
        .ballsPerCard = number("ballsPerCard"),
        .progressivePattern = number("progressivePattern"),
        .progressiveMaximumBalls = number("progressiveMaximumBalls"),
        .progressiveCardsEnabled = number("progressiveCardsEnabled"),
        .progressiveMinimumBet = number("progressiveMinimumBet"),
        .betValue = number("betValue"),
        .defaultBet = number("defaultBet"),
        .betsAvailable = json::get(math, "betsAvailable", std::vector<int>{}),
        .extraballCosts = json::get(math, "extraballCosts", std::vector<double>{}),
    };
    rules.progressive.setDataProvider(json::at(math, "progressive"));
    // Keeps the order of the JSON, which decides which patterns cover others and must match their
    // indexes.
    json::forEach(math, "patterns", [&](const Json& data) { rules.patterns.emplace_back().setDataProvider(data); });
    checkDeal(rules);
    checkPrices(rules);
    return rules;
}

}  // namespace pellamor::bingo
