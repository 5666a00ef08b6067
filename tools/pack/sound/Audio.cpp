/*
 * Measures level, power and trailing silence of stereo frames, judging a frame's level by its
 * louder channel.
 */
#include "pack/sound/Audio.h"

#include <algorithm>

namespace pellamor::pack {

float peakOf(const Frame& frame) {
    return std::max(std::abs(frame.left), std::abs(frame.right));
}

float peakOf(std::span<const Frame> audio) {
    float peak = 0;
    for (const Frame& frame : audio) {
        peak = std::max(peak, peakOf(frame));
    }
    return peak;
}

double powerOf(const Frame& frame) {
    return (std::pow(frame.left, 2) + std::pow(frame.right, 2)) / 2;
}

// Searches backwards for the last audible frame. Without one, the count is the whole length, and
// empty audio gives 0.
size_t silentFramesAtEnd(std::span<const Frame> audio, float floor) {
    const auto isAudible = [floor](const Frame& frame) { return peakOf(frame) >= floor; };
    return static_cast<size_t>(std::find_if(audio.rbegin(), audio.rend(), isAudible) - audio.rbegin());
}

}  // namespace pellamor::pack
