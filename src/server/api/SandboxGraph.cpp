/*
 * Plays a social network's graph for the people in the game data: profiles, friends, requests,
 * feed posts and payments. `sandboxGraph` takes the caller from the access token, picks an `Edge`
 * by method and path, and passes the person on as `me`. The edges write through the transaction
 * that `Api::answer` opened, so a refusal halfway through a list also undoes the entries before
 * it.
 */
#include "server/api/Handlers.h"
#include "server/api/Records.h"
#include "server/store/Purchases.h"
#include "server/store/Sandbox.h"
#include "server/utils/Refusal.h"
#include "server/utils/Text.h"

#include <nlohmann/json.hpp>

namespace pellamor::server::api {
namespace {

constexpr std::string_view SHARE_LINK_MARK = "?share_bonus=";
// The refusal in `sendRequests` spells this number out, so the two have to change together.
constexpr std::size_t MAX_RECIPIENTS = 50;
constexpr std::size_t MAX_MESSAGE_BYTES = 256;

Json profile(Call& call, const Person& person) {
    return {{"id", person.id}, {"name", person.name}, {"picture", {{"data", {{"url", call.pictureUrl(person)}}}}}};
}

Json profiles(Call& call, const std::vector<Person>& people) {
    Json rows = Json::array();
    for (const Person& person : people) {
        rows.push_back(profile(call, person));
    }
    return {{"data", rows}};
}

Json friends(Call& call, const Person& me) {
    return profiles(call, sandbox::friendsOf(call.tx.data, me));
}

// The person is unused, but `Edge` needs every handler to have the same signature.
Json invitableFriends(Call& call, const Person&) {
    return profiles(call, call.tx.data.sandbox.invitable);
}

Json receivedRequests(Call& call, const Person& me) {
    return {{"data", records::appRequests(call, me.id)}};
}

std::string_view kindOfObject(const SandboxData& sandbox, const std::string& objectId) {
    // No object means a plain message; any other id has to be one of the two gift objects in the
    // game data.
    if (objectId.empty()) {
        return AppRequest::PLAIN;
    }
    if (objectId == sandbox.coinObjectId) {
        return AppRequest::COIN;
    }
    if (objectId == sandbox.freespinObjectId) {
        return AppRequest::FREEPLAY;
    }
    throw Refusal(Status::NotFound, "No such gift object.");
}

Json sendRequests(Call& call, const Person& me) {
    const std::string to = readText(call.fields, "to");
    // These are views into `to`, which has to live as long as they do.
    const std::vector<std::string_view> recipients = split(to, ',');
    AppRequest request{.sender = me.id,
                       .kind =
                           std::string(kindOfObject(call.tx.data.sandbox, readOptionalText(call.fields, "object_id"))),
                       .message = readOptionalText(call.fields, "message")};
    if (recipients.empty() || recipients.size() > MAX_RECIPIENTS || request.message.size() > MAX_MESSAGE_BYTES) {
        throw Refusal(Status::BadRequest, "A request takes 1 to 50 recipients and a short message.");
    }

    for (const std::string_view recipient : recipients) {
        if (recipient == me.id || sandbox::findPerson(call.tx.data, recipient) == nullptr) {
            throw Refusal(Status::NotFound, "No such friend.");
        }
        request.recipient = recipient;
        // One struct serves all recipients, so the answer carries the id of the last request: with
        // ids 7, 8 and 9 it is 9.
        request.id = sandbox::deliver(call.tx, request);
    }
    return {{"request", std::to_string(request.id)}, {"to", recipients}};
}

Json deleteRequests(Call& call, const Person& me) {
    const std::string ids = readText(call.fields, "ids");
    for (const std::string_view id : split(ids, ',')) {
        const auto request = gifts::find(call.tx, parseId(id));
        // Someone else's request gets the same answer as one that does not exist.
        if (!request || request->recipient != me.id) {
            throw Refusal(Status::NotFound, "No such request.");
        }
        gifts::close(call.tx, request->id);
    }
    return {};
}

void offerToFriends(Transaction& tx, const Person& me, Id bonusId) {
    const auto bonus = bonuses::find(tx, bonusId);
    // Whatever id the link holds, the bonus has to be one for sharing that belongs to the account
    // of `me`.
    if (!bonus || bonus->kind != Bonus::SHARED || accounts::load(tx, bonus->account).socialId != me.id) {
        throw Refusal(Status::NotFound, "No such bonus.");
    }
    for (const Person& person : sandbox::friendsOf(tx.data, me)) {
        // Posting the same link again makes no second offer to a friend for whom one is found.
        if (!gifts::findOffer(tx, person.id, bonusId)) {
            gifts::send(tx, {.sender = me.id,
                             .recipient = person.id,
                             .kind = std::string(AppRequest::SHARED_BONUS),
                             .bonus = bonusId});
        }
    }
}

Json postToFeed(Call& call, const Person& me) {
    const std::string link = readOptionalText(call.fields, "link");
    // A link ending in "?share_bonus=12" offers bonus 12; one without the mark is simply accepted.
    if (const std::size_t mark = link.rfind(SHARE_LINK_MARK); mark != std::string::npos) {
        offerToFriends(call.tx, me, parseId(link.substr(mark + SHARE_LINK_MARK.size())));
    }
    // The post itself is not kept; its id is made from the person and the time.
    return {{"id", me.id + "_" + std::to_string(call.tx.now)}};
}

Json pay(Call& call, const Person& me) {
    const CoinPack& pack = purchases::packOf(call.tx.data, purchases::productId(readInteger(call.fields, "amount")));
    // The purchase is recorded but not redeemed here: that is left to `consumePurchases`, and
    // `welcome` reports until then that something is unpaid.
    purchases::record(call.tx, sandbox::connect(call.tx, me).id, call.tx.newSecret(), pack);
    return {{"status", "completed"}};
}

struct Edge {
    std::string_view method;
    std::string_view path;
    Json (*handler)(Call&, const Person& me);
};

constexpr Edge EDGES[] = {
    {"GET", "me", profile},
    {"GET", "me/friends", friends},
    {"GET", "me/invitable_friends", invitableFriends},
    {"GET", "me/apprequests", receivedRequests},
    {"POST", "me/apprequests", sendRequests},
    {"DELETE", "me/apprequests", deleteRequests},
    {"POST", "me/feed", postToFeed},
    {"POST", "me/payments", pay},
};

}  // namespace

Json sandboxGraph(Call& call) {
    const Person& me = sandbox::checkToken(call.tx.data, readOptionalText(call.fields, "access_token"));
    const std::string method = readOptionalText(call.fields, "method");
    for (const Edge& edge : EDGES) {
        // A request without a method counts as GET.
        if (edge.path == call.tail && edge.method == (method.empty() ? "GET" : method)) {
            return edge.handler(call, me);
        }
    }
    throw Refusal(Status::NotFound, "No such graph request.");
}

}  // namespace pellamor::server::api
