#pragma once

#include "server/ServerOptions.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pellamor::server {

using Coins = std::int64_t;

struct Level {
    std::int64_t requiredXp = 0;
    Coins stakePerPercent = 0;
    Coins maxBet = 0;
    Coins levelUpBonus = 0;
    Coins specialBonus = 0;
};

struct CoinPack {
    Coins coins = 0;
    std::string price;  ///< in US dollars
    bool mostPopular = false;
    bool bestOffer = false;
};

struct Item {
    int id = 0;
    std::string name;
    std::string description;
    std::string category;
    std::string inGameEvent;
    int requiredLevel = 1;
    Coins price = 0;
};

/// One slice of a bonus wheel. It pays a multiple of the wheel's base prize.
struct Slice {
    int times = 0;
    int weight = 0;
};

using Wheel = std::vector<Slice>;

struct BonusRules {
    std::int64_t hourlySeconds = 0;
    Wheel megaWheel;               ///< its base is the level's special bonus
    Wheel dailyWheel;              ///< its base is that of the day
    std::vector<Coins> dailyBase;  ///< by day of the streak
    Coins sharedCoins = 0;
    Coins giftCoins = 0;
    int giftFreeplays = 0;
};

/// Somebody on the sandbox's Facebook.
struct Person {
    std::string id;
    std::string name;
    std::string picture;
    int level = 1;
    Coins coinsCollected = 0;
};

struct SandboxData {
    Person player;
    std::vector<Person> friends;  ///< who play
    std::vector<Person> invitable;
    std::string coinObjectId;
    std::string freespinObjectId;
};

/// Everything that can be tuned without touching code; see game-data.json.
struct GameData {
    Coins startingCoins = 0;
    std::vector<Game> games;
    std::vector<Level> levels;
    std::vector<CoinPack> packs;
    std::vector<Item> items;
    BonusRules bonuses;
    SandboxData sandbox;

    /// The built-in data with the options' changes. Throws when the result is unusable.
    static GameData load(const ServerOptions& options);

    /// A number outside the table gives the nearest level.
    const Level& level(std::int64_t number) const;
};

/// Lower case, with an underscore for each run of blanks.
std::string libraryName(const Game& game);

}  // namespace pellamor::server
