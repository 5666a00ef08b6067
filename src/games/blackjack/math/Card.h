#pragma once

#include <string>
#include <vector>

namespace pellamor::blackjack {

enum class Suit { Clubs, Diamonds, Hearts, Spade };

inline constexpr int ACE = 1;
inline constexpr int KING = 13;

/// A playing card.
struct Card {
    int value = ACE;  ///< up to `KING`
    Suit type = Suit::Clubs;
    bool bonus = false;  ///< only kings are

    /// "hearts_12", "clubs_13_bonus".
    std::string name() const;
    /// The texture of its face.
    std::string imagePath() const { return "cards/" + name(); }
    /// As the round log writes it: "1/spade", "13/hearts/Bonus".
    std::string toJSON() const;

    bool operator==(const Card&) const = default;
};

using Cards = std::vector<Card>;

}  // namespace pellamor::blackjack
