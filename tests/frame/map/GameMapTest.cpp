/*
 * Drives the shipped map with simulated touches and checks which games it opens, announces and
 * enters, and how it scrolls and zooms. A test calls showMap first, for the login and the sprites,
 * and then often useCatalogue, which replaces the games and passes the user to the map again. The
 * map reports through two callbacks that fill lists, and its drawn state is read from the sprites.
 * Reactions that take time need a runFor before they are checked.
 */
#include "frame/map/IslandsTest.h"
#include "frame/map/MapCamera.h"
#include "frame/map/MapScreen.h"
#include "platform/display/MovieClip.h"
#include "services/progression/GameProgression.h"

namespace pellamor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameMapTest : public IslandsTest {
protected:
    void showMap(int level) {
        logIn({.level = level});
        library = openLibrary("game_map");
        Sprite& scene = Stage::instance().addChild(library->scene<Sprite>("main"));
        scene.setPosition(scene.pivot());
        screen = make<MapScreen>(scene);
        map = &screen->map();
        picture = &map->child<Sprite>("map");
        map->setEnterGameCallback([this](const GameInfo& game) { entered.push_back(game.id); });
        map->setHoveringGameIconCallback([this](const auto& hover) { hovered.push_back(hover ? hover->game.id : 0); });
        map->userUpdate(*user);
        map->show();
    }

    /// A catalogue of that many games, of which the first `available` are open to the player.
    void useCatalogue(int count, int available, int comingSoonId = 0) {
        Catalogue catalogue{.levels = {{.id = 1}}};
        for (int id = 1; id <= count; ++id) {
            // The tests show the map to a player of level 1, so a required level of 2 locks a
            // game. The default comingSoonId of 0 matches none, as ids start at 1.
            catalogue.games.push_back(
                {.id = id, .requiredLevel = id <= available ? 1 : 2, .comingSoon = id == comingSoonId});
        }
        GameProgression::initialize(catalogue);
        user->setProgression(GameProgression::processRawData({}));
        map->userUpdate(*user);
    }

    Sprite& game(int number) const { return picture->child<Sprite>(fmt::format("game_{}_btn", number)); }

    /// The number of stops on the map, which grows with the catalogue.
    int stops() const {
        int count = 0;
        // Counts the buttons in the picture from 1 up to the first missing number, whatever the
        // catalogue's length.
        while (picture->findChild(fmt::format("game_{}_btn", count + 1))) {
            ++count;
        }
        return count;
    }

    /// A letter for each button (open, locked or soon), with a dash where footprints lead to the next.
    std::string trail() const {
        std::string letters;
        for (int number = 1; number <= stops(); ++number) {
            const Sprite& button = game(number);
            // A disabled button stands for a locked game if its padlock shows, and otherwise for
            // one coming soon. Five available games with the fourth coming soon read o-o-o-s-o,
            // then an L for each further stop.
            letters += isEnabled(button, "button") ? 'o' : (button.child("locker").visible() ? 'L' : 's');
            const DisplayObject* footprint = picture->findChild(fmt::format("footprint_{}", number));
            letters += footprint && footprint->visible() ? "-" : "";
        }
        return letters;
    }

    static void drag(Point from, Point by) {
        Input::instance().press(from);
        Input::instance().move(from + by * 0.5F);
        Input::instance().move(from + by);
        Input::instance().release(from + by);
    }

    /// Spreads two fingers by the factor, once they have moved far enough to count.
    void pinch(float factor) const {
        const Point center = map->globalBounds().center();
        Input& input = Input::instance();
        input.press(center, 1);
        input.press(center + Point{50, 0}, 2);
        input.move(center + Point{200, 0}, 2);
        // The scale is measured from the distance of 200, not from the first 50. A factor of 1.5
        // moves the second finger to 300, and 300 / 200 - 1 = 0.5 is added to the scale.
        input.move(center + Point{200 * factor, 0}, 2);
        input.release(center, 1);
        input.release(center, 2);
    }

    void magnify(std::string_view button) {
        tap(map->descendant(button));
        runFor(0.6);
    }

    Ref<MapScreen> screen;
    GameMap* map = nullptr;
    Sprite* picture = nullptr;
    std::vector<int> entered;
    std::vector<int> hovered;  // 0 for none
};

TEST_F(GameMapTest, LocksAndFootprintsFollowTheAvailableGames) {
    showMap(1);
    useCatalogue(stops(), 5, 4);
    EXPECT_EQ(trail(), "o-o-o-s-o" + std::string(stops() - 5, 'L'));
    useCatalogue(stops(), 1);
    EXPECT_EQ(trail(), "o" + std::string(stops() - 1, 'L'));
}

TEST_F(GameMapTest, ACatalogueOfAnotherLengthIsHarmless) {
    showMap(1);
    const int longer = stops() + 3;
    // The three surplus games have no button, so the trail ends at the last stop without a dash,
    // and download progress for such a game must do nothing.
    useCatalogue(longer, longer);
    std::string open = "o";
    for (int stop = 2; stop <= stops(); ++stop) {
        open += "-o";
    }
    EXPECT_EQ(trail(), open);
    map->setGameDownloadProgress(longer, 0.5);

    useCatalogue(2, 2);
    EXPECT_EQ(trail(), "o-o" + std::string(stops() - 2, 's'));
    // The third button has no game behind it now, so neither a tap on it nor the unlocking after
    // game 2 may enter anything.
    tap(game(3));
    map->onUnlockedGame(2);
    runFor(1);
    EXPECT_THAT(entered, IsEmpty());
}

