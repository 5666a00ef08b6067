/*
 * Plays a Facebook session without a login screen: the person's id in `_session` is the whole
 * session, and the token and expiry are derived from it. Graph requests go to the configured
 * server, and game request dialogs become graph posts. The chosen outcome is read when an
 * operation starts, and answers arrive later through posted calls, dispatched events or the HTTP
 * client.
 */
#include "platform/extensions/sandbox/SandboxFacebook.h"

#include "platform/http/HttpClient.h"
#include "platform/log/Logger.h"

namespace pellamor {
namespace {

constexpr Logger LOG{"SandboxFacebook"};
constexpr const char* PERSON_KEY = "person";
// 60 days, or 5,184,000,000 ms, which does not fit in 32 bits; hence the `LL`.
constexpr std::int64_t SESSION_MILLIS = 60LL * 24 * 3600 * 1000;
constexpr std::size_t MAX_ANSWER_BYTES = 4 << 20;

FacebookResult resultOf(HttpResponse response) {
    if (response.isSuccess()) {
        return {.data = std::move(response.body)};
    }
    // Without a status (0) the response's own error text is used; a failed response with status
    // 404 gives "status 404".
    return {.outcome = FacebookResult::Outcome::Failed,
            .errorMessage = response.status != 0 ? fmt::format("status {}", response.status) : response.error};
}

}  // namespace

void SandboxFacebook::connectAs(std::string_view personId) {
    _session.set(PERSON_KEY, std::string(personId));
    _session.flush();
}

void SandboxFacebook::init(const std::string& appId) {
    LOG.info("Standing in for the Facebook application {0}", appId);
}

// A cancelled or failed login leaves an existing session as it was, and a successful one keeps the
// person already connected.
void SandboxFacebook::authenticate() {
    if (cancels() || fails()) {
        dispatchLater(cancels() ? LOGIN_CANCELLED : LOGIN_FAILED);
        return;
    }
    if (!isAuthenticated()) {
        connectAs();
    }
    dispatchLater(LOGGED_IN);
}

void SandboxFacebook::logout() {
    _session.clear();
    _session.flush();
    _granted.clear();
    dispatchLater(LOGGED_OUT);
}

bool SandboxFacebook::isAuthenticated() const {
    return _session.get(PERSON_KEY).has_value();
}

std::string SandboxFacebook::accessToken() const {
    const std::optional<std::string> person = _session.get(PERSON_KEY);
    return person ? "sandbox-token." + *person : "";
}

// Counted from the moment of asking, so the expiry moves along and stays 60 days ahead while the
// session lasts.
std::int64_t SandboxFacebook::accessTokenExpiry() const {
    return isAuthenticated() ? wallClock().epochMillis() + SESSION_MILLIS : 0;
}

void SandboxFacebook::requestReadPermission(const Owner& owner, const std::string& permission,
                                            std::function<void(bool granted)> onAnswer) {
    const bool granted = !cancels() && !fails();
    if (granted) {
        _granted.insert(permission);
    }
    owner.post([onAnswer = std::move(onAnswer), granted] { onAnswer(granted); });
}

void SandboxFacebook::graphRequest(const Owner& owner, const GraphRequest& request, OnResult onResult) {
    LOG.info("{0} {1}", request.method, request.path);
    // `Cancel` stops only a POST; a GET still goes through.
    if (fails() || (cancels() && request.method == "POST")) {
        const FacebookResult result{.outcome =
                                        fails() ? FacebookResult::Outcome::Failed : FacebookResult::Outcome::Cancelled,
                                    .errorMessage = "The sandbox was told not to go through with it."};
        owner.post([onResult = std::move(onResult), result] { onResult(result); });
        return;
    }
    FormFields fields = request.parameters;
    // Everything travels as an HTTP POST with the intended method as a field: a GET of `me` is
    // posted to `sandbox/graph/me` with `method=GET`. Both assignments overwrite parameters of the
    // same name.
    fields["method"] = request.method;
    fields["access_token"] = accessToken();

    HttpRequest post;
    // No slash is inserted, so `_serverUrl` must end with one.
    post.url = _serverUrl + "sandbox/graph/" + request.path;
    post.method = HttpRequest::Method::Post;
    post.body = formEncode(fields);
    post.maxBytes = MAX_ANSWER_BYTES;
    HttpHandlers handlers;
    handlers.onDone = [onResult = std::move(onResult)](HttpResponse response) {
        onResult(resultOf(std::move(response)));
    };
    HttpClient::instance().send(owner, std::move(post), std::move(handlers));
}

void SandboxFacebook::showGameRequestDialog(const Owner& owner, const GameRequest& request, OnResult onResult) {
    const FormFields fields{{"message", request.message},
                            {"to", request.recipients},
                            {"action_type", request.actionType},
                            {"object_id", request.objectId}};
    // Sent as a POST, so that `Cancel` applies to the dialog too.
    graphRequest(owner, {"me/apprequests", "POST", fields}, std::move(onResult));
}

}  // namespace pellamor
