#pragma once

#include "platform/render/Texture.h"

#include <cstdint>
#include <string>
#include <variant>

namespace pellamor {

/// What a `BuyCoinsItemRenderer` shows.
struct CoinOffer {
    int currentAmount = 0;  ///< coins
    std::string price;      ///< US dollars as the server writes them: "4.99", "10.00"
    bool mostPopular = false;
    bool bestOffer = false;
};

/// What a `CollectGiftItemRenderer` shows.
struct GiftEntry {
    std::string id;  ///< of the request; not shown
    std::string senderName;
    std::string senderPictureUrl;
    std::string message;
};

/// What an `InviteFriendsItemRenderer` or a `TavorinInviteFriendsRenderer` shows.
struct FriendEntry {
    std::string id;  ///< not shown
    std::string name;
    std::string pictureUrl;  ///< empty for a friend without a picture
};

/// What a `LeaderboardItemRenderer` shows.
struct LeaderboardEntry {
    std::string position;
    std::string username;
    std::int64_t coinsCollected = 0;
    std::variant<std::string, Texture> picture;  ///< an address, or the picture itself
};

/// What a `LevelUpItemRenderer` shows.
struct LevelUpEntry {
    std::string text;
};

/// What an `UnlockedGameItemRenderer` shows.
struct UnlockedGameEntry {
    Texture texture;
};

}  // namespace pellamor
