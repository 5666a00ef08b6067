/*
 * Feeds stakes into GameProgression and checks the level, points and XP that result, first on
 * worked cases, then on random tables against a slow reference, convertOnePassAtATime(). A stake
 * adds points, and a pass turns one percent's worth of them into a hundredth of the XP span to the
 * next level. begin() installs the catalogue and the user's starting progression, so it comes
 * before anything that reads them.
 */
#include "services/progression/GameProgression.h"

#include "core/utils/Coins.h"
#include "services/user/User.h"
#include "support/RuntimeTest.h"

#include <cmath>
#include <random>

namespace pellamor {
namespace {

class Progression : public RuntimeTest {
protected:
    /// Each level is its starting XP and its points to a percent; each unlocks one game.
    void begin(const std::vector<std::pair<int, int>>& levels, RawProgression raw) {
        Catalogue catalogue;
        for (int id = 1; const auto& [xp, points] : levels) {
            catalogue.levels.push_back({.id = id, .requiredXP = xp, .pointsToOnePercent = points});
            catalogue.games.push_back({.id = id, .name = "Big  Game Two", .requiredLevel = id});
            ++id;
        }
        // The table goes in first, because processRawData() fits the raw level into it: with three
        // levels, -3 becomes 1 and 99 becomes 3.
        GameProgression::initialize(catalogue);
        user.setProgression(GameProgression::processRawData(raw));
    }

    std::array<int, 3> levelPointsXp() const {
        return {user.progression()->level->id, user.progression()->points, user.progression()->xp};
    }

