#pragma once

#include "server/store/Accounts.h"
#include "server/utils/Fields.h"

namespace pellamor::server {

class AssetHost;

/// One request, as its handler sees it.
struct Call {
    Transaction& tx;
    const AssetHost& assets;
    std::string_view serverUrl;

    const Json& fields;
    std::string_view tail;  ///< what follows the route in the path
    Account account;        ///< the caller's, on the routes that ask who is calling

    std::string newSession;  ///< set by a handler that logs somebody in

    std::string pictureUrl(const Person& person) const {
        return std::string(serverUrl) + "shareicons/" + person.picture + ".png";
    }
};

}  // namespace pellamor::server
