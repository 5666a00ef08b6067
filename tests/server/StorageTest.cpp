#include "server/ServerFixture.h"
#include "server/store/Database.h"
#include "support/DatabasePages.h"

#include <sys/mount.h>

#include <fstream>

namespace pellamor::server {
namespace {

using testing::HasSubstr;

namespace fs = std::filesystem;

constexpr std::int64_t PAGE_BYTES = database_pages::PAGE_BYTES;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class Storage : public ServerFixture {
protected:
    fs::path databaseFile() const { return options.dataFolder / "server.sqlite"; }

    void stop() {
        probe.reset();
        server.reset();
    }

    /// Logs a guest in with a balance and some rounds large enough to fill several pages.
    Json playAGuest(int coins, int rounds) {
        const Json guest = device.login();
        EXPECT_EQ(device.save(coins).status, 200);
        logRounds(rounds);
        return guest;
    }

    Reply logRounds(int count) {
        Json rounds = Json::array();
        for (int round = 0; round < count; ++round) {
            rounds.push_back({{"idgame", 1},
                              {"spent_total", 10},
                              {"won_total", 0},
                              {"coins_start", 500},
                              {"coins_end", 490},
                              {"lottery", std::string(900, 'x')}});
        }
        return device.post(device.own("user/insertRounds/"), {{"rounds", rounds.dump()}});
    }

    std::int64_t pageCount() const { return static_cast<std::int64_t>(fs::file_size(databaseFile())) / PAGE_BYTES; }

    /// With no server on the file.
    void overwritePage(std::int64_t page) const { database_pages::overwritePage(databaseFile(), page); }
    void overwriteTable(const std::string& table) const {
        overwritePage(database_pages::rootPageOf(databaseFile(), table));
    }
};

TEST_F(Storage, ADamagedDatabaseIsPutAsideAndWhatCanBeReadOfItGoesOn) {
    const Json guest = playAGuest(1234, 40);
    stop();
    // The last pages hold the latest rounds; one near the end is lost.
    overwritePage(pageCount() - 2);
    const std::string damaged = bytesOf(databaseFile());

    restart();
    const fs::path copy = options.dataFolder / "server.sqlite.corrupt";
    EXPECT_EQ(server->storage().damagedCopy, copy);
    EXPECT_TRUE(server->storage().isSaved);
    EXPECT_EQ(bytesOf(copy), damaged);
    EXPECT_THAT(logText(), HasSubstr("it is kept as " + copy.string()));

    const Json again = device.login({{"uuid", guest["uuid"]}});
    EXPECT_EQ(again["account"]["id"], guest["account"]["id"]);
    EXPECT_EQ(again["account"]["coins"], 1234);
    // The rounds before the damaged page and after it are read back.
    const std::size_t kept = account().rounds.size();
    EXPECT_GT(kept, 20U);
    EXPECT_LT(kept, 40U);
    EXPECT_EQ(logRounds(1).status, 200);

    // The next start finds a sound file.
    restart();
    EXPECT_EQ(server->storage().damagedCopy, fs::path());
    EXPECT_EQ(account().rounds.size(), kept + 1);
}

TEST_F(Storage, AGuestWhoseLinkWasLostGetsItsAccountBackByNamingIt) {
    const Json guest = playAGuest(1234, 1);
    const std::string id = std::to_string(guest["account"]["id"].get<int>());
    // Before any damage, naming an account gives nothing.
    EXPECT_NE(device.login({{"uuid", "another"}, {"account", id}})["account"]["id"], guest["account"]["id"]);
    stop();
    overwriteTable("guests");

    restart();
    ASSERT_NE(server->storage().damagedCopy, fs::path());
    for (const char* named : {"", "x", "99999"}) {
        EXPECT_NE(device.login({{"uuid", guest["uuid"]}, {"account", named}})["account"]["id"], guest["account"]["id"])
            << named;
    }
    const Json again = device.login({{"uuid", guest["uuid"]}, {"account", id}});
    EXPECT_EQ(again["account"]["id"], guest["account"]["id"]);
    EXPECT_EQ(again["account"]["coins"], 1234);
    EXPECT_EQ(again["uuid"], guest["uuid"]);
    // Once it is linked again, nobody else gets it.
    EXPECT_NE(device.login({{"uuid", "another"}, {"account", id}})["account"]["id"], guest["account"]["id"]);
    EXPECT_EQ(device.login({{"uuid", guest["uuid"]}})["account"]["id"], guest["account"]["id"]);
}

TEST_F(Storage, AnUnreadableDatabaseStartsAfreshAndEveryDamagedCopyIsKept) {
    const Json guest = playAGuest(1234, 1);
    for (const char* name : {"server.sqlite.corrupt", "server.sqlite.corrupt-2"}) {
        stop();
        overwritePage(1);
        const std::string damaged = bytesOf(databaseFile());
        restart();
        EXPECT_EQ(server->storage().damagedCopy, options.dataFolder / name);
        EXPECT_EQ(bytesOf(options.dataFolder / name), damaged) << name;
        // Its guest is unknown now, and gets a new account.
        EXPECT_EQ(device.login({{"uuid", guest["uuid"]}})["account"]["coins"], 10000);
        EXPECT_EQ(device.save(99).status, 200);
    }
    EXPECT_THAT(logText(), HasSubstr("Nothing could be read"));
}

/// A data folder on a disk of its own, which the test fills and empties. Mounting needs the right to.
class FullDisk : public Storage {
protected:
    void SetUp() override {
        const fs::path disk = folder / "disk";
        fs::create_directories(disk);
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
            GTEST_SKIP() << "Cannot mount a small disk here";
        }
        _disk = disk;
        options.dataFolder = disk / "data";
        restart();
    }

