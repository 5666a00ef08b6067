#include "services/logger/UserAction.h"

#include "core/utils/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pellamor {

UserAction UserAction::entered(int gameId) {
    return {fmt::format("game {}", gameId), "entered"};
}

UserAction UserAction::left(int gameId) {
    return {fmt::format("game {}", gameId), "left"};
}

UserAction UserAction::invited(const std::vector<std::string>& friendIds) {
    return {"social", "invited " + json::write(friendIds)};
}

UserAction UserAction::gifted(std::string_view gift, const std::vector<std::string>& friendIds) {
    return {"social", fmt::format("gifted {} {}", gift, json::write(friendIds))};
}

UserAction UserAction::collectedGift(std::string_view objectType) {
    return {"social", fmt::format("collected_gift {}", objectType)};
}

}  // namespace pellamor
