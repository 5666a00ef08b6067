/*
 * Checks how the listener gives up on clients: at the deadline for a request, to make room when
 * the connections run out, and when no thread can be started. listen() starts one on a free port
 * with the limits under test, a handler that answers 200 at once and a collector for warnings. The
 * tests then watch raw connections from the client's side.
 */
#include "server/http/HttpListener.h"

#include "server/RawClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

namespace pellamor::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr std::string_view GET = "GET /a HTTP/1.1\r\n\r\n";
constexpr std::string_view OK = "HTTP/1.1 200 OK";

class Listening : public testing::Test {
protected:
    void listen(ListenerLimits limits) {
        listener.emplace(0, std::move(limits), [this](const std::string& line) {
            // Guards the text against a warning that arrives from another thread while the test
            // reads it.
            const std::scoped_lock lock(_mutex);
            _warnings += line;
        });
        listener->start([](const Request&) { return Response{.body = "{}"}; });
    }

    RawClient client(std::string_view bytes) const { return {listener->port(), bytes}; }

    std::string warnings() const {
        const std::scoped_lock lock(_mutex);
        return _warnings;
    }

    std::optional<HttpListener> listener;

private:
    mutable std::mutex _mutex;
    std::string _warnings;
};

TEST_F(Listening, AClientWhoSendsAByteNowAndThenIsCutOffAtTheDeadline) {
    listen({.requestTime = 300ms});
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"POST /a HTTP/1.1\r\n", "X-Drip: 1\r\n"},
        {"POST /a HTTP/1.1\r\nContent-Length: 100000\r\n\r\n", "a"},
    };
    for (const auto& [head, drip] : cases) {
        const RawClient slow = client(head);
        // Never silent for long, so that only a deadline for the whole request ends it.
        for (int i = 0; i < 1500 && slow.waitsStill() && slow.send(drip); ++i) {
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(slow.statusLine(), "HTTP/1.1 400 Bad Request") << head;
        EXPECT_EQ(client(GET).statusLine(), OK);
    }
}

TEST_F(Listening, TheClientSendingForLongestGivesWayWhenEveryConnectionIsTaken) {
    // A minute is far longer than the test should take, so a slow client that goes was pushed out,
    // not timed out.
    listen({.requestTime = 60s, .connections = 4});
    std::vector<RawClient> slow;
    for (int i = 0; i < 4; ++i) {
        slow.push_back(client("POST /a HTTP/1.1\r\n"));
    }
    // Each of these clients closes at the end of its statement. The first pushes out slow[0], and
    // the next two can use that same place.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(client(GET).statusLine(), OK);
    }
    EXPECT_FALSE(slow[0].waitsStill());
    EXPECT_TRUE(slow[1].waitsStill() && slow[2].waitsStill() && slow[3].waitsStill());

    // Those who have sent their requests are not cut off.
    const RawClient last = client(GET);
    EXPECT_EQ(last.statusLine(), OK);
}

TEST_F(Listening, AConnectionThatGetsNoThreadIsRefusedAndTheServerGoesOn) {
    int starts = 0;
    listen({.startThread = [&starts](std::function<void()> work) {
        // Fails the first start with the error that std::thread itself gives when the system has
        // no thread to spare.
        if (++starts == 1) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        return std::thread(std::move(work));
    }});
    const RawClient refused = client(GET);
    EXPECT_EQ(refused.statusLine(), "");
    EXPECT_FALSE(refused.waitsStill());
    EXPECT_THAT(warnings(), HasSubstr("refused"));
    EXPECT_EQ(client(GET).statusLine(), OK);
}

}  // namespace
}  // namespace pellamor::server
