/*
 * Carries out the Facebook operations through the device's native extension and reports their
 * results as named answers. The extension is fetched, initialised and subscribed to on first use.
 * Logins run one at a time: the state between calls is a flag, two stored callbacks and a token
 * kept for a status handler that has not been added yet. Requests for friends, posts, invitations
 * and gifts end in an answer of the same JSON shape that fb::read expects, and failures are mostly
 * logged and answered with empty data.
 */
#include "services/facebook/FacebookMobile.h"

#include "core/Config.h"
#include "platform/log/Logger.h"
#include "services/ServiceSettings.h"
#include "services/facebook/FacebookAPICache.h"
#include "services/net/Masking.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor {
namespace {

using Outcome = FacebookResult::Outcome;

constexpr Logger LOG{"FacebookMobile"};
constexpr const char* PUBLISH_PERMISSION = "publish_actions";
constexpr const char* FRIENDS_PERMISSION = "user_friends";
// One path serves three uses: POST invites, a plain request lists what is waiting, and DELETE
// consumes.
constexpr const char* APP_REQUESTS = "me/apprequests";

// An empty token is written as null inside authResponse, so the answer as a whole is not null and
// still reads as a known status.
Json loginStatus(const std::string& accessToken) {
    return {{"authResponse", {{"accessToken", accessToken.empty() ? Json() : Json(accessToken)}}}};
}

std::string joined(const FriendIds& ids) {
    return fmt::format("{}", fmt::join(ids, ","));
}

FormFields feedPost(const std::string& caption, const std::string& name, const std::string& image, std::string title,
                    std::string link) {
    // The image comes without its extension: "win" becomes shareUrl followed by "win.png".
    return {{"caption", caption},
            {"title", std::move(title)},
            {"description", name},
            {"picture", config().shareUrl + image + ".png"},
            {"link", std::move(link)}};
}

std::string giftMessage(const std::string& gift) {
    if (gift == "coin") {
        return "Take these free coins to help you on your quest.";
    }
    return gift == "freespin" ? "Use these Free Spins on the game of your choice." : "";
}

void logUnfinishedDialog(const FacebookResult& result) {
    if (result.outcome == Outcome::Cancelled) {
        LOG.info("The Invite Dialog was canceled.");
    } else {
        LOG.info("The Invite Dialog has failed:{0}", result.errorMessage);
    }
}

}  // namespace

FacebookMobile::FacebookMobile() {
    publish("init", &FacebookMobile::init);
    publish("getGiftId", &FacebookMobile::getGiftId);
}

void FacebookMobile::init() {
    // Checked first so that an unsupported device fails here with a clear message; the call below
    // is made for its side effects, the setup and the subscriptions.
    if (!supportedExtension<FacebookExtension>()) {
        throw std::runtime_error("The Facebook extension is not supported on this device.");
    }
    extension();
}

FacebookExtension& FacebookMobile::extension() {
    if (_extension) {
        return *_extension;
    }
    _extension = Runtime::current().find<FacebookExtension>();
    if (!_extension) {
        throw std::runtime_error("This device has no Facebook extension.");
    }
    // Reached once, since later calls return above; running it again would add the session
    // handlers a second time.
    _extension->init(ServiceSettings::instance().facebookAppId);
    LOG.info("Version {0}; authenticated: {1}", _extension->version(), _extension->isAuthenticated());
    _extension->on(FacebookExtension::LOGGED_IN, this, &FacebookMobile::onSessionReady);
    for (const EventType type :
         {FacebookExtension::LOGGED_OUT, FacebookExtension::LOGIN_CANCELLED, FacebookExtension::LOGIN_FAILED}) {
        _extension->on(type, this, &FacebookMobile::onSessionFailed);
    }
    return *_extension;
}

void FacebookMobile::addCallback(std::string_view name, BridgeCallback callback) {
    IFacebookProvider::addCallback(name, std::move(callback));
    // The handler is stored before the kept status is replayed, as the answer needs it in place.
    // The exchange empties the kept token first, so the same status is not replayed to a later
    // handler.
    if (name == fb::SET_LOGIN_STATUS.name && _pendingToken) {
        answer(name, loginStatus(*std::exchange(_pendingToken, std::nullopt)));
    }
}

void FacebookMobile::getLoginStatus(AskToLogin askToLogin) {
    const Callback withoutToken = guard([this] { answerLoginStatus({}); });
    // The player is asked only if there is someone to ask and no token yet. Accepting calls this
    // method again with nullptr, which skips the question and goes straight to the login.
    if (askToLogin && extension().accessToken().empty()) {
        askToLogin(guard([this] { getLoginStatus(nullptr); }), withoutToken);
    } else {
        login([this] { answerLoginStatus(extension().accessToken()); }, withoutToken);
    }
}

void FacebookMobile::answerLoginStatus(const std::string& accessToken) {
    _isLoggingIn = false;
    // Cleared before answering, so that a token kept from an earlier login cannot be replayed
    // after this status.
    _pendingToken.reset();
    if (!answer(fb::SET_LOGIN_STATUS.name, loginStatus(accessToken))) {
        // Without a handler the status waits for addCallback. An empty token is kept too: the
        // optional then holds an empty text, which means a guest, and not that nothing is waiting.
        _pendingToken = accessToken;
        LOG.info("Kept the login status for later; token: {0}", masked(accessToken));
    }
}

