#pragma once

#include "server/GameServer.h"
#include "server/api/Api.h"
#include "server/http/AssetHost.h"
#include "server/http/HttpListener.h"
#include "server/store/Store.h"

namespace pellamor::server {

/// The inside of a `GameServer`, which only it and its probe see.
struct GameServer::Components {
private:
    // First, since the store logs while it opens and once more as it closes.
    std::mutex _mutex;
    LogSink _log;

public:
    /// Gets each request in place of the server, along with the handler that would have answered it.
    using Interceptor = std::function<Response(const Request&, const Handler& next)>;

    explicit Components(const ServerOptions& options);
    ~Components();

    void intercept(Interceptor interceptor);

    Store store;
    HttpListener listener;

private:
    Response receive(const Request& request);
    Response answer(const Request& request);
    void log(Severity severity, const Request& request, Status status, std::string_view detail = {});
    void log(Severity severity, const std::string& line);

    AssetHost _assets;
    Api _api;
    Interceptor _interceptor;
};

}  // namespace pellamor::server
