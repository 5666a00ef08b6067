/*
 * Launches the whole app on a temporary data folder and checks how it starts on each device
 * profile, how its stage follows the window, and what it tells the player when its files are
 * damaged, held by another program or on a full disk. The fixture holds one launcher and one
 * runtime at a time. Tests that damage the storage first reset the runtime and then the launcher,
 * which ends the run that uses the files, and then launch again on the same folder. What the
 * second run finds there is what the first one left.
 */
#include "app/Launcher.h"

#include "app/Mobile.h"
#include "core/AppState.h"
#include "core/Config.h"
#include "core/bag/Bag.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "platform/http/HttpClient.h"
#include "platform/shell/Window.h"
#include "platform/storage/Files.h"
#include "scenes/display/AlertDialog.h"
#include "server/testing/ServerProbe.h"
#include "services/billing/Billing.h"
#include "services/facebook/FBJSDumb.h"
#include "services/facebook/FacebookBridge.h"
#include "services/progression/GameProgression.h"
#include "services/user/DatabaseUser.h"
#include "support/DatabasePages.h"
#include "support/RuntimeTest.h"
#include "support/SmallDisk.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace pellamor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class LauncherTest : public testing::Test {
protected:
    /// Ends any earlier run, launches with an empty root scene, and steps until an app without a wait has that.
    void launch(Profile profile, const std::string& serverUrl = "", const fs::path& data = {},
                Extent size = LaunchOptions{}.size) {
        // The runtime ends before the launcher is replaced, the same order in which the tests take
        // a run down by hand.
        runtime.reset();
        launcher.emplace(LaunchOptions{.profile = profile,
                                       .size = size,
                                       .dataFolder = data.empty() ? temp.path() : data,
                                       .serverUrl = serverUrl},
            server::ServerOptions{.contentFolders = {temp.path() / "content"}});
        runtime.emplace(1);
        launcher->prepareDevice();
        launcher->launch([] { return make<Sprite>(); });
        runtime->advance(0.1);
    }

    // Joins the text of the log files that lie directly in that folder of the documents; it signs
    // nobody in. Subfolders are skipped, so `quendarworks` and `quendarworks/debug` are read
    // apart.
    static std::string logIn(const fs::path& folder) {
        std::string text;
        for (const auto& file : fs::directory_iterator(Folders::instance().documents / folder)) {
            text += file.is_regular_file() ? readFile(file).value() : "";
        }
        return text;
    }

    /// Steps the runtime, awaiting the answers of the requests that it makes.
    void play(double seconds) {
        constexpr double NETWORK_PATIENCE_SECONDS = 30;
        // The end is fixed before the first step. Transfers are awaited ahead of each step, so a
        // request made in one step has its answer, or has used up the patience, before the run's
        // clock moves on.
        for (const double end = runtime->elapsed() + seconds; runtime->elapsed() < end; runtime->step()) {
            HttpClient::instance().awaitTransfers(NETWORK_PATIENCE_SECONDS);
        }
    }

    /// Logs in as the device's guest, as the root scene does, and waits for the answer.
    Ref<DatabaseUser> logInAsGuest() {
        Ref<DatabaseUser> user = make<DatabaseUser>();
        // A bag without a guest id gives an empty text, which logs in as a new guest.
        user->load({}, getBag(GUEST_ID_KEY).value_or(""));
        play(1);
        // The id is 0 until a login is answered, so this fails here rather than in a later check
        // that would be harder to read.
        EXPECT_NE(user->uid(), 0U);
        return user;
    }

    /// Reads and tells the notices that the window shows, one after another.
    std::vector<std::string> noticesShown() {
        std::vector<std::string> shown;
        AlertDialog& alert = AlertDialog::getInstance();
        // The first second lets a notice appear, and the second after each OK lets the next one
        // follow. The list is empty when nothing shows within the first.
        for (play(1); alert.isShowing(); play(1)) {
            shown.push_back(alert.message());
            Stage::instance().child("alert.ok_button").dispatch(Event::TRIGGERED);
        }
        return shown;
    }

    // Members are destroyed from the last to the first: the runtime, then the launcher, and the
    // folder that both use at the end.
    TempFolder temp;
    std::optional<Launcher> launcher;
    std::optional<Runtime> runtime;
};

