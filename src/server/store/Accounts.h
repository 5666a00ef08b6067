#pragma once

#include "server/store/Store.h"

namespace pellamor::server {

struct Account {
    Id id = 0;
    std::string name;
    std::string socialId;  ///< empty for a guest
    Coins coins = 0;
    Coins coinsCollected = 0;
    Coins coinsBought = 0;
    std::int64_t watchedTutorial = 0;
    std::int64_t level = 1;
    std::int64_t xp = 0;
    std::int64_t points = 0;
    std::int64_t freeplays = 0;

    bool isGuest() const { return socialId.empty(); }
};

/// Quantities by item id.
using Inventory = std::map<int, int>;

namespace accounts {

/// Throws when there is none.
Account load(Transaction& tx, Id id);

/// Amounts beyond what the app can hold are cut down, in the given record too.
void save(Transaction& tx, Account& account);

Account createGuest(Transaction& tx, std::string_view guestId);
Account createSocial(Transaction& tx, const Person& person);

/// The guest's account, or the Facebook account that it has been merged into.
std::optional<Account> findByGuestId(Transaction& tx, std::string_view guestId);
std::optional<Account> findBySocialId(Transaction& tx, std::string_view socialId);
std::optional<Account> findBySession(Transaction& tx, std::string_view session);

/// Gives the guest id the account back when no guest id opens it any more, as a damaged page of guests leaves it.
/// Nothing when the account is not such a guest's.
std::optional<Account> relinkGuest(Transaction& tx, Id account, std::string_view guestId);

/// Gives the new session's id.
std::string openSession(Transaction& tx, Id account);

Inventory inventory(Transaction& tx, Id account);

/// Gives the quantity owned afterwards.
int addItems(Transaction& tx, Id account, int item, std::int64_t quantity);

/// Moves all that the guest has to the other account, and ends the guest's.
void merge(Transaction& tx, const Account& guest, Account& into);

}  // namespace accounts
}  // namespace pellamor::server
