/*
 * Matches a request's path against a table and runs the handler found there. The route decides how
 * the body is read and which proof of identity is checked first. Parsing happens before the
 * transaction opens; `identify`, the handler and the making of the response happen inside it, so a
 * `Refusal` from either of the first two undoes what was written.
 */
#include "server/api/Api.h"

#include "server/api/Handlers.h"
#include "server/store/Sandbox.h"

#include <nlohmann/json.hpp>

namespace pellamor::server {
namespace {

/// What a caller has to show.
enum class Proof {
    // `call.account` stays as it was made, so a handler that needs to know who is calling has to
    // find out for itself.
    Nothing,
    Cookie,
    // The path must also end in the id of the session's account, as in "user/update/12".
    CookieOfPathId,
    CookieOfToken,
    SessionInJson,  ///< the body is then JSON and not a form
};

struct Route {
    std::string_view path;  ///< one that ends in a slash may be followed by more
    Proof proof;
    Json (*handler)(Call&);
};

constexpr Route ROUTES[] = {
    {"access/login", Proof::Nothing, api::login},
    {"access/merge", Proof::Nothing, api::merge},
    {"user/update/", Proof::CookieOfPathId, api::updateUser},
    {"user/consumeBonus/", Proof::CookieOfPathId, api::consumeBonus},
    {"user/consumeHourlyBonus/", Proof::CookieOfPathId, api::consumeHourlyBonus},
    {"user/getNewShareBonusId/", Proof::CookieOfPathId, api::newShareBonus},
    {"user/insertAction/", Proof::CookieOfPathId, api::insertAction},
    {"user/insertRounds/", Proof::CookieOfPathId, api::insertRounds},
    {"user/insertBonus", Proof::SessionInJson, api::insertBonus},
    {"user/leaderboard", Proof::SessionInJson, api::leaderboard},
    {"payment/loadcoins/", Proof::Nothing, api::loadCoins},
    {"payment/consumeApplePurchase/", Proof::Cookie, api::consumePurchases},
    {"payment/consumeAndroidPurchase/", Proof::Cookie, api::consumePurchases},
    {"payment/insertMobilePayment", Proof::Cookie, api::insertPayment},
    {"social/getAppRequests", Proof::CookieOfToken, api::appRequests},
    {"social/collectGift", Proof::CookieOfToken, api::collectGift},
    {"item/buyItems", Proof::SessionInJson, api::buyItems},
    {"item/useItem", Proof::SessionInJson, api::useItem},
    {"server/logger.php", Proof::Cookie, api::insertUsage},
    {"server/ranking.php", Proof::Cookie, api::ranking},
    {"sandbox/graph/", Proof::Nothing, api::sandboxGraph},
};

const Route& routeOf(std::string_view path) {
    for (const Route& route : ROUTES) {
        // "user/update/12" fits "user/update/", but "user/leaderboard/" does not fit
        // "user/leaderboard", which must match in full. The first row that fits wins.
        if (route.path.ends_with('/') ? path.starts_with(route.path) : path == route.path) {
            return route;
        }
    }
    throw Refusal(Status::NotFound, "No such path.");
}

// Every proof that gets here needs a session that opens an account; the path id and the token are
// compared only after that.
Account identify(const Call& call, Proof proof, const std::string& cookie) {
    const auto account = accounts::findBySession(
        call.tx, proof == Proof::SessionInJson ? readOptionalText(call.fields, "sessionId") : cookie);
    if (!account) {
        throw Refusal(Status::Unauthorized, "Not logged in.");
    }
    if (proof == Proof::CookieOfPathId && parseId(call.tail) != account->id) {
        throw Refusal(Status::Forbidden, "That is another account.");
    }
    if (proof == Proof::CookieOfToken &&
        sandbox::checkToken(call.tx.data, readOptionalText(call.fields, "access_token")).id != account->socialId) {
        throw Refusal(Status::Forbidden, "The access token is another account's.");
    }
    return *account;
}

Response toResponse(Json answer, std::string session) {
    // Text drops the session, so a handler that logs somebody in has to answer with an object.
    if (answer.is_string()) {
        return {.body = answer.get<std::string>(), .contentType = "text/plain"};
    }
    // `emplace` keeps a `success` that the handler set itself, and turns the null of a handler
    // that returned nothing into an object. An array would make it throw.
    answer.emplace("success", true);
    return {.body = toText(answer), .session = std::move(session)};
}

}  // namespace

Api::Api(Store& store, const AssetHost& assets, std::string serverUrl)
    : _store(store), _assets(assets), _serverUrl(std::move(serverUrl)) {}

Response Api::answer(const Request& request) const {
    const Route& route = routeOf(request.path);
    const Json fields = route.proof == Proof::SessionInJson ? parseObject(request.body) : parseForm(request.body);

    Response response;
    _store.transact([&](Transaction& tx) {
        // The call only refers to `fields` and to the path, so both have to outlive it. For
        // "user/update/12" the tail is "12".
        Call call{tx, _assets, _serverUrl, fields, std::string_view(request.path).substr(route.path.size())};
        if (route.proof != Proof::Nothing) {
            call.account = identify(call, route.proof, request.session);
        }
        Json answer = route.handler(call);
        response = toResponse(std::move(answer), call.newSession);
    });
    return response;
}

}  // namespace pellamor::server
