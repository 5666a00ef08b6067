/*
 * Renders one-track recipes and measures the resulting frames: a loop after a round trip through
 * Vorbis, and effects straight from renderSound. Loudness is compared over short stretches, so the
 * checks do not depend on exact samples.
 */
#include "pack/sound/Mastering.h"

#include "pack/sound/Vorbis.h"
#include "pack/support/Json.h"

#include <gtest/gtest.h>

#include <span>

namespace pellamor::pack {
namespace {

constexpr int ORGAN = 19;

Json organ(const char* notes, double volume = 1) {
    return {{"tempo", 120}, {"tracks", {{{"instrument", ORGAN}, {"notes", notes}, {"volume", volume}}}}};
}

// Root mean square of the left channel alone; the stretch must not be empty, as the sum is divided
// by its size.
double loudness(std::span<const Frame> audio) {
    double energy = 0;
    for (const Frame& frame : audio) {
        energy += frame.left * frame.left;
    }
    return std::sqrt(energy / static_cast<double>(audio.size()));
}

TEST(MasteringTest, ALoopIsExactlyAsLongAsItsNotesAndRingsOnOverItsStart) {
    // At tempo 120 these four steps last one second. The rest comes first, so sound at the start
    // can only be the note's tail wrapped round from the end.
    Json recipe = organ(".:2 c4:2");
    recipe["loop"] = true;

    const Audio audio = decodeVorbis(encodeVorbis(renderSound(recipe)));

    ASSERT_EQ(audio.size(), framesIn(1));
    const size_t moment = framesIn(0.02);
    EXPECT_GT(loudness(std::span(audio).first(moment)), loudness(std::span(audio).last(moment)) / 2);
    EXPECT_NEAR(audio.front().left, audio.back().left, 0.03);
}

TEST(MasteringTest, EffectsAreLevelledAndEndWhenTheyHaveDiedAway) {
    const Audio soft = renderSound(organ("c4?:2", 0.1));
    const Audio loud = renderSound(organ("c4!:2"));
    // Just short of the half second for which the note is held.
    const size_t held = framesIn(0.45);

    EXPECT_NEAR(loudness(std::span(soft).first(held)) / loudness(std::span(loud).first(held)), 1, 0.1);
    EXPECT_GT(loud.size(), held);
    EXPECT_LT(loud.size(), framesIn(2.5));
    EXPECT_EQ(loud.back().left, 0);
}

}  // namespace
}  // namespace pellamor::pack
