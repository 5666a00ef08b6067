#include "app/Launcher.h"

#include "core/AppState.h"
#include "core/Config.h"
#include "core/bag/Bag.h"
#include "platform/audio/Audio.h"
#include "platform/display/Stage.h"
#include "platform/extensions/sandbox/SandboxFacebook.h"
#include "platform/shell/Window.h"
#include "platform/storage/Files.h"
#include "scenes/display/AlertDialog.h"
#include "server/testing/ServerProbe.h"
#include "services/billing/Billing.h"
#include "services/facebook/FBJSDumb.h"
#include "services/facebook/FacebookBridge.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>
#include <sys/mount.h>

#include <fstream>

namespace pellamor {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

class LauncherTest : public testing::Test {
protected:
    /// Ends any earlier run, launches with an empty root scene, and steps until an app without a wait has that.
    void launch(Profile profile, const std::string& serverUrl = "", Extent size = LaunchOptions{}.size) {
        runtime.reset();
        launcher.emplace(
            LaunchOptions{.profile = profile, .size = size, .dataFolder = temp.path(), .serverUrl = serverUrl},
            server::ServerOptions{.contentFolders = {temp.path() / "content"}});
        runtime.emplace(1);
        launcher->prepareDevice();
        launcher->launch([] { return make<Sprite>(); });
        runtime->advance(0.1);
    }

    static std::string logIn(const fs::path& folder) {
        std::string text;
        for (const auto& file : fs::directory_iterator(Folders::instance().documents / folder)) {
            text += file.is_regular_file() ? readFile(file).value() : "";
        }
        return text;
    }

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
    EXPECT_EQ(stage.stageSize(), (Size{1264, 711}));
    EXPECT_EQ(viewport, (Rect{0, 289, 2528, 1422}));
}

TEST_F(LauncherTest, AWindowOpenedWideStartsOnAWideStage) {
    launch(Profile::Ios, "", {2560, 1080});
    EXPECT_EQ(Stage::instance().stageSize(), (Size{1685, 711}));
}

TEST_F(LauncherTest, AndroidWaitsFiveSecondsAndIgnoresDeactivationMeanwhile) {
    launch(Profile::Android);
    Application::instance().dispatch(Application::DEACTIVATE);
    runtime->advance(4.8);
    EXPECT_EQ(Stage::instance().numChildren(), 0);
    runtime->advance(0.2);
    EXPECT_EQ(Stage::instance().numChildren(), 1);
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
    EXPECT_EQ(Stage::instance().stageSize(), (Size{1920, 1080}));
}

TEST_F(LauncherTest, DeactivationSilencesAndStopsTheAppAndLaunchArgumentsStayOutOfTheLog) {
    launch(Profile::Ios);
    Application& app = Application::instance();
    app.dispatch(Application::INVOKE, std::string("secret"));
    app.dispatch(Application::DEACTIVATE);
    EXPECT_FALSE(isAppActivated() || runtime->isRunning() || Audio::instance().volume() > 0);
    app.dispatch(Application::ACTIVATE);
    EXPECT_TRUE(isAppActivated() && runtime->isRunning() && Audio::instance().volume() == 1);
    EXPECT_THAT(logIn(""), testing::AllOf(HasSubstr("invoke"), HasSubstr("deactivate"), Not(HasSubstr("secret"))));
}

TEST_F(LauncherTest, RebuiltContentChangesTheVersion) {
    const fs::path library = temp.path() / "content/web/lobby.zkb";
    writeFile(library, "");
    launch(Profile::Ios);
    const std::string version = getAppVersion();
    launch(Profile::Ios);
    EXPECT_EQ(getAppVersion(), version);
    fs::last_write_time(library, fs::last_write_time(library) + std::chrono::seconds(1));
    launch(Profile::Ios);
    EXPECT_NE(getAppVersion(), version);
}

TEST_F(LauncherTest, NeitherTheWebNorAnotherServerTouchesTheLocalGuest) {
    launch(Profile::Ios);
    setBag(GUEST_ID_KEY, "local", true);
    const fs::path cache = Folders::instance().cache;
    for (const auto& [profile, url] : {std::pair{Profile::Web, ""}, std::pair{Profile::Ios, "http://127.0.0.1:1/"}}) {
        launch(profile, url);
        EXPECT_NE(Folders::instance().cache, cache);
        EXPECT_EQ(getBag(GUEST_ID_KEY), std::nullopt);
    }
    launch(Profile::Android);
    EXPECT_EQ(getBag(GUEST_ID_KEY), "local");
}

TEST_F(LauncherTest, ADamagedDatabaseAndBagAreToldInTheWindowOneAfterTheOther) {
    launch(Profile::Ios);
    setBag(GUEST_ID_KEY, "local", true);
    const fs::path storage = Folders::instance().storage;
    runtime.reset();
    launcher.reset();
    writeFile(storage / "server/server.sqlite", std::string(8192, 'x'));
    writeFile(storage / "BAG.json", R"({"uuid": "lo)");

    launch(Profile::Ios);
    EXPECT_EQ(getBag(GUEST_ID_KEY), "local");
    AlertDialog& alert = AlertDialog::getInstance();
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

TEST_F(LauncherTest, AFullDiskIsToldUntilTheCoinsAreSavedAgain) {
    const fs::path disk = temp.path() / "disk";
    fs::create_directories(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=1m") != 0) {
        GTEST_SKIP() << "Cannot mount a small disk here";
    }
    // Lazily, so that it goes even while the server still has its files open.
    const std::shared_ptr<void> unmount(nullptr, [&](void*) { umount2(disk.c_str(), MNT_DETACH); });
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        while (filler << std::string(4096, 'f')) {
        }
    }
    std::atomic<std::int64_t> now = 1'800'000'000;
    launcher.emplace(LaunchOptions{.profile = Profile::Ios, .dataFolder = disk},
                     server::ServerOptions{.contentFolders = {temp.path() / "content"}, .clock = [&] {
                                               return std::chrono::system_clock::time_point(std::chrono::seconds(now));
                                           }});
    runtime.emplace(1);
    launcher->prepareDevice();
    launcher->launch([] { return make<Sprite>(); });
    std::optional<server::ServerProbe> probe(*launcher->localServer());

    AlertDialog& alert = AlertDialog::getInstance();
    for (const char* told : {"cannot be saved just now", "your coins are saved"}) {
        runtime->advance(1);
        ASSERT_TRUE(alert.isShowing()) << told;
        EXPECT_THAT(alert.message(), HasSubstr(told));
        Stage::instance().child("alert.ok_button").dispatch(Event::TRIGGERED);
        // A request, once the disk has room again, saves what the server holds.
        fs::remove(disk / "filler");
        now += 5;
        probe->prepareAccount({.coins = 500});
    }
    probe.reset();
    runtime.reset();
    launcher.reset();
}

TEST(LaunchOptionsTest, RefusesSizesThatNoWindowHas) {
    EXPECT_EQ(parseSize("1920x1080"), (Extent{1920, 1080}));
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
        runtime->advance(5);
        EXPECT_EQ(Billing::instance()->platform(), store);
        EXPECT_EQ(dynamic_cast<FBJSDumb*>(FacebookBridge::provider()) != nullptr, profile == Profile::Android);
    }
}

}  // namespace
}  // namespace pellamor
