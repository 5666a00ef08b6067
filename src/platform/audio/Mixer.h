#pragma once

#include "platform/audio/SoundData.h"

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

namespace pellamor {

/// What a channel and the audio thread share of one playing.
struct Voice {
    std::atomic<float> volume = 1;
    std::atomic<bool> stopped = false;
};

/// Sums voices into stereo samples. Voices are added by the game's thread and mixed by the audio thread.
class Mixer {
public:
    static constexpr int RATE = 44'100;
    static constexpr int CHANNELS = 2;

    Mixer();
    ~Mixer();

    void add(std::shared_ptr<Voice> voice, const SoundData& sound, double start, int plays);
    void setVolume(float volume) { _volume = volume; }
    /// Overwrites the buffer with the next interleaved samples.
    void mix(std::span<float> out);

private:
    class Track;

    std::mutex _mutex;
    std::vector<std::unique_ptr<Track>> _tracks;
    std::vector<float> _scratch;
    std::atomic<float> _volume = 1;
};

}  // namespace pellamor
