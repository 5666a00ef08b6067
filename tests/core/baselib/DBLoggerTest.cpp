/*
 * Runs the usage logger against an in-process game server and checks when batches leave and what
 * they hold. Records go into the shared DBLogger, runFor moves time forward, and the probe hands
 * over the requests the server saw since it was last asked. The timing checks therefore depend on
 * emptying the probe at each step.
 */
#include "core/baselib/DBLogger.h"

#include "core/Config.h"
#include "core/baselib/NetLoader.h"
#include "core/utils/MessageCodec.h"
#include "server/GameServer.h"
#include "server/testing/ServerProbe.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace pellamor::baselib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DBLoggerTest : public RuntimeTest {
protected:
    // The order matters: the configuration must name the server before the login is loaded, and
    // the login must be answered before its request is thrown away. Otherwise it would turn up in
    // the first batchesAfter and fail the path check there.
    DBLoggerTest() {
        Config::use({.serverUrl = server.url()});
        // The server takes a log only with the cookie of a login.
        make<NetLoader>("access/login")->load();
        runFor(0.1);
        probe.takeRequests();
    }

    std::vector<std::string> batchesAfter(double seconds) {
        runFor(seconds);
        std::vector<std::string> batches;
        for (const server::SeenRequest& request : probe.takeRequests()) {
            EXPECT_EQ(request.path, "server/logger.php");
            batches.push_back(Utils::decodeMessage(request.fields.at("log")));
        }
        return batches;
    }

    server::GameServer server;
    server::ServerProbe probe{server};
    DBLogger& usage = DBLogger::instance();
};

TEST_F(DBLoggerTest, SendsOnlyWhatCameWhileItWasOn) {
    usage.logAction("map", "before");
    usage.activate();
    usage.logArea("map", 12.5);
    usage.deactivate();
    usage.logAction("map", "after");
    // The batch waits about two seconds after its record: nothing by 1.9, sent by 2.1. Switching
    // the logger off does not cancel a batch already begun.
    EXPECT_THAT(batchesAfter(1.9), IsEmpty());
    EXPECT_THAT(batchesAfter(0.2), ElementsAre(R"([{"area":"map","time":13,"type":"area"}])"));
    EXPECT_THAT(logged->all, testing::HasSubstr("DEBUG DBLogger"));
}

TEST_F(DBLoggerTest, RecordsPostponeTheBatchForFiveSecondsAtMost) {
    usage.activate();
    for (int second = 0; second < 5; ++second) {
        usage.log(second);
        EXPECT_THAT(batchesAfter(1), IsEmpty());
    }
    // Each earlier record came a second after the last and put off sending. Record 5 comes five
    // seconds after record 0 and still joins the batch, while 6, logged right after it, already
    // belongs to the next.
    usage.log(5);
    usage.log(6);
    EXPECT_THAT(batchesAfter(0.1), ElementsAre("[0,1,2,3,4,5]"));
    EXPECT_THAT(batchesAfter(10), ElementsAre("[6]"));
}

TEST_F(DBLoggerTest, AFailedBatchIsLostQuietly) {
    probe.setFault("server/", server::Fault::Status500);
    usage.activate();
    usage.log(1);
    runFor(10);
    // One request in ten seconds shows that the failed batch is not sent again.
    EXPECT_EQ(probe.takeRequests().size(), 1);
    EXPECT_THAT(logged->all, testing::Not(testing::HasSubstr("DBLogger")));
}

}  // namespace
}  // namespace pellamor::baselib
