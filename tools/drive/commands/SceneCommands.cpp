/*
 * Registers the script commands that open a library, put one of its scenes on the stage and play
 * with it. The libraries, the scene shown and its library are kept in one OpenLibraries service,
 * so each command works on what earlier ones left there. A scene must therefore be shown before
 * `classic-spins` or `classic-end`, which fail unless it is a ClassicFreespin. `show` and `hide`
 * search the whole stage by name instead.
 */
#include "drive/Commands.h"
#include "drive/Screen.h"
#include "drive/Session.h"
#include "games/slot/freespin/ClassicFreespin.h"
#include "games/slot/math/SlotMath.h"
#include "scenes/loaders/ZKBLibraryLoader.h"

namespace pellamor::drive {
namespace {

constexpr float WIDEST_CENTRED = 0.95F;

/// The libraries that a script has opened, by name. They stay open, so that their global atlases do.
struct OpenLibraries {
    // These references own the loaders, and no command here erases an entry, which keeps the plain
    // pointer in `shownLibrary` valid.
    std::map<std::string, Ref<ZKBLibraryLoader>> byName;
    Ref<DisplayObject> shownScene;
    LibraryLoader* shownLibrary = nullptr;
};

// Launches a bare Sprite as the root if nothing runs yet, so a script may begin with `load` or
// `scene`. A name asked for again finds its loader in the map and is not loaded twice.
LibraryLoader& openLibrary(Session& session, const std::string& name) {
    if (!session.isLaunched()) {
        session.launch([] { return make<Sprite>(); });
    }
    Ref<ZKBLibraryLoader>& library = service<OpenLibraries>().byName[name];
    if (!library) {
        library = make<ZKBLibraryLoader>(name + ".zkb");
        library->load();
    }
    if (!session.waitUntil([&] { return library->isLoaded(); })) {
        fail("the library '{}' did not load", name);
    }
    return *library;
}

/// Puts what is narrower than the stage, such as a popup, in the middle of it.
void centreIfSmall(DisplayObject& scene) {
    const Size area = stage().stageSize();
    // Only the width decides. On a stage 800 wide the limit is 760, so a popup of 500 is centred
    // and a scene of 780 stays where it was made.
    if (const Rect bounds = scene.bounds(); bounds.width < area.width * WIDEST_CENTRED) {
        // The scene is shifted by the distance between the two centres, because its origin need
        // not be in its middle. With the stage's centre at (400, 300) and the scene's at (300,
        // 200), it moves by (100, 100).
        scene.setPosition(scene.position() + Point{area.width / 2, area.height / 2} - bounds.center());
    }
}

void showScene(Session& session, const Arguments& arguments) {
    LibraryLoader& library = openLibrary(session, arguments[0]);
    auto& scene = library.scene<DisplayObject>(arguments[1]);
    service<OpenLibraries>().shownLibrary = &library;
    // The old scene leaves before the new one is added. In the other order, showing the same scene
    // twice would take it off the stage.
    if (const auto before = std::exchange(service<OpenLibraries>().shownScene, refTo(scene))) {
        before->removeFromParent();
    }
    dynamic_cast<Sprite&>(stage().childAt(0)).addChild(scene);
    // A given X turns centring off, and Y is then 0 unless it is given too.
    if (arguments.size() > 2) {
        scene.setPosition({static_cast<float>(arguments.number(2)), static_cast<float>(arguments.numberOr(3, 0))});
    } else {
        centreIfSmall(scene);
    }
    session.step();
}

/// Returns how many objects had the name.
int setVisible(DisplayObject& object, const std::string& name, bool visible) {
    int count = 0;
    if (hasName(object, name)) {
        object.setVisible(visible);
        ++count;
    }
    // A match does not end the search, so objects of the same name further down are changed and
    // counted as well.
    if (const auto* container = dynamic_cast<Sprite*>(&object)) {
        for (const Ref<DisplayObject>& child : container->children()) {
            count += setVisible(*child, name, visible);
        }
    }
    return count;
}

Commands::Action visibility(bool visible) {
    return [visible](Session&, const Arguments& arguments) {
        if (setVisible(stage(), arguments[0], visible) == 0) {
            fail("nothing is named '{}'", arguments[0]);
        }
    };
}

slot::ClassicFreespin& shownClassicFreespin() {
    // With no scene shown the pointer is null, and the cast of null is null too, so that case ends
    // in the same failure.
    auto* player = dynamic_cast<slot::ClassicFreespin*>(service<OpenLibraries>().shownScene.get());
    if (!player) {
        fail("the scene shown is no free-spin player of its own");
    }
    return *player;
}

/// Spins drawn by the library's rules, as the player of free spins with reels of its own would get them.
void playClassicSpins(Session& session, const Arguments& arguments) {
    slot::ClassicFreespin& player = shownClassicFreespin();
    slot::SlotMath math(service<OpenLibraries>().shownLibrary->mathObject(), outcomeRandom());
    slot::FreespinResult spins;
    // A fraction is cut off, so 2.7 gives two spins.
    for (int spin = 0; spin < static_cast<int>(arguments.number(0)); ++spin) {
        spins.freeplays.push_back(math.generateTicket());
    }
    player.setData({.freespin = std::move(spins)});
    player.start();
    session.step();
}

}  // namespace

void addSceneCommands(Commands& commands) {
    commands.add("load LIBRARY",
                 [](Session& session, const Arguments& arguments) { openLibrary(session, arguments[0]); });
    commands.add("scene LIBRARY SCENE [X] [Y]", showScene);
    commands.add("classic-spins COUNT", playClassicSpins);
    commands.add("classic-end", [](Session& session, const Arguments&) {
        shownClassicFreespin().onGameEnds({});
        session.step();
    });
    commands.add("show NAME", visibility(true));
    commands.add("hide NAME", visibility(false));
}

}  // namespace pellamor::drive
