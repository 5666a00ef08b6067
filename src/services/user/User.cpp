/*
 * Moves coins between the balance and the debt of an account held in memory, and updates its
 * observers when the coins are set. Debits, credits and whole balances end in `setCoins`, which
 * marks the user outdated and notifies at once. Debt and collected coins are therefore stored
 * before that call, or observers would read the old ones.
 */
#include "services/user/User.h"

#include "core/utils/Coins.h"
#include "services/items/ItemList.h"

#include <algorithm>

namespace pellamor {

void User::notify(bool forceUpdate) {
    if (_observers.empty() || !(_outdated || forceUpdate)) {
        return;
    }
    // Observers come and go inside their own updates, so the list is walked by position and only tidied afterwards.
    ++_notifying;
    // The count is fixed first: an observer added during the walk has had its update from
    // `addObserver`.
    for (std::size_t index = 0, count = _observers.size(); index < count; ++index) {
        if (_observers[index].lifeline.isAlive()) {
            runLogged("updating an observer of the user", [&] { _observers[index].observer->userUpdate(*this); });
        }
    }
    // Only the outermost call erases, since a nested one would shift the positions that the outer
    // walk still uses.
    if (--_notifying == 0) {
        std::erase_if(_observers, [](const Registration& entry) { return !entry.lifeline.isAlive(); });
    }
}

void User::addObserver(IUserObserver& observer, Lifeline lifeline) {
    _observers.push_back({&observer, std::move(lifeline)});
    observer.userUpdate(*this);
}

void User::unregisterObserver(IUserObserver& observer) {
    const auto found = std::ranges::find_if(
        _observers, [&](const Registration& entry) { return entry.observer == &observer && entry.lifeline.isAlive(); });
    if (found != _observers.end()) {
        // The entry stays, as a walk may be under way, and goes when the next one ends.
        found->lifeline = {};
    }
}

bool User::debit(std::int64_t value, bool allowNegative) {
    if (value <= 0) {
        return true;
    }
    if (value <= _coins) {
        setCoins(_coins - value);
        return true;
    }
    if (allowNegative) {
        // With 30 coins, an allowed debit of 50 adds 20 to the debt and leaves 0 coins.
        _coinsInDebit = addCoins(_coinsInDebit, toCoins(value - std::max(_coins, 0)));
        setCoins(0);
    }
    return allowNegative;
}

void User::credit(std::int64_t value) {
    if (value > 0) {
        setBalance(creditedBalance(value));
    }
}

Balance User::creditedBalance(std::int64_t value) const {
    Balance balance = this->balance();
    if (value <= 0) {
        return balance;
    }
    // A credit of 100 against a debt of 30 repays 30; the other 70 go to both coins and collected.
    const int repaid = std::min(toCoins(value), balance.debt);
    const int rest = toCoins(value - repaid);
    balance.debt -= repaid;
    balance.collected = addCoins(balance.collected, rest);
    balance.coins = addCoins(balance.coins, rest);
    return balance;
}

void User::setBalance(const Balance& balance) {
    _coinsInDebit = balance.debt;
    _coinsCollected = balance.collected;
    setCoins(balance.coins);
}

void User::load(std::string /*facebookAccessToken*/, std::string /*uuid*/) {}

void User::setCoins(std::int64_t coins) {
    _coins = toCoins(coins);
    _outdated = true;
    notify();
}

void User::setCoinsCollected(std::int64_t coins) {
    _coinsCollected = toCoins(coins);
}

void User::setPendingFreeplays(std::int64_t count) {
    _pendingFreeplays = std::max(saturate<int>(count), 0);
}

bool User::hasDailyBonus() const {
    return _dailyBonus && (!_dailyBonus->pending.empty() || _dailyBonus->current);
}

ItemUser& User::getItem(int itemId) {
    // A deque grows at its end without moving its entries, so references handed out earlier stay
    // valid.
    const auto owned = std::ranges::find(_items, itemId, &ItemUser::itemId);
    return owned != _items.end() ? *owned : _items.emplace_back(ItemUser{itemId, ItemList::getItem(itemId), 0});
}

}  // namespace pellamor
