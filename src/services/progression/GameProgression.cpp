#include "services/progression/GameProgression.h"

#include "core/utils/Coins.h"
#include "platform/Runtime.h"
#include "platform/log/Logger.h"
#include "services/user/User.h"

#include <algorithm>
#include <cmath>

namespace pellamor {
namespace {

constexpr Logger LOG{"GameProgression"};

struct Tables {
    std::vector<GameInfo> games;
    std::vector<LevelRef> levels;
    std::vector<TypeInfo> types;
};

Tables& tables() {
    return service<Tables>();
}

/// A hundredth of the level's span of XP, halves rounded up.
int xpStep(const LevelInfo& level) {
    const double span = static_cast<double>(level.nextLevel->requiredXP) - level.requiredXP;
    return saturate<int>(std::floor(span / 100 + 0.5));
}

bool reachesNextLevel(const ProgressionData& data) {
    return data.xp >= data.level->nextLevel->requiredXP;
}

bool hasPointsToConvert(const ProgressionData& data) {
    return data.level->pointsToOnePercent > 0 && data.points >= data.level->pointsToOnePercent;
}

/// How many passes in a row convert points on this level before they run out or the next level is reached.
std::int64_t passesOnLevel(const ProgressionData& data, int step) {
    const std::int64_t byPoints = data.points / data.level->pointsToOnePercent;
    if (step <= 0) {
        return byPoints;
    }
    const std::int64_t span = std::int64_t{data.level->nextLevel->requiredXP} - data.xp;
    return std::min(byPoints, (span + step - 1) / step);
}

/// Every level-up is followed by one more pass, whatever the points, and all passes use the first level's step.
void convertPoints(ProgressionData& data) {
    const int step = xpStep(*data.level);
    bool levelUpDue = reachesNextLevel(data);
    while (levelUpDue || hasPointsToConvert(data)) {
        // The passes between level-ups are alike, and taken at once: one at a time, a small step or rate and a
        // large balance of points would hold the app for minutes.
        const std::int64_t passes = levelUpDue ? 1 : passesOnLevel(data, step);
        const std::int64_t taken = passes * std::max(data.level->pointsToOnePercent, 0);
        data.points = std::max(subtractCoins(data.points, toCoins(taken)), 0);
        data.xp = saturate<int>(std::int64_t{data.xp} + passes * step);
        if (!data.level->nextLevel) {
            return;
        }
        levelUpDue = reachesNextLevel(data);
        if (levelUpDue) {
            data.level = data.level->nextLevel;
            if (std::ranges::find(data.newLevels, data.level) == data.newLevels.end()) {
                data.newLevels.push_back(data.level);
            }
        }
    }
}

void unlockGamesAbove(int levelId, ProgressionData& data) {
    for (const GameInfo& game : tables().games) {
        if (game.requiredLevel > levelId && game.requiredLevel <= data.level->id) {
            data.gamesAvailable.push_back(game);
            data.unlockedGames.push_back(game);
        }
    }
}

}  // namespace

void GameProgression::initialize(const Catalogue& catalogue) {
    std::vector<LevelRef> levels(catalogue.levels.size());
    LevelRef next;
    for (std::size_t index = levels.size(); index-- > 0;) {
        LevelInfo level = catalogue.levels[index];
        level.nextLevel = next;
        next = levels[index] = std::make_shared<const LevelInfo>(std::move(level));
    }
    tables() = {catalogue.games, std::move(levels), catalogue.types};
}

std::optional<ProgressionData> GameProgression::processRawData(const RawProgression& data) {
    const std::vector<LevelRef>& levels = tables().levels;
    if (levels.empty()) {
        return std::nullopt;
    }
    const LevelRef& level = levels[std::clamp(data.level, 1, static_cast<int>(levels.size())) - 1];
    return ProgressionData{level, data.points, data.xp, getGamesAvailableByLevel(*level)};
}

void GameProgression::addcoins(User& user, std::int64_t coins) {
    ProgressionData* data = user.progression();
    if (!data || !data->level) {
        return;
    }
    data->points = addCoins(data->points, toCoins(coins));
    const int firstLevelId = data->level->id;
    if (!data->level->nextLevel) {
        LOG.info("There's no level {0} on database", firstLevelId);
        return;
    }
    convertPoints(*data);
    if (data->level->id != firstLevelId) {
        unlockGamesAbove(firstLevelId, *data);
    }
    user.notify(true);
}

void GameProgression::updateUserProgression(User& user, const RawProgression& data, const std::vector<int>& newLevels) {
    ProgressionData* progression = user.progression();
    if (!progression || tables().levels.empty()) {
        return;
    }
    const int previousLevelId = progression->level ? progression->level->id : 0;
    const LevelRef level = getLevelInfo(data.level);
    progression->level = level ? level : processRawData(data)->level;
    progression->xp = data.xp;
    progression->points = data.points;
    progression->newLevels.clear();
    for (const int id : newLevels) {
        if (LevelRef reached = getLevelInfo(id)) {
            progression->newLevels.push_back(std::move(reached));
        }
    }
    unlockGamesAbove(previousLevelId, *progression);
    progression->gamesAvailable = getGamesAvailableByLevel(*progression->level);
}

const std::vector<GameInfo>& GameProgression::gameList() {
    return tables().games;
}

std::vector<GameInfo> GameProgression::getGamesAvailableByLevel(const LevelInfo& level) {
    std::vector<GameInfo> games;
    std::ranges::copy_if(gameList(), std::back_inserter(games),
                         [&](const GameInfo& game) { return game.requiredLevel <= level.id; });
    return games;
}

LevelRef GameProgression::getLevelInfo(int levelId) {
    const std::vector<LevelRef>& levels = tables().levels;
    const auto found = std::ranges::find(levels, levelId, &LevelInfo::id);
    return found != levels.end() ? *found : nullptr;
}

}  // namespace pellamor
