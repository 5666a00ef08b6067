/*
 * Logs devices in, as a guest or as a person with an access token, joins a guest to that person's
 * account, and stores the balances and progress that the app reports. `login` and `merge` ask for
 * no session, so they work from the token and guest id in the form and leave `call.account` alone.
 * Both end in `welcome`, which opens the session and builds the answer. `updateUser` changes
 * `call.account` scope by scope and saves it after the last one.
 */
#include "server/api/Handlers.h"
#include "server/api/Records.h"
#include "server/store/Purchases.h"
#include "server/store/Sandbox.h"
#include "server/utils/Refusal.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace pellamor::server::api {
namespace {

/// Opens a session and tells the device all that it needs.
Json welcome(Call& call, const Account& account) {
    Transaction& tx = call.tx;
    // `Api::answer` reads `newSession` once the handler returns; the same id goes into the body
    // for the routes that expect it in their JSON.
    call.newSession = accounts::openSession(tx, account.id);
    // Comes before the uncollected bonuses are read below, so that one issued by this login is in
    // the same answer.
    bonuses::issueDaily(tx, account, tx.now);

    const Json excludedIds = gifts::recentRecipients(tx, account.socialId);
    // `uuid`, `social` and `can_merge` hold defaults for the callers to overwrite. The balances
    // come from the struct passed in and are not read afresh, so it must already hold the caller's
    // changes.
    const Json user = {
        {"sessionId", call.newSession},
        {"uuid", nullptr},
        {"social", nullptr},
        {"can_merge", false},
        {"account",
         {{"id", account.id},
          {"username", account.name},
          {"coins", account.coins},
          {"coins_collected", account.coinsCollected},
          {"coins_bought", account.coinsBought},
          {"watched_tutorial", account.watchedTutorial}}},
        {"progression", {{"level", account.level}, {"xp", account.xp}, {"points", account.points}}},
        {"freeplays", {{"freeplays", account.freeplays}}},
        {"items", records::inventory(accounts::inventory(tx, account.id))},
        {"excluded_ids", Json::array({{{"friends_social_ids", toText(excludedIds)}}})},
        {"hourlybonus", records::hourlyBonus(bonuses::currentHourly(tx, account), tx.now)},
        {"dailybonus", records::dailyBonuses(bonuses::uncollectedDailies(tx, account.id), tx.now)},
        {"has_gifts", !gifts::waitingFor(tx, account.socialId).empty()},
        {"has_unpaid_products", !purchases::unredeemed(tx, account.id).empty()},
    };
    return {{"platform", records::platform(call)}, {"user", user}};
}

Json welcomeSocial(Call& call, const Account& account, const Person& person) {
    Json answer = welcome(call, account);
    answer["user"]["social"] = {{"id", person.id}, {"name", person.name}, {"picture", call.pictureUrl(person)}};
    return answer;
}

/// Once the records were found damaged, a guest id that opens nothing may name the account that it had. It gets that
/// back when no other guest id opens it: the damage took the link and left the account.
std::optional<Account> relinkAfterDamage(Call& call, std::string_view guestId) {
    const std::string named = readOptionalText(call.fields, "account");
    Id account = 0;
    const auto [end, error] = std::from_chars(named.data(), named.data() + named.size(), account);
    // The whole text has to be a number: "12x" parses as 12 but stops at the x, so it names no
    // account. That is no refusal; the device then gets a new guest account.
    if (!call.tx.db.salvage() || guestId.empty() || named.empty() || error != std::errc() ||
        end != named.data() + named.size()) {
        return std::nullopt;
    }
    return accounts::relinkGuest(call.tx, account, guestId);
}

/// An id that opens no guest account gets a new one: refusing it would lock the device out for good.
Json welcomeGuest(Call& call, std::string guestId) {
    auto account = accounts::findByGuestId(call.tx, guestId);
    if (!account) {
        account = relinkAfterDamage(call, guestId);
    }
    // An id whose account is no longer a guest's does not open it here either.
    if (!account || !account->isGuest()) {
        guestId = call.tx.newSecret();
        account = accounts::createGuest(call.tx, guestId);
    }
    Json answer = welcome(call, *account);
    answer["user"]["uuid"] = guestId;
    return answer;
}

/// A guest that is already part of the account counts too, so that a merge whose answer was lost can be repeated.
bool canMerge(const std::optional<Account>& guest, const Account& into) {
    return guest && (guest->isGuest() || guest->id == into.id);
}

// Overwrites with the app's own totals, not with differences, and touches only the copy in
// `call.account`.
void applyUpdate(Call& call, const Json& scope, const Json& data) {
    Account& account = call.account;
    if (scope == "account") {
        account.coins = readInteger(data, "coins");
        account.coinsCollected = readInteger(data, "coins_collected");
        account.watchedTutorial = readInteger(data, "watched_tutorial");
    } else if (scope == "progression") {
        // Levels count from 1, so the number of levels is also the highest one.
        account.level = readInteger(data, "level", 1, std::ssize(call.tx.data.levels));
        account.xp = readInteger(data, "xp");
        account.points = readInteger(data, "points");
    } else if (scope == "freeplays") {
        account.freeplays = readInteger(data, "freeplays");
    } else {
        throw Refusal(Status::BadRequest, "No such scope.");
    }
}

}  // namespace

Json login(Call& call) {
    const std::string token = readOptionalText(call.fields, "access_token");
    const std::string guestId = readOptionalText(call.fields, "uuid");
    if (token.empty()) {
        return welcomeGuest(call, guestId);
    }

    const Person& person = sandbox::checkToken(call.tx.data, token);
    const Account account = sandbox::connect(call.tx, person);
    Json answer = welcomeSocial(call, account, person);
    // The guest id only tells whether a merge can be offered; nothing is joined until the app asks
    // for `merge`.
    answer["user"]["can_merge"] = canMerge(accounts::findByGuestId(call.tx, guestId), account);
    return answer;
}

Json merge(Call& call) {
    const Person& person = sandbox::checkToken(call.tx.data, readText(call.fields, "access_token"));
    Account account = sandbox::connect(call.tx, person);
    const auto guest = accounts::findByGuestId(call.tx, readText(call.fields, "uuid"));
    if (!canMerge(guest, account)) {
        throw Refusal(Status::Conflict, "There is no such guest to merge.");
    }
    // On a repeated merge the guest id already opens `account`, so the joining is skipped and only
    // the welcome is sent again.
    if (guest->isGuest()) {
        accounts::merge(call.tx, *guest, account);
    }
    return welcomeSocial(call, account, person);
}

Json updateUser(Call& call) {
    const Json scopes = parseList(readText(call.fields, "scope"));
    const Json data = parseList(readText(call.fields, "data"));
    // The lists pair up by position, and reading `data` past its end would be undefined.
    if (scopes.size() != data.size()) {
        throw Refusal(Status::BadRequest, "'scope' and 'data' differ in length.");
    }
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        applyUpdate(call, scopes[i], data[i]);
    }
    accounts::save(call.tx, call.account);
    return {};
}

}  // namespace pellamor::server::api
