/*
 * Drives FacebookBridge by operation name and checks what comes back through its callbacks. Bridge
 * is the recording side: listen() registers the callbacks, doEverything() fires six operations and
 * settles, and tokens and Listener keep what arrived. Device puts FacebookMobile over a sandbox
 * Facebook whose outcome a test can set, and Page runs the same calls under the web profile. The
 * provider has to be set before operations are called.
 */
#include "core/utils/Json.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "services/ServiceSettings.h"
#include "services/facebook/FBJSDumb.h"
#include "services/facebook/FacebookBridge.h"
#include "services/facebook/FacebookMobile.h"
#include "support/ServicesTest.h"

namespace pellamor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* TOKEN = "sandbox-token.100000000000001";

class Bridge : public ServicesTest {
protected:
    using ServicesTest::ServicesTest;

    void listen() {
        FacebookBridge::addCallback(fb::SET_LOGIN_STATUS, &caller,
                                    [this](const LoginStatus& status) { tokens.push_back(status.accessToken); });
        for (const auto response : {fb::LOAD_INVITABLE_FRIENDS_RESPONSE, fb::LOAD_GAME_FRIENDS_RESPONSE}) {
            FacebookBridge::addCallback(response, &listener, &Listener::onFriends);
        }
        for (const auto response :
             {fb::SHARE_RESPONSE, fb::SHARE_COINS_RESPONSE, fb::INVITE_FRIENDS_RESPONSE, fb::SEND_GIFTS_RESPONSE}) {
            FacebookBridge::addCallback(response, &listener, &Listener::onOver);
        }
    }

    /// Six operations that each have an answer.
    void doEverything() {
        FacebookBridge::call(fb::LOAD_INVITABLE_FRIENDS, 60);
        FacebookBridge::call(fb::LOAD_GAME_FRIENDS, 60);
        FacebookBridge::call(fb::SHARE, "caption", "text", "share_win");
        FacebookBridge::call(fb::SHARE_COINS, "caption", "text", "share_levelup", 42);
        FacebookBridge::call(fb::INVITE_FRIENDS, {"invite-ivy"});
        FacebookBridge::call(fb::GIFT_FRIENDS, {"100000000000002", "100000000000003"}, "freespin");
        settle();
    }

    // An Owner apart from caller, because callbacks stop when their owner is disposed: a test can
    // silence these answers and leave the login callback in place.
    struct Listener : Owner {
        void onFriends(const FriendsAnswer& answer) {
            friends.insert(friends.end(), answer.friends.begin(), answer.friends.end());
            ++answers;
        }
        void onOver() { ++answers; }

        std::vector<Friend> friends;
        int answers = 0;
    };

    Listener listener;
    std::vector<std::string> tokens;
};

TEST_F(Bridge, KeepsItsFirstProviderAndSaysWhatItCannotCall) {
    // With no provider the call gives back an empty std::any and logs an error instead of
    // throwing.
    EXPECT_FALSE(FacebookBridge::call("isLogged").has_value());
    EXPECT_THAT(takeErrors(), HasSubstr("No provider set."));

    FacebookBridge::setProvider(make<FBJSDumb>());
    // The second provider is ignored: FBJSDumb stays in place and gives the results checked below.
    FacebookBridge::setProvider(make<FacebookMobile>());
    EXPECT_FALSE(std::any_cast<bool>(FacebookBridge::call("isLogged")));
    FacebookBridge::call(fb::BUY_COIN, 500);
    EXPECT_THAT(takeErrors(), HasSubstr("Provider does not implement buyCoin"));

    listen();
    FacebookBridge::call(fb::GET_LOGIN_STATUS, nullptr);
    EXPECT_THAT(tokens, ElementsAre(""));
    doEverything();
    EXPECT_EQ(listener.answers, 5) << "an invitation has no answer here";
    listener.dispose();
    doEverything();
    EXPECT_EQ(listener.answers, 5);
}

class Device : public Bridge {
protected:
    // Member initialisers run before this body, so the sandbox is already installed when init() is
    // called.
    Device() {
        FacebookBridge::setProvider(provider);
        provider->init();
    }

    Ref<FacebookMobile> provider = make<FacebookMobile>();
    SandboxFacebook& facebook = SandboxFacebook::install();
};

TEST_F(Device, AsksBeforeTheFirstLoginOnly) {
    listen();
    int questions = 0;
    const auto ask = [&](bool accepts) {
        FacebookBridge::call(fb::GET_LOGIN_STATUS, [&](const Callback& accept, const Callback& reject) {
            ++questions;
            (accepts ? accept : reject)();
        });
        settle();
    };
    // Five asks but four questions. A refusal, then acceptance with a cancelled, a failed and a
    // successful login, give "", "", "" and the token. The last ask(false) finds a session, so
    // nobody is asked and the token comes again.
    ask(false);
    for (const auto outcome : {SandboxOutcome::Cancel, SandboxOutcome::Fail, SandboxOutcome::Succeed}) {
        facebook.setOutcome(outcome);
        ask(true);
    }
    ask(false);
    EXPECT_THAT(tokens, ElementsAre("", "", "", TOKEN, TOKEN));
    EXPECT_EQ(questions, 4);
    EXPECT_TRUE(provider->isLogged());
    EXPECT_TRUE(SandboxFacebook().isAuthenticated()) << "the session outlives the run";
}

