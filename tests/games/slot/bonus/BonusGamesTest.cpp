/*
 * Builds small bonus scenes from JSON, plays them by tapping along a row of targets and checks the
 * prize shown at the end. The helper functions put a scene together from groups, images, clips and
 * texts, and the fixture turns it into a bonus game of a given type. A game gets its data before
 * it is started, and the tests move time on through the runtime between taps. The cases cover
 * results that do not fit the board, a second finger, and how a single value is shown and counted.
 */
#include "games/slot/MiniGame.h"
#include "games/slot/bonus/BonusItemTypes.h"
#include "games/slot/bonus/ValuePickBonus.h"
#include "platform/display/Children.h"
#include "platform/display/ParticleSystem.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/ItemTypes.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

namespace pellamor::slot {
namespace {

constexpr int TARGETS = 3;
// Distance between targets and also the row's distance from the top; the taps below use both, at y
// = 150 + 10.
constexpr float PITCH = 150;

using Items = std::vector<Json>;

Json group(const std::string& id, const Items& children) {
    return {{"id", id}, {"children", children}};
}

Json image(const std::string& id) {
    return {{"id", id}, {"type", "image"}, {"texture", "frame_0"}};
}

Json clip(const std::string& id) {
    // The prefix takes in both textures of the fixture's library, so a clip has two frames.
    return {{"id", id}, {"type", "animclip"}, {"asset_prefix", "frame_"}};
}

Json text(const std::string& id) {
    return {{"id", id}, {"type", "textfield"}};
}

Json sparks(const std::string& id) {
    return {{"id", id}, {"type", "sparks"}};
}

/// A row of targets, below everything else of a scene.
Json board(const Json& target) {
    // Each target is a copy, as each gets its own x: 0, 150 and 300.
    Items targets(TARGETS, target);
    for (int i = 0; i < TARGETS; ++i) {
        targets[i]["x"] = i * PITCH;
    }
    Json row = group("targets", targets);
    row["y"] = PITCH;
    return row;
}

Json scoreboard() {
    return group("scoreboard", {text("collected")});
}

Items potsScene() {
    Items children{text("total_win"), group("spider_holder", {}), sparks("moving_particle"),
                   board(group("", {image("0"), image("1"), image("2"), image("3"), image("4"), image("medal"),
                                    clip("anim_medal"), group("particle", {})}))};
    for (const std::string pot : {"1", "2", "3", "4"}) {
        children.push_back(group("holder_pot_" + pot, {}));
        children.push_back(text("total_win_pot" + pot));
    }
    return children;
}

// Both stages have a row of targets at the same place, so the taps of play() fit either stage.
Items ladderScene() {
    return {group("stage1", {board(group("target_", {image("item"), text("text"), clip("movie_clip")}))}),
            group("stage2",
                  {board(group("", {image("item"), clip("normal"), clip("fail")})), group("sign-fails-container", {}),
                   group("char", {clip("char-normal")}), group("prize-meter", {image("frame")}), text("watch_out_for"),
                   image("holder_fails"), sparks("bonus_coin_particle"), sparks("bonus_fail_particle")})};
}

/// Boards far too small for what is drawn, with misnamed targets and without slots.
class BonusGamesTest : public RuntimeTest {
protected:
    BonusGamesTest() {
        // Both the bonus types and the sparks have to be known before a scene that names them is
        // built.
        registerBonusItemTypes(ItemTypes::instance());
        ItemTypes::instance().add("sparks", [](const SceneItem& item) {
            auto particles = make<ParticleSystem>(EmitterConfig{}, Texture::empty(1, 1));
            particles->setName(item.text("id"));
            return particles;
        });
        library = inlineLibrary("{}", {{"frame_0"}, {"frame_1"}});
    }

    Ref<MiniGame> build(const std::string& type, const Items& children) {
        Json scene = group("bonus", children);
        scene["type"] = type;
        return buildItem<MiniGame>(*library, scene.dump());
    }

    /// Taps along the row for a while; answers what the end popup then shows.
    std::string play(MiniGame& game, const BonusResult& result) {
        // Counted rather than flagged, so that a second end from a later tap shows up.
        int ends = 0;
        Stage::instance().addChild(game);
        game.setEndCallback([&] { ++ends; });
        game.setData({.prize = static_cast<double>(result.prize), .bonus = result});
        game.getReady();
        game.start();
        // Thirty taps, a second apart, go round the three targets at x = 10, 160 and 310. That is
        // far more than there are targets, so taps on revealed ones are tried too.
        for (int tap = 0; tap < 10 * TARGETS; ++tap) {
            Input::instance().tap({static_cast<float>(tap % TARGETS) * PITCH + 10, PITCH + 10});
            runtime.advance(1);
        }
        EXPECT_EQ(ends, 1);
        game.removeFromParent();

        const auto popup =
            buildItem(*library, group("", {text("bns_win"), text("bns_coins_win"), image("button")}).dump());
        game.showEndPopup(*popup, false, {});
        // Joined so that it does not matter which field gets the number; an exact match also shows
        // that the other stays empty.
        return popup->child<TextField>("bns_win").text() + popup->child<TextField>("bns_coins_win").text();
    }