TEST_F(GameMapTest, ATapEntersOneGameAndFreezesTheMapUntilItIsShownAgain) {
    showMap(1);
    useCatalogue(stops(), 3);
    tap(game(2));
    // This tap comes while the entry of game 2 is still pending, and is dropped.
    tap(game(1));
    EXPECT_THAT(entered, IsEmpty());
    runFor(0.2);
    EXPECT_THAT(entered, ElementsAre(2));
    drag(map->globalBounds().center(), {0, -100});
    EXPECT_EQ(picture->y(), 0);

    // With the 0.2 seconds above the visit lasts 2.5, which is logged as 3.
    runFor(2.3);
    map->hide();
    EXPECT_THAT(usageRecords(), ElementsAre(R"({"area":"map","button":"game_2","type":"action"})",
                                            R"({"area":"map","time":3,"type":"area"})"));

    map->userUpdate(*user);
    map->show();
    drag(map->globalBounds().center(), {0, -40});
    EXPECT_FLOAT_EQ(picture->y(), -40);
    map->onUnlockedGame(2);
    EXPECT_THAT(entered, ElementsAre(2, 3));
    EXPECT_EQ(trail(), "o-o-o" + std::string(stops() - 3, 'L'));
}

TEST_F(GameMapTest, OnlyALockedGameIsAnnouncedAndADragTakesThatBack) {
    showMap(1);
    useCatalogue(stops(), 1, 3);
    // Game 2 is locked, 3 is coming soon and 1 is open. The open one goes last because entering it
    // freezes the map until the next show.
    for (const int number : {2, 3, 1}) {
        tap(game(number));
    }
    EXPECT_THAT(hovered, ElementsAre(2));

    map->show();
    drag(map->globalBounds().center(), {0, -10});
    EXPECT_EQ(hovered.back(), 0);
}

TEST_F(GameMapTest, ADragStopsAtTheEdgesAndEntersNoGameThatItBeganOn) {
    showMap(1);
    useCatalogue(stops(), stops());
    drag(game(2).globalBounds().center(), {0, -60});
    runFor(1);
    EXPECT_FLOAT_EQ(picture->y(), -60);
    EXPECT_THAT(entered, IsEmpty());

    // Both long drags overshoot: the first must stop with the background's far edges on those of
    // the viewport, the second at the origin.
    drag(map->globalBounds().center(), {-900, -900});
    const Rect extent = picture->child("map_background").boundsIn(*map);
    EXPECT_NEAR(extent.right(), GameMap::GAME_WIDTH, 0.01);
    EXPECT_NEAR(extent.bottom(), GameMap::GAME_HEIGHT, 0.01);
    drag(map->globalBounds().center(), {900, 900});
    EXPECT_EQ(picture->position(), Point());

    map->moveMapTutorial();
    runFor(1);
    EXPECT_EQ(picture->position(), (Point{0, -266}));
    map->restoreMapToOrigin();
    runFor(1);
    EXPECT_EQ(picture->position(), Point());
}

TEST_F(GameMapTest, TheButtonsStepThroughTheLevelsAndKeepTheViewportCovered) {
    showMap(1);
    EXPECT_FALSE(isEnabled(*map, "interface.minus_magnify"));
    for (const float scale : {0.75F, 1.0F, 1.25F, 1.5F}) {
        magnify("plus_magnify");
        EXPECT_FLOAT_EQ(picture->scaleX(), scale);
    }
    EXPECT_FALSE(isEnabled(*map, "interface.plus_magnify"));

    // In the far corner, shrinking the picture alone would uncover the bottom edge, so zooming out
    // has to move it too.
    drag(map->globalBounds().center(), {-3000, -3000});
    magnify("minus_magnify");
    EXPECT_NEAR(picture->child("map_background").boundsIn(*map).bottom(), GameMap::GAME_HEIGHT, 0.01);
}

TEST_F(GameMapTest, APinchAddsToTheScaleWithinItsBounds) {
    showMap(1);
    pinch(1.5F);
    EXPECT_NEAR(picture->scaleX(), 1.07, 0.001);
    // From 1.07 the button goes on to 1.25. The pinches after it would give 2.25 and 0.55, and are
    // held at 1.5 and 0.57.
    magnify("plus_magnify");
    EXPECT_FLOAT_EQ(picture->scaleX(), 1.25F);
    pinch(2);
    EXPECT_FLOAT_EQ(picture->scaleX(), 1.5F);
    pinch(0.05F);
    EXPECT_FLOAT_EQ(picture->scaleX(), 0.57F);
    // With the levels 0.57, 0.75, 1.0, 1.25 and 1.5, this value lies midway between the second and
    // third, and the lower index wins.
    EXPECT_EQ(MapCamera::closestIndex(0.875), 1);
}

TEST_F(GameMapTest, PausingSwitchesThePinchOffAndUnpausingTogglesIt) {
    showMap(1);
    map->pauseGame();
    pinch(1.25F);
    EXPECT_FLOAT_EQ(picture->scaleX(), 0.57F);
    map->unPauseGame();
    pinch(1.25F);
    EXPECT_NEAR(picture->scaleX(), 0.82, 0.001);
    // Without a pause in between, this switches the pinch off again, so the scale stays at 0.57 +
    // 0.25 = 0.82.
    map->unPauseGame();
    pinch(1.25F);
    EXPECT_NEAR(picture->scaleX(), 0.82, 0.001);
}

TEST_F(GameMapTest, ClipsReplayWithinTheirPeriod) {
    showMap(1);
    int plays = 0;
    picture->child<MovieClip>("area_cove").on(Event::COMPLETE, &caller, [&plays] { ++plays; });
    runFor(30);
    // 10 to 24 plays in 30 seconds mean a period of roughly 1.25 to 3 seconds.
    EXPECT_THAT(plays, testing::AllOf(testing::Ge(10), testing::Lt(25)));
}

}  // namespace
}  // namespace pellamor
