#pragma once

#include "platform/http/Url.h"
#include "services/net/ServerLoader.h"

#include <optional>

namespace pellamor {

/// Posts form variables to the game server. `COMPLETE` carries the answer as a `std::string`, and so does the `ERROR`
/// of an error status. A broken connection also takes the loading spinner down.
class NetLoader : public ServerLoader {
public:
    using OnComplete = std::function<void(const std::string& answer)>;

    explicit NetLoader(std::string_view path, bool useCache = true, bool useCookies = true);

    /// Sends and forgets.
    static void post(std::string_view path, FormFields variables);
    /// Sends, and calls one of the handlers unless the owner has gone by then.
    static void post(const Owner& owner, std::string_view path, FormFields variables, OnComplete onComplete,
                     Callback onError);

    FormFields& variables() { return _variables; }
    void setVariables(FormFields variables);
    /// A raw body in place of the variables.
    void setData(std::string data) { _data = std::move(data); }

    /// May be called again to send the same request again.
    void load();

private:
    void onResponse(const HttpResponse& response) override;

    FormFields _variables;
    std::optional<std::string> _data;
};

}  // namespace pellamor
