#include "core/utils/Json.h"
#include "core/utils/RulesError.h"
#include "fuzz/Fuzzers.h"
#include "fuzz/targets/Quiet.h"
#include "games/bingo/math/BingoMath.h"
#include "games/slot/math/SlotMath.h"
#include "platform/Runtime.h"

#include <nlohmann/json.hpp>

namespace pellamor::fuzz {
namespace {

// Enough rounds to reach the features of generous rules, few enough to keep the fuzzer quick.
constexpr int SPINS_PER_SETTING = 8;
constexpr int BINGO_ROUNDS = 3;
constexpr std::uint64_t SEED = 7;

/// The library reads its rules as JSON before any game sees them.
std::optional<Json> rulesOf(const std::uint8_t* data, std::size_t size) {
    try {
        return json::parse({reinterpret_cast<const char*>(data), size});
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

bool fuzzSlotRules(const std::uint8_t* data, std::size_t size) {
    const auto rules = rulesOf(data, size);
    if (!rules) {
        return false;
    }
    UniformRandom random(SEED);
    std::optional<slot::SlotMath> math;
    try {
        math.emplace(*rules, random);
    } catch (const std::exception&) {
        return false;  // the game does not open
    }
    // Rules that were accepted are played. A bonus whose data does not suit its type is refused when it is drawn,
    // and the round is then sold to nobody; anything else thrown is a fault of the engine.
    math->setup();
    math->setBetAvailables({1, 5});
    const int lines = math->defaultNumberOfLines();
    try {
        for (const int active : {lines, 1}) {
            math->setNumberOfActiveLines(active);
            for (int spin = 0; spin < SPINS_PER_SETTING; ++spin) {
                math->generateTicket();
            }
            math->increaseBet();
        }
    } catch (const RulesError&) {
    }
    math->generateSymbolsResult();
    return true;
}

bool fuzzBingoRules(const std::uint8_t* data, std::size_t size) {
    const auto rules = rulesOf(data, size);
    if (!rules) {
        return false;
    }
    const Quiet quiet;
    Runtime runtime(SEED);
    std::optional<bingo::BingoMath> math;
    try {
        math.emplace(*rules);
    } catch (const std::exception&) {
        return false;
    }
    for (int round = 0; round < BINGO_ROUNDS; ++round) {
        // All cards, then the fewest, then the dearest bet: the settings that a player can reach.
        if (round == 1) {
            for (int card = math->minimumOpenCards(); card < std::ssize(math->cards()); ++card) {
                math->setCard(card, false);
            }
        }
        if (round == 2) {
            math->setBet(math->betsAvailable().back());
            math->changeCards(nullptr, nullptr);
        }
        math->playBaseGame();
        while (math->hasExtraball()) {
            math->nextExtraballPrice();
            math->playExtraball();
        }
        // A manual round daubs the same balls again, one by one.
        const std::vector<int> drawn = math->currentDrawnBalls();
        math->beginDaubing();
        for (const int ball : drawn) {
            math->daub(ball);
        }
        math->end();
    }
    return true;
}

}  // namespace pellamor::fuzz
