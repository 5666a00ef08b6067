/*
 * Logs in guests and Facebook accounts against the test server and checks the user, the stored
 * guest id, the alerts and the requests made. Merging covers a guest who connects to an existing
 * Facebook account: its constructor stops at the question, a test answers with one of three
 * callbacks through choose(), and expectAccount() checks which account came out and that saves go
 * to it.
 */
#include "platform/extensions/sandbox/SandboxPush.h"
#include "scenes/display/LoaderIcon.h"
#include "services/net/NetLoader.h"
#include "services/user/LoginAnswer.h"
#include "support/ServicesTest.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

using server::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;

constexpr const char* GIVE_UP = "Problem during login, please restart the application and try again later.";

using LoggingIn = ServicesTest;

TEST_F(LoggingIn, GivesANewGuestAnAccountToComeBackTo) {
    // Nobody is logged in yet, so this save sends nothing and the login stays the sole request.
    user->save();
    user->load();
    runFor(2);
    const std::uint32_t id = user->uid();
    EXPECT_THAT(takePaths(), ElementsAre("access/login"));
    EXPECT_EQ(user->coins(), stored().coins);
    EXPECT_EQ(user->progression()->level->id, 1);
    EXPECT_EQ(user->hourlyBonus()->pool.size(), 12u);
    EXPECT_EQ(user->dailyBonus()->current->pool.size(), 12u);
    EXPECT_EQ(SandboxPush::install().tags(),
              (PushTags{{"userAlias", stored().name}, {"uid", std::int64_t{id}}, {"fblogged", false}}));

    user->load({}, getBag("uuid").value());
    settle();
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(user->uid(), id);
}

TEST_F(LoggingIn, TriesTwiceAndThenLeavesTheRecordAsItWas) {
    const auto account = logIn({.coins = 70});
    // Each kind of failure costs two attempts and then an alert. logins stays at the 1 of the
    // first login, and the 70 + 5 coins saved afterwards still go to that account.
    for (const Fault fault : {Fault::Drop, Fault::Status500, Fault::Garbage}) {
        probe.setFault("access", fault);
        LoaderIcon::getInstance().startLoading();
        user->load();
        settle();
        EXPECT_THAT(takePaths(), ElementsAre("access/login", "access/login"));
        EXPECT_EQ(alert(), GIVE_UP);
        EXPECT_FALSE(LoaderIcon::getInstance().isLoading());
        closeAlert();
    }
    EXPECT_THAT(takeErrors(), HasSubstr("Login failed."));
    EXPECT_EQ(logins, 1);

    user->credit(5);
    user->save();
    runFor(2);
    EXPECT_EQ(probe.account(account.id).coins, 75);
}

TEST_F(LoggingIn, ReadsAnAnswerWholeOrNotAtAll) {
    Json answer;
    // Fetches a real answer as text, because LoginAnswer::read() needs a whole one to start from.
    // The cases below then break one value at a time in a copy.
    NetLoader::post(caller, "access/login", {{"system", "ios"}}, [&](const auto& text) { answer = json::parse(text); },
                    {});
    settle();
    answer["user"]["account"]["id"] = "42";
    // These lists are JSON inside strings; numbers and strings both come out as text, in the order
    // given.
    answer["user"]["excluded_ids"] =
        json::parse(R"([{"friends_social_ids": "[1, \"a\"]"}, {"friends_social_ids": "[3]"}])");
    EXPECT_EQ(LoginAnswer::read(answer).accountId, 42u);
    EXPECT_THAT(LoginAnswer::read(answer).excludedIds, ElementsAre("1", "a", "3"));

    const std::pair<const char*, Json> faults[] = {
        {"/user/account/id", "7/../8"}, {"/user/account/id", -7},       {"/user/account/coins", nullptr},
        {"/user/sessionId", nullptr},   {"/user/progression", nullptr}, {"/platform/levels", Json::array()}};
    for (const auto& [where, value] : faults) {
        Json broken = answer;
        broken[Json::json_pointer(where)] = value;
        EXPECT_THROW(LoginAnswer::read(broken), JsonError) << where;
    }
}

/// A guest with 100 coins has connected to a Facebook account with 30, and is being asked what to do.
class Merging : public ServicesTest {
protected:
    Merging() {
        user->setFacebookMergeAccount([this](Callback merge, Callback asGuest, Callback asFacebook) {
            accept = std::move(merge);
            keepGuest = std::move(asGuest);
            reject = std::move(asFacebook);
        });
        // guest and facebook are prepared before this body runs. Loading with the token and the
        // guest id together raises the question, so no login has counted yet. Taking the requests
        // at the end leaves a test with those made after its choice.
        setBag("uuid", guest.guestId, true);
        user->load(facebook.accessToken, guest.guestId);
        settle();
        EXPECT_EQ(logins, 0);
        probe.takeRequests();
    }

    void choose(const Callback& choice) {
        choice();
        settle();
    }

