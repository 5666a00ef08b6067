/*
 * Builds one-second loops from a wave and a gain curve, measures how the end meets the start with
 * measureSeam, and lets checkSeam accept or refuse the result. The wave decides whether the join
 * clicks, and the gain decides whether the level jumps or falls silent there. The first test pins
 * the measured figures, the second the verdicts and their messages.
 */
#include "pack/sound/Seam.h"

#include "pack/support/ContentError.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <random>

namespace pellamor::pack {
namespace {

using testing::HasSubstr;

/// A second of sound whose frame at each moment is the wave there times the gain there.
Audio shaped(const std::function<double(double)>& wave, const std::function<double(double)>& gain) {
    Audio audio(framesIn(1));
    for (size_t index = 0; index < audio.size(); ++index) {
        const double seconds = static_cast<double>(index) / SAMPLE_RATE;
        const auto value = static_cast<float>(wave(seconds) * gain(seconds));
        audio[index] = {value, value};
    }
    return audio;
}

// At 440 hertz a second holds whole cycles, so the loop joins smoothly. At 441.25 a quarter cycle
// is left over, and the wave is cut at its peak of 0.5 before starting again from 0.
std::function<double(double)> sine(double hertz = 440) {
    return [hertz](double seconds) { return 0.5 * std::sin(2 * std::numbers::pi * hertz * seconds); };
}

/// Quieter by `fall` over the last `tail` seconds.
std::function<double(double)> dropping(double tail, double fall) {
    return [=](double seconds) { return seconds >= 1 - tail ? fall : 1.0; };
}

/// Fading out to `fall` over the last `tail` seconds, by equal steps in decibels.
std::function<double(double)> fading(double tail, double fall) {
    // With a tail of 0.5 and a fall of 0.05, the gain at 0.75 seconds is the square root of 0.05,
    // about 0.22.
    return [=](double seconds) { return seconds < 1 - tail ? 1.0 : std::pow(fall, (seconds - (1 - tail)) / tail); };
}

/// Struck four times a second, each blow dying away, into a gap before the next unless it rings on.
std::function<double(double)> beats(bool ringsOn = false) {
    return [ringsOn](double seconds) {
        constexpr double ATTACK = 0.004;
        const double since = std::fmod(seconds, 0.25);
        // Equals 1 when the attack ends, so the rising ramp and the decay meet without a step.
        const double ring = std::exp(-(since - ATTACK) * 20);
        return since < ATTACK ? since / ATTACK : since < 0.12 || ringsOn ? ring : 0.0;
    };
}

Audio tone(double tail = 0, float fall = 1) {
    return shaped(sine(), dropping(tail, fall));
}

TEST(SeamTest, MeasuresTheEndAndTheStartOfALoop) {
    const Seam held = measureSeam(tone());
    // A sine with a peak of 0.5 has a root mean square of 0.354, which is -9.03 dB.
    EXPECT_NEAR(held.endDecibels, -9.03, 0.05);
    EXPECT_NEAR(held.startDecibels, -9.03, 0.05);
    EXPECT_EQ(held.silentSeconds, 0);
    EXPECT_NEAR(held.seamStep, held.nearStep, 0.001);

    const Seam silent = measureSeam(tone(0.3, 0));
    // This is an amplitude of 0.005, 40 dB below the wave's peak; true silence would have no
    // finite level.
    EXPECT_NEAR(silent.endDecibels, -46.02, 0.05) << "as quiet as a stretch is measured";
    EXPECT_NEAR(silent.silentSeconds, 0.3, 0.001);
    EXPECT_NEAR(silent.mostFallDecibels, -9.03 + 46.02, 0.05);
    // The return to full level at the restart is not counted as a rise within the loop.
    EXPECT_NEAR(silent.mostRiseDecibels, 0, 0.01);
}

TEST(SeamTest, RefusesALoopThatDrawsBreathClicksOrFallsSilentBeforeItStartsAgain) {
    // The fixed seed gives the same hiss on every run.
    std::minstd_rand random(7);
    std::uniform_real_distribution<double> hiss(-0.01, 0.01);
    // A null complaint means the loop must be accepted. A tail at a tenth of the gain lies 20 dB
    // lower, hence -29.0 against -9.0, while 0.6 lowers it by only 4.4 dB and passes. The gated
    // rhythm ends in 0.13 seconds of silence, but the same gap precedes its other beats.
    const struct {
        const char* name;
        Audio audio;
        const char* complaint;
    } cases[] = {
        {"held", tone(), nullptr},
        {"as a bar line lands", tone(0.1, 0.6F), nullptr},
        {"dies away and starts with a blow", tone(0.1, 0.1F), "goes from -29.0 to -9.0 dB"},
        {"fades out and starts at full level", shaped(sine(), fading(0.5, 0.05)), "where it starts again"},
        {"fades in", shaped(sine(), [](double seconds) { return std::min(1.0, 0.05 + seconds); }), "where it starts"},
        {"silent", tone(0.3, 0), "silent for its last 0.30 s"},
        {"46 dB below its peak is as good as silence", tone(0.3, 0.005F), "silent for its last 0.30 s"},
        {"a rhythm that starts again on a beat", shaped(sine(), beats()), nullptr},
        {"a quiet bed", shaped([&](double) { return hiss(random); }, [](double) { return 1.0; }), nullptr},
        {"cut off mid-wave", shaped(sine(441.25), [](double) { return 1.0; }), "clicks where it starts again"},
        {"cut off mid-wave, deep in the quiet of its last beat", shaped(sine(441.25), beats(true)), nullptr},
    };
    for (const auto& [name, audio, complaint] : cases) {
        const Seam seam = measureSeam(audio);
        if (complaint) {
            EXPECT_THAT([&] { checkSeam(seam); }, testing::ThrowsMessage<ContentError>(HasSubstr(complaint))) << name;
        } else {
            EXPECT_NO_THROW(checkSeam(seam)) << name;
        }
    }
}

}  // namespace
}  // namespace pellamor::pack
