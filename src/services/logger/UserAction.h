#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pellamor {

/// Something the player did, for the server's history.
struct UserAction {
    static UserAction entered(int gameId);
    static UserAction left(int gameId);
    static UserAction invited(const std::vector<std::string>& friendIds);
    /// The gift is "coin" or "freespin".
    static UserAction gifted(std::string_view gift, const std::vector<std::string>& friendIds);
    static UserAction collectedGift(std::string_view objectType);

    std::string type;
    std::string action;
};

}  // namespace pellamor
