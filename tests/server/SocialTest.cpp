/*
 * Plays one player against the server's social endpoints and checks that gifts, requests and
 * shared bonuses reach the right person and pay once. Requests go in and out by two routes, the
 * social/ and user/ endpoints and the sandbox/graph/ paths, and the tests cross between them: what
 * one route sends must show up, or be gone, on the other. The device's current login and the
 * fixture's clock are shared by the steps of a test, so the order of logins and clock changes
 * matters.
 */
#include "server/ServerFixture.h"
#include "server/utils/Packing.h"

namespace pellamor::server {
namespace {

const Form PLAYER = {{"access_token", PLAYER_TOKEN}};

class Social : public ServerFixture {
protected:
    // Asks the server afresh on every call, so a second call shows what a collect or a delete in
    // between has changed.
    Json waiting() { return device.post("social/getAppRequests", PLAYER).json()["apprequests"]; }

    Reply collect(const Json& gift) {
        return device.post("social/collectGift", {{"access_token", PLAYER_TOKEN}, {"giftId", gift["id"]}});
    }

    // Everything travels as a POST, with the real method as a form field. The insert leaves a key
    // that is already present alone, so a caller that passes its own access_token acts as that
    // person instead of the player.
    Reply graph(const std::string& method, const std::string& path, Form form = {}) {
        form.insert({{"access_token", PLAYER_TOKEN}, {"method", method}});
        return device.post("sandbox/graph/" + path, form);
    }

