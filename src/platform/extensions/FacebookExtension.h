#pragma once

#include "platform/extensions/Extension.h"
#include "platform/http/Url.h"

namespace pellamor {

struct GraphRequest {
    std::string path;
    std::string method = "GET";
    FormFields parameters = {};
    std::string publishPermission = {};  ///< asked for first, when the session lacks it
};

struct GameRequest {
    std::string message;
    std::string recipients;  ///< ids joined with commas
    std::string actionType;
    std::string objectId;
};

/// How a graph request or a dialog has ended.
struct FacebookResult {
    enum class Outcome { Finished, Cancelled, Failed };

    Outcome outcome = Outcome::Finished;
    std::string data = {};  ///< JSON text, when finished
    std::string errorMessage = {};
};

/// The device's Facebook session, graph and dialogs.
class FacebookExtension : public Extension {
public:
    static constexpr EventType LOGGED_IN = "loggedIn";
    static constexpr EventType LOGGED_OUT = "loggedOut";
    static constexpr EventType LOGIN_CANCELLED = "loginCancelled";
    static constexpr EventType LOGIN_FAILED = "loginFailed";

    /// A post may be reported twice: as a graph answer, and as the end of a dialog.
    using OnResult = std::function<void(const FacebookResult&)>;

    virtual void init(const std::string& appId) = 0;
    virtual std::string version() const = 0;

    /// Shows the login unless there is a valid session, and ends in one of the events.
    virtual void authenticate() = 0;
    virtual void logout() = 0;
    virtual bool isAuthenticated() const = 0;
    /// Empty without a session.
    virtual std::string accessToken() const = 0;
    /// In milliseconds since the epoch; 0 without a session.
    virtual std::int64_t accessTokenExpiry() const = 0;

    virtual bool isPermissionGranted(const std::string& permission) const = 0;
    virtual void requestReadPermission(const Owner& owner, const std::string& permission,
                                       std::function<void(bool granted)> onAnswer) = 0;

    virtual void graphRequest(const Owner& owner, const GraphRequest& request, OnResult onResult) = 0;
    virtual void showGameRequestDialog(const Owner& owner, const GameRequest& request, OnResult onResult) = 0;
};

}  // namespace pellamor
