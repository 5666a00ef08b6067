/*
 * Moves a round's winnings through a side game and logs each move. Winning raises the amount at
 * play, collecting shifts coins to `creditsCollected`, and a loss or a full collect ends the
 * visit. Every move passes through `record`, which stamps the collected total on the step.
 */
#include "games/blackjack/math/Gamble.h"

#include "core/utils/Coins.h"
#include "games/blackjack/math/SideGameOdds.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace pellamor::blackjack {
namespace {

nlohmann::json stepJson(const GambleStep& step) {
    nlohmann::json json{{"action", step.action}, {"totalCollected", step.totalCollected}};
    const auto put = [&json](const char* key, const auto& value) {
        // Tests whether the value is there, not what it is: a `false` or a 0 is still written.
        if (value) {
            json[key] = *value;
        }
    };
    put("won", step.won);
    put("draw", step.draw);
    put("winnings", step.winnings);
    put("multiplier", step.multiplier);
    put("gamble", step.gamble);
    put("loss", step.loss);
    put("collected", step.collected);
    return json;
}

}  // namespace

void to_json(nlohmann::json& json, const BonusHistory& history) {
    json = {{"bonus", history.game == SideGame::HiLo ? "HI-LO" : "Find the King"},
            {"steps", nlohmann::json::array()},
            {"won", history.won}};
    for (const GambleStep& step : history.steps) {
        json["steps"].push_back(stepJson(step));
    }
}

Gamble::Gamble(SideGame game, Purse& purse) : _purse(&purse), _history{game} {
    // The purse's `winning` drops to 0, so `won()` does not count money that is at risk.
    purse.bonusGamble = std::exchange(purse.winning, 0);
}

void Gamble::win(double multiplier) {
    // Kept because the log wants the amount before the gain. With 100 at play and a gain of 100,
    // hi-lo logs winnings of 200 and the other game 100.
    const double before = _purse->bonusGamble;
    const double gain = gainOf(before, multiplier);
    _purse->bonusGamble += gain;
    // Only hi-lo's log counts the gamble as part of the winnings.
    record({.won = true,
            .winnings = isHiLo() ? before + gain : gain,
            .multiplier = multiplier,
            .gamble = toCoins(before)});
}

// The amount at play stays as it was. A tie also logs `won` as false, so only `draw` tells it from
// a loss.
void Gamble::tie() {
    record({.won = false, .draw = true, .winnings = 0, .multiplier = 0, .gamble = toCoins(_purse->bonusGamble)});
}

void Gamble::lose() {
    // Logged before `end` sets the amount to 0.
    record({.won = false, .loss = toCoins(isHiLo() ? std::round(_purse->bonusGamble) : _purse->bonusGamble)});
    end();
}

void Gamble::collectHalf() {
    const Halves halves = halve(_purse->bonusGamble);
    // The kept half remains at play, and the game goes on.
    _purse->bonusGamble = halves.kept;
    collect("half collect", halves.collected);
}

void Gamble::collectAll() {
    collect("full collect", toCoins(_purse->bonusGamble));
    end();
}

void Gamble::collect(std::string action, int amount) {
    // The total must grow before `record` copies it into the step.
    _purse->creditsCollected = addCoins(_purse->creditsCollected, amount);
    record({.action = std::move(action), .collected = amount});
}

void Gamble::record(GambleStep step) {
    // Hi-lo states `draw` on every gamble, as false unless it was a tie. Collecting leaves `won`
    // empty and so gets no `draw`.
    if (isHiLo() && step.won.has_value()) {
        step.draw = step.draw.value_or(false);
    }
    step.totalCollected = _history.won = _purse->creditsCollected;
    _history.steps.push_back(std::move(step));
}

// What was collected stays in the purse for the end of the round.
void Gamble::end() {
    _purse->bonusGamble = 0;
    _purse->winning = 0;
    _isOver = true;
}

}  // namespace pellamor::blackjack
