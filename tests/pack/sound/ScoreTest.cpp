/*
 * Feeds short scores to Score::parse and compares either the notes it yields, flattened to text by
 * played, or the ContentError it throws. The tempo, step and bar are fixed, so positions in the
 * expected text can be counted off in seconds, with a bar every two.
 */
#include "pack/sound/Score.h"

#include "pack/support/Json.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace pellamor::pack {
namespace {

/// The notes as "key@start+length", where one step lasts a second.
std::string played(const std::string& notes, const std::string& chords) {
    // A gate of 1 lets a note sound for its full written length, so lengths can be compared
    // exactly.
    const Json track = {{"instrument", 0}, {"notes", notes}, {"step", 1}, {"gate", 1}};
    const Score score = Score::parse({{"tempo", 60}, {"bar", 2}, {"chords", chords}, {"tracks", {track}}});
    std::vector<std::string> words;
    for (const Note& note : score.tracks[0].notes) {
        words.push_back(fmt::format("{}@{}+{}", note.key, note.start, note.length));
    }
    return fmt::format("{}", fmt::join(words, " "));
}

TEST(ScoreTest, ReadsTheNotation) {
    // In the last case C fills a bar of two seconds, while Am and G7 take half a bar each. The two
    // notes repeat until the chords end: 3 and 8 give 64 and 72 over C, then 3 over Am gives 60
    // and 8 over G7 gives 67.
    const std::array<const char*, 3> cases[] = {
        {"c4 f#4:2 . bb3:1/2 b3", "", "60@0+1 66@1+2 58@4+0.5 59@4.5+1"},   {"c4+e4 - | . -", "", "60@0+2 64@0+2"},
        {"((c4)*2 d4)*2", "", "60@0+1 60@1+1 62@2+1 60@3+1 60@4+1 62@5+1"}, {"@Am", "", "57@0+1 60@0+1 64@0+1"},
        {"3 8", "C Am:0.5 G7:0.5", "64@0+1 72@1+1 60@2+1 67@3+1"},
    };
    for (const auto& [notes, chords, expected] : cases) {
        EXPECT_EQ(played(notes, chords), expected) << notes;
    }
}

TEST(ScoreTest, RefusesWhatWouldSoundWrong) {
    // A bar lasts two steps, so a bar line after one step falls inside it, and a note of three
    // steps outlasts a single chord.
    const std::array<const char*, 3> cases[] = {
        {"c4 | d4", "", "inside a bar"}, {"c4:3", "C", "past the chords"}, {"x", "", "need 'chords'"},
        {"x", "H7", "bad chord 'H7'"},   {"c4:0", "", "bad number"},       {"|", "C", "no notes"},
        {"(c4 d4", "", "bad note"},
    };
    for (const auto& [notes, chords, message] : cases) {
        EXPECT_THAT([&] { played(notes, chords); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace pellamor::pack
