/*
 * Drives the account side of the game server over HTTP: guest and social logins, merging the two,
 * saving progress, and storing rounds, actions and logs. A device plays the client and keeps the
 * session that its login returned, so copying one or making a second gives a test several clients
 * at once. Results are read from the answers, from a report on the stored account, and from the
 * server's log text. A restart takes up the current options, so a test changes those first when it
 * wants a different start.
 */
#include "server/ServerFixture.h"
#include "server/utils/Packing.h"

#include <fstream>

namespace pellamor::server {
namespace {

using testing::HasSubstr;
using testing::Not;

using Accounts = ServerFixture;

// The end balance follows from the arguments: a stake of 20 and a win of 150 give 500 - 20 + 150 =
// 630. The filler makes a batch of records large.
Json roundRecord(int stake, int win) {
    return {{"idgame", 1},        {"spent_total", stake},           {"won_total", win},
            {"coins_start", 500}, {"coins_end", 500 - stake + win}, {"lottery", std::string(200, 'x')}};
}

TEST_F(Accounts, AGuestsProgressAndSessionOutliveARestart) {
    const Json first = device.login({{"system", "ios"}});
    EXPECT_EQ(first["account"]["coins"], 10000);
    EXPECT_EQ(first["social"], nullptr);

    // The save below uses the session from before this restart, so it succeeds only if sessions
    // are stored and not just held in memory. The second restart does the same for the saved
    // progress.
    restart();
    EXPECT_EQ(device.save(1234, 3, 900).status, 200);
    restart();

    const Json again = device.login({{"uuid", first["uuid"]}});
    EXPECT_EQ(again["uuid"], first["uuid"]);
    EXPECT_EQ(again["account"]["id"], first["account"]["id"]);
    EXPECT_EQ(again["account"]["coins"], 1234);
    EXPECT_EQ(again["account"]["coins_collected"], 900);
    EXPECT_EQ(again["account"]["watched_tutorial"], 1);
    EXPECT_EQ(again["progression"], Json({{"level", 3}, {"xp", 40}, {"points", 7}}));
    EXPECT_EQ(again["freeplays"]["freeplays"], 2);
}

TEST_F(Accounts, AnUnknownGuestIdGetsANewOneAndABadTokenNothing) {
    // An id that the server does not know is never adopted, whatever it contains; the guest gets
    // one that the server made.
    EXPECT_NE(device.login({{"uuid", "' OR 1=1 --"}})["uuid"], "' OR 1=1 --");
    // The token is good, so the login succeeds, but an unknown guest leaves nothing to merge.
    EXPECT_EQ(device.login({{"access_token", PLAYER_TOKEN}, {"uuid", "unknown"}})["can_merge"], false);

    for (const char* token : {"anything", "sandbox-token.", "sandbox-token.invite-ivy"}) {
        EXPECT_EQ(device.post("access/login", {{"access_token", token}}).status, 401) << token;
    }
}

TEST_F(Accounts, SecretsAreNeitherStoredNorLoggedAndComeAgainOnlyOnAFreshDatabase) {
    const std::string guestId = device.login()["uuid"];
    const std::string session = device.sessionId;
    // The body holds a word that is searched for below. Finding it proves that the files and the
    // log really were read, so the absence of the secrets means something.
    const Json bonus = {{"type", "daily"}, {"prize", 5}, {"index", 1}, {"new_balance", 10}};
    EXPECT_EQ(device.postJson("user/insertBonus", bonus).status, 200);
    device.login({{"access_token", PLAYER_TOKEN}, {"uuid", guestId}});

    std::string written = logText();
    for (const auto& entry : std::filesystem::directory_iterator(options.dataFolder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        written.append(std::istreambuf_iterator<char>(file), {});
    }
    EXPECT_THAT(written, HasSubstr("new_balance"));
    for (const std::string& secret : {guestId, session, PLAYER_TOKEN}) {
        // A plain condition, so a failure prints the secret and not the whole of the stored data.
        EXPECT_TRUE(written.find(secret) == std::string::npos) << secret;
    }

    // A seeded server draws its ids from the seed, and on the same files never those that it handed out before.
    restart();
    EXPECT_NE(device.login()["uuid"], guestId);
    EXPECT_NE(device.sessionId, session);
    // Without the data folder the server knows nothing of the ids it gave out, so the same seed
    // yields the first guest's id and session again.
    options.dataFolder.clear();
    restart();
    EXPECT_EQ(device.login()["uuid"], guestId);
    EXPECT_EQ(device.sessionId, session);
}

TEST_F(Accounts, AMergeCombinesBothAccountsOnceAndEndsTheGuest) {
    // The values are chosen so that each rule shows: coins add up, 700 + 50 = 750, as do items, 1
    // + 2 = 3; tutorial marks 2 and 1 give 3; and the guest's level 4 wins over 2.
    probe->prepareAccount({.coins = 700, .level = 2, .watchedTutorial = 2, .facebook = true, .items = {{1, 1}}});
    const Json guest = logInAs(
        {.coins = 50, .level = 4, .watchedTutorial = 1, .dailyBonus = false, .hourlyStep = 3, .items = {{1, 2}}});
    device.post(device.own("user/insertRounds/"), {{"rounds", Json::array({roundRecord(20, 0)}).dump()}});
    // The merge gives the device a new session, so this copy keeps the guest's old one for the
    // checks at the end.
    Device oldGuest = device;
    const Form both = {{"access_token", PLAYER_TOKEN}, {"uuid", guest["uuid"]}};

    EXPECT_EQ(device.post("access/merge", {{"access_token", "forged"}, {"uuid", guest["uuid"]}}).status, 401);
    EXPECT_EQ(device.login(both)["can_merge"], true);
    // The answer is lost, so the client sees status 0 and has to ask again. The repeat must return
    // the merged account without adding the guest a second time, or the coins would come to 800.
    probe->setFault("access/merge", Fault::LoseAnswer);
    EXPECT_EQ(device.post("access/merge", both).status, 0);
    probe->setFault("access/merge", Fault::Off);
    const Json merged = device.enter("access/merge", both);

    EXPECT_EQ(merged["social"]["name"], "Alex Morgan");
    EXPECT_EQ(merged["account"]["coins"], 750);
    EXPECT_EQ(merged["account"]["watched_tutorial"], 3);
    EXPECT_EQ(merged["progression"], guest["progression"]);
    EXPECT_EQ(merged["items"], Json::parse(R"([{"iditem": 1, "quantity": 3}])"));
    EXPECT_EQ(merged["hourlybonus"], guest["hourlybonus"]);
    EXPECT_EQ(merged["dailybonus"]["current"], nullptr);
    EXPECT_EQ(account().rounds.size(), 1);

    // The guest has ended in three ways: its session is refused, it cannot be merged into another
    // account, and its id leads to a different account.
    EXPECT_EQ(oldGuest.save(1).status, 401);
    EXPECT_EQ(oldGuest.post("access/merge", {{"access_token", FRIEND_TOKEN}, {"uuid", guest["uuid"]}}).status, 409);
    EXPECT_NE(oldGuest.login({{"uuid", guest["uuid"]}})["account"]["id"], device.id);
}

TEST_F(Accounts, EveryAccountPathNeedsThatAccountsSession) {
    logInAs({.facebook = true});
    // One client has a valid session for the wrong account and must get 403; the other has a
    // made-up session and must get 401.
    Device other(server->port());
    other.login();
    Device stranger(server->port());
    stranger.cookie = "session=guess";

    for (const char* path : {"user/update/", "user/consumeBonus/", "user/consumeHourlyBonus/",
                             "user/getNewShareBonusId/", "user/insertAction/", "user/insertRounds/"}) {
        EXPECT_EQ(other.post(device.own(path)).status, 403) << path;
        EXPECT_EQ(stranger.post(device.own(path)).status, 401) << path;
    }
    // These paths find the account through the token, so a valid token does not help when the
    // session belongs to someone else.
    for (const char* path : {"social/getAppRequests", "social/collectGift"}) {
        EXPECT_EQ(other.post(path, {{"access_token", PLAYER_TOKEN}}).status, 403) << path;
    }
    // No account is named in these paths, so it is the missing session that is tested.
    for (const char* path : {"payment/consumeApplePurchase/", "payment/consumeAndroidPurchase/",
                             "payment/insertMobilePayment", "server/logger.php", "server/ranking.php"}) {
        EXPECT_EQ(stranger.post(path).status, 401) << path;
    }
    for (const char* path : {"user/insertBonus", "user/leaderboard", "item/buyItems", "item/useItem"}) {
        EXPECT_EQ(stranger.postJson(path).status, 401) << path;
    }
}

TEST_F(Accounts, LogsAreKeptInOrderHoweverLargeTheBatch) {
    device.login();
    Json rounds = Json::array();
    // The win equals the index, so a record out of place would be noticed: record 150 must have
    // won 150.
    for (int i = 0; i < 200; ++i) {
        rounds.push_back(roundRecord(20, i));
    }
    EXPECT_EQ(device.post(device.own("user/insertRounds/"), {{"rounds", rounds.dump()}}).status, 200);
    // The characters that separate and encode form fields must come back unchanged from inside a
    // value.
    EXPECT_EQ(device.post(device.own("user/insertAction/"), {{"action", R"({"type":"a&b = c+d"})"}}).status, 200);
    // The byte E9 on its own is not valid UTF-8, yet the log has to be accepted.
    EXPECT_EQ(device.post("server/logger.php", {{"log", packMessage("[{\"area\":\"caf\xE9\"}]")}}).status, 200);
    EXPECT_EQ(device.post("payment/insertMobilePayment", {{"payment", Json{{"iduser", device.id}}.dump()}}).status,
              200);

    const AccountReport report = account();
    ASSERT_EQ(report.rounds.size(), 200);
    EXPECT_EQ(report.rounds[150].stake, 20);
    EXPECT_EQ(report.rounds[150].win, 150);
    EXPECT_EQ(Json::parse(report.rounds.back().record), rounds.back());
    EXPECT_THAT(report.actions, testing::ElementsAre(R"({"type":"a&b = c+d"})"));
}

TEST_F(Accounts, BadInputIsRefusedAndChangesNothing) {
    logInAs({.coins = 500});
    const std::string update = device.own("user/update/");
    const std::string rounds = device.own("user/insertRounds/");
    // The value is pasted in as raw JSON, so a case can send a string, a fraction or null where a
    // number belongs.
    const auto coins = [](const std::string& value) {
        return encode({{"scope", R"(["account"])"},
                       {"data", R"([{"coins_collected":0,"watched_tutorial":0,"coins":)" + value + "}]"}});
    };
    // The cases share one account, and the checks at the end look for traces of them. The accepted
    // "500" equals the starting coins, so it changes nothing. 2147483648 is one above the largest
    // signed 32-bit number. Two cases put a valid part beside a bad one, the round before the
    // negative stake and the 9 freeplays beside an unknown scope, and the whole request must be
    // refused. The log of 2 MiB of blanks packs small, so its limit applies to the unpacked size.
    const struct {
        std::string path;
        std::string body;
        int status;
    } cases[] = {
        {update, coins(R"("500")"), 200},
        {update, coins("-1"), 400},
        {update, coins("1.5"), 400},
        {update, coins("2147483648"), 400},
        {update, coins("1e999"), 400},
        {update, coins("null"), 400},
        {update, encode({{"scope", R"(["progression"])"}, {"data", R"([{"level":99,"xp":0,"points":0}])"}}), 400},
        {update, encode({{"scope", R"(["freeplays","coins"])"}, {"data", R"([{"freeplays":9},{}])"}}), 400},
        {update, encode({{"scope", R"(["freeplays"])"}, {"data", "[]"}}), 400},
        {update, "scope=%5", 400},
        {update, "", 400},
        {update + "x", coins("1"), 400},
        {rounds, encode({{"rounds", Json::array({roundRecord(20, 0), roundRecord(-20, 0)}).dump()}}), 400},
        {rounds, "rounds=" + std::string(100000, '[') + std::string(100000, ']'), 400},
        {rounds, "rounds=" + std::string(5 << 20, ' '), 413},
        {"server/logger.php", "log=not+packed", 400},
        {"server/logger.php", encode({{"log", packMessage("[" + std::string(2 << 20, ' ') + "]")}}), 400},
        {"payment/insertMobilePayment", encode({{"payment", R"({"iduser":1})"}}), 403},
        {"item/useItem", "{", 400},
        {"no/such%0Apath", "", 404},
        {"no/such%1Bpath", "", 404},
        {std::string(4000, 'a'), "", 400},
    };
    for (const auto& [path, body, status] : cases) {
        // Path and body are cut for the message, since some of them run to megabytes.
        EXPECT_EQ(device.send(path, body).status, status) << path.substr(0, 40) << ' ' << body.substr(0, 120);
    }

    const AccountReport report = account();
    EXPECT_EQ(report.coins, 500);
    EXPECT_EQ(report.level, 1);
    EXPECT_EQ(report.freeplays, 0);
    EXPECT_TRUE(report.rounds.empty());
    // The path with "%1B" decodes to an escape character, which must not reach the log in raw
    // form.
    EXPECT_THAT(logText(), Not(HasSubstr("\x1B")));
}

}  // namespace
}  // namespace pellamor::server
