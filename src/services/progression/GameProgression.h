#pragma once

#include "services/progression/ProgressionData.h"

#include <cstdint>

namespace pellamor {

class User;

/// The games, levels and game types, as the server lists them.
struct Catalogue {
    std::vector<GameInfo> games = {};
    std::vector<LevelInfo> levels = {};  ///< `initialize` links them
    std::vector<TypeInfo> types = {};
};

/// A progression as the server keeps it.
struct RawProgression {
    int level = 1;
    int points = 0;
    int xp = 0;
};

/// Keeps the catalogue, and turns the coins that the player stakes into experience and levels.
class GameProgression {
public:
    GameProgression() = delete;

    static void initialize(const Catalogue& catalogue);

    /// Empty until there is a level table. A level outside the table is taken as its nearest end.
    static std::optional<ProgressionData> processRawData(const RawProgression& data);

    /// Adds a stake, queues the levels and games that it reaches, and notifies the user's observers.
    /// For a user without progression it does nothing, and needs no runtime.
    static void addcoins(User& user, std::int64_t coins);

    /// Takes over a progression from the server, with the ids of the levels still to be shown. Notifies nobody.
    static void updateUserProgression(User& user, const RawProgression& data, const std::vector<int>& newLevels);

    /// Replaced at every login, so keep copies rather than references.
    static const std::vector<GameInfo>& gameList();
    static std::vector<GameInfo> getGamesAvailableByLevel(const LevelInfo& level);
    /// Null when there is no such level.
    static LevelRef getLevelInfo(int levelId);
};

}  // namespace pellamor
