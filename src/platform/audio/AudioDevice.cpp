/*
 * Opens the default output device in the mixer's format and lets SDL's audio thread pull each
 * buffer from `_mixer` until the destructor closes the device.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <stdexcept>

namespace pellamor {

namespace {

constexpr Uint16 BUFFER_FRAMES = 1024;

}  // namespace

AudioDevice::AudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::CHANNELS;
    wanted.samples = BUFFER_FRAMES;
    wanted.userdata = &_mixer;
    wanted.callback = [](void* mixer, Uint8* buffer, int bytes) {
        static_cast<Mixer*>(mixer)->mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
    };
    _id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (_id == 0) {
        // Copied first, since quitting the subsystem could replace SDL's error text.
        const std::string problem = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(problem);
    }
    SDL_PauseAudioDevice(_id, 0);
}

AudioDevice::~AudioDevice() {
    // Closing waits for a running callback, so `_mixer`, destroyed after this body, is no longer
    // in use.
    SDL_CloseAudioDevice(_id);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace pellamor
