/*
 * Binds slot and bingo button bars to callbacks that write what they receive into one string, then
 * taps buttons and compares that string. The bars learn about rounds through setInGameStatus and
 * setIdleStatus, which the tests call in place of a game. Menus slide and auto play runs on
 * timers, so the waits between taps are part of what is tested.
 */
#include "frame/game/Game.h"
#include "frame/game/GameFrameTest.h"
#include "frame/game/components/AppBingoButtonBar.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "frame/game/components/VerticalMenu.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/TamselButton.h"

namespace pellamor {
namespace {

// Covers the sliding of a menu, in or out.
constexpr double SLIDE = 0.6;

class AppButtonBarTest : public GameFrameTest {
protected:
    template <class Bar>
    Bar& bind(std::string_view scene) {
        auto& shown = show<Bar>(scene);
        // A test may bind a second bar; the helpers below then work on the new one, while both
        // still write into `heard`.
        bar = &shown;
        const auto note = [this](const char* what) {
            // The generic parameter pack lets one recorder fit callbacks with or without a number:
            // "play " or "bet1 ". The fold starts from an empty string, so it also works without
            // arguments.
            return [this, what](auto... value) {
                heard += fmt::format("{}{} ", what, (std::string() + ... + std::to_string(value)));
            };
        };
        // The callbacks are matched by position, so their order must follow that of the bar's
        // callback structure.
        shown.installCallbacks({note("play"), note("bet"), note("help"), note("max"), note("lines"), note("skip"),
                                note("cards"), note("change")});
        shown.setBets({1, 2, 3});
        shown.setIdleStatus(true);
        return shown;
    }

    void tap(std::string_view name) {
        // The position comes from the button's bounds, so a button that is hidden, disabled or
        // covered can be tapped too. The test then sees what really receives the press.
        press(bar->child(name));
        runFor(SLIDE);
    }
    VerticalMenu& menu(const std::string& name) {
        return bar->child<VerticalMenu>("menu_holder." + name + "_float_menu");
    }
    // Does not wait for the menu to move, so a test that depends on its final state has to run on
    // for SLIDE.
    void choose(const std::string& name, std::string_view button) { press(menu(name).button(button)); }
    std::string window(const std::string& name) {
        return menu(name).button<BaseButton>("value_0_button").text() + " " +
               menu(name).button<BaseButton>("value_1_button").text();
    }
    bool isEnabled(std::string_view name) { return bar->child<TamselButton>(name).isEnabled(); }
    bool isShown(std::string_view name) { return bar->child(name).visible(); }
    void holdPlay(double seconds) { press(bar->child("play_button"), seconds); }
    // Empties the record, so the next comparison sees just what came after this one.
    std::string takeHeard() { return std::exchange(heard, {}); }

