/*
 * Sends records through the loggers to the test server, or turns one into JSON, and checks when
 * they leave, how many requests they take and under which names their fields are written.
 */
#include "core/utils/Json.h"
#include "services/billing/MobileBillingLogger.h"
#include "services/logger/DBLogger.h"
#include "support/ServicesTest.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

using testing::Contains;

using Logging = ServicesTest;

// Rounds are logged at 0, 0.8, 1.6 and 2.4 seconds. The first starts a batch that leaves at about
// 2 with three of them; the fourth opens another, due at about 4.4. The clock stands at 3.2 after
// the loop and at 4.6 after the last run.
TEST_F(Logging, RoundsLeaveTwoSecondsAfterTheFirstOfABatch) {
    logIn();
    for (int count = 0; count < 4; ++count) {
        UserLogger::getInstance().logRound({user->uid(), 1, 1, 20, 20, 500});
        runFor(0.8);
    }
    EXPECT_EQ(stored().rounds.size(), 3u);
    runFor(1.4);
    EXPECT_EQ(stored().rounds.size(), 4u);
    EXPECT_EQ(takePaths().size(), 2u);
}

TEST(RoundHistory, IsWrittenUnderTheServersNames) {
    RoundHistory round(7, 2, 5, 4, 500, 9000);
    round.pushExtraball(1, 200);
    round.pushPrize(30, 3, 11, 1, "bingo_line");
    round.pushPrize(1LL << 40, 0, "[1,2]", 2, "slot_line");
    // The copy is taken before lottery is set, so the nested round still writes 0 for it.
    round.pushFreeplay(RoundHistory(round));
    round.lottery = "[4]";

    const Json written = round;
    EXPECT_EQ(written.size(), 28u);
    EXPECT_EQ(written["spent_total"], 700);
    // The prizes add up to more than an int holds, so the total stops at the largest int instead
    // of wrapping.
    EXPECT_EQ(written["won_total"], std::numeric_limits<int>::max());
    EXPECT_EQ(written["lottery"], "[4]");
    EXPECT_EQ(written["extraballs"], json::parse(R"([{"id": null, "idgamehistory": null, "index": 1, "price": 200}])"));
    EXPECT_EQ(written["prizes"][0]["indexes"], 11);
    EXPECT_EQ(written["freeplays"][0]["prizes"][1]["indexes"], "[1,2]");
    EXPECT_EQ(written["freeplays"][0]["lottery"], 0);
}

TEST_F(Logging, TheServerTakesEveryOtherKindOfRecord) {
    logIn();
    UserLogger::getInstance().logAction(UserAction::gifted("coin", {"1", "b"}));
    UserLogger::getInstance().logBonus("hourly", 10, 0, 110);
    MobileBillingLogger::logPayment("10000_pellamor_coins", "payment-1", 0.99);
    DBLogger::instance().activate();
    DBLogger::instance().logArea("map", 3);
    runFor(3);

    EXPECT_THAT(probe.takeRequests(), Contains(testing::Field(&server::SeenRequest::status, 200)).Times(4));
    EXPECT_EQ(json::parse(stored().actions.at(0))["action"], R"(gifted coin ["1","b"])");
}

}  // namespace
}  // namespace pellamor
