/*
 * Renders one track into a stereo buffer by one of two routes. Noise tracks are computed sample by
 * sample and added to the buffer; other tracks are played by a FluidSynth instance that lives for
 * a single call. On that route the notes first become a list of events sorted by frame, and
 * rendering then alternates between writing samples up to the next event and firing it. The list
 * therefore has to be complete before rendering starts.
 */
#include "pack/sound/Synth.h"

#include "pack/support/ContentError.h"
#include "pack/support/Handle.h"

#include <fluidsynth.h>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <random>

namespace pellamor::pack {

namespace {

constexpr auto SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int CHANNEL = 0;
constexpr int DRUM_BANK = 128;
constexpr int PAN_CONTROL = 10;
constexpr int REVERB_CONTROL = 91;
constexpr int BEND_CENTRE = 8192;
constexpr int BEND_SEMITONES = 36;
constexpr double BEND_INTERVAL_SECONDS = 0.004;
constexpr double NOISE_DAMPING = 0.7;

/// What to tell the synthesizer at which frame; in order of adding within a frame.
using Events = std::multimap<size_t, std::function<void()>>;

class Synthesizer {
public:
    Synthesizer() {
        // FluidSynth sets up its shared tables, unguarded, when it is first used.
        static std::mutex mutex;
        // Held until the constructor returns, so loading the font is guarded as well, while
        // rendering runs in parallel.
        const std::scoped_lock lock(mutex);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        _settings.reset(new_fluid_settings());
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", SAMPLE_RATE);
        // The font is compressed: unpack only the instruments that play.
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(_settings.get(), "synth.reverb.damp", 0.3);
        fluid_settings_setnum(_settings.get(), "synth.reverb.width", 1);
        _synth.reset(new_fluid_synth(_settings.get()));
        _font = fluid_synth_sfload(_synth.get(), SOUND_FONT, 0);
        if (_font == FLUID_FAILED) {
            throw ContentError("the sound font is not installed: run scripts/setup");
        }
    }

    void add(const Track& track, double reverb) {
        fluid_synth_t* synth = _synth.get();
        const bool drums = track.instrument == Track::DRUMS;
        const auto control = [&](int number, double value) {
            // The value is cut to a whole number, then kept within a MIDI controller's range: a
            // pan of -1 gives 1, 0 gives 64 and 1 gives 127.
            fluid_synth_cc(synth, CHANNEL, number, std::clamp(static_cast<int>(value), 0, 127));
        };
        fluid_synth_program_select(synth, CHANNEL, _font, drums ? DRUM_BANK : 0, drums ? 0 : track.instrument);
        fluid_synth_pitch_wheel_sens(synth, CHANNEL, BEND_SEMITONES);
        control(PAN_CONTROL, 64 + 63 * track.pan);
        control(REVERB_CONTROL, 127 * reverb);
        for (const Note& note : track.notes) {
            schedule(note);
        }
    }

    void render(Audio& audio) {
        size_t done = 0;
        const auto renderUntil = [&](size_t end) {
            // Events beyond the end of the audio still fire, but no samples are left for them to
            // shape.
            end = std::min(end, audio.size());
            if (end > done) {
                // Both outputs are the same buffer, written with a stride of 2 from offsets 0 and
                // 1, so a frame must be exactly two adjacent floats.
                fluid_synth_write_float(_synth.get(), static_cast<int>(end - done), &audio[done], 0, 2, &audio[done], 1,
                                        2);
                done = end;
            }
        };
        for (const auto& [frame, event] : _events) {
            renderUntil(frame);
            event();
        }
        // Lets releases and reverb ring on after the last event.
        renderUntil(audio.size());
    }

private:
    void schedule(const Note& note) {
        fluid_synth_t* synth = _synth.get();
        double time = 0;
        // Runs at least once, so a note that does not glide still centres the wheel, which an
        // earlier glide on this shared channel may have left bent.
        do {
            const double semitones = (note.lastKey - note.key) * time / note.length;
            // A glide from key 60 to 72 over one second is 6 semitones up at its middle: 8192 * (1
            // + 6 / 36) gives 9557.
            const int bend = static_cast<int>(BEND_CENTRE * (1 + semitones / BEND_SEMITONES));
            _events.emplace(framesIn(note.start + time),
                            [=] { fluid_synth_pitch_bend(synth, CHANNEL, std::clamp(bend, 0, 2 * BEND_CENTRE - 1)); });
            time += BEND_INTERVAL_SECONDS;
        } while (note.lastKey != note.key && time < note.length);
        // Added after the bends, so that the bend of the same frame fires first and the note
        // starts in tune. The lambdas hold copies of the note.
        _events.emplace(framesIn(note.start), [=] { fluid_synth_noteon(synth, CHANNEL, note.key, note.velocity); });
        _events.emplace(framesIn(note.start + note.length), [=] { fluid_synth_noteoff(synth, CHANNEL, note.key); });
    }

    // Declared before the synthesizer so that it is destroyed after it: the synthesizer uses these
    // settings all its life.
    Handle<fluid_settings_t, delete_fluid_settings> _settings;
    Handle<fluid_synth_t, delete_fluid_synth> _synth;
    int _font = 0;
    Events _events;
};

/// A swell of noise, filtered to a band around the note's pitch: air, paper and cloth.
void addNoise(Audio& audio, const Note& note) {
    // Seeded by the key, so a note makes the same noise on every run.
    std::minstd_rand random(note.key);
    const size_t start = std::min(framesIn(note.start), audio.size());
    // The start is capped first, so this subtraction cannot wrap; a note that begins past the end
    // gets no samples.
    const size_t length = std::min(framesIn(note.length), audio.size() - start);
    double low = 0;
    double band = 0;
    for (size_t index = 0; index < length; ++index) {
        const double progress = static_cast<double>(index) / static_cast<double>(length);
        const double hertz = 440 * std::exp2((std::lerp(note.key, note.lastKey, progress) - 69) / 12);
        // The coefficient of a state-variable filter, which grows unstable when tuned too high.
        // The cap takes hold from a sixth of the sample rate upwards.
        const double tuning = std::min(2 * std::sin(std::numbers::pi * hertz / SAMPLE_RATE), 1.0);
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        low += tuning * band;
        band += tuning * (white - low - NOISE_DAMPING * band);
        // Zero at both ends, so the noise does not click. The exponent moves the peak forward, to
        // about 0.31 of the length.
        const double swell = std::pow(std::sin(std::numbers::pi * std::pow(progress, 0.6)), 2);
        const auto sample = static_cast<float>(band * swell * note.velocity / 127);
        audio[start + index] += {sample, sample};
    }
}

}  // namespace

Audio synthesize(const Track& track, double seconds, double reverb) {
    Audio audio(framesIn(seconds));
    if (track.instrument == Track::NOISE) {
        for (const Note& note : track.notes) {
            addNoise(audio, note);
        }
    } else {
        Synthesizer synthesizer;
        synthesizer.add(track, reverb);
        synthesizer.render(audio);
    }
    return audio;
}

}  // namespace pellamor::pack
