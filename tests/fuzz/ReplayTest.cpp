#include "core/utils/Json.h"
#include "fuzz/Fuzzers.h"
#include "platform/storage/Files.h"
#include "support/Libraries.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace pellamor::fuzz {

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        std::ranges::copy(fs::directory_iterator(folder), std::back_inserter(files));
    }
    std::ranges::sort(files);
    return files;
}

/// The seeds, and the real inputs that the fuzz script adds to them: each is sound, and has to get past the reader.
std::vector<fs::path> seeds(std::string_view target) {
    std::vector<fs::path> files = filesIn(fs::path("tests/fuzz/seeds") / target);
    if (target == "package") {
        for (const char* library : {"sample_friends", "game_frame", "pack_formats"}) {
            files.push_back(libraryFile(library));
        }
    }
    if (target.ends_with("_rules")) {
        for (const fs::path& folder : filesIn("content")) {
            const fs::path math = folder / "math.json";
            // As the simulator tells them apart.
            if (fs::exists(math) &&
                json::has(json::parse(readFile(math).value()), "patterns") == (target == "bingo_rules")) {
                files.push_back(math);
            }
        }
    }
    return files;
}

bool run(const Target& target, const fs::path& file) {
    const std::string bytes = readFile(file).value();
    return target.run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

class FuzzReplayTest : public testing::TestWithParam<Target> {};

TEST_P(FuzzReplayTest, EverySeedGetsPastTheReaderAndEveryKeptCaseRunsCleanly) {
    const std::vector<fs::path> sound = seeds(GetParam().name);
    ASSERT_FALSE(sound.empty());
    for (const fs::path& file : sound) {
        SCOPED_TRACE(file.string());
        EXPECT_TRUE(run(GetParam(), file));
    }
    // The inputs that once found a fault: each may be refused now, but nothing may escape.
    for (const fs::path& file : filesIn(fs::path("tests/fuzz/cases") / GetParam().name)) {
        SCOPED_TRACE(file.string());
        EXPECT_NO_THROW(run(GetParam(), file));
    }
}

INSTANTIATE_TEST_SUITE_P(, FuzzReplayTest, testing::ValuesIn(TARGETS),
                         [](const testing::TestParamInfo<Target>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pellamor::fuzz
