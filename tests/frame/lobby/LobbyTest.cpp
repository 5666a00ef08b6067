/*
 * Runs complete lobbies, mobile and web, with a small catalogue, a test user and games that have
 * no content. The fixture takes over what surrounds the lobby: it records which games are asked
 * for, adds a game and disposes it when the lobby calls for the way back. User changes reach the
 * lobby through notify, and its animations and counters need runFor before their results can be
 * read. Two further tests check the page count and the game placement without a lobby.
 */
#include "frame/lobby/Lobby.h"

#include "core/Config.h"
#include "core/sounds/SoundManager.h"
#include "frame/game/Game.h"
#include "frame/game/GameFrameTest.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "frame/lobby/MobileLayout.h"
#include "platform/Clock.h"
#include "platform/input/Input.h"
#include "platform/shell/Window.h"
#include "platform/text/TextField.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/TamselButton.h"
#include "services/progression/GameProgression.h"
#include "services/user/User.h"

namespace pellamor {
namespace {

/// A game without a picture, so that touches go through it.
class BareGame : public Game {
public:
    void bindAppButtonBar(AppButtonBar& buttonBar) override { bar = &buttonBar; }

    // Stays null when the lobby binds no bar, which is how the tests recognise a game without one.
    AppButtonBar* bar = nullptr;
};

/// A shipped lobby, with the root scene's part played by the test.
class LobbyTest : public GameFrameTest {
protected:
    void open(const std::string& libraryName = "mobile_lobby", int games = 7) {
        // Experience of 150 lies halfway between the 100 of level 1 and the 200 of level 2.
        Catalogue catalogue{.levels = {{.id = 1, .requiredXP = 100}, {.id = 2, .requiredXP = 200}}};
        for (int id = 1; id <= games; ++id) {
            // Ids start at 1 but icons are numbered from 0, so `game_2` is id 3, the first game
            // that needs level 2. Id 2 alone has the type "cards".
            catalogue.games.push_back({id, "Game " + std::to_string(id), id <= 2 ? 1 : 2, id == 2 ? "cards" : "Slot"});
        }
        // The progression is worked out from this catalogue, so it has to be in place before the
        // next line.
        GameProgression::initialize(catalogue);
        user.setProgression(GameProgression::processRawData({.level = 1, .xp = 150}));

        // Replaces the library of the base fixture, so show() now takes its scenes from the
        // lobby's library.
        library = openLibrary(libraryName);
        lobby = &show<Lobby>("lobby");
        lobby->setLoadGameCallback([this](const GameInfo& info) { loaded.push_back(info.id); });
        lobby->setGotoLobbyCallback([this] {
            // There is no game to dispose if the way back is asked for before one was added.
            if (game) {
                game->dispose();
            }
        });
        lobby->loadGameList();
        lobby->ready();
        user.registerObserver(*lobby);
        runFor(1);
    }

    template <class T = DisplayObject>
    T& part(std::string_view name) const {
        return lobby->descendant<T>(name);
    }
    std::string textOf(std::string_view name) const { return part<TextField>(name).text(); }
    void tap(std::string_view name, double wait = 0.6) {
        press(part(name));
        runFor(wait);
    }
    void addGame() {
        game = make<BareGame>();
        lobby->addGame(*game);
        runFor(1);
    }
    static bool isMusicPlaying() {
        return SoundManager::instance().findSound("music_loop_snd", SoundManager::CHANNEL_MUSIC)->channelCount() > 0;
    }

