/*
 * Makes clips whose JSON names an effect or a visualEffect and measures what they do in simulated
 * time. The secondsUntil helper runs the clock until a condition holds and returns how long that
 * took, and between turns two limits into a matcher. Delays that vary are measured ten times over,
 * since a single one would say little about the range.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/render/Filters.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

class EffectsTest : public RuntimeTest {
protected:
    // Takes JSON members without their braces, and needs at least one, because the text before
    // them ends in a comma.
    Ref<MovieClip> clipWith(const std::string& keys) {
        return buildItem<MovieClip>(*library, R"({"type": "animclip", "asset_prefix": "fx_", )" + keys + "}");
    }

    double secondsUntil(const std::function<bool()>& condition) {
        const double start = runtime.elapsed();
        EXPECT_TRUE(runUntil(condition));
        return runtime.elapsed() - start;
    }

    static auto between(double low, double high) {
        // Allows one step either way, since a change is noticed only at the end of a step.
        return testing::AllOf(testing::Ge(low - Runtime::STEP), testing::Le(high + Runtime::STEP));
    }

    Ref<LibraryLoader> library = inlineLibrary("{}", {{"fx_0"}, {"fx_1"}});
};

TEST_F(EffectsTest, BlinkFlashesUntilItsObjectGoes) {
    auto clip = clipWith(R"("effect": "blink", "visible": true)");
    for (int flash = 0; flash < 10; ++flash) {
        // The clip must begin hidden in spite of its visible key, or the first wait would be 0 and
        // fall below the range.
        EXPECT_THAT(secondsUntil([&] { return clip->visible(); }), between(1, 4));
        EXPECT_THAT(secondsUntil([&] { return !clip->visible(); }), between(0.1, 0.2));
    }
    clip->dispose();
    // Five seconds is longer than the longest pause of 4, so a blink that was still running would
    // show up.
    EXPECT_FALSE(runUntil([&] { return clip->visible(); }, 5));
}

TEST_F(EffectsTest, PlayOftenReplaysAFinishedClip) {
    const auto clip = clipWith(R"("effect": "playoften")");
    for (int replay = 0; replay < 10; ++replay) {
        const double playing = secondsUntil([&] { return clip->isComplete(); });
        // The range applies from one start to the next, so the playing time counts as part of it.
        EXPECT_THAT(playing + secondsUntil([&] { return clip->isPlaying(); }), between(1, 5));
    }
}

TEST_F(EffectsTest, BrightObjectsShareOnePulse) {
    const auto first = clipWith(R"("effect": "bright")");
    const auto second = clipWith(R"("effect": "bright", "visualEffect": "distortion")");
    // Both clips hold the very same filter object, and bright wins over the distortion that the
    // second one also asks for.
    ASSERT_EQ(first->filter(), second->filter());

    const auto& filter = dynamic_cast<ColorMatrixFilter&>(*first->filter());
    // Sampled every half second, the pulse climbs by 0.25 to 0.5 at one second and is back at 0
    // after two.
    for (const float brightness : {0.25F, 0.5F, 0.25F, 0.0F, 0.25F}) {
        runtime.advance(0.5);
        ColorMatrixFilter expected;
        expected.adjustBrightness(brightness);
        EXPECT_THAT(filter.matrix, testing::Pointwise(testing::FloatNear(0.01F), expected.matrix));
    }
}

TEST_F(EffectsTest, DistortionScrollsItsMapAndWraps) {
    const auto clip = clipWith(R"("visualEffect": "distortion")");
    Stage::instance().addChild(clip);
    const auto& filter = dynamic_cast<DisplacementFilter&>(*clip->filter());
    EXPECT_EQ(filter.map.size(), (Size{100, 80}));
    runtime.advance(1.5);
    EXPECT_NEAR(filter.mapPoint.y, -10, 0.01);
    runtime.advance(1);
    EXPECT_NEAR(filter.mapPoint.y, -30, 0.5);

    // A scale of 0 or a huge height must not cost the clip its filter, whereas unknown names give
    // none at all.
    EXPECT_NE(clipWith(R"("visualEffect": "distortion", "scaleX": 0, "height": 9000)")->filter(), nullptr);
    EXPECT_EQ(clipWith(R"("visualEffect": "haze", "effect": "glitter")")->filter(), nullptr);
}

}  // namespace
}  // namespace pellamor
