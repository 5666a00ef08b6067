#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pellamor::pack {

/// The key of a note name such as "c4", "f#5" or "bb3".
std::optional<int> keyOfNote(const std::string& name);

/// The key of a General MIDI drum such as "kick".
std::optional<int> keyOfDrum(const std::string& name);

struct Chord {
    /// Reads a symbol such as "C", "F#m" or "Bbmaj7".
    static Chord parse(const std::string& symbol);

    /// The key of the chord's 1st, 3rd, 5th... degree over its root near middle C; 8 and above are an octave up.
    int degree(int number) const;
    /// All its notes, inverted to lie around middle C, so that one chord leads smoothly to the next.
    std::vector<int> voicing() const;

    int root = 0;
    std::vector<int> intervals;
};

}  // namespace pellamor::pack