    AppButtonBar* bar = nullptr;
    std::string heard;
};

TEST_F(AppButtonBarTest, TheBetsMenuIsAWindowOnARing) {
    bind<AppSlotButtonBar>("slot_bar");
    tap("bet_title");
    EXPECT_EQ(window("bets"), "1 2");
    choose("bets", "down_button");
    EXPECT_EQ(window("bets"), "2 3");
    choose("bets", "up_button");
    choose("bets", "up_button");
    // From "2 3" the first step up gives "1 2" and the second goes past the start of the ring to
    // "3 1".
    EXPECT_EQ(window("bets"), "3 1");
    choose("bets", "value_1_button");
    EXPECT_EQ(takeHeard(), "bet1 ");
    runFor(SLIDE);
    EXPECT_FALSE(menu("bets").visible());
}

TEST_F(AppButtonBarTest, MenusWithoutValuesChooseNothing) {
    auto& slot = bind<AppSlotButtonBar>("slot_bar");
    slot.setBets({});
    // Neither menu has a value to show now, even though 5 lines are in play; scrolling and
    // choosing must both be harmless.
    slot.setMaxLines(0);
    slot.setLines(5);
    for (const auto& [button, name] : {std::pair{"bet_button", "bets"}, {"lines_button", "lines"}}) {
        tap(button);
        choose(name, "down_button");
        choose(name, "value_0_button");
    }
    EXPECT_EQ(takeHeard(), "");
}

TEST_F(AppButtonBarTest, TheLinesMenuStartsAtTheLinesInPlayAndClosesTheOtherMenu) {
    auto& slot = bind<AppSlotButtonBar>("slot_bar");
    slot.setMaxLines(20);
    slot.setLines(20);
    tap("bet_button");
    tap("lines_button");
    EXPECT_FALSE(menu("bets").visible());
    // The window starts at 20, the lines in play, and wraps round to 1.
    EXPECT_EQ(window("lines"), "20 1");
    choose("lines", "value_1_button");
    EXPECT_EQ(takeHeard(), "lines1 ");
    // Choosing only reports the wish: the label keeps its number until setLines is called.
    EXPECT_EQ(bar->child<TamselButton>("lines_button").text(), "20");
}

TEST_F(AppButtonBarTest, TheCardsMenuStaysOpenForOtherCardsAndClosesOnACount) {
    bind<AppBingoButtonBar>("bingo_bar");
    tap("cards_button");
    choose("cards", "change_cards_button");
    runFor(SLIDE);
    choose("cards", "value_2_button");
    // The second choice arrives although a whole SLIDE has passed since the first, so asking for
    // other cards did not close the menu.
    EXPECT_EQ(takeHeard(), "change cards3 ");
    EXPECT_EQ(bar->child<TamselButton>("cards_button").text(), "3");
}

TEST_F(AppButtonBarTest, NothingCanBeChosenOnceARoundHasBegun) {
    bind<AppSlotButtonBar>("slot_bar");
    tap("bet_button");
    // The menu is already open when the round begins, so blocking the button that opens it would
    // not be enough.
    bar->setInGameStatus();
    choose("bets", "value_0_button");
    for (const char* name : {"rules_button", "max_bet_button", "bet_title", "lines_button"}) {
        tap(name);
        EXPECT_FALSE(isEnabled(name)) << name;
    }
    tap("play_button");
    // None of the earlier taps left a trace. The slot bar's play button still works during a
    // round, unlike the one of the bingo bar below.
    EXPECT_EQ(takeHeard(), "play ");

    bind<AppBingoButtonBar>("bingo_bar").setInGameStatus();
    EXPECT_FALSE(isEnabled("play_button"));
}

TEST_F(AppButtonBarTest, ALongPressPlaysOnASecondAfterEachRoundUntilTheCoinsRunOut) {
    bind<AppSlotButtonBar>("slot_bar");
    // Too short for auto play, so it counts as a normal press.
    holdPlay(0.9);
    EXPECT_EQ(takeHeard(), "play ");

    holdPlay(1.1);
    runFor(0.8);
    // The long press itself plays nothing; the first automatic play comes between 0.8 and 1 s
    // after the release.
    EXPECT_EQ(takeHeard(), "");
    runFor(0.2);
    EXPECT_EQ(takeHeard(), "play ");

    bar->setInGameStatus();
    bar->setIdleStatus(true);
    // Repeating the idle status must not schedule a second play for the same pause.
    bar->setIdleStatus(true);
    runFor(3);
    EXPECT_EQ(takeHeard(), "play ");

    bar->setInGameStatus();
    // `false` holds back the next play but does not end auto play, so the cancel button stays
    // while the bets can be changed.
    bar->setIdleStatus(false);
    runFor(3);
    EXPECT_EQ(takeHeard(), "");
    EXPECT_TRUE(isShown("cancel_autoplay_button") && !isShown("play_button") && isEnabled("bet_button"));
}

TEST_F(AppButtonBarTest, CancellingLetsTheScheduledPlayComeButNoMore) {
    bind<AppSlotButtonBar>("slot_bar");
    holdPlay(1.1);
    tap("cancel_autoplay_button");
    runFor(1);
    bar->setInGameStatus();
    bar->setIdleStatus(true);
    runFor(3);
    // This is the play that was already scheduled when auto play was cancelled; the round after it
    // schedules no other.
    EXPECT_EQ(takeHeard(), "play ");
}

TEST_F(AppButtonBarTest, FreeSpinsShowOnlySkipEvenWhenAutoPlayEnds) {
    auto& slot = bind<AppSlotButtonBar>("slot_bar");
    holdPlay(1.1);
    slot.setFreeSpinMode();
    // Ending auto play normally brings back the play button, which must not happen during free
    // spins.
    slot.cancelAutoPlay();
    EXPECT_FALSE(isShown("play_button") || isShown("cancel_autoplay_button"));
    // The play button is hidden but still has a position, and the skip button that lies there
    // takes the press.
    press(bar->child("play_button"));
    EXPECT_EQ(takeHeard(), "skip ");
    slot.setNormalMode();
    EXPECT_TRUE(isShown("play_button") && !isShown("fs_skip_button"));
}

TEST_F(AppButtonBarTest, AutoPlayEndsWithItsGame) {
    struct BarUser : Game {
        void bindAppButtonBar(AppButtonBar& buttonBar) override { _appButtonBar = refTo(buttonBar); }
    };
    const auto game = make<BarUser>();
    game->bindAppButtonBar(bind<AppSlotButtonBar>("slot_bar"));
    holdPlay(1.1);
    game->dispose();

    bind<AppSlotButtonBar>("slot_bar");
    runFor(3);
    // Both bars write into the same record, so a play left over from the first one would show up
    // here.
    EXPECT_EQ(takeHeard(), "");
    EXPECT_TRUE(isShown("play_button") && isEnabled("play_button"));
}

TEST_F(AppButtonBarTest, KeepsItsOwnHeightAndThatOfItsIcon) {
    bind<AppSlotButtonBar>("slot_bar").setScale(2);
    tap("bet_button");
    // The open menu belongs to the bar's children but must not add to its height.
    EXPECT_FLOAT_EQ(bar->height(), 100);
    bar->setIcon(library->getTexture("share_freespins"));
    EXPECT_NEAR(bar->child("icon").height(), 40, 0.01);
    // The icon is fitted to a height of 40, and its width follows in proportion.
    EXPECT_NEAR(bar->child("icon").width(), 160, 0.01);
}

}  // namespace
}  // namespace pellamor
