#pragma once

#include "server/http/Messages.h"

namespace pellamor::server {

class AssetHost;
class Store;

/// Finds the handler of a request, establishes who is calling, and runs it in one transaction.
class Api {
public:
    Api(Store& store, const AssetHost& assets, std::string serverUrl);

    /// Throws a `Refusal`, having changed nothing, when the request is turned down.
    Response answer(const Request& request) const;

private:
    Store& _store;
    const AssetHost& _assets;
    std::string _serverUrl;
};

}  // namespace pellamor::server