    Json excludedIds() {
        // The list arrives as a string that itself holds JSON, hence the second parse.
        return Json::parse(device.login(PLAYER)["excluded_ids"][0]["friends_social_ids"].get<std::string>());
    }
};

TEST_F(Social, TwoGiftsWaitForWhoeverConnectsAndPayOnce) {
    EXPECT_EQ(device.login(PLAYER)["has_gifts"], true);
    const Json gifts = waiting();
    ASSERT_EQ(gifts.size(), 2);
    EXPECT_EQ(gifts[0]["from"]["url"], server->url() + "shareicons/friend_beatriz.png");

    // The second pass repeats both collects and must get the same answers. 11000 is the 10000 of a
    // new account plus one gift of 1000; paying again would give 12000 coins or 10 free plays.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(collect(gifts[0]).json()["type"], "coin");
        EXPECT_EQ(collect(gifts[1]).json(),
                  Json({{"success", true}, {"type", "play"}, {"coins", 11000}, {"freeplays", 5}}));
    }
    EXPECT_EQ(device.login(PLAYER)["has_gifts"], false);
}

TEST_F(Social, AGiftReachesTheFriendWhoAnswersOnceADay) {
    logInAs({.facebook = true});
    const Form gift = {{"to", FRIEND_ID + ",invite-ivy"}, {"object_id", "900000000000002"}, {"message", "For you"}};
    EXPECT_EQ(graph("POST", "me/apprequests", gift).json()["to"], Json({FRIEND_ID, "invite-ivy"}));
    // The same gift again on the same day. Two recipients and two sends must leave a single answer
    // waiting, while both recipients count as excluded.
    graph("POST", "me/apprequests", gift);

    ASSERT_EQ(waiting().size(), 1);
    EXPECT_EQ(waiting()[0]["object"]["type"], "freeplay");
    EXPECT_EQ(excludedIds(), Json({FRIEND_ID, "invite-ivy"}));

    const Json theirs = graph("GET", "me/apprequests", {{"access_token", FRIEND_TOKEN}}).json()["data"].at(0);
    EXPECT_EQ(theirs["from"]["name"], "Alex Morgan");
    EXPECT_EQ(theirs["message"], "For you");
    // This gift is addressed to the friend, and both calls here use the player's token, so neither
    // may touch it.
    EXPECT_EQ(collect(theirs).status, 404);
    EXPECT_EQ(graph("DELETE", "me/apprequests", {{"ids", theirs["id"]}}).status, 404);

    // A day later the exclusions have run out. One unknown recipient refuses the whole request, so
    // the list stays empty even though a valid friend was named beside it.
    now += 24 * HOUR;
    EXPECT_EQ(graph("POST", "me/apprequests", {{"to", FRIEND_ID + ",nobody"}}).status, 404);
    EXPECT_EQ(excludedIds(), Json::array());
}

TEST_F(Social, APlainRequestCarriesNothingAndIsDeleted) {
    logInAs({.facebook = true, .gifts = {GiftKind::Plain}});
    const Json request = waiting().at(0);

    EXPECT_FALSE(request.contains("object"));
    // With no object there is nothing to collect, so deleting is what clears such a request.
    EXPECT_EQ(collect(request).status, 404);
    EXPECT_EQ(graph("DELETE", "me/apprequests", {{"ids", request["id"]}}).status, 200);
    EXPECT_TRUE(waiting().empty());
}

TEST_F(Social, ASharedBonusIsCollectedOnceByEachFriend) {
    // The bonus has to be made while the device is logged in as the friend; logInAs then switches
    // to the player, who may not share it.
    device.login({{"access_token", FRIEND_TOKEN}});
    const Json bonus = device.post(device.own("user/getNewShareBonusId/")).json()["bonus"];
    const std::string link = "https://example.com/?share_bonus=" + bonus["id"].dump();
    logInAs({.coins = 0, .facebook = true});
    EXPECT_EQ(graph("POST", "me/feed", {{"link", link}}).status, 404) << "not the player's to share";

    // The second pass shares the same link again, which must bring no new request. The player
    // starts from 0 coins, so the balance equals the prize after one payment and would be double
    // after two.
    for (int attempt = 0; attempt < 2; ++attempt) {
        graph("POST", "me/feed", {{"access_token", FRIEND_TOKEN}, {"link", link}});
        if (attempt == 0) {
            EXPECT_EQ(waiting().at(0)["object"], Json({{"type", "shared_bonus"}, {"bonusId", bonus["id"]}}));
        }
        const Reply reply = device.post(device.own("user/consumeBonus/"), {{"bonusId", bonus["id"].dump()}});
        EXPECT_EQ(reply.json()["coins"], bonus["prize"]);
        EXPECT_TRUE(waiting().empty());
    }
}

TEST_F(Social, TheLeaderboardPlacesThePlayerAmongTheFriends) {
    const Json friends = graph("GET", "me/friends").json()["data"];
    device.login();
    // This score puts the player behind two friends, so the entry is at index 2 with position 3,
    // and the packed lobby ranking must agree.
    device.save(0, 1, 700000);

    const Json board = device.postJson("user/leaderboard").json()["leaderboard"];
    ASSERT_EQ(board["top3"].size(), 3);
    EXPECT_EQ(board["top3"][0]["username"], friends[0]["name"]);
    EXPECT_EQ(board["top3"][0]["picture"], friends[0]["picture"]["data"]["url"]);
    ASSERT_EQ(board["me"].size(), friends.size() + 1);
    EXPECT_EQ(
        board["me"][2],
        Json({{"iduser", device.id}, {"position", 3}, {"username", account().name}, {"coins_collected", 700000}}));

    const std::string packed = device.post("server/ranking.php", {{"action", "lobby"}}).body;
    EXPECT_EQ(unpackMessage(packed), R"({"ranking":[{"rank":3}]})");
}

TEST_F(Social, EverySamplePersonHasAPictureInTheShippedContent) {
    // Options are read when the server starts, so the restart has to follow this change.
    options.contentFolders = {defaultContentFolder()};
    restart();

    Json people = graph("GET", "me/invitable_friends").json()["data"];
    const Json friends = graph("GET", "me/friends").json()["data"];
    people.insert(people.end(), friends.begin(), friends.end());
    people.push_back(graph("GET", "me").json());

    for (const Json& person : people) {
        const std::string url = person["picture"]["data"]["url"];
        // The server's address ends in a slash; cutting it off leaves the relative path that the
        // device asks for.
        EXPECT_EQ(device.get(url.substr(server->url().size())).status, 200) << url;
    }
}

TEST(Packing, ReadsWhatAnotherEncoderPacked) {
    // The packed text is fixed here instead of being made by the test, so it pins the format that
    // unpackMessage has to accept from outside.
    EXPECT_EQ(unpackMessage("eJyLjgUAARUAuQ=="), "[]");
}

}  // namespace
}  // namespace pellamor::server
