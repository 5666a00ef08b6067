/*
 * Runs a package loader against a local game server and checks when it downloads, when it opens
 * the copy on disk and how it fails. A test publishes bytes into a folder the server hosts, makes
 * a loader and lets the runtime run, since a load ends later than the call that starts it. The
 * callbacks append to one shared string and the probe counts the requests, so a single text tells
 * both how a load ended and what it cost. After a good download the file goes to the cache folder
 * and the application version to the bag, and a later loader needs both to skip the download.
 */
#include "scenes/loaders/ZKBLibraryLoader.h"

#include "core/AppState.h"
#include "core/Config.h"
#include "core/bag/Bag.h"
#include "pack/library/Zip.h"
#include "platform/render/HandMadePng.h"
#include "platform/shell/Application.h"
#include "server/GameServer.h"
#include "server/testing/ServerProbe.h"
#include "support/Libraries.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <future>

namespace pellamor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr const char* NAME = "popup.zkb";

// The descriptor goes in as raw text, so a test can pack one that is not valid JSON.
std::string packageOf(const std::string& descriptor) {
    return pack::zipEntries({{"gameDescriptor", descriptor}});
}

// For "main" the descriptor is {"scenes": {"main": {"id": "main"}}}, the smallest package used
// here that builds a scene.
std::string packageWithScene(const std::string& id) {
    return packageOf(Json{{"scenes", {{id, {{"id", id}}}}}}.dump());
}

class ZKBLibraryLoaderTest : public RuntimeTest {
protected:
    // The configuration must point at the local host before a loader is made, because a loader
    // works out its address on construction.
    ZKBLibraryLoaderTest() {
        Config settings = Config::embedded();
        settings.moveToHost(host.url());
        Config::use(settings);
        publish(packageWithScene("main"));
    }

    void publish(const std::string& bytes, const std::string& name = NAME) { writeFile(hosted.path() / name, bytes); }
    static std::filesystem::path cachedFile() { return Folders::instance().cache / "pellamor_popup.zkb"; }

    // An empty name picks the constructor without a location. The callbacks append instead of
    // assigning, so a load that ended twice would show up as two entries.
    Ref<ZKBLibraryLoader> prepare(const std::string& name = NAME) {
        auto library = name.empty() ? make<ZKBLibraryLoader>() : make<ZKBLibraryLoader>(name);
        library->setCompleteCallback([this](const LoadedLibrary& loaded) { heard += "complete " + loaded.url + ";"; });
        library->setErrorCallback([this] { heard += "error;"; });
        return library;
    }

    /// The callbacks that a load ends in, and the number of downloads that it took.
    std::string outcomeOf(LibraryLoader& library) {
        library.load();
        EXPECT_EQ(heard, "") << "a load must not end inside the call";
        runFor(0.5);
        // Both records are emptied on reading, so calls can follow one another. "complete
        // popup.zkb;1" means one completion after one download, and a bare "0" means that no
        // callback ran and nothing was requested.
        return std::exchange(heard, {}) + std::to_string(probe.takeRequests().size());
    }

    // The order of these members matters: the server is built from the folder's path and the probe
    // from the server, and they are destroyed in reverse.
    TempFolder hosted;
    server::GameServer host{{.contentFolders = {libraryFile("builders").parent_path(), hosted.path()}}};
    server::ServerProbe probe{host};
    std::string heard;
};

TEST_F(ZKBLibraryLoaderTest, DownloadsOnceAndThenOpensTheCachedCopy) {
    openLibrary("shared_art");
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(libraryFile("builders")));
    // Two fresh loaders take the same package: the first downloads it, the second opens the cached
    // file. Progress must reach the full size in both cases.
    for (const char* expected : {"complete builders.zkb;1", "complete builders.zkb;0"}) {
        auto library = prepare("builders.zkb");
        LibraryProgress last;
        library->setProgressCallback([&](const LibraryProgress& progress) { last = progress; });
        EXPECT_EQ(outcomeOf(*library), expected);
        EXPECT_EQ(std::tie(last.bytesLoaded, last.bytesTotal, last.url), std::tuple(size, size, "builders.zkb"));
        EXPECT_EQ(getBag("builders.zkb"), getAppVersion());
        EXPECT_EQ(outcomeOf(*library), "0") << "a built library is never loaded again";

        // The weak reference shows that dropping the library also frees its scenes, once the
        // runtime has made a step.
        const std::weak_ptr<DisplayObject> part = refTo(library->scene("main").descendant("distorted"));
        library.reset();
        runtime.step();
        EXPECT_TRUE(part.expired());
    }
}