TEST_F(LauncherTest, IosStartsAtOnceAndKeepsItsStageThroughAResize) {
    launch(Profile::Ios);
    Stage& stage = Stage::instance();
    EXPECT_EQ(stage.numChildren(), 1);
    EXPECT_TRUE(config().isIOS && config().isMobile);
    EXPECT_THAT(config().assetsUrl(), testing::StartsWith(launcher->localServer()->url() + "strippedzkbv"));

    Owner listener;
    Rect viewport;
    int resizes = 0;
    stage.on(Event::RESIZE, &listener, [&] {
        viewport = stage.viewport();
        ++resizes;
    });
    Window::instance().resize(2528, 2000);
    EXPECT_EQ(resizes, 1);
    // The stage is drawn at twice its size: 1264 by 711 fills 2528 by 1422 pixels. The 578 rows
    // left of the 2000 are split evenly, which puts the viewport 289 from the top.
    EXPECT_EQ(stage.stageSize(), (Size{1264, 711}));
    EXPECT_EQ(viewport, (Rect{0, 289, 2528, 1422}));
}

TEST_F(LauncherTest, AWindowOpenedWideStartsOnAWideStage) {
    launch(Profile::Ios, "", {}, {2560, 1080});
    // The height stays 711 and the width follows the window's shape: 711 * 2560 / 1080 is 1685
    // when rounded down.
    EXPECT_EQ(Stage::instance().stageSize(), (Size{1685, 711}));
}

TEST_F(LauncherTest, AndroidWaitsFiveSecondsAndIgnoresDeactivationMeanwhile) {
    launch(Profile::Android);
    Application::instance().dispatch(Application::DEACTIVATE);
    // `launch` has already run 0.1 seconds, so this reaches 4.9 and the stage is still empty. The
    // next 0.2 pass the five seconds.
    runtime->advance(4.8);
    EXPECT_EQ(Stage::instance().numChildren(), 0);
    runtime->advance(0.2);
    EXPECT_EQ(Stage::instance().numChildren(), 1);
    // The deactivation came during the wait. Had it counted, the app would now be marked inactive.
    EXPECT_TRUE(isAppActivated());
    EXPECT_THAT(logIn("quendarworks"), HasSubstr("VERSION: "));
    EXPECT_THAT(logIn("quendarworks/debug"), HasSubstr("VERSION: "));
}

TEST_F(LauncherTest, TheWebHasNoWaitAndAStageThatFollowsTheWindow) {
    launch(Profile::Web);
    EXPECT_FALSE(config().isMobile);
    EXPECT_THAT(config().assetsUrl(), HasSubstr("/webzkbv"));
    EXPECT_EQ(Stage::instance().stageSize(), (Size{1720, 967}));
    Window::instance().resize(1920, 1080);
    // Here the stage takes the window's own size, where the iOS stage above keeps its 711 rows and
    // is scaled.
    EXPECT_EQ(Stage::instance().stageSize(), (Size{1920, 1080}));
}

TEST_F(LauncherTest, DeactivationSilencesAndStopsTheAppAndLaunchArgumentsStayOutOfTheLog) {
    launch(Profile::Ios);
    Application& app = Application::instance();
    // The argument stands for anything private that a launch may carry. The log has to name the
    // event without it.
    app.dispatch(Application::INVOKE, std::string("secret"));
    app.dispatch(Application::DEACTIVATE);
    EXPECT_FALSE(isAppActivated() || runtime->isRunning() || Audio::instance().volume() > 0);
    app.dispatch(Application::ACTIVATE);
    EXPECT_TRUE(isAppActivated() && runtime->isRunning() && Audio::instance().volume() == 1);
    // The empty name reads the documents folder itself.
    EXPECT_THAT(logIn(""), testing::AllOf(HasSubstr("invoke"), HasSubstr("deactivate"), Not(HasSubstr("secret"))));
}

TEST_F(LauncherTest, RebuiltContentChangesTheVersion) {
    const fs::path library = temp.path() / "content/web/lobby.zkb";
    writeFile(library, "");
    launch(Profile::Ios);
    const std::string version = getAppVersion();
    // A second launch over untouched content shows that relaunching alone does not change the
    // version.
    launch(Profile::Ios);
    EXPECT_EQ(getAppVersion(), version);
    // Only the time of writing moves, by one second. The file stays empty, so the version cannot
    // rest on its contents alone.
    fs::last_write_time(library, fs::last_write_time(library) + std::chrono::seconds(1));
    launch(Profile::Ios);
    EXPECT_NE(getAppVersion(), version);
}

