/*
 * Checks the log file target: the header and line format, when a new file is started, which old
 * logs are deleted, and what happens when writing fails. Time comes from the entries themselves,
 * so tests move through days by passing timestamps instead of waiting. The first write opens a
 * file named after its entry's time and clears out old logs. Tests then judge the result by the
 * names and contents left in the folder.
 */
#include "core/logging/FileTarget.h"

#include "platform/shell/Application.h"
#include "platform/shell/Window.h"
#include "platform/storage/Files.h"
#include "support/RuntimeTest.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>

#include <regex>

namespace pellamor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr std::int64_t START = 1'706'745'599'007;  // 31 January 2024, 23:59:59.007
constexpr std::int64_t DAY = 86'400'000;
constexpr std::uintmax_t MB = 1 << 20;
constexpr const char* FIRST = "pellamor.20240131235959.log";

class FileTargetTest : public RuntimeTest {
protected:
    void log(std::int64_t at, std::string_view message = "entry") {
        target.write({at, LogLevel::Info, "Lobby", message});
    }

    // The set sorts the names, which the ElementsAre checks rely on because a directory lists its
    // entries in no fixed order.
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    // Creates a file of the given size and age. The time is set last, because writing and resizing
    // would both reset it to now.
    void plant(const std::string& name, std::int64_t modified, std::uintmax_t bytes = 1) const {
        writeFile(folder / name, "");
        fs::resize_file(folder / name, bytes);
        const std::chrono::sys_time time{
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::milliseconds(modified))};
        fs::last_write_time(folder / name, std::chrono::file_clock::from_sys(time));
    }

    // Must stay above target, which is built from it.
    fs::path folder = temp.path() / "logs";
    FileTarget target{&Window::instance(), folder / "{file}.{date}.log"};
};

TEST_F(FileTargetTest, WritesAHeaderAndOneLineToAnEntry) {
    log(START, "say \"hi\"\r\nforged");
    const std::string text = readFile(folder / FIRST).value();
    EXPECT_THAT(text, testing::StartsWith("#Software: Pellamor Dorere v"));
    // The header writes milliseconds without padding, so 007 becomes 7, while the entry below
    // keeps three digits.
    EXPECT_THAT(text, HasSubstr("\n#Date: 31-JAN-2024 23:59:59.7\n"));
    EXPECT_THAT(text, HasSubstr("\n\tStage: 1280x720@60fps  in state:normal\n"));
    EXPECT_THAT(text, EndsWith("\n23:59:59.007 INFO Lobby \"say \\\"hi\\\"\\r\\nforged\"\n"));
    // The line break inside the message is escaped, so the entry adds a single line to the
    // header's 14 and cannot pass for two.
    EXPECT_EQ(std::ranges::count(text, '\n'), 15);
}

TEST_F(FileTargetTest, RollsPastADay) {
    log(START);
    // Exactly one day after the first entry still belongs to the same file; a millisecond more
    // starts the next.
    log(START + DAY);
    EXPECT_THAT(files(), ElementsAre(FIRST));
    log(START + DAY + 1);
    EXPECT_THAT(files(), ElementsAre(FIRST, "pellamor.20240201235959.log"));
}

TEST_F(FileTargetTest, RollsPastTheSizeAfterDeletionAndAfterExit) {
    log(START);
    // At exactly 1 MB the file is not yet over the limit, so the next entry still goes in. That
    // entry pushes it over, and the one after it opens a new file.
    fs::resize_file(folder / FIRST, MB);
    log(START + 1000);
    EXPECT_EQ(files().size(), 1);
    log(START + 2000);
    EXPECT_EQ(files().size(), 2);

    fs::remove_all(folder);
    log(START + 3000);
    Application::instance().exit();
    log(START + 4000);
    // The entry after remove_all makes the folder and a file anew, and the entry after exit opens
    // yet another instead of being lost.
    EXPECT_THAT(files(), ElementsAre("pellamor.20240201000002.log", "pellamor.20240201000003.log"));
}

