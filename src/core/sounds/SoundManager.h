#pragma once

#include "core/sounds/Sound.h"
#include "core/sounds/SoundBlock.h"

#include <limits>

namespace pellamor {

class Package;

/// The app's sounds, by category and id. An id names one sound at a time: that of the library that registered it last.
class SoundManager : public EventDispatcher {
public:
    static constexpr std::string_view CHANNEL_MUSIC = "music";
    static constexpr std::string_view CHANNEL_SOUND = "sfx";
    /// Dispatched when music is unmuted.
    static constexpr EventType MUSIC = "music";
    /// The loop count of whatever plays for as long as its screen lasts.
    static constexpr int FOREVER = std::numeric_limits<int>::max();

    using SoundObject = std::map<std::string, std::map<std::string, SoundData>>;

    static SoundManager& instance();

    /// Registers a block, with data from a library, a folder, or a map by category and id. The first block to name a
    /// category sets its volume for good. Each throws an `AssetError` at a sound that is missing or broken.
    void setSounds(const Package& library, const SoundBlock& sounds);
    void loadSounds(const std::string& pathToGame, const SoundBlock& sounds);
    void setSoundsFromObject(const SoundObject& object, const SoundBlock& sounds);
    /// Unregisters the block's ids, whoever registered them last. Nothing is stopped.
    void disposeSounds(const SoundBlock& sounds);

    /// Null when the category is muted or there is no such sound.
    Ref<Sound> playSound(std::string_view id, std::string_view category, bool startOver = false, int loops = 0);
    void stopSound(std::string_view id, std::string_view category);
    /// Also silences what was not started through the manager.
    void stopAll();
    void pauseGame();
    void unPauseGame();

    /// Ignored while the category is muted.
    void setVolume(std::string_view id, std::string_view category, float volume);

    /// Muting stops the category's sounds; unmuting starts nothing.
    void muteCategory(std::string_view category, bool mute);
    bool musicMuted() const { return _musicMuted; }
    void setMusicMuted(bool muted) { _musicMuted = muted; }
    bool soundMuted() const { return _soundMuted; }
    void setSoundMuted(bool muted) { _soundMuted = muted; }

    /// Null when there is no such sound.
    Ref<Sound> findSound(std::string_view id, std::string_view category) const;

private:
    struct Category {
        float volume;
        std::map<std::string, Ref<Sound>, std::less<>> sounds;
    };
    using Loader = std::function<void(Sound&, const std::string& category, const SoundBlock::Asset&, float volume)>;

    void registerSounds(const SoundBlock& sounds, const Loader& load);
    bool isMuted(std::string_view category) const;
    void onSoundComplete(const Event& event);
    void forgetPlaying(Sound& sound);

    std::map<std::string, Category, std::less<>> _categories;
    std::vector<Ref<Sound>> _playing;
    bool _musicMuted = false;
    bool _soundMuted = false;
};

/// The usual calls: an effect once, an effect or music for as long as the screen lasts, and their stops.
Ref<Sound> playEffect(std::string_view id);
Ref<Sound> loopEffect(std::string_view id);
Ref<Sound> playMusic(std::string_view id);
void stopEffect(std::string_view id);
void stopMusic(std::string_view id);

/// How long an animation timed by a sound lasts: the sound's seconds, or one when nothing plays.
double soundSeconds(const Ref<Sound>& sound);

}  // namespace pellamor