TEST_F(LauncherTest, NeitherTheWebNorAnotherServerTouchesTheLocalGuest) {
    launch(Profile::Ios);
    setBag(GUEST_ID_KEY, "local", true);
    const fs::path cache = Folders::instance().cache;
    // Two launches that must keep apart from the local guest: the web profile, and iOS with a
    // server given from outside. Each has to get a cache folder of its own and a bag without the
    // guest id.
    for (const auto& [profile, url] : {std::pair{Profile::Web, ""}, std::pair{Profile::Ios, "http://127.0.0.1:1/"}}) {
        launch(profile, url);
        EXPECT_NE(Folders::instance().cache, cache);
        EXPECT_EQ(getBag(GUEST_ID_KEY), std::nullopt);
    }
    // Android without a server address uses the same local storage as iOS did, so the id is there
    // again. This also proves that the launches between did not remove it.
    launch(Profile::Android);
    EXPECT_EQ(getBag(GUEST_ID_KEY), "local");
}

TEST_F(LauncherTest, ADamagedDatabaseAndBagAreToldInTheWindowOneAfterTheOther) {
    launch(Profile::Ios);
    setBag(GUEST_ID_KEY, "local", true);
    const fs::path storage = Folders::instance().storage;
    runtime.reset();
    launcher.reset();
    // Neither file can be read: the database is filled with one letter and has no valid header,
    // and the bag breaks off inside the id.
    writeFile(storage / "server/server.sqlite", std::string(8192, 'x'));
    writeFile(storage / "BAG.json", R"({"uuid": "lo)");

    launch(Profile::Ios);
    // The id outlives its torn bag, so it is also kept elsewhere. The test of the account that
    // nothing knows damages `GUEST_ID.json` too in order to lose it.
    EXPECT_EQ(getBag(GUEST_ID_KEY), "local");
    AlertDialog& alert = AlertDialog::getInstance();
    // The order matters: the settings are told first, and the records only after OK. The check
    // after the loop makes sure that no third notice follows.
    for (const std::string& told :
         {"The game's settings were damaged, and are kept in " + (storage / "BAG.json.corrupt").string() +
              ". Your account is safe.",
          "The game's records were damaged. They are kept in " + (storage / "server/server.sqlite.corrupt").string()}) {
        runtime->advance(1);
        ASSERT_TRUE(alert.isShowing());
        EXPECT_THAT(alert.message(), HasSubstr(told));
        Stage::instance().child("alert.ok_button").dispatch(Event::TRIGGERED);
    }
    runtime->advance(1);
    EXPECT_FALSE(alert.isShowing());
}

TEST_F(LauncherTest, AnAccountLostWithADamagedPageComesBackFromWhatStillKnowsIt) {
    // Each pass damages one page: that of the schema, of the accounts, or of the table that leads
    // from a guest to the account.
    for (const std::string table : {"sqlite_schema", "accounts", "guests"}) {
        SCOPED_TRACE(table);
        // A folder for each table keeps the damage of one pass out of the next.
        const fs::path data = temp.path() / table;
        launch(Profile::Ios, "", data);
        std::uint32_t played = 0;
        {
            // The block releases the user before the runtime that it lives in is reset.
            const Ref<DatabaseUser> user = logInAsGuest();
            user->credit(2345);
            user->setWatchedTutorial(1);
            user->setProgression(GameProgression::processRawData({.level = 3, .points = 40, .xp = 900}));
            user->save();
            play(2);
            played = user->uid();
        }
        runtime.reset();
        launcher.reset();
        const fs::path database = data / "storage/server/server.sqlite";
        // SQLite keeps the root of `sqlite_schema` on page 1, so that page needs no lookup. The
        // roots of the other tables are looked up in the file.
        database_pages::overwritePage(database,
                                      table == "sqlite_schema" ? 1 : database_pages::rootPageOf(database, table));

        launch(Profile::Ios, "", data);
        // The root scene logs in once the lobby has come, by which time the board has told of the damage.
        play(1);
        const Ref<DatabaseUser> user = logInAsGuest();
        // A new guest starts with 10,000 coins, and the credit of 2345 makes 12,345.
        EXPECT_EQ(user->coins(), 12345);
        EXPECT_EQ(user->watchedTutorial(), 1);
        EXPECT_EQ(user->progression()->level->id, 3);
        EXPECT_EQ(user->progression()->xp, 900);
        const std::vector<std::string> shown = noticesShown();
        ASSERT_FALSE(shown.empty());
        EXPECT_THAT(shown[0], HasSubstr("The game's records were damaged."));
        if (table == "guests") {
            // The account's row is still there, and the device names it.
            EXPECT_EQ(user->uid(), played);
            // Nothing had to be restored, so the notice of the damage is the only one.
            EXPECT_EQ(shown.size(), 1U);
        } else {
            ASSERT_EQ(shown.size(), 2U);
            // The account had to be made again, and the second notice names what came back, so
            // that the player can check it.
            EXPECT_THAT(shown[1], HasSubstr("12,345 coins at level 3"));
        }
        play(2);
        // The coins have to be on the server as well, and not just on the device, or the next
        // login could lose them.
        EXPECT_EQ(server::ServerProbe(*launcher->localServer()).account(user->uid()).coins, 12345);
    }
}

