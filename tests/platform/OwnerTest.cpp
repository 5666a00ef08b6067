/*
 * Exercises how callbacks, timers, tweens and display objects are tied to the life of an Owner,
 * and how the runtime steps through them. Disposal takes effect at once for callbacks, while
 * memory may be kept until a later step, so code that is still running can finish. The last test
 * covers the runtime's two random streams.
 */
#include "platform/display/Stage.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using testing::HasSubstr;
using OwnerTest = RuntimeTest;

class Popup : public Sprite {
public:
    explicit Popup(int& disposals) : _disposals(disposals) {}

    // Disposes twice and then touches the object, so it only works if the second call does nothing
    // and the memory outlasts the handler.
    void close() {
        dispose();
        dispose();
        setName("still in memory");
    }

protected:
    void onDispose() override {
        ++_disposals;
        Sprite::onDispose();
    }

private:
    // Refers to the test's counter, which must outlive the popup.
    int& _disposals;
};

TEST_F(OwnerTest, APopupMayCloseInsideItsOwnHandler) {
    int disposals = 0;
    auto& popup = Stage::instance().add<Popup>(disposals);
    auto& button = popup.add<Sprite>();
    const std::weak_ptr<Sprite> buttonMemory = refTo(button);
    button.on(Event::TRIGGERED, &popup, &Popup::close);
    bool stageHeard = false;
    Stage::instance().on(Event::TRIGGERED, &Stage::instance(), [&] { stageHeard = true; });

    button.bubble(Event::TRIGGERED);

    EXPECT_EQ(disposals, 1);
    EXPECT_TRUE(button.isDisposed());
    // The event still reaches the stage although the popup left it halfway through the bubbling.
    EXPECT_TRUE(stageHeard);
    EXPECT_EQ(Stage::instance().numChildren(), 0);
    // The step releases the button, so the reference to it must not be used from here on.
    runtime.step();
    EXPECT_TRUE(buttonMemory.expired());
    EXPECT_EQ(disposals, 1);
}

TEST_F(OwnerTest, NothingFiresForAnOwnerThatIsGone) {
    // Ends the owner once by an explicit dispose and once by destroying it; both must silence
    // everything it registered.
    for (const bool disposeExplicitly : {true, false}) {
        int fired = 0;
        const auto fire = [&] { ++fired; };
        EventDispatcher source;
        auto& bystander = Stage::instance().add<Sprite>();
        auto owner = make<Owner>();
        source.on("news", owner.get(), fire);
        owner->delay(0.1, fire);
        owner->tween(bystander, 0.1).x(100).then(fire);
        owner->post(fire);
        const std::function<bool()> kept = owner->guard([&] { return ++fired > 0; });

        disposeExplicitly ? owner->dispose() : owner.reset();
        source.dispatch("news");
        // The guarded function would return true if it ran, so false shows that the guard stepped
        // in.
        EXPECT_FALSE(kept());
        runtime.advance(1);

        EXPECT_EQ(fired, 0);
        EXPECT_EQ(bystander.x(), 0);
    }
}

TEST_F(OwnerTest, AChildFoundByNameSurvivesBeingOffTheDisplay) {
    auto& screen = Stage::instance().add<Sprite>();
    screen.add<Sprite>().setName("character");
    // Fetching the child by name is what sets it apart from the sibling below, which is freed once
    // removed.
    Sprite* character = &screen.child<Sprite>("character");
    const std::weak_ptr<Sprite> stranger = refTo(screen.add<Sprite>());

    screen.removeChildren();
    runtime.advance(1);

    EXPECT_TRUE(stranger.expired());
    EXPECT_FALSE(screen.addChild(*character).isDisposed());
}

TEST_F(OwnerTest, AThrowingHandlerIsLoggedWithItsCauseAndTheFrameGoesOn) {
    Owner owner;
    bool laterRan = false;
    owner.delay(0, [] {
        try {
            throw std::runtime_error("the cause");
        } catch (...) {
            // Must be called inside the catch block, since it attaches the exception being handled
            // as the cause.
            std::throw_with_nested(std::runtime_error("the effect"));
        }
    });
    owner.delay(0, [&] { laterRan = true; });
    runtime.step();

    EXPECT_THAT(takeErrors(), HasSubstr("the effect: the cause"));
    EXPECT_TRUE(laterRan);
}

TEST_F(OwnerTest, StoppingHoldsTheJugglerButNotTimersOrPostedCalls) {
    Owner owner;
    std::string order;
    owner.delay(0.5, [&] { order += "juggler "; });
    // The temporary is destroyed at the end of this statement, yet its call still has to fire.
    DelayedCall(runtime.timers(), owner.lifeline(), 0.5, [&] { order += "timer "; });
    runtime.stop();
    owner.post([&] { order += "posted "; });
    runtime.advance(10);
    runtime.start();
    // The ten stopped seconds do not count for the juggler: 0.4 leaves its delay of 0.5
    // unfinished, and the next 0.1 completes it.
    runtime.advance(0.4);
    EXPECT_EQ(order, "posted timer ");
    runtime.advance(0.1);
    EXPECT_EQ(order, "posted timer juggler ");
}

TEST(RuntimeSeedTest, OutcomesFollowTheSeedWhateverDecorationDraws) {
    const auto firstOutcome = [](std::uint64_t seed, int decorDraws) {
        // Each call has a fresh runtime, so the streams start anew from the seed.
        const Runtime runtime(seed);
        while (decorDraws-- > 0) {
            decorRandom().next();
        }
        return outcomeRandom().next();
    };
    EXPECT_EQ(firstOutcome(7, 0), firstOutcome(7, 5));
    EXPECT_NE(firstOutcome(7, 0), firstOutcome(8, 0));
}

}  // namespace
}  // namespace pellamor
