/*
 * Moves time forward by hand and checks what delayed calls and tweens have done by then. Each
 * `advance` goes on from where the last one stopped, so the order of advances and changes in a
 * test is its timeline. Callbacks add letters or words to `order`, which then tells which of them
 * ran and in what sequence.
 */
#include "platform/display/Quad.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

class MotionTest : public RuntimeTest, public Owner {
protected:
    Ref<Quad> box = make<Quad>(10, 10);
    std::string order;
};

TEST_F(MotionTest, DelayedCallsDueTogetherFireInTheOrderMade) {
    DelayedCall doomed;
    delay(0.5, [&] {
        order += 'a';
        doomed.cancel();
    });
    doomed = delay(0.5, [&] { order += 'x'; });
    delay(0.25, [&] { order += 'r'; }).repeat(3);
    DelayedCall postponed = delay(0.5, [&] { order += 'p'; });

    runtime.advance(0.4);
    // Counts the half second anew from 0.4, so 'p' falls due at 0.9, after the repeats at 0.25,
    // 0.5 and 0.75. At 0.5 'a' runs first and cancels 'x', which gives "rarrp".
    postponed.reset();
    runtime.advance(2);

    EXPECT_EQ(order, "rarrp");
    EXPECT_FALSE(postponed.isPending());
}

TEST_F(MotionTest, AFollowingTweenGetsTheTimeLeftOver) {
    // Legs of 0.025 s never end on a step; at 1000 units a second the distance shows any time that was lost.
    const auto second = make<Quad>(1, 1);
    const Callback next = [&] { tween(*second, 0.025).x(second->x() + 25).then(next); };
    next();
    // After 0.05 s the box is at 50 and does 1000 units a second from there. One step past half a
    // second is 0.51667 s, so both boxes should stand at 516.67.
    tween(*box, 0.025).x(25).andThen(0.025).x(50).andThen(1).x(1050);

    runtime.advance(0.5 + Runtime::STEP);

    EXPECT_NEAR(box->x(), 516.67, 0.01);
    EXPECT_NEAR(second->x(), 516.67, 0.01);
}

TEST_F(MotionTest, ATweenThroughManyTurnsDoesNotWrap) {
    double turned = 0;
    float last = 0;
    tween(*box, 2).rotation(5.25F * TAU).onUpdate([&] {
        EXPECT_LE(std::abs(box->rotation()), PI);
        // The remainder folds each difference into half a turn either way, so a jump from PI to
        // -PI counts as the small step it is.
        turned += std::remainder(box->rotation() - std::exchange(last, box->rotation()), TAU);
    });
    runtime.advance(2);

    EXPECT_NEAR(turned, 5.25 * TAU, 1e-3);
    EXPECT_NEAR(box->rotation(), TAU / 4, 1e-4);
}

TEST_F(MotionTest, StartsAfterItsDelayFromWhereTheObjectThenIs) {
    Tween slide = tween(*box, 1).x(200).delay(1).then([&] { order += "done"; });
    runtime.advance(0.5);
    box->setX(100);
    runtime.advance(1);
    // The tween began at 1 s from the 100 set meanwhile, and is halfway to 200.
    EXPECT_NEAR(box->x(), 150, 1e-3);

    slide.pause();
    runtime.advance(5);
    slide.resume();
    runtime.advance(0.25);
    cancelTweens(*box);
    runtime.advance(5);
    EXPECT_NEAR(box->x(), 175, 1e-3);
    EXPECT_EQ(order, "");
    EXPECT_FALSE(slide.isActive());
}

TEST_F(MotionTest, EndlessInstantTweensDoNotHangTheFrame) {
    const Callback again = [&] { tween(*box, 0).x(1).then(again); };
    again();
    tween(*box, 0).y(1).andThen(0).y(2).repeatForever();
    runtime.advance(1);
    EXPECT_TRUE(isTweening(*box));
    box->dispose();
    EXPECT_FALSE(isTweening(*box));
}

TEST_F(MotionTest, PathsPassThroughOrBendTowardsTheirPoints) {
    const auto bending = make<Quad>(1, 1);
    tween(*box, 1).curveThrough({{50, 100}, {100, 0}});
    tween(*bending, 1).curve({{50, 100}, {100, 0}});

    runtime.advance(0.5);
    EXPECT_NEAR(box->y(), 100, 0.1);
    // (0 + 2 * 100 + 0) / 4 = 50: the middle point pulls at the curve without lying on it.
    EXPECT_NEAR(bending->y(), 50, 0.1);
    runtime.advance(0.5);
    EXPECT_EQ(box->position(), (Point{100, 0}));
    EXPECT_EQ(bending->position(), (Point{100, 0}));
}

TEST(EaseTest, CurvesHaveTheirKnownShapes) {
    const std::tuple<Ease, double, double> cases[] = {
        {Ease::In, 0.5, 0.125},          {Ease::Out, 0.5, 0.875},           {Ease::InOutQuad, 0.25, 0.125},
        {Ease::InBack, 0.5, -0.0876975}, {Ease::OutBack, 0.5, 1.0876975},   {Ease::OutBounce, 0.5, 0.765625},
        {Ease::OutBounce, 0.2, 0.3025},  {Ease::OutElastic, 0.5, 1.015625}, {Ease::OutExpo, 0.5, 0.96875},
    };
    for (const auto& [ease, time, progress] : cases) {
        EXPECT_NEAR(eased(ease, time), progress, 1e-6) << static_cast<int>(ease);
    }
}

}  // namespace
}  // namespace pellamor
