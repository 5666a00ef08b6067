#include "pack/sound/Mastering.h"

#include "pack/sound/Synth.h"
#include "pack/support/Json.h"

namespace pellamor::pack {

namespace {

/// Loudness is the level of the loudest stretch of this length.
constexpr double LOUDNESS_SECONDS = 0.2;
constexpr double LOUDNESS_DECIBELS = -18;
/// Room is left for the encoder's overshoot and for sounds that play together.
constexpr double MAX_PEAK = 0.7;
/// The tail is over once it stays this far below the peak.
constexpr float SILENCE = 0.012F;
constexpr double FADE_SECONDS = 0.08;
constexpr double RING_SECONDS = 2.5;
/// Clicks and cymbals carry little energy, but are heard: their peak counts for this much loudness.
constexpr double PEAK_WEIGHT = 0.25;

void amplify(Frame& frame, double gain) {
    frame = {static_cast<float>(frame.left * gain), static_cast<float>(frame.right * gain)};
}

/// What rings on past the end is heard over the start, as it would be on a second pass.
void foldIntoLoop(Audio& audio, size_t length) {
    for (size_t index = length; index < audio.size(); ++index) {
        audio[index % length] += audio[index];
    }
    audio.resize(length);
}

size_t audibleLength(const Audio& audio) {
    return audio.size() - silentFramesAtEnd(audio, peakOf(audio) * SILENCE);
}

void cut(Audio& audio, size_t length) {
    audio.resize(length);
    const size_t fade = std::min(framesIn(FADE_SECONDS), length / 3);
    for (size_t index = 0; index < fade; ++index) {
        amplify(audio[length - 1 - index], static_cast<double>(index) / static_cast<double>(fade));
    }
}

double loudnessOf(const Audio& audio) {
    const size_t window = framesIn(LOUDNESS_SECONDS);
    const auto power = [&](size_t index) { return powerOf(audio[index]); };
    double energy = 0;
    double loudest = 0;
    for (size_t index = 0; index < audio.size(); ++index) {
        energy += power(index) - (index < window ? 0 : power(index - window));
        loudest = std::max(loudest, energy);
    }
    const double loudness = std::sqrt(loudest / static_cast<double>(window));
    if (loudness < 1e-5) {
        throw ContentError("a track is silent: are its notes in the instrument's range?");
    }
    return loudness;
}

/// Instruments differ widely in loudness. Evening them out first lets a track's volume mean what it says.
Audio mix(const Score& score, double reverb) {
    const double seconds = score.seconds + RING_SECONDS;
    Audio sum(framesIn(seconds));
    for (const Track& track : score.tracks) {
        Audio part = synthesize(track, seconds, reverb);
        const double gain = track.volume / std::max(loudnessOf(part), PEAK_WEIGHT * peakOf(part));
        for (size_t index = 0; index < sum.size(); ++index) {
            amplify(part[index], gain);
            sum[index] += part[index];
        }
    }
    return sum;
}

void level(Audio& audio, double decibels) {
    const double loudness = loudnessOf(audio);
    const double ceiling = MAX_PEAK / peakOf(audio);
    const double standard = std::min(std::pow(10, LOUDNESS_DECIBELS / 20) / loudness, ceiling);
    const double gain = std::min(standard * std::pow(10, decibels / 20), ceiling);
    for (Frame& frame : audio) {
        amplify(frame, gain);
    }
}

}  // namespace

Audio renderSound(const Json& recipe) {
    allowKeys(recipe, {"tracks", "tempo", "bar", "swing", "transpose", "chords", "reverb", "loop", "seconds", "level"});
    const Score score = Score::parse(recipe);
    Audio audio = mix(score, recipe.value("reverb", 0.3));
    const double seconds = recipe.value("seconds", score.seconds);
    if (seconds * SAMPLE_RATE < 1) {
        throw ContentError("the sound has no length");
    }
    if (recipe.value("loop", false)) {
        foldIntoLoop(audio, framesIn(seconds));
    } else {
        cut(audio, recipe.contains("seconds") ? framesIn(seconds) : audibleLength(audio));
    }
    level(audio, recipe.value("level", 0.0));
    return audio;
}

}  // namespace pellamor::pack
