#include "services/logger/UserLogger.h"

#include "core/utils/Coins.h"
#include "core/utils/Json.h"
#include "platform/Runtime.h"
#include "platform/shell/Application.h"
#include "services/net/Exit.h"
#include "services/net/JsonLoader.h"
#include "services/net/NetLoader.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

constexpr double BATCH_SECONDS = 2;

}  // namespace

UserLogger& UserLogger::getInstance() {
    return service<UserLogger>();
}

UserLogger::UserLogger() {
    Application::instance().on(
        Application::EXITING, this, [this] { flush(); }, SEND_ON_EXIT_PRIORITY);
}

void UserLogger::logAction(const UserAction& action) const {
    NetLoader::post(fmt::format("user/insertAction/{}", _userId),
                    {{"action", json::write({{"type", action.type}, {"action", action.action}})}});
}

void UserLogger::logRound(const RoundHistory& round) {
    logRecord(round);
}

void UserLogger::logRecord(Json record) {
    _rounds.push_back(std::move(record));
    ++_revision;
    if (Application::instance().isExiting()) {
        flush();
    } else if (!_batch.isPending()) {
        _batch = delay(BATCH_SECONDS, [this] { flush(); });
    }
}

void UserLogger::logBonus(std::string_view type, std::int64_t prize, int index, std::int64_t newBalance) const {
    JsonLoader::post(
        "user/insertBonus",
        {{"type", type}, {"prize", toCoins(prize)}, {"index", index}, {"new_balance", toCoins(newBalance)}});
}

void UserLogger::flush(Callback then) {
    _batch.cancel();
    if (_rounds.empty()) {
        callIfSet(then);
        return;
    }
    const std::string text = json::write(_rounds);
    const auto batch = _batchesOnTheWay.insert(_batchesOnTheWay.end(), std::exchange(_rounds, {}));
    // Lost or not, the batch is not sent again.
    const auto arrived = [this, batch, then] {
        _batchesOnTheWay.erase(batch);
        ++_revision;
        callIfSet(then);
    };
    NetLoader::post(
        *this, fmt::format("user/insertRounds/{}", _userId), {{"rounds", text}},
        [arrived](const std::string&) { arrived(); }, arrived);
}

std::vector<Json> UserLogger::unsentRounds() const {
    std::vector<Json> rounds;
    for (const std::vector<Json>& batch : _batchesOnTheWay) {
        rounds.insert(rounds.end(), batch.begin(), batch.end());
    }
    rounds.insert(rounds.end(), _rounds.begin(), _rounds.end());
    return rounds;
}

}  // namespace pellamor
