/*
 * Runs a whole server and checks it from outside: which files it hands out, what the game and
 * level lists hold, how it treats stalled or malformed connections, and what its probe records.
 * Well-formed requests go through the fixture's device, while RawClient sends bytes that an HTTP
 * library would not. Files made by addFile() contain their own path, so a body shows which folder
 * answered.
 */
#include "server/RawClient.h"
#include "server/ServerFixture.h"

#include <fstream>
#include <ranges>

namespace pellamor::server {
namespace {

class Hosting : public ServerFixture {
protected:
    /// The file holds its own path.
    void addFile(const std::string& path) const {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path) << path;
    }

    RawClient client(std::string_view bytes) const { return {server->port(), bytes}; }
};

TEST_F(Hosting, EachRootServesItsFilesAndLaterFoldersWin) {
    for (const char* file : {"content/a.zkb", "content/web/a.zkb", "content/b c.zkb", "content/d.zkb", "fixtures/d.zkb",
                             "content/shareicons/e.png"}) {
        addFile(file);
    }
    // For "webzkb" paths content/web comes before content: a.zkb is taken from web, and b c.zkb,
    // which web lacks, from content. d.zkb lies in two folders, and fixtures wins because it
    // stands later in `contentFolders`.
    const std::pair<const char*, const char*> cases[] = {
        {"zkbv1.0.13/a.zkb", "content/a.zkb"},        {"strippedzkbv1.0.13/a.zkb", "content/a.zkb"},
        {"webzkbv1.0.13/a.zkb", "content/web/a.zkb"}, {"webzkbv1.0.13/b%20c.zkb", "content/b c.zkb"},
        {"zkbv1.0.13/d.zkb", "fixtures/d.zkb"},       {"shareicons/e.png", "content/shareicons/e.png"},
    };
    for (const auto& [path, file] : cases) {
        EXPECT_EQ(device.get(path).body, file);
    }
}

TEST_F(Hosting, NothingOutsideTheContentIsServed) {
    addFile("content/web/a.zkb");
    addFile("secret");
    addFile("elsewhere/b.zkb");
    std::filesystem::create_directory_symlink(folder / "elsewhere", folder / "content" / "shareicons");
    std::filesystem::create_symlink(folder / "secret", folder / "content" / "secret.zkb");
    std::filesystem::create_symlink(folder / "content" / "web" / "a.zkb", folder / "content" / "alias.zkb");
    // Under a known root, a malformed or climbing path gives 400, and one that leads to no
    // servable file gives 404. Paths are judged after decoding: web%2F%2E%2E%2F%2E%2E%2Fsecret is
    // web/../../secret. A name of 400 letters is longer than file systems commonly allow and must
    // count as missing, not as a server error.
    const std::pair<std::string, int> cases[] = {
        {"zkbv1.0.13/secret.zkb", 404},
        {"shareicons/b.zkb", 404},
        {"zkbv1.0.13/alias.zkb", 404},
        {"zkbv1.0.13/../secret", 400},
        {"zkbv1.0.13/web%2F%2E%2E%2F%2E%2E%2Fsecret", 400},
        {"zkbv1.0.13/" + (folder / "secret").string(), 400},
        {"zkbv1.0.13/web%00.zkb", 400},
        {"zkbv1.0.13/", 400},
        {"zkbv1.0.13/web", 404},
        {"zkbv1.0.13/" + std::string(400, 'a'), 404},
        {"../secret", 404},
        {"access/login", 404},
    };
    for (const auto& [path, status] : cases) {
        EXPECT_EQ(device.get(path).status, status) << path;
    }
}

TEST_F(Hosting, AGameWithoutALibraryIsComingSoon) {
    // The library is named after the game, in lower case and with the two spaces as one
    // underscore.
    addFile("fixtures/test_slot.zkb");
    options.extraGames = {{"Test  Slot", "slot", 2}};
    restart();
    device.login();

    const Json& games = device.platform["games"];
    EXPECT_EQ(games.front()["coming_soon"], 1);
    EXPECT_EQ(games.back(), Json({{"id", games.size()},
                                  {"name", "Test  Slot"},
                                  {"type", "slot"},
                                  {"required_level", 2},
                                  {"coming_soon", 0}}));
}

TEST_F(Hosting, TheLevelsKeepTheirPace) {
    constexpr double LINES = 20;
    constexpr double SPINS_A_MINUTE = 12;
    device.login();
    const Json& levels = device.platform["levels"];

    // Indexed by level: entry 0 is filler and level 1 takes no time, so the push for i = 0 lands
    // at index 2, the time to reach level 2.
    std::vector<double> minutesToReach = {0, 0};
    for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
        // What must be staked to pass this level. With a one_percent of 24 and a max_bet of 10
        // that is 2400, and at 10 * 20 * 12 = 2400 a minute it takes one minute.
        const double stake = 100 * levels[i]["one_percent"].get<double>();
        minutesToReach.push_back(minutesToReach.back() +
                                 stake / (levels[i]["max_bet"].get<double>() * LINES * SPINS_A_MINUTE));
        EXPECT_GT(levels[i + 1]["max_bet"], levels[i]["max_bet"]);
        EXPECT_GT(levels[i + 1]["levelup_bonus"], stake / 10);
        // The app rounds a hundredth of the span to whole experience points.
        EXPECT_EQ((levels[i + 1]["required_xp"].get<int>() - levels[i]["required_xp"].get<int>()) % 100, 0);
    }

