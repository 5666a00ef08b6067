/*
 * Turns the names of notes, drums and chords into MIDI keys. Note and chord names share readPitch,
 * which splits off the pitch and leaves the octave or the chord's quality to the caller. Chord
 * roots and voicings are then folded into one octave around middle C. Unknown notes and drums come
 * back empty, so that a caller can try another reading, while a bad chord throws.
 */
#include "pack/sound/Harmony.h"

#include "pack/support/ContentError.h"

#include <array>
#include <map>

namespace pellamor::pack {

namespace {

constexpr int OCTAVE = 12;
// Voiced keys run from here to 66, one octave in all.
constexpr int LOWEST_VOICED_KEY = 55;

struct PitchName {
    // From -1 for C flat to 12 for B sharp, as it is not wrapped into the octave.
    int semitone = 0;
    std::string rest;
};

/// Reads a letter from `letterA` to the G after it, and its sharp or flat.
std::optional<PitchName> readPitch(const std::string& text, char letterA) {
    constexpr std::array SEMITONES = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < letterA || text[0] >= letterA + std::ssize(SEMITONES)) {
        return std::nullopt;
    }
    // For a single letter, text[1] is the string's closing null, which counts as no accidental.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    return PitchName{SEMITONES[text[0] - letterA] + accidental, text.substr(accidental == 0 ? 1 : 2)};
}

int nearMiddleC(int semitone) {
    // The ten octaves keep the remainder from going negative. C, semitone 0, gives 55 + 65 % 12 =
    // 60. Whole keys work as well: 67 becomes 55.
    return LOWEST_VOICED_KEY + (semitone + 10 * OCTAVE - LOWEST_VOICED_KEY) % OCTAVE;
}

}  // namespace

std::optional<int> keyOfNote(const std::string& name) {
    const auto pitch = readPitch(name, 'a');
    if (!pitch || pitch->rest.size() != 1 || pitch->rest[0] < '0' || pitch->rest[0] > '8') {
        return std::nullopt;
    }
    // "c4" gives (4 + 1) * 12 + 0 = 60, and "cb4" gives 59.
    return (pitch->rest[0] - '0' + 1) * OCTAVE + pitch->semitone;
}

std::optional<int> keyOfDrum(const std::string& name) {
    static const std::map<std::string, int> DRUMS = {
        {"sticks", 31},    {"kick", 36},       {"rim", 37},         {"snare", 38},   {"clap", 39},     {"lowtom", 41},
        {"hat", 42},       {"pedal", 44},      {"tom", 45},         {"openhat", 46}, {"hightom", 48},  {"crash", 49},
        {"ride", 51},      {"tambourine", 54}, {"splash", 55},      {"cowbell", 56}, {"bongo", 60},    {"lowbongo", 61},
        {"conga", 63},     {"lowconga", 64},   {"timbale", 65},     {"agogo", 67},   {"lowagogo", 68}, {"cabasa", 69},
        {"maracas", 70},   {"whistle", 71},    {"longwhistle", 72}, {"guiro", 73},   {"claves", 75},   {"block", 76},
        {"lowblock", 77},  {"cuica", 79},      {"triangle", 81},    {"shaker", 82},  {"sleigh", 83},   {"belltree", 84},
        {"castanets", 85}, {"surdo", 87}};
    const auto found = DRUMS.find(name);
    return found == DRUMS.end() ? std::nullopt : std::optional(found->second);
}

Chord Chord::parse(const std::string& symbol) {
    // Semitones above the root. Each entry needs at least three, because degree reads the third
    // and the fifth without checking.
    static const std::map<std::string, std::vector<int>> QUALITIES = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}},    {"maj7", {0, 4, 7, 11}}, {"m6", {0, 3, 7, 9}}, {"dim", {0, 3, 6}},
        {"aug", {0, 4, 8}},     {"sus2", {0, 2, 7}},     {"sus4", {0, 5, 7}},  {"9", {0, 4, 7, 10, 14}},
        {"dim7", {0, 3, 6, 9}}, {"m7b5", {0, 3, 6, 10}}};
    const auto pitch = readPitch(symbol, 'A');
    if (!pitch || !QUALITIES.contains(pitch->rest)) {
        throw ContentError("bad chord '" + symbol + "'");
    }
    return {nearMiddleC(pitch->semitone), QUALITIES.at(pitch->rest)};
}

// The number must be 1 or more. Over C, 9 is one octave up plus scale[1], so 60 + 12 + 2 = 74. A
// chord of three notes has its octave in the seventh's place.
int Chord::degree(int number) const {
    const int seventh = intervals.size() > 3 ? intervals[3] : OCTAVE;
    const std::array scale = {0, 2, intervals[1], 5, intervals[2], intervals[1] == 3 ? 10 : 9, seventh};
    return root + (number - 1) / std::ssize(scale) * OCTAVE + scale[(number - 1) % scale.size()];
}

std::vector<int> Chord::voicing() const {
    std::vector<int> keys;
    for (const int interval : intervals) {
        // Each note is folded by itself, so C major gives 60, 64, 55: the root comes first, not
        // the lowest key.
        keys.push_back(nearMiddleC(root + interval));
    }
    return keys;
}

}  // namespace pellamor::pack