    /// Also that the session is that account's.
    void expectAccount(const server::PreparedAccount& account, int coins, bool merged) {
        EXPECT_EQ(logins, 1);
        EXPECT_EQ(user->uid(), account.id);
        EXPECT_EQ(user->fbLogged(), account.id == facebook.id);
        // Reading justMerged() clears it, so the second call gives false and a call placed before
        // this one would spoil the check.
        EXPECT_EQ(user->justMerged(), merged);
        EXPECT_FALSE(user->justMerged());
        // A merge uses up the stored guest id; without one it stays for a later return.
        EXPECT_EQ(getBag("uuid"), merged ? std::nullopt : std::optional(guest.guestId));
        user->credit(1);
        user->save();
        runFor(2);
        EXPECT_EQ(stored().coins, coins + 1);
    }

    server::PreparedAccount guest = probe.prepareAccount({.coins = 100});
    server::PreparedAccount facebook = probe.prepareAccount({.coins = 30, .facebook = true});
    Callback accept;
    Callback keepGuest;
    Callback reject;
};

TEST_F(Merging, AcceptingJoinsTheAccountsAndLaterChoicesAreIgnored) {
    choose(accept);
    choose(reject);
    EXPECT_THAT(takePaths(), ElementsAre("access/merge"));
    expectAccount(facebook, 130, true);
}

TEST_F(Merging, RejectingKeepsThemApart) {
    // The Facebook login had its answer before the question came up, so keeping that account needs
    // no further request.
    choose(reject);
    EXPECT_THAT(takePaths(), ElementsAre());
    expectAccount(facebook, 30, false);
}

TEST_F(Merging, ChoosingTheGuestLogsInWithoutTheToken) {
    choose(keepGuest);
    EXPECT_THAT(probe.takeRequests().at(0).fields, ElementsAre(Key("system"), Key("uuid")));
    expectAccount(guest, 100, false);
}

TEST_F(Merging, AFailedRequestFallsBackToFacebook) {
    probe.setFault("access/merge", Fault::Status500);
    choose(accept);
    EXPECT_THAT(takeErrors(), HasSubstr("Merge failed."));
    expectAccount(facebook, 30, false);
}

TEST_F(Merging, AMergeWhoseAnswerIsLostKeepsTheGuestsCoins) {
    // The server merges but the app doesn't hear of it. The Facebook account then shows 100 + 30 =
    // 130 coins, while no merge is reported and the guest id is kept.
    probe.setFault("access/merge", Fault::LoseAnswer);
    choose(accept);
    EXPECT_THAT(takeErrors(), HasSubstr("Merge failed."));
    expectAccount(facebook, 130, false);
}

TEST_F(Merging, AMergeThatCannotBeConfirmedSavesNothingUntilItIsAskedAgain) {
    // This fault covers both access/merge and access/login, so the merge is done on the server and
    // neither login attempt can confirm it. Nobody is logged in until the question is asked and
    // accepted again.
    probe.setFault("access", Fault::LoseAnswer);
    choose(accept);
    EXPECT_THAT(takePaths(), ElementsAre("access/merge", "access/login", "access/login"));
    EXPECT_EQ(alert(), GIVE_UP);
    EXPECT_THAT(takeErrors(), HasSubstr("Merge failed."));
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(probe.account(facebook.id).coins, 130);

    closeAlert();
    probe.setFault("access", Fault::Off);
    user->load(facebook.accessToken, guest.guestId);
    settle();
    choose(accept);
    expectAccount(facebook, 130, true);
}

TEST_F(Merging, ARefusedMergeIsTriedAgainAndKeepsTheGuest) {
    // An answer that can't be read gets the merge itself repeated, unlike a failed request, which
    // falls back to the Facebook account.
    probe.setFault("access/merge", Fault::Garbage);
    choose(accept);
    EXPECT_THAT(takeErrors(), HasSubstr("Error during login"));
    EXPECT_THAT(takePaths(), ElementsAre("access/merge", "access/merge"));
    EXPECT_EQ(alert(), GIVE_UP);
    EXPECT_EQ(getBag("uuid"), guest.guestId);
    EXPECT_FALSE(user->justMerged());
}

TEST_F(Merging, ANewLoginReplacesTheQuestionAndSaysWhenItCannotMerge) {
    // Without a settle() here, accept is still the first question's callback when choose() calls
    // it, and the login that replaces that question is under way.
    user->load(facebook.accessToken, std::string(64, 'a'));
    choose(accept);
    EXPECT_THAT(takeErrors(), HasSubstr("Cannot merge stored uuid"));
    EXPECT_THAT(alert(), HasSubstr("Will continue using facebook account."));
    closeAlert();
    expectAccount(facebook, 30, false);
}

struct WebLogin : ServicesTest {
    WebLogin() : ServicesTest(Profile::Web) {}
};

TEST_F(WebLogin, StoresNoGuestId) {
    user->load();
    settle();
    EXPECT_EQ(probe.takeRequests().at(0).fields.at("system"), "facebook");
    EXPECT_EQ(logins, 1);
    EXPECT_FALSE(getBag("uuid"));
}

}  // namespace
}  // namespace pellamor