    Ref<LibraryLoader> library;
};

TEST_F(BonusGamesTest, EndOnTheDrawnPrizeWhenTargetsOrPicksRunOut) {
    const Json chest =
        group("", {image("chest"), image("skull"), image("bottle"), text("text"), group("particle", {})});
    const Items birdScene{scoreboard(), board(clip("99")), image("birdStatic"), clip("birdAnimation")};
    const std::pair<const char*, Items> games[] = {
        {"slot_bonus_pick", {scoreboard(), board(clip("0"))}},
        {"slot_bonus_pick_and_collect", {scoreboard(), board(clip("misnamed"))}},
        {"slot_bonus_orda_plume", birdScene},
        {"slot_bonus_zefrany", birdScene},
        {"slot_bonus_tembrak",
         {scoreboard(), board(group("-1", {image("")})), image("ratStatic"), clip("ratAnimation")}},
        {"slot_bonus_hollisk",
         {text("total_win"), board(chest), group("skull_holder", {}), group("bottle_holder", {}),
          sparks("moving_particle")}},
        {"slot_bonus_pick_vell_moor", potsScene()},
        {"slot_bonus_multiple_fails", ladderScene()},
    };
    // Six values for three targets add up to 10 + 0 + 20 + 30 + 40 + 50 = 150, the prize. Three
    // targets showing the first three would reach only 30, yet the popup has to read 150.
    const BonusResult tooLong{.prize = 150,
                              .values = {10, 0, 20, 30, 40, 50},
                              .scoreValues = {1, 2, 3, 4, 150},
                              .fails = 2,
                              .picksArray = {3, 0, 7, 1, 0, 0},
                              .prizesArray = {10, 0, 20, 30, 40, 50}};
    const BonusResult onePick{.prize = 5, .values = {5}, .fails = 1, .picksArray = {1}, .prizesArray = {5}};

    for (const auto& [type, children] : games) {
        SCOPED_TRACE(type);
        const Ref<MiniGame> game = build(type, children);
        // The same game is played three times over, so what one result leaves behind must not leak
        // into the next; the empty one has no picks at all and ends on 0.
        EXPECT_EQ(play(*game, tooLong), "150");
        EXPECT_EQ(play(*game, onePick), "5");
        EXPECT_EQ(play(*game, {}), "0");
    }
}

TEST_F(BonusGamesTest, TwoFingersRevealNothing) {
    const Ref<MiniGame> game = build("slot_bonus_pick", {scoreboard(), board(clip("1"))});
    Stage::instance().addChild(game).setData({.bonus = BonusResult{.values = {10, 20}}});
    game->start();
    const auto total = [&] {
        runtime.advance(1);
        return game->child<TextField>("scoreboard.collected").text();
    };

    // The second finger rests clear of the targets, at x = 900. While it is down a tap on the
    // first target must not count, and lifting it must not reveal anything either.
    Input::instance().press({900, 10}, 1);
    Input::instance().tap({10, PITCH + 10});
    Input::instance().release({900, 10}, 1);
    EXPECT_EQ(total(), "0");
    Input::instance().tap({10, PITCH + 10});
    EXPECT_EQ(total(), "10");
}

TEST_F(BonusGamesTest, AValueShowsInItsBoardsLettersOnItsPrizeAndCountsWhenItsRevealEnds) {
    const Json prizes = group("prizes", Items(TARGETS, image("")));
    struct Case {
        const char* type;
        Items children;
        const char* font;
        float fontSize;
        bool countsAtOnce;  // a clip of two frames ends its reveal at once; a themed board waits its own time
    };
    const Case cases[] = {
        {"slot_bonus_pick", {scoreboard(), prizes, board(clip("1"))}, "HeaderFont", 32, true},
        {"slot_bonus_orda_plume",
         {scoreboard(), prizes, board(clip("1")), image("birdStatic"), clip("birdAnimation")},
         "ARESSENCE",
         32,
         false},
        {"slot_bonus_tembrak",
         {scoreboard(), prizes, board(group("1", {image("")})), image("ratStatic"), clip("ratAnimation")},
         "ARESSENCE",
         40,
         false},
    };
    for (const auto& [type, children, font, fontSize, countsAtOnce] : cases) {
        SCOPED_TRACE(type);
        const Ref<MiniGame> game = build(type, children);
        const auto shown = [&](int prize) { return game->child<Sprite>("prizes").childAt(prize).visible(); };
        const auto total = [&] { return game->child<TextField>("scoreboard.collected").text(); };
        Stage::instance().addChild(game).setData({.bonus = BonusResult{.values = {10, 20, 30}}});
        game->start();
        EXPECT_FALSE(shown(0));

        Input::instance().tap({10, PITCH + 10});
        // Too short for a themed board's reveal, which has to end within the 0.2 + 1.4 = 1.6
        // seconds that pass in all, but enough for a two-frame clip.
        runtime.advance(0.2);
        // The targets hold no text of their own, so the first text field in the row is the value
        // just revealed.
        const TextField& value = *childrenOf<TextField>(game->child<Sprite>("targets")).front();
        EXPECT_EQ(value.text(), "10");
        EXPECT_EQ(value.fontName(), font);
        EXPECT_EQ(value.fontSize(), fontSize);
        EXPECT_EQ(value.color(), WHITE);
        EXPECT_TRUE(shown(0));
        EXPECT_FALSE(shown(1));
        EXPECT_EQ(total(), countsAtOnce ? "10" : "0");
        runtime.advance(1.4);
        EXPECT_EQ(total(), "10");

        // As the next bonus begins.
        dynamic_cast<ValuePickBonus&>(*game).reset();
        EXPECT_FALSE(shown(0));
        // Takes the board off, so that the next case's taps cannot reach it.
        game->removeFromParent();
    }
}

}  // namespace
}  // namespace pellamor::slot
