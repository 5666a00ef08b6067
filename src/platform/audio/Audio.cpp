/*
 * Plays sounds on channels timed by the runtime's steps, while the device's mixer, if there is
 * one, does the sounding. Each channel shares a `Voice` with the mixer, through which volume and
 * stopping reach the sound. Without a device the channels still run and complete, only silently.
 * They are moved on from the timers juggler, so they also run while the runtime is stopped.
 */
#include "platform/audio/Audio.h"

#include "platform/Runtime.h"
#include "platform/audio/AudioDevice.h"
#include "platform/log/Logger.h"

#include <algorithm>
#include <cmath>

namespace pellamor {

namespace {

constexpr Logger LOG{"Audio"};

}  // namespace

SoundChannel::SoundChannel(std::shared_ptr<Voice> voice, double duration, double start, int plays)
    : _voice(std::move(voice)), _duration(duration), _played(start), _end(duration * plays) {}

double SoundChannel::position() const {
    // The end is reported as the full duration, where `fmod` would give 0. A 2 s sound played
    // twice is at 1 s after 3 s.
    return _played >= _end ? _duration : std::fmod(_played, _duration);
}

float SoundChannel::volume() const {
    return _voice->volume;
}

void SoundChannel::setVolume(float volume) {
    _voice->volume = std::max(volume, 0.F);
}

// Stopping sends no COMPLETE, since `advanceTime` does nothing once `_playing` is false.
void SoundChannel::stop() {
    // One that has played out is left alone: the speakers run a little behind the clock.
    if (std::exchange(_playing, false)) {
        _voice->stopped = true;
    }
}

void SoundChannel::advanceTime(double seconds) {
    if (_playing && (_played += seconds) + TIME_TOLERANCE >= _end) {
        _played = _end;
        _playing = false;
        dispatch(Event::COMPLETE);
    }
}

void SoundChannel::onDispose() {
    stop();
    EventDispatcher::onDispose();
}

Audio::Audio() {
    DelayedCall(Runtime::current().timers(), lifeline(), 0, [this] { advanceChannels(); }).repeatForever();
}

Audio::~Audio() = default;

Audio& Audio::instance() {
    return service<Audio>();
}

void Audio::openDevice() {
    try {
        _device = std::make_unique<AudioDevice>();
        // A volume set before the device opened was kept in `_volume` and reaches the mixer here.
        _device->mixer().setVolume(_volume);
    } catch (const std::runtime_error& error) {
        LOG.warn("No audio device, so the game is silent: {0}", error.what());
    }
}

Ref<SoundChannel> Audio::play(const SoundData& sound, double start, int loops, float volume) {
    if (!sound || std::ranges::count_if(_channels, &SoundChannel::isPlaying) >= std::ptrdiff_t{MAX_CHANNELS}) {
        return nullptr;
    }
    start = std::clamp(start, 0.0, sound.duration());
    // Zero or negative loops still mean one play.
    const int plays = std::max(loops, 1);
    auto voice = std::make_shared<Voice>();
    auto channel = _channels.emplace_back(make<SoundChannel>(voice, sound.duration(), start, plays));
    channel->setVolume(volume);
    if (_device) {
        _device->mixer().add(std::move(voice), sound, start, plays);
    }
    return channel;
}

void Audio::stopAll() {
    for (const auto& channel : _channels) {
        channel->stop();
    }
}

void Audio::setVolume(float volume) {
    _volume = std::clamp(volume, 0.F, 1.F);
    if (_device) {
        _device->mixer().setVolume(_volume);
    }
}

void Audio::advanceChannels() {
    // By index, and only those there are now: the end of one sound often starts the next.
    for (std::size_t index = 0, count = _channels.size(); index < count; ++index) {
        _channels[index]->advanceTime(Runtime::STEP);
    }
    // Erased only after the loop, so that the indices hold while handlers run.
    std::erase_if(_channels, [](const auto& channel) { return !channel->isPlaying(); });
}

void Audio::onDispose() {
    _device.reset();
    stopAll();
    Owner::onDispose();
}

}  // namespace pellamor