void FacebookMobile::login(Callback onReady, Callback onFailed) {
    FacebookExtension& facebook = extension();
    if (!_isLoggingIn) {
        // The flag and both callbacks are in place before authenticate is called, so a session
        // event that arrives inside that call already finds them.
        _isLoggingIn = true;
        _onReady = std::move(onReady);
        _onFailed = std::move(onFailed);
        fbDump("authenticate");
        // The result comes later, through onSessionReady or onSessionFailed.
        facebook.authenticate();
    } else if (facebook.accessToken().empty() || facebook.accessTokenExpiry() < wallClock().epochMillis()) {
        callIfSet(onFailed);
    } else {
        _pendingToken = facebook.accessToken();
        callIfSet(_onReady);
    }
}

void FacebookMobile::onSessionReady() {
    fbDump("sessionReady");
    // Gives the status directly from the extension's token, just as the onReady passed by
    // getLoginStatus does.
    answerLoginStatus(extension().accessToken());
}

void FacebookMobile::onSessionFailed() {
    // Cleared before the callback, so that a handler which calls login again starts a new attempt.
    // Logging out lands here as well: a successful login leaves _onFailed stored, so after
    // getLoginStatus a logout can send out a guest status.
    _isLoggingIn = false;
    _onReady = nullptr;
    callOnce(_onFailed);
}

bool FacebookMobile::isLogged() {
    // Unlike the other operations, this one does not set the extension up, so something must have
    // called extension() before.
    if (!_extension) {
        throw std::logic_error("Trying to use service before initialization.");
    }
    // The expiry is only logged and does not affect the result. It is divided by 1000 to get
    // seconds: 86400000 becomes 86400, printed as 1970-01-02 00:00:00.
    const std::int64_t expiry = _extension->accessTokenExpiry();
    LOG.info("Authenticated: {0}; expires at {1} ({2})", _extension->isAuthenticated(), expiry,
             expiry != 0 ? fmt::format("{:%F %T}", fmt::gmtime(expiry / 1000)) : "null");
    return _extension->isAuthenticated() && !_extension->accessToken().empty();
}

void FacebookMobile::share(const std::string& caption, const std::string& name, const std::string& image) {
    postToFeed(feedPost(caption, name, image, "Play Pellamor Dorere", config().appUrl), fb::SHARE_RESPONSE.name);
}

void FacebookMobile::shareCoins(const std::string& caption, const std::string& name, const std::string& image,
                                std::int64_t bonusId) {
    // The bonus id travels in the link: bonus 7 gives the app's address followed by
    // "?share_bonus=7".
    const std::string link = fmt::format("{}?share_bonus={}", config().appUrl, bonusId);
    postToFeed(feedPost(caption, name, image, "COLLECT PRIZE", link), fb::SHARE_COINS_RESPONSE.name);
}

void FacebookMobile::postToFeed(FormFields fields, std::string_view response) {
    // Some receivers credit a bonus on the answer, so a post that is reported twice is answered once.
    const auto isAnswered = std::make_shared<bool>(false);
    const GraphRequest request{"me/feed", "POST", std::move(fields), PUBLISH_PERMISSION};
    // The response name is captured as a view and used after this method has returned, so pass a
    // name that lives as long as the program, such as the fb constants.
    extension().graphRequest(*this, request, [this, response, isAnswered](const FacebookResult& result) {
        if (result.outcome == Outcome::Finished) {
            LOG.info("Successfully posted to feed: {0}", maskedText(result.data));
        } else {
            LOG.info("An error occurred posting :  {0}", result.errorMessage);
        }
        // The flag is shared through a pointer because it must outlive this method and be the same
        // for every copy of the lambda. A failed post is answered with null exactly like a
        // successful one, so the receiver cannot tell them apart.
        if (!std::exchange(*isAnswered, true)) {
            answer(response, nullptr);
        }
    });
}

void FacebookMobile::loadInvitableFriends(std::int64_t /*imageSize*/) {
    loadFriends("me/invitable_friends", fb::LOAD_INVITABLE_FRIENDS_RESPONSE.name);
}

void FacebookMobile::loadGameFriends(std::int64_t /*imageSize*/) {
    loadFriends("me/friends", fb::LOAD_GAME_FRIENDS_RESPONSE.name);
}

void FacebookMobile::loadFriends(const std::string& path, std::string_view response) {
    LOG.info("getFriends");
    if (extension().isPermissionGranted(FRIENDS_PERMISSION)) {
        requestFriends(path, response);
        return;
    }
    extension().requestReadPermission(*this, FRIENDS_PERMISSION, [this, path, response](bool granted) {
        if (granted) {
            requestFriends(path, response);
        } else {
            LOG.error("error getFriends on getting permissions");
            // A refusal is answered as an empty list without "error", so the receiver sees a
            // player with no friends, not a failure.
            answer(response, {{"data", Json::array()}});
        }
    });
}

