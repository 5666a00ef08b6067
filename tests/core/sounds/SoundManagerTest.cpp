/*
 * Checks the sound manager's libraries, volumes, muting, pausing and end-of-sound events. Sounds
 * are registered in blocks with silent data of a known length, and runFor advances playback, so
 * tests can tell by the clock whether a channel should still be playing. A played Sound may have
 * several channels, and COMPLETE is sent through the Sound.
 */
#include "core/sounds/SoundManager.h"

#include "platform/AssetError.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

namespace pellamor {
namespace {

class SoundManagerTest : public RuntimeTest {
protected:
    SoundManagerTest() {
        add(R"({"music": {"volume": 0.5, "assets": [{"id": "theme", "volume": 0.5, "loop": true}]},
                "sfx": {"volume": 1, "assets": [{"id": "click", "volume": 1}]}})");
    }

    /// Every sound lasts two seconds.
    SoundBlock add(std::string_view text) {
        SoundBlock block = SoundBlock::read(json::parse(text));
        const SoundData data = SoundData::silence(2);
        sounds.setSoundsFromObject({{"music", {{"theme", data}, {"reels", data}}}, {"sfx", {{"click", data}}}}, block);
        return block;
    }

    SoundManager& sounds = SoundManager::instance();
    Owner listener;
    int heard = 0;
};

TEST_F(SoundManagerTest, TheFirstCategoryVolumeWinsAndSharedIdsGoWithTheDisposedLibrary) {
    const SoundBlock game = add(R"({"music": {"volume": 1, "assets": [{"id": "reels", "volume": 0.8}]},
                                    "sfx": {"volume": 1, "assets": [{"id": "click", "volume": 1}]}})");
    const Ref<Sound> reels = playMusic("reels");
    // The music volume stays at the 0.5 of the first block although this one says 1, so the result
    // is 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(reels->volume(), 0.4F);
    sounds.disposeSounds(game);
    // Music already playing outlives its library. The click is gone even though the first block
    // listed it too.
    EXPECT_EQ(reels->channelCount(), 1);
    EXPECT_EQ(playEffect("click"), nullptr);
    EXPECT_NE(playMusic("theme"), nullptr);
    EXPECT_THROW(add(R"({"sfx": {"assets": [{"id": "absent"}]}})"), AssetError);
}

TEST_F(SoundManagerTest, AnEffectRestartsAndReportsItsEndOnce) {
    const Ref<Sound> click = playEffect("click");
    click->on(Event::COMPLETE, &listener, [&] { ++heard; });
    EXPECT_EQ(soundSeconds(click), 2);
    runFor(1.5);
    playEffect("click");
    EXPECT_EQ(click->channelCount(), 1);
    // The restart at 1.5 seconds moves the end from 2 to 3.5. At 3.4 nothing may have been
    // reported, neither for the new run nor for the one cut short.
    runFor(1.9);
    EXPECT_EQ(heard, 0);
    runFor(5);
    EXPECT_EQ(heard, 1);
}

TEST_F(SoundManagerTest, StartOverGoesOnSilentlyAndUnderAPlainPlay) {
    const Ref<Sound> theme = sounds.playSound("theme", "music", true);
    theme->on(Event::COMPLETE, &listener, [&] { ++heard; });
    runFor(5);
    EXPECT_EQ(heard, 0);
    // The plain play adds a channel beside the looping one. In five seconds it passes its end at 2
    // and 4, which makes the two events, while the first channel stays silent.
    sounds.playSound("theme", "music");
    EXPECT_EQ(theme->channelCount(), 2);
    runFor(5);
    EXPECT_EQ(heard, 2);
}

TEST_F(SoundManagerTest, MutingStopsForGoodAndRefusesPlaysAndVolumes) {
    sounds.on(SoundManager::MUSIC, &listener, [&] { ++heard; });
    const Ref<Sound> theme = playMusic("theme");
    sounds.muteCategory("music", true);
    // Ignored while muted: the volume is still 0.5 * 0.5 = 0.25 at the end.
    sounds.setVolume("theme", "music", 1);
    EXPECT_EQ(playMusic("theme"), nullptr);
    EXPECT_NE(playEffect("click"), nullptr);

    sounds.muteCategory("music", false);
    runFor(5);
    EXPECT_EQ(heard, 1);
    // Unmuting lets new plays through but does not bring back what muting stopped.
    EXPECT_EQ(theme->channelCount(), 0);
    EXPECT_FLOAT_EQ(theme->volume(), 0.25F);
    sounds.muteCategory("sfx", true);
    // For an effect refused by muting the length is given as one second, not the sound's two.
    EXPECT_EQ(soundSeconds(playEffect("click")), 1);
}

TEST_F(SoundManagerTest, ResumesFromWhereItPausedAndStopsEverything) {
    const Ref<Sound> click = playEffect("click");
    runFor(1.5);
    sounds.pauseGame();
    runFor(5);
    sounds.unPauseGame();
    // The pause does not count: 1.5 + 0.4 seconds is just short of the end, and 0.2 more passes
    // it.
    runFor(0.4);
    EXPECT_EQ(click->channelCount(), 1);
    runFor(0.2);
    EXPECT_EQ(click->channelCount(), 0);

    const Ref<Sound> theme = playMusic("theme");
    // Started directly on Audio, without the manager, yet stopAll has to silence it as well.
    const Ref<SoundChannel> stranger = Audio::instance().play(SoundData::silence(2));
    sounds.stopAll();
    EXPECT_EQ(theme->channelCount(), 0);
    EXPECT_FALSE(stranger->isPlaying());
}

TEST_F(SoundManagerTest, ASilencedSoundIsFreedWithItsLibrary) {
    const SoundBlock game = add(R"({"music": {"assets": [{"id": "reels"}]}})");
    playMusic("reels");
    // A weak pointer, so that the test itself does not keep the sound alive. Once muting has
    // stopped its channels and its library is gone, nothing else may hold it.
    const std::weak_ptr<Sound> reels = playMusic("reels");
    sounds.muteCategory("music", true);
    sounds.disposeSounds(game);
    EXPECT_TRUE(reels.expired());
}

}  // namespace
}  // namespace pellamor
