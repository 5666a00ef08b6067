/*
 * Downloads libraries from a server started for the test and watches both the bulk job alone and
 * the screen that shows its progress. The fixture points the configuration at that server, and
 * publish puts files into the folder it serves, also in the middle of a test to make a missing
 * file appear. The job belongs to the fixture and not to the screen, so it can be used with or
 * without one.
 */
#include "scenes/display/InitialLoader.h"

#include "core/Config.h"
#include "pack/library/Zip.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/WidgetTest.h"
#include "server/GameServer.h"

namespace pellamor {
namespace {

class InitialLoaderTest : public WidgetTest {
protected:
    InitialLoaderTest() {
        Config config = Config::embedded();
        // Members are constructed before this body runs, so the server can already be asked for
        // its address.
        config.moveToHost(_server.url());
        Config::use(config);
    }

    /// Puts an empty library on the asset host, and answers its size.
    std::int64_t publish(const std::string& fileName) {
        const std::string package = pack::zipEntries({{"gameDescriptor", "{}"}});
        writeFile(temp.path() / "host" / fileName, package);
        return std::ssize(package);
    }

    InitialLoader& showScreen() {
        return stage.add<InitialLoader>(*bulk, [this](BulkLibraryLoader&) { ++finished; });
    }

    Ref<BulkLibraryLoader> bulk = make<BulkLibraryLoader>();
    int finished = 0;

private:
    server::GameServer _server{{.contentFolders = {temp.path() / "host"}}};
};

TEST_F(InitialLoaderTest, TheJobCountsSilentFilesAtAnAssumedSizeAndCompletesOnceAfterTheLast) {
    const std::int64_t size = publish("a.zkb");
    publish("b.zkb");
    bulk->add("a.zkb");
    bulk->add("b.zkb");
    bulk->load();

    std::vector<BulkProgress> reports;
    bulk->setProgressCallback([&](const BulkProgress& progress) { reports.push_back(progress); });
    bulk->setCompleteCallback([&](BulkLibraryLoader& job) {
        EXPECT_TRUE(job.getLoader("a.zkb")->isLoaded() && job.getLoader("b.zkb")->isLoaded());
        ++finished;
    });
    runFor(1);
    EXPECT_EQ(finished, 1);
    ASSERT_FALSE(reports.empty());
    // By the first report one file has told its size, and the silent one is counted as 102400
    // bytes. By the last report both sizes are known, hence the 2 * size below.
    EXPECT_EQ(reports.front().bytesTotal, size + 102400);
    EXPECT_EQ(reports.back().bytesLoaded, 2 * size);
    EXPECT_EQ(reports.back().bytesTotal, 2 * size);

    // Keeps the library alive past the job, so that it can still be asked whether it was disposed.
    const auto library = refTo(*bulk->getLoader("a.zkb"));
    bulk->dispose();
    EXPECT_TRUE(library->isDisposed());
    EXPECT_EQ(bulk->getLoader("a.zkb"), nullptr);
}

TEST_F(InitialLoaderTest, AFailedDownloadEndsInAnAlertWhoseOkTriesAgain) {
    publish("a.zkb");
    bulk->add("a.zkb");
    bulk->add("late.zkb");
    bulk->load();
    InitialLoader& screen = showScreen();

    // The first OK is tapped while the file is still missing, so the alert has to come back. The
    // second follows its publication and leads to the end.
    for (const bool isPublishedMeanwhile : {false, true}) {
        runFor(1.5);
        EXPECT_THAT(takeErrors(), testing::HasSubstr("late.zkb"));
        EXPECT_THAT(textOf(stage, "alert.message"), testing::HasSubstr("try again"));
        EXPECT_EQ(finished, 0);
        if (isPublishedMeanwhile) {
            publish("late.zkb");
        }
        tap(stage.child("alert.ok_button"));
    }
    runFor(1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(textOf(screen, "main.progression_text"), "100%");

    screen.dispose();
    // Disposing the screen takes it off the stage but leaves the job and its libraries as they
    // are.
    EXPECT_TRUE(bulk->getLoader("late.zkb")->isLoaded());
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(InitialLoaderTest, UncoversItsBarAsFarAsTheJobHasCome) {
    const Sprite& scene = showScreen().child<Sprite>("main");
    // The full bar is 334 wide, so a quarter gives 83.5, and it never starts narrower than 39,
    // even with a total of 0. In the last case 40960 / 143360 is 1 / 3.5, or 28.57 percent, which
    // is cut down to 28.
    for (const auto& [progress, width, text] :
         {std::tuple{BulkProgress{25, 100}, 83.5F, "25%"}, {{0, 0}, 39, "0%"}, {{40960, 143360}, 334 / 3.5F, "28%"}}) {
        bulk->progressCallback()(progress);
        EXPECT_NEAR(scene.child("bar").mask()->width(), width, 0.01);
        EXPECT_EQ(textOf(scene, "progression_text"), text);
    }
}

TEST_F(InitialLoaderTest, AResizeMovesItWithoutRescalingIt) {
    resizeStage(960, 540);
    const Sprite& scene = showScreen().child<Sprite>("main");
    // The scene is taller than the stage and centred on it: (540 - 720) / 2 = -90.
    EXPECT_EQ(scene.bounds(), (Rect{0, -90, 960, 720}));
    resizeStage(1000, 400);
    // The size stays at 960 by 720 on the new stage, and the scene moves to (1000 - 960) / 2 = 20
    // from the left.
    EXPECT_EQ(scene.bounds(), (Rect{20, -114, 960, 720}));
}

}  // namespace
}  // namespace pellamor
