#pragma once

#include "services/net/ServerLoader.h"

#include <nlohmann/json_fwd.hpp>

namespace pellamor {

struct JsonLoaderError {
    int errorId = 0;  ///< 0 for an error status, whose message is the URL
    std::string message;
};

/// Posts a JSON object, with the session id added, to the game server.
/// `COMPLETE` carries the parsed answer as a `nlohmann::json`, and `ERROR` a `JsonLoaderError`.
class JsonLoader : public ServerLoader {
public:
    using OnComplete = std::function<void(const nlohmann::json& answer)>;
    using OnError = std::function<void(const JsonLoaderError& error)>;

    explicit JsonLoader(std::string_view path, bool useCache = true, bool useCookies = true);
    ~JsonLoader() override;

    /// That of the last login; empty before it.
    static const std::string& sessionId();
    static void setSessionId(std::string id);

    /// Sends and forgets.
    static void post(std::string_view path, const nlohmann::json& data);
    /// Sends, and calls one of the handlers unless the owner has gone by then.
    static void post(const Owner& owner, std::string_view path, const nlohmann::json& data, OnComplete onComplete,
                     OnError onError);

    nlohmann::json& data() { return *_data; }
    void setData(const nlohmann::json& data);

    void load();

private:
    void onResponse(const HttpResponse& response) override;

    std::unique_ptr<nlohmann::json> _data;
};

}  // namespace pellamor
