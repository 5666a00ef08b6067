#pragma once

#include <cmath>
#include <span>
#include <vector>

namespace pellamor::pack {

constexpr int SAMPLE_RATE = 44100;

struct Frame {
    void operator+=(const Frame& other) {
        left += other.left;
        right += other.right;
    }

    float left = 0;
    float right = 0;
};

using Audio = std::vector<Frame>;

inline size_t framesIn(double seconds) {
    return static_cast<size_t>(std::llround(seconds * SAMPLE_RATE));
}

/// The louder channel's level.
float peakOf(const Frame& frame);
float peakOf(std::span<const Frame> audio);

/// The mean of the channels' squares: what a frame adds to the energy of a stretch.
double powerOf(const Frame& frame);

/// How many frames at the end stay below `floor`.
size_t silentFramesAtEnd(std::span<const Frame> audio, float floor);

}  // namespace pellamor::pack
