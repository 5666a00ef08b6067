/*
 * Mixes the playing voices into the buffer that the audio device asks for. Each `Track` decodes
 * its file a little at a time, has an SDL stream convert it to the mixer's rate and channels, and
 * adds the result to the output. `add` and `mix` take the same lock, while volumes and stop flags
 * arrive through atomics without it. A track is dropped by the first `mix` in which it cannot fill
 * the buffer or finds its voice stopped.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Decoder.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace pellamor {

/// One voice's samples, in the mixer's rate and channels.
class Mixer::Track {
public:
    Track(std::shared_ptr<Voice> voice, const SoundData& sound, double start, int plays)
        : _voice(std::move(voice)), _decoder(sound.file()), _playsLeft(plays),
          _converted(SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(_decoder.info().channels),
                                        _decoder.info().samplerate, AUDIO_F32SYS, CHANNELS, RATE),
                     SDL_FreeAudioStream) {
        if (_decoder.isOpen() && start > 0) {
            _decoder.seek(start);
        }
    }

    /// Adds its next samples to `out`; false when there will be no more.
    bool addTo(std::span<float> out, std::span<float> scratch, float masterVolume) {
        if (!_decoder.isOpen() || !_converted) {
            return false;
        }
        const int wanted = static_cast<int>(out.size_bytes());
        while (_playsLeft > 0 && SDL_AudioStreamAvailable(_converted.get()) < wanted) {
            decodeMore();
        }
        const int got = std::max(SDL_AudioStreamGet(_converted.get(), scratch.data(), wanted), 0);
        const std::size_t count = static_cast<std::size_t>(got) / sizeof(float);
        const bool stopped = _voice->stopped;
        const float volume = _voice->volume * masterVolume;
        for (std::size_t i = 0; i < count; ++i) {
            // A stopped voice fades over its last buffer, since a wave cut in mid-swing clicks.
            const float fade = stopped ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
            out[i] += scratch[i] * volume * fade;
        }
        return got == wanted && !stopped;
    }

private:
    void decodeMore() {
        std::array<float, 2048> buffer;
        auto samples = _decoder.read(buffer);
        // With 2 plays, the first empty read leaves 1 and rewinds; the second leaves 0 and ends
        // the track.
        if (samples.empty() && --_playsLeft > 0) {
            _decoder.seek(0);
            samples = _decoder.read(buffer);
        }
        // An empty read after rewinding, or a failed put, also ends the plays, or the loop in
        // `addTo` might never finish.
        if (samples.empty() ||
            SDL_AudioStreamPut(_converted.get(), samples.data(), static_cast<int>(samples.size_bytes())) != 0) {
            _playsLeft = 0;
            // Hands over the tail that the converter still holds back.
            SDL_AudioStreamFlush(_converted.get());
        }
    }

    std::shared_ptr<Voice> _voice;
    // Declared before `_converted`, whose initializer reads its format.
    Decoder _decoder;
    int _playsLeft;
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> _converted;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::add(std::shared_ptr<Voice> voice, const SoundData& sound, double start, int plays) {
    if (sound.file()) {
        // Built before locking, so that opening the file does not hold up the audio thread.
        auto track = std::make_unique<Track>(std::move(voice), sound, start, plays);
        const std::lock_guard lock(_mutex);
        _tracks.push_back(std::move(track));
    }
}

void Mixer::mix(std::span<float> out) {
    const std::lock_guard lock(_mutex);
    std::ranges::fill(out, 0.F);
    _scratch.resize(out.size());
    std::erase_if(_tracks, [&](const auto& track) { return !track->addTo(out, _scratch, _volume); });
    for (float& sample : out) {
        sample = std::clamp(sample, -1.F, 1.F);
    }
}

}  // namespace pellamor
