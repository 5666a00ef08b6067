#include "pack/sound/Seam.h"

#include "pack/support/ContentError.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace pellamor::pack {

namespace {

constexpr double STRETCH_SECONDS = 0.1;
/// This far below the loop's peak, a frame counts as silence.
constexpr double SILENCE_DECIBELS = -40;
/// Any bar line of a tune lands harder than the end of the bar before it; a seam may do so by as much.
constexpr double MOST_RISE_DECIBELS = 6;
constexpr double MOST_FALL_DECIBELS = 6;
constexpr double MOST_SILENT_SECONDS = 0.25;

double decibelsOf(std::span<const Frame> audio) {
    double energy = 0;
    for (const Frame& frame : audio) {
        energy += powerOf(frame);
    }
    const double power = audio.empty() ? 0 : energy / static_cast<double>(audio.size());
    return 10 * std::log10(std::max(power, 1e-12));
}

}  // namespace

Seam measureSeam(const Audio& audio) {
    const size_t stretch = std::min(framesIn(STRETCH_SECONDS), audio.size());
    const auto floor = static_cast<float>(peakOf(audio) * std::pow(10, SILENCE_DECIBELS / 20));
    const size_t silent = silentFramesAtEnd(audio, floor);
    return {decibelsOf(std::span(audio).last(stretch)), decibelsOf(std::span(audio).first(stretch)),
            static_cast<double>(silent) / SAMPLE_RATE};
}

void checkSeam(const Seam& seam) {
    if (seam.silentSeconds > MOST_SILENT_SECONDS) {
        throw ContentError(fmt::format("the loop is silent for its last {:.2f} s", seam.silentSeconds));
    }
    const double rise = seam.startDecibels - seam.endDecibels;
    if (rise > MOST_RISE_DECIBELS || -rise > MOST_FALL_DECIBELS) {
        throw ContentError(fmt::format("the loop goes from {:.1f} to {:.1f} dB where it starts again", seam.endDecibels,
                                       seam.startDecibels));
    }
}

}  // namespace pellamor::pack