    User user;
};

TEST_F(Progression, TurnsStakesIntoExperience) {
    // At level 1 a percent costs 100 points and gives (500 - 0) / 100 = 5 XP; at level 2 it costs
    // 200 points and gives 4.
    const std::vector<std::pair<int, int>> usual = {{0, 100}, {500, 200}, {900, 300}};
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> levels;
        RawProgression start;
        std::int64_t stake;
        std::array<int, 3> levelPointsXp;
    };
    // Reaching a level brings one more pass at the old step. From 497 XP a stake of 100 pays for a
    // pass to 502, which reaches level 2, and the extra pass makes it 507. From 899 a stake of
    // 2000 goes to 903 with 1800 points left; the extra pass takes 300 and gives 907 at the top,
    // where conversion ends.
    const Case cases[] = {
        {"several percent", usual, {1, 0, 0}, 250, {1, 50, 10}},
        {"a further pass at the old step", usual, {1, 0, 497}, 100, {2, 0, 507}},
        {"a level that was already due", usual, {1, 0, 500}, 0, {2, 0, 510}},
        {"one more step at the top", usual, {2, 0, 899}, 2000, {3, 1500, 907}},
        {"only points at the top", usual, {3, 5, 900}, 1LL << 40, {3, MAX_COINS, 900}},
        {"a half rounds up", {{0, 1}, {450, 1}}, {1, 0, 0}, 1, {1, 0, 5}},
        {"less rounds down", {{0, 1}, {449, 1}}, {1, 0, 0}, 1, {1, 0, 4}},
        {"no rate converts nothing", {{0, 0}, {40, 1}}, {1, 0, 0}, 70, {1, 70, 0}},
        {"a step of nothing still takes the points", {{0, 1}, {40, 1}}, {1, 0, 3}, 1LL << 40, {1, 0, 3}},
        {"many percent, then a level", {{0, 10}, {1000, 10}}, {1, 0, 0}, 5000, {2, 3990, 1010}},
        {"below the table", usual, {-3, 0, 0}, 0, {1, 0, 0}},
        {"above the table", usual, {99, 0, 0}, 0, {3, 0, 0}},
    };
    for (const Case& each : cases) {
        begin(each.levels, each.start);
        GameProgression::addcoins(user, each.stake);
        EXPECT_EQ(levelPointsXp(), each.levelPointsXp) << each.what;
    }
}

/// The rule as the player's progress has always followed it, one percent a pass, so that the quicker conversion can be
/// held against it on tables nobody wrote by hand.
std::array<int, 4> convertOnePassAtATime(const std::vector<std::pair<int, int>>& levels, RawProgression start,
                                         int stake) {
    std::size_t level = static_cast<std::size_t>(start.level) - 1;
    std::int64_t points = std::int64_t{start.points} + stake;
    std::int64_t xp = start.xp;
    int reached = 0;
    // The last level has no span to divide, so there a stake just adds points.
    if (level + 1 < levels.size()) {
        const double span = static_cast<double>(levels[level + 1].first) - levels[level].first;
        // Worked out once from the starting level, so the old step still applies after a level is
        // passed. Adding 0.5 before floor() rounds a half up: 4.5 becomes 5, 4.49 becomes 4.
        const auto step = static_cast<std::int64_t>(std::floor(span / 100 + 0.5));
        bool due = xp >= levels[level + 1].first;
        while (due || points >= levels[level].second) {
            due = false;
            // A due pass runs even when the points don't cover it, and the limit of 0 keeps them
            // from going negative.
            points = std::max<std::int64_t>(points - levels[level].second, 0);
            xp += step;
            if (level + 1 == levels.size()) {
                break;
            }
            if (xp >= levels[level + 1].first) {
                due = true;
                ++level;
                ++reached;
            }
        }
    }
    return {static_cast<int>(level) + 1, static_cast<int>(points), static_cast<int>(xp), reached};
}

TEST_F(Progression, ConvertsAsOnePercentAPassWould) {
    std::mt19937 random(20261229);  // NOLINT(cert-msc32-c,cert-msc51-cpp): the same tables on every run
    const auto draw = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    for (int round = 0; round < 400; ++round) {
        std::vector<std::pair<int, int>> levels;
        // Spans from a few XP (a step of nothing) to thousands, now and then one that runs backwards.
        for (int xp = draw(0, 50), count = draw(2, 6); std::ssize(levels) < count; xp += draw(-60, 3000)) {
            levels.emplace_back(xp, draw(1, 40));
        }
        // The starting XP may lie below the first level or far past the starting one, which brings
        // in levels that are already due.
        const RawProgression start{draw(1, static_cast<int>(levels.size())), draw(0, 30),
                                   levels[0].first + draw(-20, 4000)};
        const int stake = draw(0, 20000);
        begin(levels, start);
        GameProgression::addcoins(user, stake);

        const std::array expected = convertOnePassAtATime(levels, start, stake);
        const auto [levelId, points, xp] = levelPointsXp();
        EXPECT_EQ((std::array{levelId, points, xp, static_cast<int>(user.progression()->newLevels.size())}), expected)
            << "round " << round << ", from level " << start.level << " with " << start.points << " points and "
            << start.xp << " XP, a stake of " << stake;
    }
}

TEST_F(Progression, QueuesEveryLevelAndGameThatOneStakeReaches) {
    begin({{0, 100}, {500, 200}, {505, 300}, {2000, 400}}, {1, 0, 497});
    GameProgression::addcoins(user, 100);

    ProgressionData& data = *user.progression();
    EXPECT_EQ(data.newLevels, (std::deque{GameProgression::getLevelInfo(2), GameProgression::getLevelInfo(3)}));
    EXPECT_EQ(data.lastGameAvailable()->id, 3);
    EXPECT_FALSE(data.isAvailable(GameProgression::gameList()[3]));
    // getNextGameUnlocked() takes a game off the queue: id 2, then id 3, whose double space
    // becomes one underscore, then nothing. The order of these three checks matters.
    EXPECT_EQ(data.getNextGameUnlocked()->id, 2);
    EXPECT_EQ(data.getNextGameUnlocked()->underscoredName(), "big_game_two");
    EXPECT_FALSE(data.getNextGameUnlocked());
}

TEST_F(Progression, TakesOverTheServersProgression) {
    // No table is installed yet, so there is no progression to return.
    EXPECT_FALSE(GameProgression::processRawData({}));
    begin({{0, 100}, {500, 200}, {900, 300}}, {1, 0, 0});
    // The last list holds the ids of the levels reached; 42 isn't in the table and is skipped,
    // which leaves two.
    GameProgression::updateUserProgression(user, {3, 7, 950}, {2, 3, 42});

    EXPECT_EQ(levelPointsXp(), (std::array{3, 7, 950}));
    EXPECT_EQ(user.progression()->newLevels.size(), 2u);
    EXPECT_EQ(user.progression()->unlockedGames.size(), 2u);
    EXPECT_EQ(user.progression()->gamesAvailable, GameProgression::gameList());
}

}  // namespace
}  // namespace pellamor
