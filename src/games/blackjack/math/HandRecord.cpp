/*
 * Turns the hands of a round into JSON for the round log. Player and dealer share the part with
 * score and cards; the player's hands add their bets and outcome.
 */
#include "games/blackjack/math/HandRecord.h"

#include <nlohmann/json.hpp>

namespace pellamor::blackjack {
namespace {

nlohmann::json cardsJson(const Cards& cards) {
    std::vector<std::string> texts;
    for (const Card& card : cards) {
        texts.push_back(card.toJSON());
    }
    // A soft hand logs its higher total: an ace and a 6 give 17.
    return {{"score", scoreOf(cards).total}, {"cards", texts}};
}

nlohmann::json handJson(const HandRecord& hand) {
    nlohmann::json json = cardsJson(hand.holding.cards);
    // Taken from the record, while `doubleBonus` is worked out from the cards held.
    json["bonus"] = hand.bonus;
    json["totalBet"] = hand.holding.totalBet;
    json["doubleBonus"] = isDoubleBonus(hand.holding.cards);
    json["doubledDown"] = hand.doubledDown;
    json["insurance"] = hand.holding.insurance;
    json["evenMoney"] = hand.evenMoney;
    json["payment"] = hand.payment;
    return json;
}

}  // namespace

void to_json(nlohmann::json& json, const HandsHistory& history) {
    // Starting from an explicit array logs a round without player hands as an empty list, not as
    // null.
    json = {{"player", nlohmann::json::array()}, {"dealer", cardsJson(history.dealer)}};
    for (const HandRecord& hand : history.player) {
        json["player"].push_back(handJson(hand));
    }
}

}  // namespace pellamor::blackjack