TEST_F(Device, KeepsAnEarlyStatusForTheFirstCallback) {
    FacebookBridge::call(fb::GET_LOGIN_STATUS, nullptr);
    // The status arrives while no callback is registered and is held back. The first listen() uses
    // it up, so the second adds nothing and tokens has one entry.
    settle();
    listen();
    listen();
    EXPECT_THAT(tokens, ElementsAre(TOKEN));
}

TEST_F(Device, PostsInvitesAndGiftsThroughTheGraph) {
    logIn({.facebook = true});
    facebook.connectAs();
    listen();
    doEverything();

    EXPECT_EQ(listener.answers, 6);
    EXPECT_THAT(listener.friends.at(0).pictureUrl, HasSubstr("shareicons/friend_"));
    // Ids that are already excluded make no duplicates. The id ending in 3 is not passed here; it
    // is in the list because the gift above went to it.
    provider->addExcludedIds({"invite-ivy", "100000000000002"});
    EXPECT_THAT(provider->excludedGameFriends(), ElementsAre("100000000000002", "100000000000003"));
    EXPECT_THAT(provider->excludedInvitableFriends(), ElementsAre("invite-ivy"));

    // Flattens the fields of the requests into name=value strings, so the check doesn't depend on
    // which request carried a field. Further fields are allowed.
    std::set<std::string> sent;
    for (const server::SeenRequest& request : probe.takeRequests()) {
        for (const auto& [name, value] : request.fields) {
            sent.insert(name + "=" + value);
        }
    }
    const std::vector<std::string> expected = {"link=" + config().appUrl + "?share_bonus=42",
                                               "picture=" + config().shareUrl + "share_levelup.png",
                                               "object_id=900000000000002", "to=100000000000002,100000000000003",
                                               "message=Use these Free Spins on the game of your choice."};
    EXPECT_THAT(sent, testing::IsSupersetOf(expected));

    // Comes after the gift was sent, because the setting is shared and an unknown app id leaves
    // gifts with an empty id.
    ServiceSettings::instance().facebookAppId = "unknown";
    EXPECT_EQ(provider->getGiftId("coin"), "");
}

TEST_F(Device, AnswersWhateverGoesWrong) {
    facebook.connectAs();
    listen();
    // Three passes of six operations, cancelled, failed and with the connection dropped, still
    // have to give 3 x 6 = 18 answers.
    for (const auto outcome : {SandboxOutcome::Cancel, SandboxOutcome::Fail}) {
        facebook.setOutcome(outcome);
        doEverything();
    }
    EXPECT_THAT(takeErrors(), HasSubstr("error getFriends on getting permissions"));
    facebook.setOutcome(SandboxOutcome::Succeed);
    probe.setFault("sandbox", server::Fault::Drop);
    doEverything();

    EXPECT_EQ(listener.answers, 18);
    EXPECT_TRUE(listener.friends.empty());
    EXPECT_THAT(provider->excludedGameFriends(), ElementsAre());
}

TEST_F(Bridge, AnswersAPostOnceWhenItIsReportedTwice) {
    struct Echoing : SandboxFacebook {
        // Reports success and then a cancellation for the same request, both before graphRequest()
        // returns. The first report has to use up the answer, or the share would count twice.
        void graphRequest(const Owner& /*owner*/, const GraphRequest& /*request*/, OnResult onResult) override {
            onResult({});
            onResult({FacebookResult::Outcome::Cancelled});
        }
    };
    runtime.provide<FacebookExtension>(make<Echoing>());
    FacebookBridge::setProvider(make<FacebookMobile>());
    listen();
    FacebookBridge::call(fb::SHARE_COINS, "caption", "text", "share_levelup", 42);
    EXPECT_EQ(listener.answers, 1);
}

struct Page : Bridge {
    Page() : Bridge(Profile::Web) {}
};

// FBJSDumb by itself gives an empty token and five answers, as the first test shows. A real token
// and six answers therefore mean that the web profile answered in front of the provider.
TEST_F(Page, TakesEveryCallBeforeTheProvider) {
    FacebookBridge::setProvider(make<FBJSDumb>());
    listen();
    FacebookBridge::call(fb::GET_LOGIN_STATUS, nullptr);
    settle();
    EXPECT_THAT(tokens, ElementsAre(TOKEN));
    doEverything();
    EXPECT_EQ(listener.answers, 6);
    EXPECT_FALSE(listener.friends.empty());
}

}  // namespace
}  // namespace pellamor
