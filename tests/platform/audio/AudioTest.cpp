/*
 * Decodes WAV data built in memory and follows it through playback, mixing and failure. Playback
 * is driven by the runtime's clock and the mixer is called directly, so positions and samples can
 * be worked out in advance.
 */
#include "platform/audio/Audio.h"

#include "platform/AssetError.h"
#include "platform/audio/Mixer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace pellamor {
namespace {

using AudioTest = RuntimeTest;

/// A mono WAV file that holds half of full scale throughout.
std::string steadyWav(std::uint32_t frames) {
    std::string wav;
    // Appends the lowest bytes first, as WAV requires, which holds only on a little-endian
    // machine.
    const auto put = [&](std::uint32_t value, int bytes) { wav.append(reinterpret_cast<const char*>(&value), bytes); };
    wav += "RIFF";
    put(36 + frames * 2, 4);
    wav += "WAVEfmt ";
    for (const auto& [value, bytes] : {std::pair{16, 4}, {1, 2}, {1, 2}, {44100, 4}, {88200, 4}, {2, 2}, {16, 2}}) {
        put(value, bytes);
    }
    wav += "data";
    put(frames * 2, 4);
    while (frames-- > 0) {
        // 0x4000 is 16384 of 32768, so it decodes to 0.5.
        put(0x4000, 2);
    }
    return wav;
}

TEST_F(AudioTest, ASoundLastsItsTrueTimeWithoutADeviceEvenWhileStopped) {
    const SoundData sound = SoundData::decode("beep", steadyWav(22050));
    EXPECT_DOUBLE_EQ(sound.duration(), 0.5);
    const auto looped = Audio::instance().play(sound, 0.1, 3);
    const auto stopped = Audio::instance().play(sound);
    int ends = 0;
    looped->on(Event::COMPLETE, looped.get(), [&] { ++ends; });
    stopped->on(Event::COMPLETE, stopped.get(), [&] { ++ends; });
    stopped->stop();
    runtime.stop();

    // The first of three plays starts at 0.1 and lasts 0.4 seconds, the second ends at 0.9, and
    // 1.3 is 0.4 into the third. The loop therefore completes at 1.4.
    runtime.advance(1.3);
    EXPECT_NEAR(looped->position(), 0.4, 1e-6);
    EXPECT_EQ(ends, 0);
    runtime.advance(0.1);
    EXPECT_EQ(ends, 1);
}

TEST_F(AudioTest, MixesLoopsWithoutAGapAtTheChosenVolumes) {
    Mixer mixer;
    const auto voice = std::make_shared<Voice>();
    voice->volume = 0.5;
    mixer.setVolume(0.5);
    mixer.add(voice, SoundData::decode("beep", steadyWav(100)), 0, 3);
    // Filled with ones to show that mixing overwrites the buffer, even past the end of the sound.
    std::vector<float> out(800, 1);
    mixer.mix(out);

    // Three plays of 100 frames in two channels fill 600 values, each 0.5 * 0.5 * 0.5.
    EXPECT_THAT(std::span(out).first(600), testing::Each(testing::FloatEq(0.125)));
    EXPECT_THAT(std::span(out).last(200), testing::Each(0));
}

TEST_F(AudioTest, ABrokenSoundNamesItself) {
    // Thirty bytes end the WAV partway through its format fields.
    for (const std::string& bytes : {std::string(), std::string("OggS and no more"), steadyWav(9).substr(0, 30)}) {
        EXPECT_THAT([&] { SoundData::decode("win_snd", bytes); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr("win_snd")));
    }
}

}  // namespace
}  // namespace pellamor
