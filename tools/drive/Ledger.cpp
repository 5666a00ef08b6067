#include "drive/Ledger.h"

#include "drive/Arguments.h"
#include "services/progression/GameProgression.h"

#include <nlohmann/json.hpp>

#include <span>

namespace pellamor::drive {
namespace {

std::string typeOf(int gameId) {
    const auto& games = GameProgression::gameList();
    const auto game = std::ranges::find(games, gameId, &GameInfo::id);
    if (game == games.end()) {
        fail("a round was logged for the unknown game {}", gameId);
    }
    return game->type;
}

/// What a hand of blackjack did to the balance: its win, less all that lay on the table (doubles, splits and insurance
/// included), plus the bets that pushes gave back at once, outside the win.
std::int64_t blackjackOutcome(const server::LoggedRound& round) {
    const nlohmann::json cards =
        nlohmann::json::parse(nlohmann::json::parse(round.record).at("lottery").get<std::string>());
    constexpr int BEST = 21;
    const nlohmann::json& dealer = cards.at("dealer");
    const int dealerScore = dealer.at("score");
    double laid = 0;
    double pushed = 0;
    for (const nlohmann::json& hand : cards.at("player")) {
        const double bet = hand.at("totalBet");
        const int score = hand.at("score");
        laid += bet;
        // On 21 each, the hand with fewer cards wins.
        if (hand.at("payment") == 0 && score <= BEST && score == dealerScore &&
            (score < BEST || hand.at("cards").size() == dealer.at("cards").size())) {
            pushed += bet;
        }
    }
    return round.win + static_cast<std::int64_t>(pushed) - static_cast<std::int64_t>(laid);
}

/// What the round did to the balance. With `spansOthers`, coins may have come or gone elsewhere while it was open, and
/// since its record holds those too, they are left to the rest of the reckoning.
std::int64_t checkedChange(const server::LoggedRound& round, int& freeplaysLeft, bool spansOthers) {
    const std::int64_t change = round.coinsEnd - round.coinsStart;
    const std::string type = typeOf(round.gameId);
    const auto holds = [&](std::int64_t own) { return change == own || spansOthers; };
    if (type == "blackjack") {
        // Its record begins after the deal's debit.
        const std::int64_t own = blackjackOutcome(round);
        if (holds(own + round.stake)) {
            return own;
        }
    } else if (change == round.win - round.stake) {
        return change;
    } else if (type == "slot" && freeplaysLeft > 0 && holds(round.win)) {
        // A spin takes a gifted play while there is one, and is logged with the stake that it did not cost.
        --freeplaysLeft;
        return round.win;
    } else if (holds(round.win - round.stake)) {
        return round.win - round.stake;
    }
    fail("a round that staked {} and won {} took the balance from {} to {}", round.stake, round.win, round.coinsStart,
         round.coinsEnd);
}

/// A bingo round on a gifted play is logged as costing nothing for its cards; a slot round is logged with its stake.
bool isGiftedBingo(const server::LoggedRound& round) {
    return typeOf(round.gameId) == "bingo" && nlohmann::json::parse(round.record).value("spent_base", -1) == 0;
}

}  // namespace

Ledger::Ledger(std::int64_t accountId, const server::AccountReport& account, int paidLevel)
    : _accountId(accountId), _coins(account.coins), _credits(account.credits), _rounds(account.rounds.size()),
      _freeplays(account.freeplays), _freeplaysGiven(account.freeplaysGiven), _paidLevel(paidLevel) {}

void Ledger::reconcile(const server::AccountReport& account, int paidLevel, std::int64_t otherCoins,
                       bool roundsSpanOthers) const {
    const auto rounds = std::span(account.rounds).subspan(_rounds);
    // The plays that were spent, not those that were there: a round that spans others may look gifted while it was
    // paid before the gift came. What bingo took of them leaves the slot rounds' share.
    int freeplaysLeft = _freeplays + account.freeplaysGiven - _freeplaysGiven - account.freeplays;
    freeplaysLeft -= static_cast<int>(std::ranges::count_if(rounds, isGiftedBingo));
    std::int64_t played = 0;
    for (const server::LoggedRound& round : rounds) {
        played += checkedChange(round, freeplaysLeft, roundsSpanOthers);
    }

    const std::int64_t rest = account.coins - _coins - played - otherCoins;
    std::int64_t bonuses = 0;
    for (int level = _paidLevel + 1; level <= paidLevel; ++level) {
        bonuses += GameProgression::getLevelInfo(level)->levelUpBonus;
    }
    if (rest != bonuses) {
        fail("the balance went from {} to {}: {:+} in {} rounds, {:+} for levels, and {:+} where {:+} were expected",
             _coins, account.coins, played, account.rounds.size() - _rounds, bonuses, rest - bonuses + otherCoins,
             otherCoins);
    }
}

}  // namespace pellamor::drive