    User user;
    Lobby* lobby = nullptr;
    Ref<BareGame> game;
    std::vector<int> loaded;
};

TEST(IconGridTest, KeepsAPageForWhatIsToCome) {
    // The counts fit three games to a page plus one page at the end: 7 games fill three pages and
    // get a fourth.
    for (const auto& [games, pages] : {std::pair{0, 1}, {1, 2}, {6, 3}, {7, 4}}) {
        EXPECT_EQ(IconGrid().pageCount(games), pages) << games;
    }
}

TEST(MobileLayoutTest, CentresTheGameAndShrinksItOnNarrowStages) {
    const GamePlacement wide = placeGame({1280, 800}, 150, 2.0F / 3, 90);
    // 150 at two thirds is 100, and 90 more goes to the other bar: 800 - 100 - 90 = 610.
    EXPECT_FLOAT_EQ(wide.freeHeight, 610);
    EXPECT_FLOAT_EQ(wide.scale, 610.0F / 580);
    EXPECT_NEAR(wide.position.x, 232.5, 0.1);
    EXPECT_NEAR(wide.position.y, 136.3, 0.1);
    // The free height of 710 would allow 710 / 580, but at 1200x900 the stage is narrow, so the
    // scale is cut to 0.8 of that.
    EXPECT_FLOAT_EQ(placeGame({1200, 900}, 150, 2.0F / 3, 90).scale, 710.0F / 580 * 0.8F);
}

TEST_F(LobbyTest, TurnsOnePageAtATimeAndStopsAtTheEnds) {
    open();
    const auto& pages = part<Sprite>("games_pages");
    ASSERT_EQ(pages.numChildren(), 4);
    EXPECT_FALSE(part<TamselButton>("leftarrow-button").isEnabled());
    const Rect extent = part("games_area").bounds();

    tap("rightarrow-button", 0.1);
    // The first tap is still turning the page after 0.1 s, so this one must be ignored. Otherwise
    // page 2 would be showing instead of page 1.
    tap("rightarrow-button");
    EXPECT_FALSE(pages.childAt(0).visible());
    EXPECT_TRUE(pages.childAt(1).visible());
    // Pages that are out of view must not widen the area.
    EXPECT_EQ(part("games_area").bounds(), extent);

    press(part<Sprite>("page_indicator").childAt(3));
    runFor(0.6);
    EXPECT_TRUE(pages.childAt(3).visible());
    EXPECT_FALSE(part<TamselButton>("rightarrow-button").isEnabled());
    // The seven games are `game_0` to `game_6`; this icon stands for what is to come and cannot be
    // pressed.
    EXPECT_EQ(dynamic_cast<TamselButton*>(&part("game_7")), nullptr);
}

TEST_F(LobbyTest, ALockedIconTogglesItsTipUntilALevelOpensIt) {
    open();
    // The last tap leaves the tip open, so the check after the level change shows that it gets
    // closed.
    for (const bool shown : {true, false, true}) {
        tap("game_2");
        EXPECT_EQ(part("game_tip").visible(), shown);
    }
    EXPECT_EQ(part<Sprite>("game_tip").child<TextField>("text").text(), "AVAILABLE FROM LEVEL 2");
    EXPECT_TRUE(loaded.empty());

    user.setProgression(GameProgression::processRawData({.level = 2, .xp = 200}));
    user.notify(true);
    tap("game_2");
    EXPECT_FALSE(part<Sprite>("game_2").child("lock").visible());
    EXPECT_FALSE(part("game_tip").visible());
    // The braces make a vector with the single element 3, the id behind `game_2`.
    EXPECT_EQ(loaded, std::vector{3});
}

TEST_F(LobbyTest, TheHeaderShowsTheBalanceLessTheDebtAndTheProgress) {
    open();
    user.debit(250, true);
    user.setCoins(1000);
    runFor(3);
    // 1000 coins minus the debt of 250, read after the counter has had time to finish.
    EXPECT_EQ(textOf("coins_text"), "750");
    EXPECT_EQ(textOf("level_percent_text"), "50%");
    EXPECT_NEAR(part("levelbar").width(), 220, 0.01);

    // A level without a span is full. The top level arrives while that is still being counted.
    user.progression()->level = std::make_shared<LevelInfo>(LevelInfo{.nextLevel = std::make_shared<LevelInfo>()});
    // Both levels need the same experience, so a plain division by the span would divide by zero.
    // There is no wait before the next change, so that one arrives during the animation.
    user.notify(true);
    user.setProgression(GameProgression::processRawData({.level = 2, .xp = 200}));
    user.notify(true);
    runFor(3);
    // Level 2 is the last in the catalogue, so there is no next level to measure progress against.
    EXPECT_EQ(textOf("level_percent_text"), "-");
    EXPECT_EQ(textOf("nextLevelText"), "-");
    EXPECT_NEAR(part("levelbar").width(), 0, 0.01);
}

TEST_F(LobbyTest, TheCountdownRunsFromTheBonusArrivalHoweverOftenTheUserNotifies) {
    open();
    // Time spent in the lobby before the bonus arrives must not be taken off the countdown.
    runFor(20);
    user.setHourlyBonus(HourlyBonusInfo{.id = 1, .index = 3, .prize = 250, .nextTime = 3725});
    user.notify(true);
    EXPECT_EQ(textOf("collect_text"), "01:02:05");

    // Each wait is shorter than a second, so a countdown that restarted its second on notify would
    // never move. 11 times 0.6 s is 6.6 s, which takes six seconds off 01:02:05.
    for (int round = 0; round < 11; ++round) {
        runFor(0.6);
        user.notify(true);
    }
    EXPECT_EQ(textOf("collect_text"), "01:01:59");
    EXPECT_FALSE(part<TamselButton>("collect-button").isEnabled());

    // Brings the total to 3724.6 s, just under the 3725 of the bonus, so the next second ends the
    // countdown. The cast throws if the test does not run on a stepped clock.
    dynamic_cast<SteppedClock&>(wallClock()).skip(3'718'000);
    runFor(1);
    EXPECT_FALSE(part("collect-score").visible());
    EXPECT_TRUE(part<TamselButton>("collect-button").isEnabled());
    EXPECT_EQ(part<TamselButton>("collect-button").text(), "COLLECT 250 COINS");
}

TEST_F(LobbyTest, AGameGetsTheBarOfItsTypeAndShieldsTheIconsBehindIt) {
    open();
    EXPECT_TRUE(isMusicPlaying());
    tap("game_0");
    LoaderIcon::getInstance().startLoading();
    // A user update during loading must not take the loading icon away.
    user.notify(true);
    EXPECT_TRUE(LoaderIcon::getInstance().isLoading());
    LoaderIcon::getInstance().finishLoading();
    addGame();
    AppButtonBar* slotBar = game->bar;
    ASSERT_NE(dynamic_cast<AppSlotButtonBar*>(slotBar), nullptr);

    // The bare game lets touches through, so the lobby itself has to keep this tap from the icon
    // behind it.
    tap("game_2");
    EXPECT_FALSE(part("game_tip").visible());
    // Two flips put the sound back to where it was; switching it on again must not start the
    // lobby's music during a game.
    for (int flip = 0; flip < 2; ++flip) {
        tap("menu-button");
        tap("sound_button");
    }
    EXPECT_FALSE(isMusicPlaying());

    // "Play now": the next game comes while the header is still sliding back.
    lobby->gotoLobby();
    // The second game of the catalogue has the type "cards", for which no button bar is bound.
    lobby->setGameInfo(GameProgression::gameList()[1]);
    addGame();
    EXPECT_EQ(game->bar, nullptr);
    EXPECT_EQ(slotBar->parent(), nullptr);
    EXPECT_FALSE(isMusicPlaying());
    // The header has to end in its place for a game, even though its way back had already begun.
    EXPECT_EQ(part("moveable").x(), 510);

    lobby->onGameStart();
    tap("lobby-button");
    // During a round the lobby button has no effect; it works again after onGameEnd.
    EXPECT_TRUE(lobby->isInGame());
    lobby->onGameEnd();
    tap("lobby-button");
    EXPECT_FALSE(lobby->isInGame());
    EXPECT_TRUE(isMusicPlaying());
}

TEST_F(LobbyTest, TheWebLobbyStretchesItsHeaderOverAGame) {
    // Set before the lobby opens, so that the layout is made for this stage.
    Stage::instance().setStageSize(1720, 1500);
    open("web/mobile_lobby");
    EXPECT_EQ(lobby->position(), (Point{-100, 100}));

    tap("game_0");
    addGame();
    const Rect bar = lobby->child("header.header").globalBounds();
    EXPECT_EQ(game->bar, nullptr);
    EXPECT_FLOAT_EQ(bar.y, -1);
    // If the lobby is still at x -100, the header runs from -160 to 1880, that is 160 beyond both
    // edges of the stage.
    EXPECT_FLOAT_EQ(bar.width, 2040);
    EXPECT_FLOAT_EQ(bar.x, lobby->x() - 60);  // from 60 beyond our left edge, at the header's own size
    // The header gets wider through its inner part; scaling it as a whole would distort what it
    // contains.
    EXPECT_FLOAT_EQ(lobby->child("header").scaleX(), 1);
    // The line at 774 in the game's own coordinates meets the bottom of the stage.
    EXPECT_FLOAT_EQ(game->localToGlobal({0, 774}).y, 1500);

    tap("lobby-button");
    EXPECT_FLOAT_EQ(lobby->child("header.header").width(), 920);
}

TEST_F(LobbyTest, TheFullScreenHintGoesForGood) {
    // Starts from an empty configuration, so no earlier setting decides whether the hint appears.
    Config::use({});
    Stage::instance().setStageSize(1720, 967);
    open("web/mobile_lobby");
    tap("fullscreen_animation");
    EXPECT_TRUE(Window::instance().isFullScreen());
    // The hint vanishes under the pointer, so the cursor has to be reset although the pointer
    // never moved.
    EXPECT_EQ(Input::instance().cursor(), Cursor::Arrow);
    tap("fullscreendown-button");
    EXPECT_FALSE(Window::instance().isFullScreen());
    EXPECT_TRUE(part("fullscreen-button").visible());
    // Leaving full screen brings back the ordinary button but not the hint.
    EXPECT_FALSE(part("fullscreen_animation").visible());
}

}  // namespace
}  // namespace pellamor
