#pragma once

#include "server/store/Accounts.h"

namespace pellamor::server {

/// A prize that is decided when it is issued, so the device can show it before it is collected.
struct Bonus {
    static constexpr std::string_view HOURLY = "hourly";
    static constexpr std::string_view DAILY = "daily";
    static constexpr std::string_view SHARED = "shared";

    Id id = 0;
    Id account = 0;
    std::string kind;
    std::int64_t step = 0;  ///< of the hourly cycle, from 0; or the day of the streak, from 1
    Coins prize = 0;
    Coins levelPrize = 0;
    std::string pool;  ///< the wheel's values, as JSON
    Seconds dueAt = 0;
    bool collected = false;
};

namespace bonuses {

/// The last step of the hourly cycle.
constexpr int MEGA_STEP = 5;

std::optional<Bonus> find(Transaction& tx, Id id);

/// The one hourly bonus that is waiting, due or not. The first of an account is due at once.
Bonus currentHourly(Transaction& tx, const Account& account);
Bonus issueHourly(Transaction& tx, const Account& account, std::int64_t step, Seconds dueAt);

/// Issues the bonus of the day in which the time falls, unless that day or a later one has had its own.
void issueDaily(Transaction& tx, const Account& account, Seconds time);

/// Oldest first.
std::vector<Bonus> uncollectedDailies(Transaction& tx, Id account);

Bonus issueShared(Transaction& tx, const Account& account);

/// Pays an hourly or daily bonus, unless it has been paid. An hourly one is followed by the next.
void collect(Transaction& tx, Account& account, const Bonus& bonus);

/// Leaves one hourly bonus waiting, and no day with a second daily bonus that the merge alone would cause.
void merge(Transaction& tx, Id guest, Id into);

}  // namespace bonuses
}  // namespace pellamor::server
