#include "platform/shell/Application.h"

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
        HttpClient::instance().send(app, save, {[&](auto) { HttpClient::instance().send(app, save, {[](auto) {}}); }});
    });
    app.exit();
    EXPECT_EQ(saves, 2);
}

}  // namespace
}  // namespace pellamor