TEST_F(ZKBLibraryLoaderTest, DownloadsAgainForANewVersionOrAVanishedCopy) {
    // This load just fills the cache; its outcome is covered elsewhere.
    outcomeOf(*prepare());
    publish(packageWithScene("new"));
    // The bag still holds the old version, so the cached file no longer counts although it is
    // intact.
    Application::instance().setVersion("99.0");
    EXPECT_EQ(outcomeOf(*prepare()), "complete popup.zkb;1");
    EXPECT_EQ(readFile(cachedFile()), packageWithScene("new"));

    // This loader is made while the file still exists and has already settled on it, so it has to
    // fall back to a download during the load. The last one is made after the file is gone.
    const auto resolvedEarlier = prepare();
    std::filesystem::remove(cachedFile());
    EXPECT_EQ(outcomeOf(*resolvedEarlier), "complete popup.zkb;1");
    std::filesystem::remove(cachedFile());
    EXPECT_EQ(outcomeOf(*prepare()), "complete popup.zkb;1");
}

TEST_F(ZKBLibraryLoaderTest, ABrokenCachedCopyIsDroppedAndDownloadedOnceMore) {
    outcomeOf(*prepare());
    // The first text cannot be opened as a package. The second opens, but fails when its image is
    // built without a texture, so a copy also counts as broken when its contents do not build.
    for (const std::string& broken : {std::string("torn"), packageOf(R"({"scenes": {"a": {"type": "image"}}})")}) {
        writeFile(cachedFile(), broken);
        EXPECT_EQ(outcomeOf(*prepare()), "complete popup.zkb;1");
        EXPECT_EQ(readFile(cachedFile()), packageWithScene("main"));
    }

    // With the copy and the download both broken there is one download and one error, not a loop.
    writeFile(cachedFile(), "torn");
    publish("torn too");
    EXPECT_EQ(outcomeOf(*prepare()), "error;1");
    EXPECT_FALSE(std::filesystem::exists(cachedFile()));
    EXPECT_THAT(takeErrors(), HasSubstr(NAME));
}

TEST_F(ZKBLibraryLoaderTest, ABrokenDownloadEndsInOneErrorAndIsNotCached) {
    // The text chunk holds the seven bytes of "Comment" but is given a length of 0x7ffffff0, far
    // more than the file has.
    const std::string lyingPicture =
        png::file(2, 2, png::chunk("tEXt", "Comment", 0x7ffffff0) + png::imageData(std::string(12, '\0')));
    // Pairs a package with the part that the error must name. They fail at successive stages:
    // opening the package, reading its JSON, finding or decoding an asset, and building a scene.
    const std::pair<std::string, const char*> cases[] = {
        {"not a package", NAME},
        {pack::zipEntries({{"math", "{}"}}), "gameDescriptor"},
        {packageOf("{"), "gameDescriptor"},
        {pack::zipEntries({{"gameDescriptor", "{}"}, {"math", "{"}}), "math"},
        {packageOf(R"({"atlases": [{"id": "sheet"}]})"), "sheet_atf"},
        {pack::zipEntries({{"gameDescriptor", R"({"atlases": [{"id": "sheet"}]})"},
                           {"sheet_XML", "<TextureAtlas/>"},
                           {"sheet_bitmap", lyingPicture}}),
         "sheet_bitmap"},
        {packageOf(R"({"sounds": {"sfx": {"volume": 1, "assets": [{"id": "ding", "volume": 1}]}}})"), "ding"},
        {packageOf(R"({"scenes": {"a": {"id": "main", "children": [{"id": "ok", "type": "button"}]}}})"), "main.ok"},
    };
    for (const auto& [bytes, culprit] : cases) {
        publish(bytes);
        EXPECT_EQ(outcomeOf(*prepare()), "error;1") << culprit;
        EXPECT_THAT(takeErrors(), AllOf(HasSubstr(NAME), HasSubstr(culprit)));
        EXPECT_FALSE(std::filesystem::exists(cachedFile()));
        EXPECT_EQ(getBag(NAME), std::nullopt);
    }
}

TEST_F(ZKBLibraryLoaderTest, AFailedDownloadCanBeTriedAgain) {
    // One loader serves the whole test: a failed load leaves it ready to load again, whereas a
    // built one ignores further calls.
    const auto library = prepare();
    for (const auto fault : {server::Fault::Drop, server::Fault::Status500}) {
        probe.setFault("", fault);
        EXPECT_EQ(outcomeOf(*library), "error;1");
        EXPECT_THAT(takeErrors(), HasSubstr("ZKBLibraryLoader IOError: "));
    }
    probe.setFault("", server::Fault::Off);
    EXPECT_EQ(outcomeOf(*library), "complete popup.zkb;1");
}

