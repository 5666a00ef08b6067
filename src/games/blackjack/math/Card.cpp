/*
 * Builds a card's two text forms, for textures and for the round log, from one list of suit names.
 */
#include "games/blackjack/math/Card.h"

#include <fmt/format.h>

#include <array>

namespace pellamor::blackjack {
namespace {

std::string_view suitName(Suit suit) {
    // In the order of `Suit`, whose value is the index.
    constexpr std::array NAMES{"clubs", "diamonds", "hearts", "spade"};
    return NAMES.at(static_cast<std::size_t>(suit));
}

}  // namespace

std::string Card::name() const {
    return fmt::format("{}_{}{}", suitName(type), value, bonus ? "_bonus" : "");
}

std::string Card::toJSON() const {
    return fmt::format("{}/{}{}", value, suitName(type), bonus ? "/Bonus" : "");
}

}  // namespace pellamor::blackjack
