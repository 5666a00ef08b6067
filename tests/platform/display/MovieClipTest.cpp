/*
 * Plays a clip of three frames at 6 frames a second, advanced by the juggler, and compares its
 * frame and its completed cycles with the time that has passed.
 */
#include "platform/display/MovieClip.h"

#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

class MovieClipTest : public RuntimeTest {
protected:
    MovieClipTest() {
        juggler().add(*clip);
        clip->on(Event::COMPLETE, clip.get(), [this] { ++completions; });
    }

    Ref<MovieClip> clip =
        make<MovieClip>(std::vector{Texture::empty(1, 1), Texture::empty(2, 2), Texture::empty(3, 3)}, 6);
    int completions = 0;
};

TEST_F(MovieClipTest, ANewClipLoopsAndCompletesOnEveryCycleWithoutDrift) {
    // A frame lasts 10 steps and a cycle 30: step 35 shows frame 0 with one completion. Over 3000
    // steps a rounding error would add up and show.
    for (int step = 1; step <= 3000; ++step) {
        runtime.step();
        ASSERT_EQ(clip->currentFrame(), step / 10 % 3) << step;
        ASSERT_EQ(completions, step / 30) << step;
    }
}

TEST_F(MovieClipTest, WithoutLoopingItRestsOnItsLastFrameUntilRewound) {
    clip->setLoop(false);
    runFor(2);
    clip->play();
    runFor(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->texture(), clip->frames().back());
    EXPECT_FALSE(clip->isPlaying());

    clip->restart();
    runFor(0.25);
    clip->pause();
    runFor(1);
    EXPECT_EQ(clip->currentFrame(), 1);
    // The pause came 1.5 frames in, so another 0.25 seconds ends the cycle only if that half frame
    // was kept.
    clip->play();
    runFor(0.25);
    EXPECT_EQ(completions, 2);
}

TEST_F(MovieClipTest, AListenerMayStopIt) {
    clip->on(Event::COMPLETE, clip.get(), &MovieClip::stop);
    runFor(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(clip->texture(), clip->frames().front());
}

}  // namespace
}  // namespace pellamor