    ~FullDisk() override {
        stop();
        if (!_disk.empty()) {
            umount2(_disk.c_str(), MNT_DETACH);
        }
    }

    void fill() const {
        std::ofstream filler(_disk / "filler", std::ios::binary);
        const std::string block(PAGE_BYTES, 'f');
        while (filler.write(block.data(), block.size())) {
        }
    }

    void empty() const { fs::remove(_disk / "filler"); }

    /// Fills the disk, then saves the coins and logs a round, which the server takes in memory only.
    void playOnAFullDisk(int coins) {
        fill();
        EXPECT_EQ(device.save(coins).status, 200);
        EXPECT_EQ(logRounds(1).status, 200);
        EXPECT_FALSE(server->storage().isSaved);
    }

    /// Starts the server again and checks what the guest's account holds.
    void expectAfterARestart(const Json& guest, int coins, std::size_t rounds) {
        restart();
        EXPECT_EQ(device.login({{"uuid", guest["uuid"]}})["account"]["coins"], coins);
        EXPECT_EQ(account().rounds.size(), rounds);
    }

private:
    fs::path _disk;
};

TEST_F(FullDisk, PlayGoesOnInMemoryAndIsSavedWhenThereIsRoomAgain) {
    const Json guest = playAGuest(1000, 1);

    playOnAFullDisk(2000);
    EXPECT_THAT(logText(), HasSubstr("going on in memory from what it holds"));
    EXPECT_EQ(account().coins, 2000);

    // It tries the disk again now and then, with a request.
    empty();
    EXPECT_EQ(device.save(3000).status, 200);
    EXPECT_FALSE(server->storage().isSaved);
    now += 5;
    EXPECT_EQ(device.save(4000).status, 200);
    EXPECT_TRUE(server->storage().isSaved);
    EXPECT_THAT(logText(), HasSubstr("is written again"));

    expectAfterARestart(guest, 4000, 2);
}

TEST_F(FullDisk, QuittingOnAFullDiskKeepsWhatTheServerTook) {
    // The stake of a round is saved; the disk fills before the round's win and its record arrive. The database is
    // larger than the room kept for it.
    const Json guest = playAGuest(9750, 200);
    playOnAFullDisk(9875);

    stop();
    EXPECT_THAT(logText(), HasSubstr("is written again"));
    empty();
    expectAfterARestart(guest, 9875, 201);
}

TEST_F(FullDisk, AStartOnAFullDiskPlaysFromWhatTheFileHoldsAndSavesOnClosing) {
    const Json guest = playAGuest(1000, 1);
    stop();
    fill();
    restart();
    EXPECT_FALSE(server->storage().isSaved);
    EXPECT_EQ(device.login({{"uuid", guest["uuid"]}})["account"]["coins"], 1000);
    EXPECT_EQ(device.save(2500).status, 200);

    empty();
    restart();
    EXPECT_TRUE(server->storage().isSaved);
    EXPECT_EQ(device.login({{"uuid", guest["uuid"]}})["account"]["coins"], 2500);
}

}  // namespace
}  // namespace pellamor::server
