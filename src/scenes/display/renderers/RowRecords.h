#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace pellamor {

/// A pack of the coin store, as a `BuyCoinsItemRenderer` shows it.
struct CoinPack {
    int currentAmount = 0;  ///< coins
    std::string price;      ///< US dollars as the server writes them: "4.99", "10.00"
    bool mostPopular = false;
    bool bestOffer = false;
};

/// A request that the player has received, as a `CollectGiftItemRenderer` shows it.
struct AppRequest {
    /// What is given; a plain request has none.
    struct Object {
        std::string type;
        std::int64_t bonusId = 0;
    };

    std::string id;
    std::string fromName;
    std::string fromUrl;  ///< of the sender's picture
    std::string message;
    std::optional<Object> object = {};
};

/// A friend, as an `InviteFriendsItemRenderer` or a `TavorinInviteFriendsRenderer` shows one.
struct Friend {
    std::string id;
    std::string name;
    std::string pictureUrl;  ///< empty for a friend without a picture
};

}  // namespace pellamor
