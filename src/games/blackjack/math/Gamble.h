#pragma once

#include "games/blackjack/math/Purse.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace pellamor::blackjack {

enum class SideGame { HiLo, FindTheKing };

/// One step of a side game, as the round log names its parts. What is empty is left out there.
struct GambleStep {
    std::string action = "gamble";
    int totalCollected = 0;
    std::optional<bool> won = {};
    std::optional<bool> draw = {};
    std::optional<double> winnings = {};
    std::optional<double> multiplier = {};
    std::optional<int> gamble = {};
    std::optional<int> loss = {};
    std::optional<int> collected = {};
};

struct BonusHistory {
    SideGame game;
    std::vector<GambleStep> steps = {};
    int won = 0;
};

void to_json(nlohmann::json& json, const BonusHistory& history);

/// The money of one visit to a side game. It moves coins within the purse and writes down every step.
class Gamble {
public:
    /// Puts the purse's winnings at play.
    Gamble(SideGame game, Purse& purse);

    void win(double multiplier);
    void tie();
    void lose();
    void collectHalf();
    void collectAll();

    /// Lost, or collected in full.
    bool isOver() const { return _isOver; }
    const BonusHistory& history() const { return _history; }

private:
    void collect(std::string action, int amount);
    void record(GambleStep step);
    void end();
    bool isHiLo() const { return _history.game == SideGame::HiLo; }

    Purse* _purse;
    BonusHistory _history;
    bool _isOver = false;
};

}  // namespace pellamor::blackjack
