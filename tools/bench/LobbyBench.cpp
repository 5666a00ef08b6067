/*
 * Times the lobby in two ways: a step and a drawn frame of its first page, and the opening of its
 * library from the cache. Both start from a LobbyWorld, which points the app's folders at a
 * temporary one and registers fonts, styles and item types. The opening is compared with merely
 * decoding the same images and sounds, which Media has read out beforehand.
 */
#include "bench/Screen.h"
#include "bench/Timing.h"
#include "core/AppFonts.h"
#include "frame/FrameItemTypes.h"
#include "frame/lobby/Lobby.h"
#include "platform/audio/SoundData.h"
#include "platform/storage/Folders.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "scenes/loaders/LibraryCache.h"
#include "scenes/loaders/ZKBLibraryLoader.h"
#include "services/progression/GameProgression.h"
#include "services/user/User.h"
#include "support/Libraries.h"
#include "support/TempFolder.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace pellamor {
namespace {

const std::string LIBRARY = "mobile_lobby";

/// The app as far as the lobby needs it.
struct LobbyWorld {
    // The members are built before this body runs, so the temporary folder already exists when the
    // app's folders are set to it.
    LobbyWorld() {
        Folders::use(Folders::under(temp.path()));
        registerAppFonts();
        TTFStyles::registerEmbeddedStyles();
        frame::registerItemTypes(ItemTypes::instance());
    }

    // Declared before the screen and so destroyed after it: the folder outlasts whatever the
    // screen still holds.
    TempFolder temp;
    Screen screen;
};

/// The files of a library's images and sounds, already out of their package.
struct Media {
    // Images are stored under their name with "_bitmap" added, sounds under their plain id. A key
    // absent from the descriptor throws, which ends the set-up rather than measuring less work.
    explicit Media(const Package& package) {
        const Json descriptor = json::parse(package.read("gameDescriptor"));
        for (const Json& atlas : descriptor.at("atlases")) {
            images.push_back(package.read(atlas.at("id").get<std::string>() + "_bitmap"));
        }
        for (const Json& particle : descriptor.at("particles")) {
            images.push_back(package.read(particle.at("name").get<std::string>() + "_bitmap"));
        }
        for (const Json& category : descriptor.at("sounds")) {
            for (const Json& sound : category.at("assets")) {
                sounds.push_back(package.read(sound.at("id").get<std::string>()));
            }
        }
    }

    /// Sounds are only opened, as the app does it; decoding all their samples would flatter the comparison.
    void decode() const {
        for (const std::string& image : images) {
            // Keeps the compiler from dropping a decoding whose result nobody uses.
            benchmark::DoNotOptimize(Bitmap::decode("image", image));
        }
        for (const std::string& sound : sounds) {
            benchmark::DoNotOptimize(SoundData::decode("sound", sound));
        }
    }

    std::vector<std::string> images;
    std::vector<std::string> sounds;
};

/// A step and a frame of the first page, with one game locked and the countdown running.
void lobbyFrame(benchmark::State& state) {
    LobbyWorld world;
    GameProgression::initialize(
        {.games = {{1, "Treasure Isle", 1, "slot"}, {2, "Rivizud Bingo", 1, "bingo"}, {3, "Polar Spins", 2, "slot"}},
         .levels = {{.id = 1}, {.id = 2, .requiredXP = 100}}});
    User user;
    // 66 is short of the 100 that level 2 requires, which leaves the third game locked.
    user.setProgression(GameProgression::processRawData({.xp = 66}));
    user.setHourlyBonus(HourlyBonusInfo{.id = 1, .nextTime = 3600});

    const auto library = openLibrary(LIBRARY);
    Lobby& lobby = world.screen.stage.addChild(library->scene<Lobby>("lobby"));
    lobby.loadGameList();
    lobby.ready();
    user.registerObserver(lobby);
    // Time passes and one picture is drawn before the loop, so the samples do not include the
    // first draw.
    world.screen.runtime.advance(1);
    world.screen.draw();

    int mostDrawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        world.screen.runtime.step();
        world.screen.draw();
        glFinish();
        // The highest over the frames, as the picture may change while the loop runs.
        mostDrawCalls = std::max(mostDrawCalls, Screen::renderer().drawCalls());
    }
    state.counters["draw_calls"] = mostDrawCalls;
}
BENCHMARK(lobbyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

/// From the cached file to built scenes, against decoding its images and sounds alone. The two take turns.
void openCachedLibrary(benchmark::State& state) {
    LobbyWorld world;
    const std::string fileName = LIBRARY + ".zkb";
    const Package package(fileName, readFile(libraryFile(LIBRARY)).value());
    const LibraryCache cache(fileName);
    // Fills the cache by hand before any loader runs, so that even the first iteration can open
    // from it.
    cache.written(LibraryCache::write(cache.file(), package.bytes()));
    const Media media(package);

    std::vector<double> decoding;
    std::vector<double> opening;
    std::vector<double> ratios;
    for ([[maybe_unused]] auto iteration : state) {
        decoding.push_back(millisecondsOf([&] { media.decode(); }));

        const auto library = make<ZKBLibraryLoader>(fileName);
        bool hasFailed = false;
        // Set before the load, so that an early failure is not missed. Without the flag the loop
        // below would never end on a library that fails.
        library->setErrorCallback([&] { hasFailed = true; });
        opening.push_back(millisecondsOf([&] {
            library->load();
            // Loading moves on with the runtime's steps, so their cost is part of the opening
            // time.
            while (!library->isLoaded() && !hasFailed) {
                world.screen.runtime.step();
            }
        }));
        // A library that came from elsewhere would give a time for another route, so the run is
        // given up instead.
        if (hasFailed || !library->isFromStorage()) {
            state.SkipWithError("The library did not open from the cache");
            return;
        }
        // 1.2 would mean that opening takes a fifth longer than the decoding alone.
        ratios.push_back(opening.back() / decoding.back());
        // Disposed of and stepped once outside the timing, so that the next round's opening does
        // not pay for this one's clearing up.
        library->dispose();
        world.screen.runtime.step();
    }
    state.counters["decode_ms"] = median(decoding);
    state.counters["open_ms"] = median(opening);
    state.counters["ratio"] = median(ratios);
}
// A fixed, odd number of rounds, so that the sorted times have a middle one, the sixth.
BENCHMARK(openCachedLibrary)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(11);

}  // namespace
}  // namespace pellamor
