#pragma once

#include "server/testing/ServerProbe.h"

namespace pellamor::drive {

/// An account as it stood when it was last known to be right: what the next audit has to explain the balance from.
class Ledger {
public:
    /// `paidLevel` is the highest level whose bonus has been collected.
    Ledger(std::int64_t accountId, const server::AccountReport& account, int paidLevel);

    std::int64_t accountId() const { return _accountId; }

    /// Fails unless every round logged since adds up, and those rounds, the level-up bonuses and `otherCoins` make up
    /// the whole change of the balance. It needs the running app's catalogue. With `roundsSpanOthers` a round's record
    /// may also hold coins that came or went elsewhere while it was open, and only the whole has to add up.
    void reconcile(const server::AccountReport& account, int paidLevel, std::int64_t otherCoins,
                   bool roundsSpanOthers = false) const;

    /// What the server itself has paid in and taken out since.
    std::int64_t creditsSince(const server::AccountReport& account) const { return account.credits - _credits; }

private:
    std::int64_t _accountId;
    std::int64_t _coins;
    std::int64_t _credits;
    std::size_t _rounds;
    int _freeplays;
    int _freeplaysGiven;
    int _paidLevel;
};

}  // namespace pellamor::drive
