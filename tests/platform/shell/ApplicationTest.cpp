/*
 * Checks three promises of the application: exit waits for requests still under way, launch
 * arguments wait for their first listener, and a change of network interfaces is announced as an
 * event. The tests drive the one shared Application instance by hand, calling its delivery and the
 * watch's polling themselves where a running app would do so over time.
 */
#include "platform/shell/Application.h"

#include "platform/shell/NetworkWatch.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

using ApplicationTest = RuntimeTest;

TEST_F(ApplicationTest, ExitWaitsForTheLastRequestsAndForThoseTheyLeadTo) {
    std::atomic<int> saves = 0;
    LoopbackServer server;
    server.Post("/save", [&](const auto&, auto&) { ++saves; });
    const HttpRequest save{server.start() + "/save", HttpRequest::Method::Post, "coins=1"};

    Application& app = Application::instance();
    app.on(Application::EXITING, &app, [&] {
        // The reply to the first request sends the second while the app is already exiting.
        // Waiting only for the requests known at the start of the exit would leave saves at 1.
        HttpClient::instance().send(app, save, {[&](auto) { HttpClient::instance().send(app, save, {[](auto) {}}); }});
    });
    app.exit();
    EXPECT_EQ(saves, 2);
}

TEST_F(ApplicationTest, TheLaunchReachesItsFirstListenerHoweverLateItComes) {
    Application& app = Application::instance();
    app.invoke({"--size", "800x600"});
    // Nobody listens yet, so this delivery must keep the launch instead of using it up.
    app.deliverInvocations();
    std::vector<std::string> heard;
    app.on(Application::INVOKE, &app, [&](const Event& event) { heard = event.data<Invocation>().arguments; });
    app.deliverInvocations();
    // The listener overwrites heard, so a further event with no arguments would empty the list.
    app.deliverInvocations();
    EXPECT_EQ(heard, (std::vector<std::string>{"--size", "800x600"}));
}

TEST_F(ApplicationTest, TheNetworkChangesWhenTheInterfacesDoAndIsLookedAtNowAndThen) {
    std::string interfaces = "eth0 10.0.0.2\n";
    int changes = 0;
    Application::instance().on(Application::NETWORK_CHANGE, &Application::instance(), [&] { ++changes; });
    NetworkWatch watch([&] { return interfaces; });
    watch.poll(0);
    interfaces = "";
    watch.poll(1);
    EXPECT_EQ(changes, 0);  // the first look, then too soon to look again
    watch.poll(NetworkWatch::POLL_SECONDS);
    // The interfaces are still gone, as at the look before, so this one adds no second change.
    watch.poll(2 * NetworkWatch::POLL_SECONDS);
    EXPECT_EQ(changes, 1);
    interfaces = "wlan0 10.0.0.3\n";
    watch.poll(3 * NetworkWatch::POLL_SECONDS);
    EXPECT_EQ(changes, 2);
    // Asks the real system for once, where the loopback interface is expected.
    EXPECT_NE(NetworkWatch::surveyInterfaces().find("127.0.0.1"), std::string::npos);
}

}  // namespace
}  // namespace pellamor
