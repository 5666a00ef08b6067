#pragma once

#include "platform/Owner.h"
#include "services/logger/RoundHistory.h"
#include "services/logger/UserAction.h"

#include <nlohmann/json.hpp>

#include <list>

namespace pellamor {

/// Sends the player's rounds and actions to the server's history. What gets lost on the way is not sent again.
class UserLogger : public Owner {
public:
    static UserLogger& getInstance();

    void setUserId(std::uint32_t id) { _userId = id; }

    void logAction(const UserAction& action) const;
    /// Rounds leave in batches, two seconds after the first of each, or when the app exits or logs in again.
    void logRound(const RoundHistory& round);
    /// The same, for a record already written out.
    void logRecord(nlohmann::json record);
    void logBonus(std::string_view type, std::int64_t prize, int index, std::int64_t newBalance) const;

    /// Sends the waiting rounds now, and calls back when that has ended either way: at once when there are none.
    void flush(Callback then = {});

    /// The rounds that have not yet reached the server, or whose batch has not yet been answered, oldest first.
    std::vector<nlohmann::json> unsentRounds() const;
    bool hasUnsentRounds() const { return !_rounds.empty() || !_batchesOnTheWay.empty(); }
    /// Changes whenever `unsentRounds` does.
    int revision() const { return _revision; }

private:
    friend class Runtime;
    UserLogger();

    std::uint32_t _userId = 0;
    std::vector<nlohmann::json> _rounds;
    std::list<std::vector<nlohmann::json>> _batchesOnTheWay;
    int _revision = 0;
    DelayedCall _batch;
};

}  // namespace pellamor
