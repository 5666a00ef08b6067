/*
 * Buys a coin pack by script and checks that the answer to its redemption reaches the log word for
 * word, whether or not it can be parsed.
 */
#include "root/RootTest.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

using PurchasesTest = RootTest;
using testing::HasSubstr;

TEST_F(PurchasesTest, TheRedemptionsAnswerIsLoggedAsItCame) {
    start();
    const auto logged = std::make_shared<LogCapture>();
    const LogConnection connection{logged};
    // Starts by waiting for the store button, so it can run twice in a row. The log keeps growing,
    // so the second check looks for text that the first answer lacks.
    const auto buy = [this] {
        play(R"(until-enabled buycoins-button
                tap buycoins-button
                settle
                tap coin_list.row_0.buy_button
                settle
                tap ok_button
                wait 1
                settle
                until-enabled ok_button
                tap ok_button
                wait 1)");
    };
    buy();
    EXPECT_THAT(logged->all, HasSubstr(R"(onConsumePurchasesComplete {"data":{)"));
    EXPECT_THAT(logged->all, HasSubstr(R"("success":true)"));

    // The pack is kept for a later answer; the one that came cannot be read.
    play("allow-error consumeApplePurchase\nfail payment/consume garbage");
    buy();
    EXPECT_THAT(logged->all, HasSubstr("onConsumePurchasesComplete <html>garbage"));
}

}  // namespace
}  // namespace pellamor
