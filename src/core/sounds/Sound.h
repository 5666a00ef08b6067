#pragma once

#include "platform/audio/Audio.h"

namespace pellamor {

/// A registered sound. It dispatches `Event::COMPLETE`, with the `Ref<SoundChannel>`, when a channel ends while
/// start-over is off; with start-over on it begins again instead.
class Sound : public EventDispatcher {
public:
    void setSound(SoundData data, float volume, bool loop = false);
    void loadSound(const std::filesystem::path& file, float volume);

    /// Restarts a sound that is playing, except that one in start-over mode goes on under a plain play.
    void play(bool startOver = true, int loops = 0);
    void stop();
    void pause();
    void resume();

    /// A new volume is heard from the next play, restart or resume.
    float volume() const { return _volume; }
    void setVolume(float volume) { _volume = volume; }
    /// In milliseconds.
    double duration() const { return _data.duration() * 1000; }
    bool startOver() const { return _startOver; }
    /// The descriptor's flag. Playback repeats only as `play` is told to.
    bool loop() const { return _loop; }
    bool isPaused() const { return _paused; }
    /// How many of its channels are sounding.
    int channelCount() const;

private:
    void startChannel(double position, int loops);
    void onChannelEnd(const Event& event);

    SoundData _data;
    std::vector<Ref<SoundChannel>> _channels;
    std::vector<double> _pausedPositions;
    float _volume = 1;
    bool _loop = false;
    bool _startOver = false;
    bool _paused = false;
};

}  // namespace pellamor
