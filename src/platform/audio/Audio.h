#pragma once

#include "platform/audio/SoundData.h"
#include "platform/events/EventDispatcher.h"

#include <vector>

namespace pellamor {

class AudioDevice;
struct Voice;

/// One playing of a sound. It dispatches `Event::COMPLETE` when it has played out, but not when it is stopped.
class SoundChannel : public EventDispatcher {
public:
    SoundChannel(std::shared_ptr<Voice> voice, double duration, double start, int plays);

    /// Seconds into the sound.
    double position() const;
    bool isPlaying() const { return _playing; }
    float volume() const;
    void setVolume(float volume);
    void stop();

protected:
    void onDispose() override;

private:
    friend class Audio;
    void advanceTime(double seconds);

    std::shared_ptr<Voice> _voice;
    double _duration;
    double _played;
    double _end;
    bool _playing = true;
};

/// Plays sounds. They last their true time on the runtime's clock whether or not a device lets anyone hear them.
class Audio : public Owner {
public:
    static constexpr std::size_t MAX_CHANNELS = 32;

    Audio();
    ~Audio() override;
    static Audio& instance();

    /// Sends the sound to the speakers from now on. Without any it logs one line, and the game stays silent.
    void openDevice();

    /// Plays from `start` seconds, `loops` times in all (at least once). Null when every channel is busy.
    Ref<SoundChannel> play(const SoundData& sound, double start = 0, int loops = 0, float volume = 1);
    void stopAll();

    /// Over all channels, from 0 to 1.
    float volume() const { return _volume; }
    void setVolume(float volume);

protected:
    void onDispose() override;

private:
    void advanceChannels();

    std::unique_ptr<AudioDevice> _device;
    std::vector<Ref<SoundChannel>> _channels;
    float _volume = 1;
};

}  // namespace pellamor
