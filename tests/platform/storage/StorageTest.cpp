/*
 * Checks what the app keeps on disk and what it reads from packages: files replaced as a whole, a
 * file written in the background, leftover drafts, the private key and value store, and zip
 * archives. The tests work on real files, mostly below the fixture's temporary folder, and damage
 * them on purpose to see what is refused, reported or set aside.
 */
#include "platform/AssetError.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeptFile.h"
#include "platform/storage/Package.h"
#include "platform/storage/PersistentStore.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <zip.h>

namespace pellamor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public RuntimeTest {
protected:
    // Builds an archive with one entry and returns its bytes. The content is stored uncompressed,
    // so that tests can find it in the archive and alter it. libzip reads the buffer only in
    // zip_close, so content has to live until then.
    std::string zipOf(const char* name, std::string_view content) {
        const fs::path file = temp.path() / "made.zip";
        zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        const auto index = zip_file_add(zip, name, zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
        zip_close(zip);
        return readFile(file).value();
    }
};

TEST_F(StorageTest, AFileIsReplacedWholeOrNotAtAll) {
    const fs::path folder = temp.path() / "new";
    writeFile(folder / "file", "a long first text");
    // Shorter than the first text, so a write over the old bytes would leave a tail behind.
    writeFile(folder / "file", "short");
    // A folder stands where the file should go, so the final replacement fails.
    fs::create_directory(folder / "taken");
    EXPECT_THROW(writeFile(folder / "taken", "text"), std::system_error);

    EXPECT_EQ(readFile(folder / "file"), "short");
    // The limit of 4 is below the 5 bytes there, which gives nothing rather than a cut text.
    EXPECT_EQ(readFile(folder / "file", 4), std::nullopt);
    // Only the file and the folder are left, so the failed write has not left its draft behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

TEST_F(StorageTest, AKeptFileEndsAsLastAskedAndTellsWhatKeptItFromTheDisk) {
    const fs::path file = temp.path() / "kept";
    {
        KeptFile kept;
        kept.use(file);
        for (int count = 0; count < 100; ++count) {
            kept.write(std::to_string(count));
        }
        // Writes before it returns, though some of the hundred writes asked above may still be
        // waiting. None of them may land later and bring back an old count.
        kept.writeNow("now");
        EXPECT_EQ(readFile(file), "now") << "nothing asked before it may land after it";
        kept.remove();
        // Removing is queued like writing, so the file may still be there until this returns.
        kept.awaitAll();
        EXPECT_FALSE(fs::exists(file));
        kept.write("last");
    }
    EXPECT_EQ(readFile(file), "last") << "what was asked is done before it goes";

    KeptFile blocked;
    // The parent of this path is the file written above, so no folder can be made there and
    // writing has to fail.
    blocked.use(temp.path() / "kept" / "under a file");
    blocked.write("text");
    blocked.awaitAll();
    EXPECT_THAT(blocked.takeProblem(), testing::Optional(HasSubstr(file.string())));
    // Taking a problem clears it, so it is reported once. writeNow keeps none and throws to its
    // caller instead.
    EXPECT_EQ(blocked.takeProblem(), std::nullopt);
    EXPECT_THROW(blocked.writeNow("text"), std::system_error);
}

TEST_F(StorageTest, DraftsOfACutWriteAreRemovedAndNothingElse) {
    const fs::path folder = temp.path() / "drafts";
    const fs::path file = folder / "ROUNDS_7.json";
    writeFile(file, "kept");
    // A draft is the file's full name, a dot and exactly six characters. An ending of three or
    // seven does not count, nor does the draft of another file whose name merely starts alike.
    for (const char* name :
         {"ROUNDS_7.json.Ab3dE9", "ROUNDS_7.json.bad", "ROUNDS_7.json.Ab3dE9x", "ROUNDS_77.json.Ab3dE9"}) {
        writeFile(folder / name, "");
    }
    removeDrafts(file);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("ROUNDS_7.json", "ROUNDS_7.json.bad", "ROUNDS_7.json.Ab3dE9x",
                                                    "ROUNDS_77.json.Ab3dE9"));
}

TEST_F(StorageTest, TheStoreIsPrivateOutlivesTheRunAndSurvivesCorruption) {
    const fs::path file = Folders::instance().storage / "BAG.json";
    PersistentStore store("BAG");
    store.set("uuid", "secret");
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A second store of the same name has to read the value from the disk, which is why the flush
    // above must have succeeded.
    EXPECT_EQ(PersistentStore("BAG").get("uuid"), "secret");

    // The text breaks off inside a value. The store then starts empty, sets the broken file aside
    // unchanged, and keeps its content out of the log.
    writeFile(file, R"({"uuid": "secret)");
    EXPECT_EQ(PersistentStore("BAG").get("uuid"), std::nullopt);
    EXPECT_EQ(readFile(file.string() + ".corrupt"), R"({"uuid": "secret)");
    EXPECT_THAT(logged->all, testing::Not(HasSubstr("secret")));
}

TEST_F(StorageTest, APackageGivesItsEntriesAndNamesWhatIsWrong) {
    const std::string sound = zipOf("math", "the rules");
    const Package package("game.zkb", sound);
    EXPECT_EQ(package.read("math"), "the rules");
    EXPECT_FALSE(package.has("Math"));
    EXPECT_THAT([&] { package.read("icons"); }, ThrowsMessage<AssetError>(HasSubstr("icons")));

    std::string damaged = sound;
    // The entry is stored as it is, so one changed letter no longer fits its checksum.
    damaged[damaged.find("the rules")] = 'T';
    std::string bomb = sound;
    // In the central directory the unpacked size takes bytes 24 to 27 after the signature, lowest
    // first. Setting the last to 0x7f makes the 9 bytes of the text claim to be 0x7f000009, about
    // 2 GB.
    constexpr int UNPACKED_SIZE_TOP_BYTE = 27;
    bomb[bomb.find("PK\1\2") + UNPACKED_SIZE_TOP_BYTE] = 0x7f;
    for (const std::string& bytes : {damaged, bomb, sound.substr(0, sound.size() / 2), std::string()}) {
        // Opening and reading are tried together, as either may be the one to notice the damage.
        EXPECT_THAT([&] { Package("game.zkb", bytes).read("math"); }, ThrowsMessage<AssetError>(HasSubstr("game.zkb")));
    }
}

}  // namespace
}  // namespace pellamor
