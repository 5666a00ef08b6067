#pragma once

#include "platform/Callback.h"

#include <cstdint>
#include <memory>

namespace pellamor {

/// What the server has added to the balance, or taken from it, and the player has not been shown yet.
///
/// Call `apply()` at the moment the coins should appear. Until then they are safe: every save includes them, and a
/// change that nobody holds any more applies itself. Being a difference, it keeps whatever a game won meanwhile.
class BalanceChange {
public:
    BalanceChange() = default;
    BalanceChange(std::int64_t amount, Callback apply);

    std::int64_t amount() const { return _amount; }
    /// Changes the user's coins, which notifies its observers. Once, however many copies call it.
    void apply() const;

private:
    struct Action;

    std::int64_t _amount = 0;
    std::shared_ptr<Action> _action;
};

}  // namespace pellamor