TEST_F(LauncherTest, AnAccountThatNothingKnowsAnyMoreIsToldTruly) {
    launch(Profile::Ios);
    logInAsGuest();
    const fs::path storage = Folders::instance().storage;
    runtime.reset();
    launcher.reset();
    // Both of the device's records of the guest damaged; then the server's records damaged, on a device that kept the
    // guest id but no copy of the account.
    const std::pair<std::function<void()>, std::vector<std::string>> cases[] = {
        {[&] {
             writeFile(storage / "BAG.json", "{torn");
             writeFile(storage / "GUEST_ID.json", "{torn too");
         },
         {"settings were damaged", "so the game cannot find it"}},
        {[&] {
             nlohmann::json spare = nlohmann::json::parse(readFile(storage / "GUEST_ID.json").value());
             // Without this entry the file still names the guest but holds no copy of the account
             // to restore from.
             spare.erase("account");
             writeFile(storage / "GUEST_ID.json", spare.dump());
             database_pages::overwritePage(storage / "server/server.sqlite", 1);
         },
         {"records were damaged", "this device kept no copy of it"}},
    };
    for (const auto& [damage, told] : cases) {
        damage();
        launch(Profile::Ios);
        play(1);
        // With nothing left to restore, the login gives a new account with the starting coins.
        EXPECT_EQ(logInAsGuest()->coins(), 10000);
        const std::vector<std::string> shown = noticesShown();
        // The count is checked first, both to catch an extra notice and to keep the index below
        // within the list.
        ASSERT_EQ(shown.size(), told.size());
        for (std::size_t notice = 0; notice < told.size(); ++notice) {
            EXPECT_THAT(shown[notice], HasSubstr(told[notice]));
        }
        runtime.reset();
        launcher.reset();
    }
}

TEST_F(LauncherTest, ASecondCopyOnTheSameFilesWaitsInTheWindowUntilTheRecordsAreFree) {
    launch(Profile::Ios);
    {
        const Ref<DatabaseUser> user = logInAsGuest();
        user->credit(321);
        user->save();
        play(2);
    }
    const fs::path folder = Folders::instance().storage / "server";
    runtime.reset();
    launcher.reset();

    // Another copy of the game, and a program that holds the database for itself.
    const std::function<std::shared_ptr<void>()> holders[] = {
        [&] { return std::make_shared<server::GameServer>(server::ServerOptions{.dataFolder = folder}); },
        [&] {
            sqlite3* db = nullptr;
            sqlite3_open((folder / "server.sqlite").c_str(), &db);
            sqlite3_exec(db, "BEGIN EXCLUSIVE; SELECT count(*) FROM accounts;", nullptr, nullptr, nullptr);
            // Closing the connection rolls back its open transaction, which gives up the lock.
            return std::shared_ptr<void>(db, [](void* held) { sqlite3_close(static_cast<sqlite3*>(held)); });
        }};
    for (const auto& hold : holders) {
        std::shared_ptr<void> holder = hold();
        launch(Profile::Ios);
        AlertDialog& alert = AlertDialog::getInstance();
        // The first OK comes while the records are still held, so the same notice has to return.
        // On the second pass the holder goes just before OK, and that try gets through.
        for (int tries = 0; tries < 2; ++tries) {
            play(0.5);
            ASSERT_TRUE(alert.isShowing());
            EXPECT_THAT(alert.message(), HasSubstr("in use by another copy of the game or by another program"));
            EXPECT_EQ(Runtime::current().find<Mobile>(), nullptr) << "the game waits";
            if (tries == 1) {
                holder.reset();
            }
            Stage::instance().child("alert.ok_button").dispatch(Event::TRIGGERED);
        }
        play(0.5);
        EXPECT_FALSE(alert.isShowing());
        ASSERT_NE(launcher->localServer(), nullptr);
        // The 10,000 starting coins and the 321 saved earlier are all there, so the wait has cost
        // the account nothing.
        EXPECT_EQ(logInAsGuest()->coins(), 10321);
        // A database in use must not be mistaken for a damaged one and set aside.
        EXPECT_FALSE(fs::exists(folder / "server.sqlite.corrupt"));
        runtime.reset();
        launcher.reset();
    }
}

