#include "core/sounds/Sound.h"

#include <algorithm>

namespace pellamor {

void Sound::setSound(SoundData data, float volume, bool loop) {
    _data = std::move(data);
    _volume = volume;
    _loop = loop;
}

void Sound::loadSound(const std::filesystem::path& file, float volume) {
    setSound(SoundData::fromFile(file), volume);
}

void Sound::play(bool startOver, int loops) {
    if (startOver || !_startOver) {
        stop();
    }
    if (startOver) {
        _pausedPositions.clear();
    }
    _startOver = startOver;
    startChannel(0, loops);
}

void Sound::stop() {
    for (const Ref<SoundChannel>& channel : std::exchange(_channels, {})) {
        channel->off(Event::COMPLETE, this);
        channel->stop();
    }
}

void Sound::pause() {
    if (std::exchange(_paused, true)) {
        return;
    }
    for (const Ref<SoundChannel>& channel : _channels) {
        if (channel->isPlaying()) {
            _pausedPositions.push_back(channel->position());
        }
    }
    stop();
}

void Sound::resume() {
    if (!std::exchange(_paused, false)) {
        return;
    }
    for (const double position : std::exchange(_pausedPositions, {})) {
        startChannel(position, 0);
    }
}

int Sound::channelCount() const {
    return static_cast<int>(std::ranges::count_if(_channels, &SoundChannel::isPlaying));
}

void Sound::startChannel(double position, int loops) {
    if (Ref<SoundChannel> channel = Audio::instance().play(_data, position, loops, _volume)) {
        channel->once(Event::COMPLETE, this, &Sound::onChannelEnd);
        _channels.push_back(std::move(channel));
    }
}

void Sound::onChannelEnd(const Event& event) {
    const Ref<SoundChannel> channel = refTo(*event.targetAs<SoundChannel>());
    std::erase(_channels, channel);
    if (_startOver) {
        play(true, 0);
    } else {
        dispatch(Event::COMPLETE, channel);
    }
}

}  // namespace pellamor
