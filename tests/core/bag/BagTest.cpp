/*
 * Checks that the bag survives a restart of the program and recovers from damaged files. Each test
 * writes through setBag, may then overwrite the file on disk, and calls restart() to make the next
 * read come from storage. The temporary folder outlives each Runtime, so it alone carries state
 * from one run to the next.
 */
#include "core/bag/Bag.h"

#include "core/Notices.h"
#include "platform/storage/Files.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class BagTest : public testing::Test {
protected:
    BagTest() { restart(); }

    // Replacing the Runtime ends the old run before the new one begins. The folders are pointed at
    // the same temporary path again after that, before a test touches the bag.
    void restart() {
        runtime.emplace(1);
        Folders::use(Folders::under(temp.path()));
    }
    static fs::path file() { return Folders::instance().storage / "BAG.json"; }

    TempFolder temp;
    std::optional<Runtime> runtime;
};

TEST_F(BagTest, KeepsValuesAcrossRunsInAPrivateFile) {
    EXPECT_TRUE(setBag("uuid", "first", false));
    // With false as the last argument an existing value is kept and the call reports false.
    EXPECT_FALSE(setBag("uuid", "second", false));
    EXPECT_TRUE(setBag("empty", "", true));
    EXPECT_TRUE(setBag("gone", "x", true));
    EXPECT_TRUE(setBag("gone", std::nullopt, true));
    restart();
    EXPECT_EQ(getBag("uuid"), "first");
    // An empty text is a stored value, distinct from a removed key, which reads as nullopt.
    EXPECT_EQ(getBag("empty"), "");
    EXPECT_EQ(getBag("gone"), std::nullopt);
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(BagTest, KeepsEveryCorruptFileAsideAndTheGuestIdFromItsSpare) {
    setBag("uuid", "first", true);
    setBag("mobile_lobby.zkb", "1.0", true);
    writeFile(file(), "{torn");
    restart();
    EXPECT_EQ(getBag("uuid"), "first");
    // Only the guest id has a spare, so other keys are lost with the torn file.
    EXPECT_EQ(getBag("mobile_lobby.zkb"), std::nullopt);
    EXPECT_EQ(readFile(file().string() + ".corrupt"), "{torn");
    EXPECT_THAT(takeNotice(), testing::Optional(HasSubstr(file().string() + ".corrupt. Your account is safe.")));

    // The next guest replaces the spare, and a removed id is removed from it too.
    setBag("uuid", "second", true);
    writeFile(file(), R"({"uuid": "sec)");
    restart();
    EXPECT_EQ(getBag("uuid"), "second");
    EXPECT_EQ(readFile(file().string() + ".corrupt-2"), R"({"uuid": "sec)");
    setBag("uuid", std::nullopt, true);
    writeFile(file(), "");
    restart();
    EXPECT_EQ(getBag("uuid"), std::nullopt);
    // With no id left to rescue, the notice ends at the file name and omits the sentence about the
    // account.
    EXPECT_THAT(takeNotice(), testing::Optional(testing::EndsWith(file().string() + ".corrupt-3.")));

    // Without a spare, what can still be read of the bag will do.
    writeFile(file(), "{\"a\": \x01, \"uuid\" : \"third\"}");
    fs::remove(Folders::instance().storage / "GUEST_ID.json");
    restart();
    EXPECT_EQ(getBag("uuid"), "third");
}

}  // namespace
}  // namespace pellamor