    const Json& games = device.platform["games"];
    EXPECT_EQ(std::ranges::count_if(games, [](const Json& game) { return game["required_level"] == 1; }), 3);
    EXPECT_LE(minutesToReach[2], 2);
    EXPECT_NEAR(minutesToReach.at(games.back()["required_level"]), 110, 10);
}

TEST_F(Hosting, ATakenPortOrUnusableDataFailsTheStart) {
    EXPECT_THROW(GameServer({.port = server->port()}), std::runtime_error);
    EXPECT_THROW(GameServer({.dataPatch = R"({"bonuses": {"megaWheel": []}})"}), std::runtime_error);
}

TEST_F(Hosting, ClientsWhoStallKeepNobodyWaiting) {
    addFile("content/a.zkb");
    // More than there were threads once, when each of them held one.
    std::vector<RawClient> stalled;
    // Half of them stop three bytes into a body of 100 and the other half in the middle of a
    // header line, so both stages of reading are stalled.
    for (int i = 0; i < 100; ++i) {
        stalled.push_back(client(i % 2 == 0 ? "POST /access/login HTTP/1.1\r\nContent-Length: 100\r\n\r\nsys"
                                            : "POST /access/login HTTP/1.1\r\nHost: 127."));
    }
    EXPECT_EQ(device.post("access/login").status, 200);
    EXPECT_EQ(device.get("zkbv1.0.13/a.zkb").status, 200);
    EXPECT_TRUE(std::ranges::all_of(stalled, &RawClient::waitsStill));

    // Nothing of a body that could never be taken is waited for.
    EXPECT_EQ(client("POST /access/login HTTP/1.1\r\nContent-Length: 99999999999999\r\n\r\n").statusLine(),
              "HTTP/1.1 413 Payload Too Large");
}

TEST_F(Hosting, ABodyOfNoClearLengthIsRefusedUnread) {
    // The body sent is "system=ios", ten bytes. Two equal lengths or leading zeros still say ten;
    // the refused values are no plain decimal number or contradict each other.
    const std::pair<std::string, std::string> cases[] = {
        {"Content-Length: abc", "400 Bad Request"},
        {"Content-Length: 1e9", "400 Bad Request"},
        {"Content-Length: 0x7fffffff", "400 Bad Request"},
        {"Content-Length: -1", "400 Bad Request"},
        {"Content-Length: 10\r\nContent-Length: 9", "400 Bad Request"},
        {"Content-Length: 10\r\nContent-Length: 10", "200 OK"},
        {"Content-Length: 0010", "200 OK"},
    };
    for (const auto& [headers, status] : cases) {
        const RawClient login = client("POST /access/login HTTP/1.1\r\n" + headers + "\r\n\r\nsystem=ios");
        EXPECT_EQ(login.statusLine(), "HTTP/1.1 " + status) << headers;
    }
    // Only the two that were answered reached the login.
    const std::string log = logText();
    // Splitting gives one piece more than there are matches, so two logged logins make three.
    EXPECT_EQ(std::ranges::distance(std::views::split(log, std::string_view("access/login"))), 3) << log;
}

TEST_F(Hosting, StoppingHangsUpOnASilentClient) {
    const RawClient silent = client("");
    device.login();

    restart();

    // An empty line could also mean that the 30 seconds ran out; it is the next check that proves
    // the hang-up.
    EXPECT_EQ(silent.statusLine(), "");
    EXPECT_FALSE(silent.waitsStill());
}

TEST_F(Hosting, TheProbeInjectsFaultsAndSeesEveryRequest) {
    logInAs({.coins = 500});
    EXPECT_EQ(probe->lastLogin(), device.id);
    // Empties the record, so that the login above is not counted among the five requests below.
    probe->takeRequests();

    probe->setFault("/user/", Fault::Status500);
    EXPECT_EQ(device.save(1).status, 500);
    probe->setFault("user/update", Fault::Drop);
    EXPECT_EQ(device.save(2).status, 0);
    probe->setFault("user/update", Fault::Garbage);
    EXPECT_FALSE(Json::accept(device.save(3).body));
    // A faulted save must not reach the account: 1, 2 and 3 were sent, yet the 500 stands.
    EXPECT_EQ(account().coins, 500);
    probe->setFault("user", Fault::Off);
    EXPECT_EQ(device.save(4).status, 200);
    device.postJson("item/useItem", {{"itemId", 1}});

    const std::vector<SeenRequest> seen = probe->takeRequests();
    ASSERT_EQ(seen.size(), 5);
    EXPECT_EQ(seen[1].path, device.own("user/update/"));
    EXPECT_EQ(seen[1].status, 0);
    EXPECT_THAT(seen[1].fields.at("data"), testing::HasSubstr(R"("coins":2)"));
    // The JSON number 1 is recorded as text, like a form field.
    EXPECT_EQ(seen[4].fields.at("itemId"), "1");
    EXPECT_EQ(seen[4].status, 409);
}

}  // namespace
}  // namespace pellamor::server
