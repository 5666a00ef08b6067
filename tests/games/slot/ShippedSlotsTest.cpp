#include "games/slot/MiniGame.h"
#include "games/slot/SlotTypes.h"
#include "games/slot/SlotView.h"
#include "games/slot/bonus/PickUntilEndBonus.h"
#include "games/slot/bonus/SlotBonusFootball.h"
#include "games/slot/bonus/SlotBonusMultipleFails.h"
#include "games/slot/bonus/SlotBonusPick.h"
#include "games/slot/bonus/SlotBonusPickAndCollect.h"
#include "games/slot/bonus/SlotBonusPickFromReel.h"
#include "games/slot/bonus/SlotBonusWheel.h"
#include "games/slot/freespin/RevealFreespin.h"
#include "games/slot/math/Bonus.h"
#include "games/slot/math/Freespin.h"
#include "platform/storage/Files.h"
#include "scenes/display/Button.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "sim/SlotSim.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace pellamor::slot {
namespace {

constexpr int ROUNDS = 40'000;
/// So few rounds stray this far from the true return: about three standard deviations. `pellamor-sim` gives the figure.
constexpr double RETURN_TOLERANCE = 0.05;
constexpr double SPINS_TOLERANCE = 0.12;
constexpr int FEW_LINES = 5;
constexpr int HIGH_BET = 100;
constexpr double BET_TOLERANCE = 0.005;

/// The rules of every slot, by the name of its library.
std::map<std::string, Json> shippedSlots() {
    std::map<std::string, Json> slots = shippedGames("slotType");
    EXPECT_FALSE(slots.empty());
    return slots;
}

template <class Screen>
bool is(const DisplayObject* scene) {
    return dynamic_cast<const Screen*>(scene) != nullptr;
}

/// Whether the scene is of a class that can replay a draw of this type.
bool replays(const DisplayObject* scene, int type) {
    switch (type) {
    case Bonus::TYPE_PICK_AND_COLLECT:
        return is<SlotBonusPickAndCollect>(scene);
    case Bonus::TYPE_WHEEL:
        // The kick shows nothing of the draw but its prize, which a wheel's draw scales with the stake.
        return is<SlotBonusWheel>(scene) || is<SlotBonusFootball>(scene);
    case Bonus::TYPE_RANDOM:
        return is<SlotBonusFootball>(scene);
    case Bonus::TYPE_PICK:
        return is<SlotBonusPick>(scene);
    case Bonus::TYPE_PICK_X_FAILS:
        return is<SlotBonusMultipleFails>(scene);
    case Bonus::TYPE_PICK_FROM_REEL:
        return is<SlotBonusPickFromReel>(scene);
    default:
        return is<PickUntilEndBonus>(scene);
    }
}

/// Whether some stop of the reels shows enough symbols for both bonuses.
bool canTriggerTogether(const ReelSet& reels, int rows, const BonusConfig& first, const BonusConfig& second) {
    std::set<std::pair<int, int>> totals{{0, 0}};
    for (const Symbols& strip : reels) {
        std::set<std::pair<int, int>> next;
        for (std::size_t stop = 0; stop < strip.size(); ++stop) {
            for (auto counts : totals) {
                for (int row = 0; row < rows; ++row) {
                    const std::string& symbol = strip[(stop + row) % strip.size()];
                    counts.first += std::ranges::count(first.symbols, symbol) > 0 ? 1 : 0;
                    counts.second += std::ranges::count(second.symbols, symbol) > 0 ? 1 : 0;
                }
                next.insert(counts);
            }
        }
        totals = std::move(next);
    }
    return std::ranges::any_of(totals, [&](const auto& counts) {
        return counts.first >= std::ranges::min(first.match) && counts.second >= std::ranges::min(second.match);
    });
}

void expectSceneFits(const LibraryLoader& library, const BaseGameConfig& game, const BonusConfig& bonus) {
    SCOPED_TRACE(bonus.name);
    auto& scene = library.scene<MiniGame>(bonus.name);
    EXPECT_TRUE(replays(&scene, bonus.type));
    EXPECT_TRUE(library.findScene(scene.getIntroPopupName()));
    EXPECT_TRUE(library.findScene(scene.getEndPopupName()));

    // A scatter row lends its name to the prize, and the scene is found by that name.
    const auto row = std::ranges::find(game.paytableScatter, bonus.symbols.at(0), &PaytableRow::symbol);
    if (row != game.paytableScatter.end()) {
        EXPECT_EQ(row->name, bonus.name);
        if (bonus.type == Bonus::TYPE_RANDOM || bonus.type == Bonus::TYPE_WHEEL) {
            EXPECT_EQ(std::ranges::max(row->value), 0);
        }
    } else {
        EXPECT_NE(bonus.type, Bonus::TYPE_RANDOM);
    }

    if (bonus.type == Bonus::TYPE_PICK_AND_COLLECT) {
        const auto zero = std::ranges::find(bonus.multipliers, 0);
        ASSERT_NE(zero, bonus.multipliers.end());
        const int values = std::reduce(bonus.probabilities.begin(), bonus.probabilities.end()) -
                           bonus.probabilities.at(zero - bonus.multipliers.begin());
        EXPECT_GT(scene.child<Sprite>("targets").numChildren(), values);
    }
}

class ShippedSlotsTest : public RuntimeTest {};

TEST_F(ShippedSlotsTest, RulesFitTheScenes) {
    TTFStyles::registerEmbeddedStyles();
    registerItemTypes(ItemTypes::instance());
    for (const auto& [name, rules] : shippedSlots()) {
        SCOPED_TRACE(name);
        const auto library = openLibrary(name);
        const SlotConfig config = SlotConfig::read(library->mathObject());
        const BaseGameConfig& game = config.baseGame;
        const FreespinConfig& freespins = game.freespins.value();
        EXPECT_EQ(is<RevealFreespin>(library->scene<SlotView>("mainscreen").freespin()),
                  freespins.type == Freespin::FREESPIN_VARIABLE_MULTIPLIER);

        for (const auto& [key, bonus] : game.bonuses) {
            expectSceneFits(*library, game, bonus);
            for (const Symbols& strip : config.reels.at(freespins.reelstrips)) {
                EXPECT_EQ(std::ranges::find_first_of(strip, bonus.symbols), strip.end()) << key;
            }
            for (const auto& [otherKey, other] : game.bonuses) {
                EXPECT_FALSE(key < otherKey &&
                             canTriggerTogether(config.reels.at(game.reelstrip), config.dimension.rows, bonus, other));
            }
        }
    }
}

/// The number of the topmost horse whose button takes a touch at the spot, or 0.
int horseAt(const std::vector<Button*>& horses, Point spot) {
    for (int horse = std::ssize(horses); horse > 0; --horse) {
        Button& button = *horses[horse - 1];
        if (button.hitTest(button.transform().inverted().map(spot))) {
            return horse;
        }
    }
    return 0;
}

TEST_F(ShippedSlotsTest, AHorseTakesTheTapsOnItsBodyAndItsHooves) {
    TTFStyles::registerEmbeddedStyles();
    registerItemTypes(ItemTypes::instance());
    for (const auto& [name, rules] : shippedSlots()) {
        const auto library = openLibrary(name);
        const MultiplierFreespin* freespin = library->scene<SlotView>("mainscreen").freespin();
        auto* intro = freespin ? freespin->findChild<Sprite>("intro") : nullptr;
        std::vector<Button*> horses;
        while (intro && intro->findChild("horse_static_" + std::to_string(horses.size() + 1))) {
            horses.push_back(&intro->child<Button>("horse_static_" + std::to_string(horses.size() + 1)));
        }
        for (int horse = 1; horse <= std::ssize(horses); ++horse) {
            SCOPED_TRACE(name + " horse " + std::to_string(horse));
            const Button& button = *horses[horse - 1];
            const Rect picture = button.icon() ? button.icon()->boundsIn(*intro) : button.boundsIn(*intro);
            EXPECT_EQ(horseAt(horses, picture.center()), horse);
            EXPECT_EQ(horseAt(horses, {picture.center().x, picture.bottom() - 4}), horse);
        }
    }
}

TEST_F(ShippedSlotsTest, ReturnAndPaceAreWhatTheyWereTunedTo) {
    for (const auto& [name, rules] : shippedSlots()) {
        SCOPED_TRACE(name);
        const sim::Tally tally = sim::simulateSlot(rules, ROUNDS, 1);

        const double payback = static_cast<double>(tally.won) / static_cast<double>(tally.staked);
        EXPECT_GE(payback, 0.92 - RETURN_TOLERANCE);
        EXPECT_LE(payback, 0.97 + RETURN_TOLERANCE);
        EXPECT_GE(tally.hits, ROUNDS / 4);
        // Nor does a bet on a few lines pay back more, since a prize that ignores the stake is cut there. On a single
        // line so few rounds stray too far.
        const sim::Tally fewLines = sim::simulateSlot(rules, ROUNDS, 1, FEW_LINES);
        EXPECT_LE(static_cast<double>(fewLines.won) / static_cast<double>(fewLines.staked), 0.97 + RETURN_TOLERANCE);
        // Nor does it fall with the bet. The same seed stops the reels alike, so only the prizes' rounding may differ.
        const sim::Tally highBet = sim::simulateSlot(rules, ROUNDS, 1, 0, HIGH_BET);
        EXPECT_NEAR(sim::share(highBet.won, highBet.staked), payback, BET_TOLERANCE);

        double features = 0;
        for (const auto& [name, count] : tally.features) {
            features += static_cast<double>(count);
        }
        EXPECT_GE(ROUNDS / features, 40 * (1 - SPINS_TOLERANCE));
        EXPECT_LE(ROUNDS / features, 80 * (1 + SPINS_TOLERANCE));
    }
}

}  // namespace
}  // namespace pellamor::slot
