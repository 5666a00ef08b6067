#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace pellamor::pack {

/// Times are in seconds; keys are MIDI's, where 60 is middle C.
struct Note {
    double start = 0;
    double length = 0;
    int key = 0;
    /// The key that the note has slid to by its end.
    int lastKey = 0;
    int velocity = 0;
};

struct Track {
    /// Beyond General MIDI's 128 programs.
    static constexpr int DRUMS = 128;
    static constexpr int NOISE = 129;

    int instrument = 0;
    double volume = 1;
    /// From -1 (left) to 1 (right).
    double pan = 0;
    std::vector<Note> notes;
};

struct Score {
    /// Reads a sound recipe: the notation is described in docs/content.md.
    static Score parse(const nlohmann::json& recipe);

    std::vector<Track> tracks;
    double seconds = 0;
};

}  // namespace pellamor::pack
