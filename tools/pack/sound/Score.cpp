/*
 * Reads a sound recipe into tracks of timed notes. The recipe's tempo, swing and chords are read
 * first into a Setting, which every TrackReader then consults. A reader expands its note list into
 * words and plays them in turn, moving a beat counter on, and repeats the list until the chords
 * are filled. Notes stay in beats until the list is done, because a "-" may still lengthen them,
 * and are then turned into seconds.
 */
#include "pack/sound/Score.h"

#include "pack/sound/Harmony.h"
#include "pack/support/Json.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace pellamor::pack {

namespace {

// In beats. Lengths such as 1/3 do not add up exactly, so positions are compared with this much
// slack.
constexpr double TOLERANCE = 1e-3;
constexpr int NORMAL_VELOCITY = 92;
constexpr int ACCENTED_VELOCITY = 118;
constexpr int SOFT_VELOCITY = 64;

using Words = std::vector<std::string>;

// Empty words are dropped, so several separators in a row count as one.
Words split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) {
            words.push_back(word);
        }
    }
    return words;
}

/// A positive number, which may be written as a fraction.
double readAmount(const std::string& text) {
    if (const size_t slash = text.find('/'); slash != std::string::npos) {
        // Both parts must be positive, so the divisor cannot be 0. Splitting at the first slash
        // makes "3/4/2" mean 3 / (4 / 2) = 1.5.
        return readAmount(text.substr(0, slash)) / readAmount(text.substr(slash + 1));
    }
    double amount = 0;
    // The number must use up the whole text, so "3x" fails. Where nothing can be read, as in empty
    // text, the amount stays 0 and fails too.
    if (std::from_chars(text.data(), text.data() + text.size(), amount).ptr != text.data() + text.size() ||
        amount <= 0) {
        throw ContentError("bad number '" + text + "'");
    }
    return amount;
}

/// The words of a list, with every "( ... )*n" written out.
Words readWords(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    for (size_t close = text.find(")*"); close != std::string::npos; close = text.find(")*")) {
        // The nearest "(" before the first ")*" opens an innermost group. Outer groups follow in
        // later rounds: "(a (b)*2)*2" becomes "(a b b)*2" and then "a b b a b b".
        const size_t open = text.rfind('(', close);
        if (open == std::string::npos) {
            throw ContentError("a repeat lacks its '('");
        }
        const size_t end = std::min(text.find_first_of(" )", close + 2), text.size());
        std::string repeated;
        for (double left = readAmount(text.substr(close + 2, end - close - 2)); left >= 1; --left) {
            // The blanks keep a copy from merging with its neighbours.
            repeated += " " + text.substr(open + 1, close - open - 1) + " ";
        }
        text.replace(open, end - open, repeated);
    }
    return split(text, ' ');
}

/// Takes a ":length" off the word.
double takeLength(std::string& word) {
    // "c4:2" leaves "c4" and returns 2; without a colon the length is 1.
    const size_t colon = word.find(':');
    if (colon == std::string::npos) {
        return 1;
    }
    const double length = readAmount(word.substr(colon + 1));
    word.resize(colon);
    return length;
}

/// What the tracks of a recipe share. Times are in beats.
struct Setting {
    explicit Setting(const Json& recipe)
        : secondsPerBeat(60 / recipe.value("tempo", 120.0)), bar(recipe.value("bar", 4.0)),
          swing(recipe.value("swing", 0.0)), transpose(recipe.value("transpose", 0)) {
        // A tempo of 0 makes the division infinite, which the first test catches.
        if (!std::isfinite(secondsPerBeat) || secondsPerBeat <= 0 || bar <= 0) {
            throw ContentError("the tempo and the bar must be positive");
        }
        for (std::string word : readWords(recipe.value("chords", ""))) {
            if (word != "|") {
                const double bars = takeLength(word);
                // Chords are filed under the beat where they begin. In bars of 4 beats, "C Am:2"
                // puts C at 0 and Am at 4, and beats ends at 12.
                chords[beats] = Chord::parse(word);
                beats += bars * bar;
            }
        }
    }

    const Chord& chordAt(double beat) const {
        if (chords.empty()) {
            throw ContentError("chord notes need 'chords'");
        }
        // The last chord to begin by this beat. The first one begins at 0, so for beats from 0 on
        // there is an entry to step back to. With the tolerance, beat 3.9999 already gets the
        // chord that begins at 4.
        return std::prev(chords.upper_bound(beat + TOLERANCE))->second;
    }

    /// Swing delays the middle of every beat.
    double secondsAt(double beat) const {
        const double part = beat - std::floor(beat);
        // The delay is 0 on the beat and largest halfway: with a swing of 0.3, beat 1.5 moves to
        // 1.65, while 1 and 2 stay.
        return (beat + swing * std::min(part, 1 - part)) * secondsPerBeat;
    }

    double secondsPerBeat;
    double bar;
    double swing;
    int transpose;
    std::map<double, Chord> chords;
    /// The length of the chord progression, which every track repeats to fill; 0 without one.
    double beats = 0;
};

