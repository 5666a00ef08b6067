/*
 * Checks that a purchased pack is paid exactly once, whatever happens to the request or its
 * answer. A purchase is kept on the device until the server has settled it, and a later redemption
 * or save sends it again. Expected balances start from the account's 100 coins.
 */
#include "services/billing/Redemption.h"

#include "platform/extensions/sandbox/SandboxStore.h"
#include "services/billing/KeptPurchases.h"
#include "support/ServicesTest.h"

namespace pellamor {
namespace {

using server::Fault;

class Redeeming : public ServicesTest {
protected:
    // The fault stays set after the call, so a test has to switch it off itself before a later
    // request can succeed.
    void redeem(const std::vector<PurchaseInfo>& purchases, Fault fault = Fault::Off) {
        probe.setFault("payment", fault);
        reply = {};
        redeemPurchases(caller, purchases, reply.onDone(), reply.onFailed());
        settle();
    }

    void winAndSave(int coins) {
        user->credit(coins);
        user->save();
        runFor(3);
    }

    /// As the next run would find them.
    static std::size_t keptOnDevice() { return KeptPurchases().rows().size(); }

    server::PreparedAccount account = logIn({.coins = 100});
    PurchaseInfo pack = SandboxStore::approve({"10000_pellamor_coins"});
    Reply<Redemption> reply;
};

TEST_F(Redeeming, WhatALostRequestLeftIsRedeemedAfterTheNextLoginAndOnlyOnce) {
    redeem({pack}, Fault::Drop);
    EXPECT_TRUE(reply.failure);
    EXPECT_EQ(keptOnDevice(), 1u);

    user->load({}, account.guestId);
    settle();
    EXPECT_TRUE(user->hasUnpaidProducts());
    // An empty list still redeems the pack that was kept on the device.
    redeem({});
    EXPECT_EQ(reply.answer.value().totalCoins, 10000);
    EXPECT_EQ(reply.answer->sales.at(0).transaction.revenue, 0.99);
    EXPECT_EQ(keptOnDevice(), 0u);

    // The server knows this purchase already and adds 0, so the balance stays at 100 + 10000.
    redeem({pack});
    EXPECT_EQ(reply.answer.value().totalCoins, 0);
    EXPECT_EQ(user->coins(), 10100);
    EXPECT_EQ(user->coinsBought(), 10000);
}

TEST_F(Redeeming, ASaveAsksAgainBeforeItWouldOverwriteAPackWhoseAnswerGotLost) {
    redeem({pack}, Fault::LoseAnswer);
    probe.setFault("payment", Fault::Off);
    // The server holds 10100 while the device holds 105. The save first fetches the lost answer,
    // then stores 10105.
    winAndSave(5);
    EXPECT_EQ(user->coins(), 10105);
    EXPECT_EQ(stored().coins, 10105);
    EXPECT_EQ(keptOnDevice(), 0u);
}

TEST_F(Redeeming, ASaveWaitsWhileTheRepeatOfALostPackStillFails) {
    redeem({pack}, Fault::LoseAnswer);
    // The fault is still on, so the repeated request loses its answer too.
    winAndSave(5);
    // A save now would overwrite the pack that the server has paid.
    EXPECT_EQ(stored().coins, 10100);
    EXPECT_EQ(user->coins(), 105);

    probe.setFault("payment", Fault::Off);
    // Both wins survive the wait: 100 + 5 + 1 + 10000 = 10106.
    winAndSave(1);
    EXPECT_EQ(user->coins(), 10106);
    EXPECT_EQ(stored().coins, 10106);
    EXPECT_EQ(keptOnDevice(), 0u);
}

TEST_F(Redeeming, ABadReceiptIsDroppedWithoutTakingAGoodOneWithIt) {
    PurchaseInfo forged = SandboxStore::approve({"25000_pellamor_coins"});
    forged.transactionReceipt = "forged";
    redeem({forged, pack});
    // One bad receipt makes the whole answer a failure, yet the good pack is paid and neither
    // purchase is kept.
    EXPECT_TRUE(reply.failure);
    EXPECT_EQ(user->coins(), 10100);
    EXPECT_EQ(keptOnDevice(), 0u);
}

}  // namespace
}  // namespace pellamor
