#pragma once

#include "services/user/User.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellamor {

/// The device's own copy of a guest's account, as the server last took it. When the server no longer knows the guest,
/// because its records were damaged, the player gets back from here what can be given back.
struct AccountCopy {
    /// Keeps what the server has just taken, for the guest whose id the device holds.
    static void keep(const User& user, std::string_view guestId, std::int64_t coins, std::int64_t freeplays);
    /// The copy kept for that guest, if there is one and it can be read.
    static std::optional<AccountCopy> of(std::string_view guestId);

    /// Puts the copy's balance, progression, tutorials and free plays into the record.
    void restoreInto(User& user) const;

    std::string guestId;
    std::uint32_t account = 0;
    std::int64_t coins = 0;
    std::int64_t collected = 0;
    int watchedTutorial = 0;
    int level = 1;
    int xp = 0;
    int points = 0;
    std::int64_t freeplays = 0;
};

}  // namespace pellamor
