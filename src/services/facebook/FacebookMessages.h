#pragma once

#include "platform/Callback.h"
#include "scenes/display/renderers/RowRecords.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pellamor {

using FriendIds = std::vector<std::string>;

/// Asks the player whether to connect to Facebook, and calls one of the two.
using AskToLogin = std::function<void(Callback accept, Callback reject)>;

/// An answer as a provider or the hosting page gives it.
using BridgeCallback = std::function<void(const nlohmann::json& answer)>;

using BridgeArgument = std::variant<std::string, std::int64_t, FriendIds, Callback, AskToLogin, BridgeCallback>;
using BridgeArguments = std::vector<BridgeArgument>;

struct LoginStatus {
    bool isKnown = true;           ///< false when the hosting page cannot tell yet
    std::string accessToken = {};  ///< empty for a guest
};

struct FriendsAnswer {
    std::vector<Friend> friends;
    bool hasError = false;
};

/// How a payment in the hosting page has ended.
struct PaymentAnswer {
    static constexpr int CANCELLED = 1383010;  ///< the error code when the player backs out

    std::optional<int> errorCode;
    std::string errorMessage;
    std::string status;  ///< "completed" or "initiated"
};

/// An answer that says nothing but that the operation is over.
struct EmptyAnswer {};

/// The name of an operation, with the types of its arguments.
template <class... Parameters>
struct BridgeCall {
    std::string_view name;
};

/// The name of a callback, with the type of its answer.
template <class Answer>
struct BridgeResponse {
    std::string_view name;
};

namespace fb {

inline constexpr BridgeCall<AskToLogin> GET_LOGIN_STATUS{"getLoginStatus"};  ///< pass nullptr not to ask
inline constexpr BridgeCall<FriendIds> ADD_EXCLUDED_IDS{"addExcludedIds"};
/// Caption, text and picture name; for coins also the id of the share bonus.
inline constexpr BridgeCall<std::string, std::string, std::string> SHARE{"share"};
inline constexpr BridgeCall<std::string, std::string, std::string, std::int64_t> SHARE_COINS{"shareCoins"};
inline constexpr BridgeCall<std::int64_t> LOAD_INVITABLE_FRIENDS{"loadInvitableFriends"};  ///< the picture size
inline constexpr BridgeCall<std::int64_t> LOAD_GAME_FRIENDS{"loadGameFriends"};
inline constexpr BridgeCall<FriendIds> INVITE_FRIENDS{"inviteFriends"};
inline constexpr BridgeCall<FriendIds, std::string> GIFT_FRIENDS{"giftFriends"};  ///< "coin" or "freespin"
inline constexpr BridgeCall<std::string> CONSUME_REQUEST{"consumeRequest"};
inline constexpr BridgeCall<std::int64_t> BUY_COIN{"buyCoin"};  ///< only the hosting page has it

inline constexpr BridgeResponse<LoginStatus> SET_LOGIN_STATUS{"setLoginStatus"};
inline constexpr BridgeResponse<EmptyAnswer> SHARE_RESPONSE{"shareResponse"};
inline constexpr BridgeResponse<EmptyAnswer> SHARE_COINS_RESPONSE{"shareCoinsResponse"};
inline constexpr BridgeResponse<FriendsAnswer> LOAD_INVITABLE_FRIENDS_RESPONSE{"loadInvitableFriendsResponse"};
inline constexpr BridgeResponse<FriendsAnswer> LOAD_GAME_FRIENDS_RESPONSE{"loadGameFriendsResponse"};
inline constexpr BridgeResponse<EmptyAnswer> INVITE_FRIENDS_RESPONSE{"inviteFriendsResponse"};
inline constexpr BridgeResponse<EmptyAnswer> SEND_GIFTS_RESPONSE{"sendGiftsResponse"};
inline constexpr BridgeResponse<PaymentAnswer> BUY_COINS_RESPONSE{"buyCoinsResponse"};

/// Reads an answer into its record. None of them throws.
void read(const nlohmann::json& answer, LoginStatus& status);
void read(const nlohmann::json& answer, FriendsAnswer& friends);
void read(const nlohmann::json& answer, PaymentAnswer& payment);
inline void read(const nlohmann::json& /*answer*/, EmptyAnswer& /*empty*/) {}

}  // namespace fb
}  // namespace pellamor
