#pragma once

#include "services/facebook/GiftIDs.h"

namespace pellamor {

/// A deployment's ids and keys at the outside services; those of the stores are in `Config`.
/// Each comes from the environment variable named beside it, and is otherwise the sandbox's.
struct ServiceSettings {
    ServiceSettings();
    static ServiceSettings& instance();

    std::string facebookAppId;   ///< FACEBOOK_APP_ID
    GiftIDs giftIds;             ///< FACEBOOK_GIFT_IDS, a JSON list of {appId, freespin, coin}
    std::string pushAppId;       ///< PUSH_APP_ID
    std::string pushSender;      ///< PUSH_SENDER_NUMBER
    std::string trackerId;       ///< ANALYTICS_TRACKER_ID
    std::string attributionKey;  ///< ATTRIBUTION_DEVELOPER_KEY
};

}  // namespace pellamor
