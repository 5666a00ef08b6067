#include "pack/sound/Seam.h"

#include "pack/support/ContentError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

namespace pellamor::pack {
namespace {

using testing::HasSubstr;

/// A tone of that amplitude for a second, quieter by `fall` over its last `tail` seconds.
Audio tone(double tail = 0, float fall = 1) {
    Audio audio(framesIn(1));
    for (size_t index = 0; index < audio.size(); ++index) {
        const auto wave = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 440 * index / SAMPLE_RATE));
        const float gain = index >= audio.size() - framesIn(tail) ? fall : 1;
        audio[index] = {wave * gain, wave * gain};
    }
    return audio;
}

TEST(SeamTest, MeasuresTheEndAndTheStartOfALoop) {
    const Seam held = measureSeam(tone());
    EXPECT_NEAR(held.endDecibels, -9.03, 0.05);
    EXPECT_NEAR(held.startDecibels, -9.03, 0.05);
    EXPECT_EQ(held.silentSeconds, 0);

    const Seam silent = measureSeam(tone(0.3, 0));
    EXPECT_LT(silent.endDecibels, -100);
    EXPECT_NEAR(silent.silentSeconds, 0.3, 0.001);
}

TEST(SeamTest, RefusesALoopThatDrawsBreathOrFallsSilentBeforeItStartsAgain) {
    const struct {
        Audio audio;
        const char* complaint;
    } cases[] = {
        {tone(), nullptr},
        {tone(0.1, 0.6F), nullptr},                       // 4 dB: as any bar line may
        {tone(0.1, 0.1F), "goes from -29.0 to -9.0 dB"},  // dies away, and starts again with a blow
        {tone(0.3, 0), "silent for its last 0.30 s"},
        {tone(0.3, 0.005F), "silent for its last 0.30 s"},  // 46 dB below its peak is as good as silence
    };
    for (const auto& [audio, complaint] : cases) {
        const Seam seam = measureSeam(audio);
        if (complaint) {
            EXPECT_THAT([&] { checkSeam(seam); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint)));
        } else {
            EXPECT_NO_THROW(checkSeam(seam));
        }
    }
}

}  // namespace
}  // namespace pellamor::pack