// Reads one track, and is good for a single read, which uses up the beat counter and converts the
// notes in place. It refers to the Setting, which must outlive it.
class TrackReader {
public:
    TrackReader(const Json& recipe, const Setting& setting)
        : _setting(setting), _words(readWords(required(recipe, "notes"))), _step(recipe.value("step", 0.5)),
          _gate(recipe.value("gate", 0.95)),
          _transpose(setting.transpose + recipe.value("transpose", 0)), _track{required(recipe, "instrument"),
                                                                               recipe.value("volume", 1.0),
                                                                               recipe.value("pan", 0.0)} {
        allowKeys(recipe, {"instrument", "notes", "step", "gate", "transpose", "volume", "pan"});
        if (_track.instrument < 0 || _track.instrument > Track::NOISE) {
            throw ContentError("unknown instrument " + std::to_string(_track.instrument));
        }
    }

    Track read() {
        do {
            const double start = _beat;
            for (const std::string& word : _words) {
                within("'" + word + "'", [&] { readWord(word); });
            }
            // A pass that takes no time, such as an empty list or bar lines alone, would repeat
            // forever.
            if (_beat <= start) {
                throw ContentError("no notes");
            }
        } while (_beat < _setting.beats - TOLERANCE);
        // Whole passes must fill the chords: a list of 4 beats fits 12 beats in three passes, but
        // one of 5 beats runs to 15 and fails.
        if (_setting.beats > 0 && _beat > _setting.beats + TOLERANCE) {
            throw ContentError("the notes run " + Json(_beat - _setting.beats).dump() + " beats past the chords");
        }
        for (Note& note : _track.notes) {
            // Worked out before the start is overwritten. Swing moves the two ends differently, so
            // the length cannot be converted by itself.
            const double end = _setting.secondsAt(note.start + note.length);
            note.start = _setting.secondsAt(note.start);
            note.length = (end - note.start) * _gate;
        }
        return _track;
    }

    double beats() const { return _beat; }

private:
    void readWord(std::string word) {
        if (word == "|") {
            // The remainder is the distance to the nearest bar line, so a beat just short of it
            // passes as well as one just after.
            if (std::abs(std::remainder(_beat, _setting.bar)) > TOLERANCE) {
                throw ContentError("the bar line comes after " + Json(_beat).dump() + " beats, inside a bar");
            }
            return;
        }
        // The marks may stand anywhere in the word, and must go before the length is read, or
        // "c4:2!" would be a bad number.
        const bool accented = std::erase(word, '!') > 0;
        const bool soft = std::erase(word, '?') > 0;
        const double length = takeLength(word) * _step;
        if (word == "-") {
            // Holds all notes of the last word. After a rest, _sounding is the number of notes, so
            // nothing grows and the rest goes on.
            for (size_t index = _sounding; index < _track.notes.size(); ++index) {
                _track.notes[index].length += length;
            }
        } else {
            _sounding = _track.notes.size();
            for (const std::string& name : word == "." ? Words() : split(word, '+')) {
                add(name, length, accented ? ACCENTED_VELOCITY : soft ? SOFT_VELOCITY : NORMAL_VELOCITY);
            }
        }
        _beat += length;
    }

    void add(const std::string& name, double length, int velocity) {
        const size_t tilde = name.find('~');
        const std::vector<int> keys = keysOf(name.substr(0, tilde));
        // The slide is taken between the first keys of both sides, and all notes of a chord move
        // by it: "c4~e4" slides by 4.
        const int slide = tilde == std::string::npos ? 0 : keysOf(name.substr(tilde + 1)).front() - keys.front();
        for (int key : keys) {
            // A drum's key picks an instrument rather than a pitch, so transposing would swap the
            // drum.
            key += _track.instrument == Track::DRUMS ? 0 : _transpose;
            if (key < 0 || key > 127) {
                throw ContentError("the note is out of range");
            }
            _track.notes.push_back({_beat, length, key, key + slide, velocity});
        }
    }

    // Returns at least one key, which add relies on when it takes the first.
    std::vector<int> keysOf(const std::string& name) const {
        if (const auto key = _track.instrument == Track::DRUMS ? keyOfDrum(name) : keyOfNote(name)) {
            return {*key};
        }
        if (name == "x") {
            return _setting.chordAt(_beat).voicing();
        }
        if (name.starts_with('@')) {
            return Chord::parse(name.substr(1)).voicing();
        }
        if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos) {
            // The number follows the chord at the current beat: "3" is 64 over C, but 60 over Am.
            return {_setting.chordAt(_beat).degree(static_cast<int>(readAmount(name)))};
        }
        throw ContentError("bad note");
    }

    const Setting& _setting;
    Words _words;
    // The beats that a word of length 1 lasts: with 0.5, "c4:2" takes one beat.
    double _step;
    // The share of its length for which a note sounds.
    double _gate;
    int _transpose;
    /// Its notes are timed in beats until the whole list is read.
    Track _track;
    double _beat = 0;
    /// The first of the notes that a "-" would hold.
    size_t _sounding = 0;
};

}  // namespace

Score Score::parse(const Json& recipe) {
    const Setting setting(recipe);
    Score score;
    for (const Json& track : required(recipe, "tracks")) {
        within("track " + std::to_string(score.tracks.size() + 1), [&] {
            TrackReader reader(track, setting);
            score.tracks.push_back(reader.read());
            // The longest track sets the length. It is counted in beats played, so rests at the
            // end belong to it and the gate does not shorten it.
            score.seconds = std::max(score.seconds, reader.beats() * setting.secondsPerBeat);
        });
    }
    return score;
}

}  // namespace pellamor::pack
