/*
 * Sends requests to a local server and checks that success, failure and refusal each end in one
 * outcome. fetch() sends, lets the runtime run and returns that outcome. The server's handlers
 * count logins, echo cookies or hang until the fixture ends.
 */
#include "platform/http/Url.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <future>

namespace pellamor {
namespace {

using Failure = HttpResponse::Failure;
using testing::HasSubstr;

class HttpClientTest : public RuntimeTest {
protected:
    HttpClientTest() {
        server.Post("/login", [this](const httplib::Request& request, httplib::Response& response) {
            ++logins;
            response.set_header("Set-Cookie", "session=abc");
            response.body = request.get_param_value("name");
        });
        server.Get("/cookie", [](const httplib::Request& request, httplib::Response& response) {
            response.body = "cookie: " + request.get_header_value("Cookie");
        });
        server.Get("/big", [](const auto&, httplib::Response& response) { response.body.assign(1 << 20, 'x'); });
        server.Get("/escape", [](const auto&, httplib::Response& response) { response.set_redirect("file:///"); });
        // get_future may be called only once on a promise, so a test can ask for /stall only once.
        server.Get("/stall", [this](const auto&, auto&) { testOver.get_future().wait(); });
        root = server.start();
    }

    // Frees a handler that still waits in /stall before the server is torn down.
    ~HttpClientTest() override { testOver.set_value(); }

    HttpResponse fetch(HttpRequest request, HttpHandlers handlers = {}) {
        std::vector<HttpResponse> outcomes;
        // Replaces any onDone the caller gave. The outcome must not come from within send(), and
        // at(0) throws if none came.
        handlers.onDone = [&](HttpResponse response) { outcomes.push_back(std::move(response)); };
        HttpClient::instance().send(owner, std::move(request), std::move(handlers));
        EXPECT_TRUE(outcomes.empty());
        runFor(0.1);
        EXPECT_EQ(outcomes.size(), 1U);
        return outcomes.at(0);
    }

    HttpRequest login() const {
        // Unless they are encoded, the space, &, = and + would change what the form says.
        return {root + "/login", HttpRequest::Method::Post, formEncode({{"name", "Zé & co=+"}}), {}, true};
    }

    Owner owner;
    std::string root;
    std::atomic<int> logins = 0;
    std::promise<void> testOver;
    // Declared last and so destroyed first, while logins and testOver, which its handlers use,
    // still exist.
    LoopbackServer server;
};

TEST_F(HttpClientTest, PostsAFormAndShowsCookiesOnlyToThoseWhoAsk) {
    EXPECT_EQ(fetch(login()).body, "Zé & co=+");
    EXPECT_EQ(fetch({.url = root + "/cookie", .useCookies = true}).body, "cookie: session=abc");
    EXPECT_EQ(fetch({.url = root + "/cookie"}).body, "cookie: ");
}

TEST_F(HttpClientTest, TellsProgressAndStatusBeforeTheOutcome) {
    std::string told;
    const auto onStatus = [&](int status) { told += fmt::format("status {}", status); };
    // Progress overwrites told and the status appends to it, so what is compared is the last
    // progress followed by the status. 1 << 20 is 1048576.
    const auto onProgress = [&](std::int64_t loaded, std::int64_t total) {
        told = fmt::format("{}/{} ", loaded, total);
    };
    EXPECT_TRUE(fetch({root + "/big"}, {{}, onStatus, onProgress}).isSuccess());
    EXPECT_EQ(told, "1048576/1048576 status 200");
    EXPECT_EQ(fetch({root + "/missing"}).status, 404);
}

TEST_F(HttpClientTest, EveryFailureIsOneOutcome) {
    // A redirect to a file is refused like a file URL given directly, and the limit of 1000 bytes
    // is far below the 1 MiB of /big.
    const std::pair<HttpRequest, Failure> cases[] = {
        {{"file:///etc/passwd"}, Failure::Security},
        {{root + "/escape"}, Failure::Security},
        {{"http://127.0.0.1:1/"}, Failure::Io},
        {{.url = root + "/big", .maxBytes = 1000}, Failure::Io},
        {{.url = root + "/stall", .timeoutSeconds = 1}, Failure::Timeout},
    };
    for (const auto& [request, failure] : cases) {
        EXPECT_EQ(fetch(request).failure, failure) << request.url;
    }
}

TEST_F(HttpClientTest, APreparationThatThrowsEndsInOneFailure) {
    // One empties the body before it throws and one throws no std::exception, yet the outcome must
    // be the same failure with an empty body.
    const std::function<void(HttpResponse&)> throwers[] = {
        [](HttpResponse& response) {
            const std::string taken = std::move(response.body);
            throw std::bad_alloc();
        },
        [](HttpResponse&) { throw std::runtime_error("no room"); },
        [](HttpResponse&) { throw 7; },
    };
    for (const auto& prepare : throwers) {
        const HttpResponse response = fetch({root + "/big"}, {.prepare = prepare});
        EXPECT_FALSE(response.isSuccess());
        EXPECT_EQ(response.failure, Failure::Io);
        EXPECT_THAT(response.error, HasSubstr("could not be prepared"));
        EXPECT_EQ(response.body, "");
    }
    EXPECT_THAT(takeErrors(), HasSubstr("no room"));
}

TEST_F(HttpClientTest, APostOutlivesItsOwnerButItsAnswerIsDropped) {
    HttpClient::instance().send(owner, login(), {[](const HttpResponse&) { ADD_FAILURE(); }});
    // The owner goes before the answer can be handed over. logins shows that the POST still
    // arrived, and a call of the handler would fail the test.
    owner.dispose();
    EXPECT_TRUE(runUntil([] { return !HttpClient::instance().isBusy(); }));
    EXPECT_EQ(logins, 1);
}

}  // namespace
}  // namespace pellamor
