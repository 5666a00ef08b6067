#pragma once

#include "platform/audio/Mixer.h"

#include <cstdint>

namespace pellamor {

/// The speakers, fed by a mixer.
class AudioDevice {
public:
    /// Throws when there is no device.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    Mixer& mixer() { return _mixer; }

private:
    Mixer _mixer;
    std::uint32_t _id = 0;
};

}  // namespace pellamor