TEST_F(ZKBLibraryLoaderTest, ADownloadThatTimesOutIsAnErrorThoughNotAFatalOne) {
    std::promise<void> testOver;
    const std::shared_future<void> over = testOver.get_future().share();
    LoopbackServer silent;
    // The handler keeps its own copy of the future and blocks on it, so the request is accepted
    // but never answered while the test waits.
    silent.Get(".*", [over](const auto&, auto&) { over.wait(); });
    Config settings = config();
    settings.moveToHost(silent.start());
    Config::use(settings);

    // Nothing moves until the transfer gives up.
    const auto library = prepare();
    library->load();
    EXPECT_TRUE(runUntil([this] { return !heard.empty(); }));
    // Must come before the server goes out of scope, since its handler would otherwise still be
    // waiting.
    testOver.set_value();
    EXPECT_EQ(heard, "error;");
    EXPECT_THAT(takeErrors(), AllOf(HasSubstr("ERROR ZKBLibraryLoader: ZKBLibraryLoader NetworkError: "),
                                    HasSubstr(NAME), Not(HasSubstr("FATAL"))));
}

TEST_F(ZKBLibraryLoaderTest, ACacheThatCannotBeWrittenDoesNotFailTheLoad) {
    // A directory with something in it stands where the file should go, so the write fails. The
    // version is then not recorded either, and a later loader will not expect a copy.
    std::filesystem::create_directories(cachedFile() / "in the way");
    EXPECT_EQ(outcomeOf(*prepare()), "complete popup.zkb;1");
    EXPECT_EQ(getBag(NAME), std::nullopt);
}

TEST_F(ZKBLibraryLoaderTest, OnlyAPlainFileNameIsFetchedAndItIsEscapedInTheAddress) {
    // Separators, a parent folder and a control character are refused before any request is made,
    // which is the 0 in the outcome. The refusal still arrives through the error callback.
    for (const char* name : {"../popup.zkb", "web/popup.zkb", "web\\popup.zkb", "..", "popup\n.zkb"}) {
        const auto library = prepare(name);
        EXPECT_EQ(library->url(), "");
        EXPECT_EQ(outcomeOf(*library), "error;0") << name;
        EXPECT_THAT(takeErrors(), HasSubstr("plain file name"));
    }
    EXPECT_EQ(prepare("a b?#%.zkb")->url(), config().assetsUrlIos + "a%20b%3F%23%25.zkb");
    // The profile selects the base address, and a loader made afterwards picks it up.
    Application::instance().setProfile(Profile::Android);
    EXPECT_EQ(prepare()->url(), config().assetsUrlAndroid + NAME);
}

TEST_F(ZKBLibraryLoaderTest, OpensAPackageInMemoryWhenItHasNoLocation) {
    const auto library = prepare("");
    // With neither a location nor a package the call throws at once instead of reporting through
    // the error callback.
    EXPECT_THROW(library->load(), std::logic_error);
    library->setZKBClass(packageWithScene("main"));
    EXPECT_EQ(outcomeOf(*library), "complete ;0");
    EXPECT_NE(library->findScene("main"), nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(Folders::instance().cache));
}

TEST_F(ZKBLibraryLoaderTest, MayBeDroppedWhileLoadingAndInsideItsCallbacks) {
    Ref<ZKBLibraryLoader> library;
    const auto dropAtEachMoment = [&] {
        // The only reference is a temporary that dies at the end of this statement, with the load
        // still under way. Its callbacks must stay silent, which the empty string below confirms.
        prepare()->load();

        library = prepare();
        // Drops the loader from inside its own callback; neither a completion nor an error may
        // follow.
        library->setProgressCallback([&](const LibraryProgress&) { library.reset(); });
        library->load();
        runFor(0.5);
        EXPECT_EQ(library, nullptr);
        EXPECT_EQ(heard, "");

        library = prepare();
        // Replaces the callback set by the helper, so nothing is appended here. The loader passed
        // in must still be readable after the last outside reference is gone, and already
        // disposed.
        library->setCompleteCallback([&](const LoadedLibrary& loaded) {
            library.reset();
            EXPECT_TRUE(loaded.loader.isDisposed());
        });
        library->load();
        runFor(0.5);
        EXPECT_EQ(library, nullptr);
    };
    dropAtEachMoment();
    // The first round ended with a complete download, so the second runs from the cache. Without
    // this check it could silently repeat the download path.
    ASSERT_TRUE(prepare()->isFromStorage());
    dropAtEachMoment();
}

}  // namespace
}  // namespace pellamor
