/*
 * Sends requests through NetLoader and JsonLoader while the test server misbehaves, and checks how
 * they end; maskedText() is tested on its own. The loaders differ in that JsonLoader also has to
 * parse the answer.
 */
#include "scenes/display/LoaderIcon.h"
#include "services/net/JsonLoader.h"
#include "services/net/Masking.h"
#include "services/net/NetLoader.h"
#include "support/ServicesTest.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

using server::Fault;
using testing::HasSubstr;
using testing::Not;

class Transport : public ServicesTest {
protected:
    using ServicesTest::ServicesTest;

    /// The events of one request, whose loader nobody keeps.
    template <class Loader>
    std::string eventsUnder(Fault fault) {
        probe.setFault("payment", fault);
        std::string events;
        auto loader = make<Loader>("payment/loadcoins/ios/");
        for (const EventType type : {Loader::COMPLETE, Loader::ERROR}) {
            loader->on(type, &caller, [&](const Event& event) { events += event.type(); });
        }
        // The temporary dies at the end of this statement, so the test holds no reference while
        // the request runs and the loader has to stay alive by itself. Two events for one request
        // would join up, as in "completeerror", and fail the comparison.
        std::exchange(loader, nullptr)->load();
        settle();
        return events;
    }
};

TEST_F(Transport, EndsEachRequestInOneEvent) {
    const std::tuple<Fault, const char*, const char*> cases[] = {{Fault::Off, "complete", "complete"},
                                                                 {Fault::Garbage, "complete", "error"},
                                                                 {Fault::Status500, "error", "error"},
                                                                 {Fault::Drop, "error", "error"}};
    // Garbage is a complete answer to NetLoader but an error to JsonLoader, which can't parse it.
    // Of these runs, just NetLoader's dropped connection turns the icon off.
    for (const auto& [fault, ofForm, ofJson] : cases) {
        LoaderIcon::getInstance().startLoading();
        EXPECT_EQ(eventsUnder<JsonLoader>(fault), ofJson);
        EXPECT_TRUE(LoaderIcon::getInstance().isLoading());
        EXPECT_EQ(eventsUnder<NetLoader>(fault), ofForm);
        EXPECT_EQ(LoaderIcon::getInstance().isLoading(), fault != Fault::Drop);
    }
}

TEST_F(Transport, SendsTheCurrentSessionAndDropsTheAnswerOfACallerThatHasGone) {
    logIn();
    const auto fail = [](const auto&) { FAIL(); };
    // The stale id in the fields is replaced by the current session. Neither callback may run once
    // caller is disposed, yet the request still reaches the server.
    JsonLoader::post(caller, "user/leaderboard", {{"sessionId", "stale"}}, fail, fail);
    caller.dispose();
    settle();

    const server::SeenRequest request = probe.takeRequests().at(0);
    EXPECT_EQ(request.fields.at("sessionId"), JsonLoader::sessionId());
    EXPECT_EQ(request.status, 200);
}

struct WebTransport : Transport {
    WebTransport() : Transport(Profile::Web) {}
};

TEST_F(WebTransport, NeverLearnsTheStatus) {
    EXPECT_EQ(eventsUnder<NetLoader>(Fault::Status500), "complete");
}

TEST(Masking, HidesSecretsWhereverTheyAreAndKeepsTheRest) {
    // The cases cover a plain field, secrets nested in an array or holding an object, JSON escaped
    // inside a string, and such a string cut off in the middle.
    for (const char* text : {R"({"access_token": "SECRET", "system": "ios"})",
                             R"([{"user": {"uuid": "SECRET", "sessionId": {"a": "SECRET"}}}, "ios"])",
                             R"({"data": "[{\"orderId\": \"SECRET\", \"signature\": \"SECRET\", \"p\": \"ios\"}]"})",
                             R"({"data": "[{\"orderId\": \"SECRET", "system": "ios"})"}) {
        EXPECT_THAT(maskedText(text), testing::AllOf(Not(HasSubstr("SECRET")), HasSubstr("ios")));
    }
    EXPECT_THAT(maskedText(R"(Warning! {"uuid": "SECRET"})"), Not(HasSubstr("SECRET")));
}

}  // namespace
}  // namespace pellamor
