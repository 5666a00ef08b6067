/*
 * Fetches the waiting app requests and redeems single gifts, sending the user's Facebook token
 * with both. The listing is a form post, while collecting goes through AccountSync's claim, whose
 * reader enters the new balance or free plays into the account before the caller's handler gets
 * the result.
 */
#include "services/facebook/GiftRequests.h"

#include "services/user/AccountSync.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

// Empty when there is no user; the request is still sent then.
std::string accessToken() {
    const User* user = AccountSync::instance().user();
    return user ? user->facebookAccessToken() : "";
}

// Only the id is required. A row without an object keeps the default one, and an object without a
// bonusId gets 0.
AppRequest readRequest(const Json& row) {
    const Json& from = json::at(row, "from");
    AppRequest request{json::required<std::string>(row, "id"), json::get(from, "name", ""), json::get(from, "url", ""),
                       json::get(row, "message", "")};
    if (const Json* object = json::find(row, "object")) {
        request.object = {json::get(*object, "type", ""), json::get<std::int64_t>(*object, "bonusId", 0)};
    }
    return request;
}

std::vector<AppRequest> readRequests(const Json& answer) {
    return json::list(answer, "apprequests", readRequest);
}

// Reading changes the account, so run it once for an answer. Types other than "coin" and "play"
// come back with the default balance and 0 free plays.
CollectedGift readGift(const Json& answer) {
    AccountSync& sync = AccountSync::instance();
    CollectedGift gift{json::get(answer, "type", ""), {}};
    if (gift.type == "coin") {
        gift.balance = sync.receiveBalance(json::required<std::int64_t>(answer, "coins"));
    } else if (gift.type == "play") {
        // At once, or the next save would take them away again.
        gift.freeplays = sync.receiveFreeplays(json::required<std::int64_t>(answer, "freeplays"));
    }
    return gift;
}

}  // namespace

void getAppRequests(const Owner& owner, OnAnswer<std::vector<AppRequest>> onDone, OnFailure onFailed) {
    postForm(owner, "social/getAppRequests", {{"access_token", accessToken()}},
             readInto(readRequests, std::move(onDone)), std::move(onFailed));
}

void collectGift(const Owner& owner, const std::string& giftId, OnAnswer<CollectedGift> onDone, OnFailure onFailed) {
    AccountSync::instance().claim(owner, "social/collectGift", {{"giftId", giftId}, {"access_token", accessToken()}},
                                  readGift, std::move(onDone), std::move(onFailed));
}

}  // namespace pellamor
