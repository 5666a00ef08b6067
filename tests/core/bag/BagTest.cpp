#include "core/bag/Bag.h"

#include "platform/storage/Files.h"
#include "support/RuntimeTest.h"

namespace pellamor {
namespace {

namespace fs = std::filesystem;

class BagTest : public testing::Test {
protected:
    BagTest() { restart(); }

    void restart() {
        runtime.emplace(1);
        Folders::use(Folders::under(temp.path()));
    }
    static fs::path file() { return *fs::directory_iterator(Folders::instance().storage); }

    TempFolder temp;
    std::optional<Runtime> runtime;
};

TEST_F(BagTest, KeepsValuesAcrossRunsInAPrivateFile) {
    EXPECT_TRUE(setBag("uuid", "first", false));
    EXPECT_FALSE(setBag("uuid", "second", false));
    EXPECT_TRUE(setBag("empty", "", true));
    EXPECT_TRUE(setBag("gone", "x", true));
    EXPECT_TRUE(setBag("gone", std::nullopt, true));
    restart();
    EXPECT_EQ(getBag("uuid"), "first");
    EXPECT_EQ(getBag("empty"), "");
    EXPECT_EQ(getBag("gone"), std::nullopt);
    EXPECT_EQ(fs::status(file()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(BagTest, KeepsACorruptFileAsideAndStartsEmpty) {
    setBag("uuid", "first", true);
    const fs::path bag = file();
    writeFile(bag, "{torn");
    restart();
    EXPECT_EQ(getBag("uuid"), std::nullopt);
    EXPECT_EQ(readFile(bag.string() + ".corrupt"), "{torn");
}

}  // namespace
}  // namespace pellamor
