#include "fuzz/Fuzzers.h"
#include "fuzz/targets/Quiet.h"
#include "platform/Runtime.h"
#include "services/items/ItemList.h"
#include "services/progression/GameProgression.h"
#include "services/user/LoginAnswer.h"
#include "services/user/User.h"

#include <nlohmann/json.hpp>

namespace pellamor::fuzz {
namespace {

/// Stakes as rounds bring them: small, large, and more than a level's whole span.
constexpr std::int64_t STAKES[] = {1, 250, 1'000'000, std::int64_t{1} << 40};

}  // namespace

bool fuzzLoginAnswer(const std::uint8_t* data, std::size_t size) {
    const Quiet quiet;
    Runtime runtime(1);

    // As the login reads it: an answer that is not JSON, not a success or incomplete is turned down.
    const Json answer = json::parseOrNull({reinterpret_cast<const char*>(data), size});
    std::optional<LoginAnswer> login;
    try {
        if (json::get(answer, "success", false)) {
            login = LoginAnswer::read(answer);
        }
    } catch (const JsonError&) {
    }
    if (!login) {
        return false;
    }

    // As the player takes it over, then plays with it.
    GameProgression::initialize(login->catalogue);
    ItemList::initialize(login->itemCatalogue);
    User user;
    user.setProgression(GameProgression::processRawData(login->progression));
    ItemList::updateUserItems(user, login->ownedItems);
    for (const std::int64_t stake : STAKES) {
        GameProgression::addcoins(user, stake);
    }
    GameProgression::updateUserProgression(user, login->progression, {login->progression.level});
    return true;
}

}  // namespace pellamor::fuzz