TEST_F(LauncherTest, AProgramHoldingTheRecordsDuringPlayIsToldAndTheCoinsAreSavedAfterIt) {
    launch(Profile::Ios);
    const Ref<DatabaseUser> user = logInAsGuest();
    sqlite3* tool = nullptr;
    sqlite3_open((Folders::instance().storage / "server/server.sqlite").c_str(), &tool);
    // From here on the server cannot write to its records, though the game itself runs on.
    ASSERT_EQ(sqlite3_exec(tool, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    user->credit(40);
    user->save();
    play(2);
    EXPECT_THAT(noticesShown(), testing::ElementsAre(HasSubstr("Another program is using the game's records")));

    sqlite3_close(tool);
    // A further save gives the server a reason to write again, now that the file is free.
    user->credit(2);
    user->save();
    play(2);
    EXPECT_THAT(noticesShown(), testing::ElementsAre(HasSubstr("free again")));
    // 10,000 + 40 + 2: the credit made while the file was held is saved along with the later one.
    EXPECT_EQ(server::ServerProbe(*launcher->localServer()).account(user->uid()).coins, 10042);
}

TEST_F(LauncherTest, AFullDiskIsToldUntilTheCoinsAreSavedAgain) {
    const SmallDisk disk(temp.path() / "disk", "1m");
    if (!disk.isMounted()) {
        GTEST_SKIP() << "Cannot mount a small disk here";
    }
    // The disk is full before the launch, so the first notice needs no play to bring it about.
    disk.fill();
    std::atomic<std::int64_t> now = 1'800'000'000;
    // This launch is written out because the `launch` helper takes no clock, and the test has to
    // move the server's time.
    launcher.emplace(LaunchOptions{.profile = Profile::Ios, .dataFolder = disk.folder()},
                     server::ServerOptions{.contentFolders = {temp.path() / "content"}, .clock = [&] {
                                               return std::chrono::system_clock::time_point(std::chrono::seconds(now));
                                           }});
    runtime.emplace(1);
    launcher->prepareDevice();
    launcher->launch([] { return make<Sprite>(); });
    std::optional<server::ServerProbe> probe(*launcher->localServer());

    AlertDialog& alert = AlertDialog::getInstance();
    // The first pass meets the full disk, then frees it and sends a request. The second pass
    // expects the good news that follows from it.
    for (const char* told : {"cannot be saved just now", "your coins are saved"}) {
        runtime->advance(1);
        ASSERT_TRUE(alert.isShowing()) << told;
        EXPECT_THAT(alert.message(), HasSubstr(told));
        Stage::instance().child("alert.ok_button").dispatch(Event::TRIGGERED);
        // A request, once the disk has room again, saves what the server holds.
        disk.empty();
        // The server's clock is moved by hand, so the five seconds pass without waiting.
        now += 5;
        probe->prepareAccount({.coins = 500});
    }
    // The probe goes before the server that it was made from. The run then has to end inside the
    // test, since the disk and `now` are locals, destroyed before the fixture's members, and the
    // server's clock reads `now` by reference.
    probe.reset();
    runtime.reset();
    launcher.reset();
}

TEST(LaunchOptionsTest, RefusesSizesThatNoWindowHas) {
    EXPECT_EQ(parseSize("1920x1080"), (Extent{1920, 1080}));
    // In turn: no text, no separator, no height, zero, a negative width, a third part, and a width
    // too large for 32 bits.
    for (const char* text : {"", "800", "800x", "0x0", "-800x600", "800x600x2", "99999999999x600"}) {
        EXPECT_THROW(parseSize(text), std::invalid_argument) << text;
    }
}

TEST_F(LauncherTest, ChoosesTheStoreAndTheFacebookProviderForTheDevice) {
    for (const auto& [profile, store] : {std::pair(Profile::Ios, "ios"), std::pair(Profile::Web, "facebook"),
                                         std::pair(Profile::Android, "android")}) {
        launch(profile);
        // Only Android, which is still waiting to start, finds it so.
        SandboxFacebook::install().setSupported(false);
        // With the 0.1 seconds of `launch` this makes 5.1, enough for Android to finish its wait
        // and choose its provider.
        runtime->advance(5);
        EXPECT_EQ(Billing::instance()->platform(), store);
        // iOS and the web chose their provider during `launch`, while Facebook was still
        // supported, so only Android falls back to `FBJSDumb`.
        EXPECT_EQ(dynamic_cast<FBJSDumb*>(FacebookBridge::provider()) != nullptr, profile == Profile::Android);
    }
}

}  // namespace
}  // namespace pellamor
