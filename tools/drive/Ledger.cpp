#include "drive/Ledger.h"

#include "drive/Arguments.h"
#include "services/progression/GameProgression.h"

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

/// What the round did to the balance.
std::int64_t checkedChange(const server::LoggedRound& round, int& freeplaysLeft) {
    const std::int64_t change = round.coinsEnd - round.coinsStart;
    const std::string type = typeOf(round.gameId);
    if (type == "blackjack") {
        // Its record begins after the deal's debit, and leaves out what doubles, splits and insurance cost.
        if (change <= round.win) {
            return change - round.stake;
        }
    } else if (change == round.win - round.stake) {
        return change;
    } else if (type == "slot" && change == round.win && freeplaysLeft-- > 0) {
        return change;  // a gifted spin is logged with the stake that it did not cost
    }
    fail("a round that staked {} and won {} took the balance from {} to {}", round.stake, round.win, round.coinsStart,
         round.coinsEnd);
}

}  // namespace

Ledger::Ledger(std::int64_t accountId, const server::AccountReport& account, int paidLevel)
    : _accountId(accountId), _coins(account.coins), _rounds(account.rounds.size()), _freeplays(account.freeplays),
      _paidLevel(paidLevel) {}

void Ledger::reconcile(const server::AccountReport& account, int paidLevel, std::int64_t otherCoins) const {
    std::int64_t played = 0;
    int freeplaysLeft = _freeplays;
    for (const server::LoggedRound& round : std::span(account.rounds).subspan(_rounds)) {
        played += checkedChange(round, freeplaysLeft);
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