void FacebookMobile::requestFriends(const std::string& path, std::string_view response) {
    const GraphRequest request{path, "GET", {{"fields", "id,name,picture"}, {"limit", "1000"}}};
    extension().graphRequest(*this, request, [this, response](const FacebookResult& result) {
        if (result.outcome != Outcome::Finished) {
            LOG.info("failedGraphRequest {0}", result.errorMessage);
        }
        // A failed request takes the same way: text that cannot be parsed becomes null, which
        // leaves no rows, and the answer still goes out.
        const Json page = json::parseOrNull(result.data);
        Json rows = Json::array();
        for (const Json& person : json::elements(json::at(page, "data"))) {
            // The picture object is passed on whole, because fb::read looks for the url under
            // picture, then data.
            rows.push_back({{"id", json::at(person, "id")},
                            {"name", json::at(person, "name")},
                            {"picture", json::at(person, "picture")}});
        }
        answer(response, {{"data", std::move(rows)}});
    });
}

void FacebookMobile::addExcludedIds(const FriendIds& ids) {
    for (const std::string& id : ids) {
        // The form of the id decides the list: one that reads as a number, such as "12345",
        // belongs to a game friend, any other to an invitable one. An id already listed is not
        // added again.
        const bool isNumeric = json::as<double>(Json(id)).has_value();
        FriendIds& excluded = isNumeric ? _excludedGameFriends : _excludedInvitableFriends;
        if (std::ranges::find(excluded, id) == excluded.end()) {
            excluded.push_back(id);
        }
    }
}

void FacebookMobile::inviteFriends(const FriendIds& ids) {
    const GraphRequest request{APP_REQUESTS,
                               "POST",
                               {{"message", "Come and join me on Pellamor Dorere"}, {"to", joined(ids)}},
                               PUBLISH_PERMISSION};
    extension().graphRequest(*this, request, [this](const FacebookResult& result) {
        if (result.outcome == Outcome::Finished) {
            answer(fb::INVITE_FRIENDS_RESPONSE.name, json::parseOrNull(result.data));
        } else {
            logUnfinishedDialog(result);
            answer(fb::INVITE_FRIENDS_RESPONSE.name, {{"data", Json::object()}});
        }
    });
    // Excluded as soon as the request is made, whatever its outcome, whereas giftFriends waits for
    // the dialog to end.
    addExcludedIds(ids);
}

void FacebookMobile::giftFriends(const FriendIds& ids, const std::string& gift) {
    // The ids are captured by value, since the dialog ends after the caller's list may be gone.
    extension().showGameRequestDialog(*this, {giftMessage(gift), joined(ids), "send", getGiftId(gift)},
                                      [this, ids](const FacebookResult& result) { onGiftDialogEnded(ids, result); });
}

void FacebookMobile::onGiftDialogEnded(const FriendIds& ids, const FacebookResult& result) {
    LOG.info("onGiftFriendResponse");
    const Json outcome = json::parseOrNull(result.data);
    if (result.outcome == Outcome::Finished) {
        LOG.info("Successfully invited friends dialog:{0}", maskedJson(outcome));
        // A finished dialog whose data has no readable "to" list excludes nobody.
        if (const auto recipients = json::optional<FriendIds>(outcome, "to")) {
            LOG.info("Invited these people :{0}", joined(*recipients));
            addExcludedIds(ids);
        }
    } else {
        logUnfinishedDialog(result);
    }
    // Sent for each outcome; data that cannot be parsed arrives as null.
    answer(fb::SEND_GIFTS_RESPONSE.name, outcome);
}

std::string FacebookMobile::getGiftId(const std::string& gift) {
    const ServiceSettings& settings = ServiceSettings::instance();
    const auto row = std::ranges::find(settings.giftIds, settings.facebookAppId, &GiftObjects::appId);
    // An app id without a row gives an empty gift id, and so does a gift other than "coin" or
    // "freespin".
    if (row == settings.giftIds.end()) {
        return {};
    }
    return gift == "coin" ? row->coin : gift == "freespin" ? row->freespin : "";
}

void FacebookMobile::loadAppRequests(BridgeCallback callback) {
    extension().graphRequest(*this, {APP_REQUESTS}, [callback = std::move(callback)](const FacebookResult& result) {
        if (result.outcome == Outcome::Finished) {
            LOG.info("success: {0}", maskedText(result.data));
            callIfSet(callback, json::parseOrNull(result.data));
        } else {
            // The callback is not called on a failure, so a caller must not depend on it to go on.
            LOG.info("fail: {0}", result.errorMessage);
        }
    });
}

void FacebookMobile::consumeRequest(const std::string& request, Callback callback) {
    // Here the callback runs whether or not the deletion succeeded, so it tells only that the
    // request is over.
    extension().graphRequest(*this, {APP_REQUESTS, "DELETE", {{"ids", request}}},
                             [callback = std::move(callback)](const FacebookResult&) { callIfSet(callback); });
}

}  // namespace pellamor
