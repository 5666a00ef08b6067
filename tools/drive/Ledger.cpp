#include "drive/Ledger.h"

#include "drive/Arguments.h"
#include "services/progression/GameProgression.h"

#include <nlohmann/json.hpp>

#include <map>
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

/// The stakes of the slot rounds that took a gifted play or were paid, which a round that spans others cannot tell:
/// how many rounds there are of each stake.
using Undecided = std::map<std::int64_t, int>;

/// What the round did to the balance. With `spansOthers`, coins may have come or gone elsewhere while it was open, and
/// since its record holds those too, they are left to the rest of the reckoning; a slot round is then taken as paid,
/// and noted in `undecided`.
std::int64_t checkedChange(const server::LoggedRound& round, int& freeplaysLeft, bool spansOthers,
                           Undecided& undecided) {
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
    } else if (type == "slot" && freeplaysLeft > 0 && change == round.win) {
        // A spin takes a gifted play while there is one, and is logged with the stake that it did not cost.
        --freeplaysLeft;
        return round.win;
    } else if (spansOthers) {
        if (type == "slot") {
            ++undecided[round.stake];
        }
        return round.win - round.stake;
    }
    fail("a round that staked {} and won {} took the balance from {} to {}", round.stake, round.win, round.coinsStart,
         round.coinsEnd);
}

/// Whether `count` of the undecided rounds, taken as gifted, give back exactly `sum`.
bool addsUp(const Undecided& undecided, Undecided::const_iterator from, int count, std::int64_t sum) {
    if (from == undecided.end()) {
        return count == 0 && sum == 0;
    }
    const auto [stake, rounds] = *from;
    for (int gifted = 0; gifted <= std::min(rounds, count); ++gifted) {
        if (addsUp(undecided, std::next(from), count - gifted, sum - stake * gifted)) {
            return true;
        }
    }
    return false;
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
    Undecided undecided;
    for (const server::LoggedRound& round : rounds) {
        played += checkedChange(round, freeplaysLeft, roundsSpanOthers, undecided);
    }

    std::int64_t bonuses = 0;
    for (int level = _paidLevel + 1; level <= paidLevel; ++level) {
        bonuses += GameProgression::getLevelInfo(level)->levelUpBonus;
    }
    // The gifted plays still to place went to as many undecided rounds, in whatever order the gifts came.
    const std::int64_t unexplained = account.coins - _coins - played - otherCoins - bonuses;
    int undecidedRounds = 0;
    for (const auto& [stake, count] : undecided) {
        undecidedRounds += count;
    }
    if (unexplained != 0 &&
        addsUp(undecided, undecided.begin(), std::clamp(freeplaysLeft, 0, undecidedRounds), unexplained)) {
        played += unexplained;
    }
    const std::int64_t rest = account.coins - _coins - played - otherCoins;
    if (rest != bonuses) {
        fail("the balance went from {} to {}: {:+} in {} rounds, {:+} for levels, and {:+} where {:+} were expected",
             _coins, account.coins, played, account.rounds.size() - _rounds, bonuses, rest - bonuses + otherCoins,
             otherCoins);
    }
}

}  // namespace pellamor::drive