TEST_F(FileTargetTest, DeletesOnlyItsOwnLogsOfAWeekAgo) {
    // Exactly seven days before the entry is old enough to go, and the extension matches in any
    // case. One millisecond younger stays.
    plant("pellamor.week.LOG", START - 7 * DAY);
    plant("pellamor.younger.log", START - 7 * DAY + 1);
    // These have the oldest possible age here but lack either the name or the extension of a log.
    plant("pellamor.txt", 0);
    plant("other.log", 0);
    plant("pellamor.folder.log/pellamor.inside.log", 0);
    log(START);
    EXPECT_THAT(files(),
                ElementsAre("other.log", FIRST, "pellamor.folder.log", "pellamor.txt", "pellamor.younger.log"));
}

TEST_F(FileTargetTest, DeletesTheOldestUntilTheRestFit) {
    for (int age = 1; age <= 5; ++age) {
        plant(fmt::format("pellamor.old{}.log", age), START - age, MB);
    }
    target.setMaxLogsMBSize(3);
    log(START);
    // The old files are counted before the new one has any content: five of 1 MB are cut to the
    // newest three, which fill the limit of 3 MB exactly.
    EXPECT_THAT(files(), ElementsAre(FIRST, "pellamor.old1.log", "pellamor.old2.log", "pellamor.old3.log"));

    // Exactly full.
    target.close();
    log(START);
    // Now the few bytes in the first log count too, so three old files no longer fit and the
    // oldest of them goes.
    EXPECT_THAT(files(), ElementsAre(FIRST, "pellamor.old1.log", "pellamor.old2.log"));
}

TEST_F(FileTargetTest, DropsWhatCannotBeWrittenAndRecovers) {
    writeFile(folder, "a file in the folder's place");
    // The folder cannot be created while a file has its name. The entry is dropped without an
    // exception, and the next one tries again.
    EXPECT_NO_THROW(log(START));
    fs::remove(folder);
    log(START, "back");
    EXPECT_THAT(readFile(folder / FIRST).value(), EndsWith("\"back\"\n"));
}

TEST_F(FileTargetTest, AFullDiskDropsWholeEntriesAndTheNextOneSaysHowMany) {
    // Declared before the target so that the target is destroyed first and no longer uses the disk
    // when it goes away.
    const SmallDisk disk(temp.path() / "disk", "64k");
    if (!disk.isMounted()) {
        GTEST_SKIP() << "Cannot mount a small disk here";
    }
    FileTarget onDisk{nullptr, disk.folder() / "{file}.{date}.log"};
    onDisk.write({START, LogLevel::Info, "Lobby", "before"});
    disk.fill();
    // Longer than what is left of the file's last block, so that only part of it would fit.
    const std::string longMessage(6000, 'x');
    for (int entry = 0; entry < 3; ++entry) {
        onDisk.write({START + 1, LogLevel::Info, "Lobby", longMessage});
    }
    disk.empty();
    onDisk.write({START + 2, LogLevel::Info, "Lobby", "after"});

    std::istringstream lines(readFile(disk.folder() / FIRST).value());
    std::vector<std::string> entries;
    const std::regex ENTRY(R"(\d\d:\d\d:\d\d\.\d{3} [A-Z]+ \w+ ".*")");
    for (std::string line; std::getline(lines, line);) {
        // Header lines start with '#' or a tab. Whatever else is in the file must be a complete
        // entry, so a partly written message fails the pattern.
        if (!line.starts_with('#') && !line.starts_with('\t')) {
            EXPECT_TRUE(std::regex_match(line, ENTRY)) << "a torn line: " << line.substr(0, 80);
            entries.push_back(line.substr(line.find('"')));
        }
    }
    // The three lost entries leave one notice, written as an entry of its own ahead of the first
    // that succeeds.
    EXPECT_THAT(entries,
                ElementsAre("\"before\"", "\"3 entries before this one could not be written: No space left on device\"",
                            "\"after\""));
}

}  // namespace
}  // namespace pellamor
