#include "pack/sound/Seam.h"

#include "pack/support/ContentError.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace pellamor::pack {

namespace {

constexpr double STRETCH_SECONDS = 0.1;
/// This far below the loop's peak, a frame counts as silence, and a stretch is as quiet as one can be.
constexpr double SILENCE_DECIBELS = -40;
/// Any bar line of a tune lands harder than the end of the bar before it; a seam may do so by as much, or by as much
/// as the loop's own beats land, so that a rhythm with gaps may start again on a beat.
constexpr double MOST_RISE_DECIBELS = 6;
constexpr double MOST_FALL_DECIBELS = 6;
constexpr double MOST_SILENT_SECONDS = 0.25;
/// Sounds move smoothly from one frame to the next; a click is a step far larger than those just before and after it.
constexpr double CLICK_SECONDS = 0.001;
constexpr double CLICK_FACTOR = 4;
/// Below this, measured from the peak, a step goes unheard, however sudden.
constexpr double QUIETEST_CLICK_DECIBELS = -40;

double decibelsOf(double power) {
    return 10 * std::log10(std::max(power, 1e-12));
}

double stepBetween(const Frame& from, const Frame& to) {
    return std::max(std::abs(to.left - from.left), std::abs(to.right - from.right));
}

double largestStepIn(std::span<const Frame> audio) {
    double largest = 0;
    for (size_t index = 1; index < audio.size(); ++index) {
        largest = std::max(largest, stepBetween(audio[index - 1], audio[index]));
    }
    return largest;
}

/// The level of each stretch of the loop, read from running sums of its power.
class Levels {
public:
    Levels(const Audio& audio, size_t stretch, double floorDecibels)
        : _stretch(stretch), _floorDecibels(floorDecibels), _energy(audio.size() + 1) {
        for (size_t index = 0; index < audio.size(); ++index) {
            _energy[index + 1] = _energy[index] + powerOf(audio[index]);
        }
    }

    /// Of the stretch that begins at `first`.
    double at(size_t first) const {
        const double power = (_energy[first + _stretch] - _energy[first]) / static_cast<double>(_stretch);
        return std::max(decibelsOf(power), _floorDecibels);
    }

private:
    size_t _stretch;
    double _floorDecibels;
    std::vector<double> _energy;
};

}  // namespace

Seam measureSeam(const Audio& audio) {
    Seam seam;
    if (audio.empty()) {
        return seam;
    }
    const size_t stretch = std::max<size_t>(std::min(framesIn(STRETCH_SECONDS), audio.size() / 2), 1);
    const float peak = peakOf(audio);
    const auto floor = static_cast<float>(peak * std::pow(10, SILENCE_DECIBELS / 20));
    const Levels levels(audio, stretch, decibelsOf(double{floor} * floor));
    seam.endDecibels = levels.at(audio.size() - stretch);
    seam.startDecibels = levels.at(0);
    seam.silentSeconds = static_cast<double>(silentFramesAtEnd(audio, floor)) / SAMPLE_RATE;
    for (size_t moment = stretch; moment + stretch <= audio.size(); ++moment) {
        const double rise = levels.at(moment) - levels.at(moment - stretch);
        seam.mostRiseDecibels = std::max(seam.mostRiseDecibels, rise);
        seam.mostFallDecibels = std::max(seam.mostFallDecibels, -rise);
    }

    const size_t near = std::min(framesIn(CLICK_SECONDS), audio.size() / 2);
    seam.seamStep = stepBetween(audio.back(), audio.front());
    seam.nearStep = std::max(largestStepIn(std::span(audio).last(near)), largestStepIn(std::span(audio).first(near)));
    seam.audibleStep = peak * std::pow(10, QUIETEST_CLICK_DECIBELS / 20);
    return seam;
}

void checkSeam(const Seam& seam) {
    if (seam.silentSeconds > MOST_SILENT_SECONDS) {
        throw ContentError(fmt::format("the loop is silent for its last {:.2f} s", seam.silentSeconds));
    }
    const double rise = seam.startDecibels - seam.endDecibels;
    if (rise > std::max(MOST_RISE_DECIBELS, seam.mostRiseDecibels) ||
        -rise > std::max(MOST_FALL_DECIBELS, seam.mostFallDecibels)) {
        throw ContentError(fmt::format("the loop goes from {:.1f} to {:.1f} dB where it starts again", seam.endDecibels,
                                       seam.startDecibels));
    }
    if (seam.seamStep > seam.audibleStep && seam.seamStep > CLICK_FACTOR * seam.nearStep) {
        throw ContentError(fmt::format("the loop clicks where it starts again: its samples jump by {:.3f}, where "
                                       "they move by at most {:.3f} beside it",
                                       seam.seamStep, seam.nearStep));
    }
}

}  // namespace pellamor::pack
