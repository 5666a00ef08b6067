#pragma once

#include <string>

namespace pellamor {

/// One game of the catalogue.
struct GameInfo {
    /// The name in lower case with "_" for each run of blanks. It names the game's library, icons and share pictures.
    std::string underscoredName() const;

    /// By id, so that a game is still itself after a later login has rebuilt the catalogue.
    bool operator==(const GameInfo& other) const { return id == other.id; }

    int id = 0;
    std::string name = {};
    int requiredLevel = 0;
    std::string type = {};  ///< "slot", "bingo" or "blackjack"
    bool comingSoon = false;
};

/// One kind of game.
struct TypeInfo {
    int id = 0;
    std::string name = {};
};

}  // namespace pellamor
