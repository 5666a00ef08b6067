/*
 * Plays rounds of a slot game against a scripted random source and checks the player's coins, the
 * game's callbacks and the server's round log. A test queues its grids first, then presses buttons
 * where they stand on screen and moves time on by hand, so grids have to be queued in the order
 * the game draws them. Callbacks set on opening count starts and ends and collect share offers,
 * which hold the round until a test completes them. The log is read towards the end, because
 * reading it moves time on too.
 */
#include "games/slot/SlotGame.h"

#include "core/events/GameEvent.h"
#include "frame/FrameItemTypes.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "games/slot/PlainSlot.h"
#include "games/slot/SlotView.h"
#include "games/slot/component/Reel.h"
#include "games/slot/freespin/MultiplierFreespin.h"
#include "platform/input/Input.h"
#include "platform/input/KeyEvent.h"
#include "scenes/display/Button.h"
#include "scenes/display/IncrementalLabel.h"
#include "scenes/display/TamselButton.h"
#include "support/ScriptedRandom.h"
#include "support/ServicesTest.h"

namespace pellamor::slot {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int COINS = 1000;
constexpr int STAKE = 3;
constexpr int BONUS_PRIZE = 10 * STAKE;
/// Longer than any round without a feature.
constexpr double LONG_WAIT = 12;

class SlotGameTest : public ServicesTest {
protected:
    enum class Bar { App, InScene };

    /// Opens the game as the root scene does, at a bet of 1 on three lines.
    void open(Bar kind, int coins = COINS, int freeplays = 0) {
        logIn();
        user->setCoins(coins);
        user->setPendingFreeplays(freeplays);
        auto source = std::make_unique<ScriptedRandom>();
        // Taken before the move below, after which the runtime owns the source and the local
        // pointer is null.
        random = source.get();
        runtime.setOutcomeRandom(std::move(source));

        game->setLibrary(*library);
        game->init();
        game->setGameInfo({.id = 1, .name = "Plain Slot"});
        game->setGameRoundStartCallback([this] { ++starts; });
        // Counts the end, then returns levelsUp, which tells the game to wait for a level-up
        // popup.
        game->setGameRoundEndCallback([this] { return ++ends, levelsUp; });
        game->setShareWinningsCallback([this](ShareObject share) { shares.push_back(std::move(share)); });
        game->on(Game::BUY_COINS, &caller, [this] { ++storeRequests; });
        Stage::instance().addChild(game).setX(250);
        // Without an app bar the pointer stays null, which is how the helpers below know to use
        // the buttons inside the scene.
        if (kind == Bar::App) {
            frame::registerItemTypes(ItemTypes::instance());
            bars = openLibrary("game_frame");
            bar = &Stage::instance().addChild(bars->scene<AppSlotButtonBar>("slot_bar"));
            game->bindAppButtonBar(*bar);
        }
        user->registerObserver(*game);
        game->ready();
        // Gifted rounds bring their own bet and start by themselves. Otherwise the limit comes
        // first, as MAX_BET goes up to it: 3 lines at 1 make the stake of 3.
        if (freeplays > 0) {
            game->playFreeRounds();
        } else {
            game->setMaxBet(1);
            game->stateMachine(GameEvent::MAX_BET);
        }
    }

    /// Queues a grid by its middle row. Whatever is not queued is blank.
    void draw(std::string_view row) {
        // A letter's place in the string times 3 is the number queued, so "aaaxx" gives 3, 3, 3,
        // 0, 0. Other letters are not found and would give -3.
        for (const char symbol : row) {
            random->pick(3 * static_cast<int>(std::string_view("xacfrbgw").find(symbol)), 100);
        }
    }
    /// A grid with a bonus or a retrigger, which takes one more draw.
    void drawFeature(std::string_view row) {
        draw(row);
        random->pick(0, 1);
    }

    /// Holds the mouse on a button, which only reacts when it is live.
    void press(const DisplayObject& button, double seconds = 0) {
        // Fixed before the press, so that a button which moves or goes while held is released at
        // the same point. Holding play for 1.1 seconds asks for auto play.
        const Point place = button.globalBounds().center();
        Input::instance().press(place);
        runFor(seconds);
        Input::instance().release(place);
    }
    void pressPlay(double seconds = 0) {
        press(bar ? bar->child("play_button") : view.child("btn_bar.play-button"), seconds);
    }
    void dismiss(std::string_view popupName) {
        Sprite& popup = library->scene(popupName);
        // ASSERT leaves only this helper, so after a popup that never came the test itself still
        // runs on.
        ASSERT_TRUE(runUntil([&] { return popup.stage(); }, 60)) << popupName;
        runFor(1.5);
        press(popup.child("button"));
        runFor(1.6);
    }
    void finishBonus() {
        // The test plays the part of the bonus here: it may end only once started, and the added
        // "end " makes a second call wait for a new start.
        ASSERT_TRUE(runUntil([&] { return chest.heard.ends_with("start "); }));
        chest.heard += "end ";
        callIfSet(chest.endCallback());
        dismiss("chest_end");
    }
    void closeShare() {
        ASSERT_TRUE(runUntil([&] { return shares.size() > sharesClosed; }));
        // Copied, and the index moved on, before the call: completing one share may push the next
        // and reallocate the vector.
        const Callback onComplete = shares[sharesClosed++].onComplete;
        game->openExternalPopup();
        onComplete();
        game->closeExternalPopup();
    }

    std::string text(std::string_view name) const { return view.child<TextField>(name).text(); }
    bool canPlay() const {
        return bar ? bar->child<TamselButton>("play_button").isEnabled() : view.isActionEnabled(GameEvent::PLAY);
    }
    /// The wins that the server's round log holds once everything has gone out.
    std::vector<std::int64_t> loggedWins() {
        // Late credits need this time, so a call can change the game's state. It also checks that
        // the stored balance matches the player's.
        runFor(3);
        settle();
        std::vector<std::int64_t> wins;
        for (const server::LoggedRound& round : stored().rounds) {
            wins.push_back(round.win);
        }
        EXPECT_EQ(stored().coins, user->coins());
        return wins;
    }

    // Has to stand above view and chest, which are references into its scenes and are initialised
    // in order of declaration.
    Ref<LibraryLoader> library = openPlainSlot();
    SlotView& view = library->scene<SlotView>("mainscreen");
    TestBonus& chest = library->scene<TestBonus>("chest");
    Ref<LibraryLoader> bars;
    AppSlotButtonBar* bar = nullptr;
    Ref<SlotGame> game = make<SlotGame>();
    ScriptedRandom* random = nullptr;

    int starts = 0;
    int ends = 0;
    int storeRequests = 0;
    bool levelsUp = false;
    std::vector<ShareObject> shares;
    std::size_t sharesClosed = 0;
};

TEST_F(SlotGameTest, AFailedDrawTakesNothingAndLeavesTheGamePlayable) {
    open(Bar::App);
    random->isBroken = true;
    pressPlay();
    runFor(LONG_WAIT);
    EXPECT_THAT(takeErrors(), HasSubstr("No draw"));
    EXPECT_TRUE(AlertDialog::getInstance().isShowing());
    EXPECT_EQ(user->coins(), COINS);
    EXPECT_TRUE(canPlay());
    EXPECT_EQ(starts, 0);
}

// The stake goes at the press, 1000 - 3 = 997. The win is on the label when the reels stop but is
// credited about 3 seconds later: still 997 after 2.9 seconds, 1017 after 3.1.
TEST_F(SlotGameTest, CreditsAWinAfterItsSplashAndAPauseAndALossAtOnce) {
    open(Bar::App);
    draw("aaaxx");
    pressPlay();
    EXPECT_EQ(user->coins(), COINS - STAKE);
    runUntil([&] { return !view.reel().isPlayingReels(); });
    EXPECT_EQ(view.totalWinTextfield().value(), 20);
    runFor(2.9);
    EXPECT_EQ(user->coins(), COINS - STAKE);
    runFor(0.2);
    EXPECT_EQ(user->coins(), COINS - STAKE + 20);

    pressPlay();
    runUntil([&] { return !view.reel().isPlayingReels(); });
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(loggedWins(), ElementsAre(20, 0));
}

TEST_F(SlotGameTest, AStopEndsTheRoundOnceWheneverItComes) {
    open(Bar::InScene);
    for (const double seconds : {0.1, 2.5, 3.5, 5.5}) {
        draw("aaaxx");
        pressPlay();
        runFor(seconds);
        pressPlay();
        // A further PLAY in the same instant must do nothing: a second end would put ends above
        // starts, and a new round would add a fifth entry to the log.
        game->stateMachine(GameEvent::PLAY);
        runFor(1.1);
        EXPECT_EQ(ends, starts) << seconds;
    }
    runFor(LONG_WAIT);
    EXPECT_THAT(loggedWins(), ElementsAre(20, 20, 20, 20));
}

// From 3 × 1 the bet wraps down to 2, and 3 × 2 = 6 is more than the 4 coins. One line more wraps
// to 1 × 2 = 2, which they cover. Max bet settles for 3 × 1 = 3 instead of 6.
TEST_F(SlotGameTest, TheStakeWrapsAroundAndOnlyAnAffordableOneIsOffered) {
    open(Bar::InScene, 4);
    game->setMaxBet(2);
    const auto after = [&](std::string_view button) {
        press(view.buttonBar().child(button));
        return fmt::format("{}x{}={} {}", text("btn_bar.line_label"), text("btn_bar.bet_label"),
                           text("btn_bar.total_bet_label"), canPlay());
    };
    EXPECT_EQ(after("decrease-bet-button"), "3x2=6 false");
    EXPECT_EQ(after("increase-line-button"), "1x2=2 true");
    EXPECT_EQ(after("decrease-line-button"), "3x2=6 false");
    EXPECT_EQ(after("max-bet-button"), "3x1=3 true");

    pressPlay();
    runFor(LONG_WAIT);
    EXPECT_FALSE(canPlay());
    EXPECT_EQ(storeRequests, 1);
}

// The 5 coins cover 3 when play is held, but not the 6 of the raised bet when the round is due. It
// is dropped without an alert and auto play ends.
TEST_F(SlotGameTest, RefusesAScheduledPlayThatTheBalanceNoLongerCovers) {
    open(Bar::App, 5);
    game->setMaxBet(2);
    pressPlay(1.1);
    game->stateMachine(GameEvent::INCREASE_BET);
    runFor(LONG_WAIT);
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(bar->isAutoPlay() || canPlay() || AlertDialog::getInstance().isShowing());

    game->stateMachine(GameEvent::DECREASE_BET);
    pressPlay();
    EXPECT_EQ(starts, 1);
}

TEST_F(SlotGameTest, APopupHoldsTheRoundWhichGoesOnWhenItCloses) {
    open(Bar::App);
    // Opened while the reels turn and closed before or after they stop, and opened in the pause before the credit.
    const std::pair<double, double> spans[] = {{0.5, 0.5}, {0.5, LONG_WAIT}, {5.7, LONG_WAIT}};
    for (int round = 1; const auto& [from, seconds] : spans) {
        draw("aaaxx");
        pressPlay();
        runFor(from);
        game->openExternalPopup();
        runFor(seconds);
        EXPECT_EQ(ends, round - 1);
        game->closeExternalPopup();
        game->closeExternalPopup();
        // Only a popup from the pause before the credit leaves the bet buttons live on closing; in
        // the other spans the round has further to go.
        EXPECT_EQ(bar->child<TamselButton>("max_bet_button").isEnabled(), round == 3);
        runFor(LONG_WAIT);
        EXPECT_EQ(ends, round++);
    }
    EXPECT_THAT(loggedWins(), ElementsAre(20, 20, 20));
}

TEST_F(SlotGameTest, NoRoundStartsUnderAPopupOrTheHelp) {
    open(Bar::App);
    const auto pressSpace = [] { Input::instance().keyDown(Key::Space); };
    // The help stays open under the popup, so closing the popup alone must not let the key start a
    // round.
    press(bar->child("rules_button"));
    game->openExternalPopup();
    pressSpace();
    game->closeExternalPopup();
    pressSpace();
    EXPECT_EQ(starts, 0);

    runFor(1);
    press(view.descendant("exit-help-button"));
    pressSpace();
    EXPECT_EQ(starts, 1);
}

TEST_F(SlotGameTest, WaitsForTheLevelUpPopup) {
    open(Bar::App);
    // With a level-up announced at the end of the round, auto play must not go on, and the
    // controls come back once a popup has opened and closed.
    levelsUp = true;
    pressPlay(1.1);
    runFor(LONG_WAIT);
    EXPECT_EQ(starts, 1);
    game->openExternalPopup();
    game->closeExternalPopup();
    EXPECT_TRUE(canPlay() && !bar->isAutoPlay());
}

TEST_F(SlotGameTest, OffersFiveOfAKindAndThenABigWinBeforeItCredits) {
    open(Bar::App);
    draw("aaaax");
    pressPlay();
    runFor(LONG_WAIT);
    EXPECT_TRUE(shares.empty()) << "500 bets are not yet a big win";

    // At a bet of 1 this pays 501, just past the 500 that brought no offer. The two offers come
    // one after the other, so ends stays at 1 while the second is open.
    draw("aaaaa");
    pressPlay();
    closeShare();
    runFor(LONG_WAIT);
    EXPECT_EQ(ends, 1);
    closeShare();
    game->stateMachine(GameEvent::PLAY);
    EXPECT_TRUE(shares[0].type == ShareObject::Type::FiveOfKind && shares[0].symbol == "a" && shares[0].texture);
    EXPECT_TRUE(shares[1].type == ShareObject::Type::BigWin && shares[1].value == 501);
    EXPECT_THAT(loggedWins(), ElementsAre(500, 501));
}

// No one answers the free spins' popup, yet the 20 of their grid is paid on closing. Gifts cost
// nothing, hence 1000 + 20, and the second one never starts.
TEST_F(SlotGameTest, ClosingPaysTheWholeOpenRoundOnceAndEndsWhatWasScheduled) {
    open(Bar::App, COINS, 2);
    draw("fffxx");
    draw("aaaxx");
    runFor(3.5);
    game->closeGame();
    game->closeGame();
    runFor(2 * LONG_WAIT);
    EXPECT_EQ(user->coins(), COINS + 20);
    EXPECT_EQ(starts, 1);
    EXPECT_THAT(loggedWins(), ElementsAre(20));
}

TEST_F(SlotGameTest, PlaysGiftedRoundsInARowAtABetOfOne) {
    open(Bar::App, COINS, 3);
    EXPECT_EQ(bar->child<TextField>("total_bet_label").text(), "3");
    EXPECT_EQ(text("fs_btn_bar.fs_counter"), "3");

    // A tap starts the first round early; it must not be started again when its own time comes.
    draw("aaaxx");
    pressPlay();
    runFor(3.5);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(text("fs_btn_bar.fs_counter"), "2");

    runUntil([&] { return user->coins() > COINS; });
    game->openExternalPopup();
    runFor(LONG_WAIT);
    EXPECT_EQ(starts, 1);
    draw("xxxxx");
    drawFeature("bbxxx");
    game->closeExternalPopup();

    finishBonus();
    // Gifted rounds report one end between them, after the last one's bonus and share.
    EXPECT_EQ(ends, 0);
    closeShare();
    runFor(LONG_WAIT);
    EXPECT_TRUE(view.child("logo").visible() && !view.child("fs_btn_bar").visible());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(user->coins(), COINS + 20 + BONUS_PRIZE);
    EXPECT_THAT(loggedWins(), ElementsAre(20, 0, BONUS_PRIZE));
}

// The 20 on the lines shows when the chest comes, and goes to the log with the bonus as one win of
// 50.
TEST_F(SlotGameTest, ABonusInAutoPlayIsPaidOnceAndEndsTheAutoPlay) {
    open(Bar::InScene);
    draw("xxxxx");
    drawFeature("aaabb");
    pressPlay(1.1);
    runUntil([&] { return chest.stage(); });
    EXPECT_EQ(view.totalWinTextfield().value(), 20);
    finishBonus();
    closeShare();
    runFor(LONG_WAIT);

    EXPECT_EQ(chest.heard, "ready start end ");
    EXPECT_EQ(shares[0].name, "plain_slot_chest");
    EXPECT_THAT(loggedWins(), ElementsAre(0, 20 + BONUS_PRIZE));
    EXPECT_EQ(game->numChildren(), 1);
    EXPECT_TRUE(canPlay() && !view.isAutoPlay());
}

TEST_F(SlotGameTest, ABonusWithoutItsSceneIsLoggedAndPaid) {
    open(Bar::App);
    drawFeature("ggxxx");
    pressPlay();
    EXPECT_TRUE(runUntil([&] { return ends == 1; }));
    EXPECT_THAT(takeErrors(), HasSubstr("ghost"));
    EXPECT_THAT(loggedWins(), ElementsAre(BONUS_PRIZE));
}

// Grids are queued in the order of play: the second free spin wins two more, which run before the
// last of the first three, five in all.
TEST_F(SlotGameTest, PlaysRetriggeredSpinsFirstAndTheBonusAfterTheFreeSpins) {
    open(Bar::App);
    draw("fffbb");
    draw("aaxxx");
    drawFeature("aaarx");
    draw("wwaxx");
    draw("xxxxx");
    draw("aaxxx");
    pressPlay();
    dismiss("popup_fs");
    EXPECT_EQ(library->scene("popup_fs").child<TextField>("fs_total").text(), "3");
    EXPECT_TRUE(bar->child("fs_skip_button").visible() && !bar->child("play_button").visible());

    // Totals run 5, 25, 85, 85, 90. The third spin adds 60: the middle line's 20 doubled to 40,
    // and 20 from the two others. The counter after it is 1 + 2 - 1 = 2.
    std::vector<std::string> landings;
    for (int spin = 0; spin < 5; ++spin) {
        // Without this wait a pass could read the previous landing again.
        runUntil([&] { return view.reel().isPlayingReels(); });
        runUntil([&] { return !view.reel().isPlayingReels(); });
        landings.push_back(fmt::format("{} left, {}{}", text("fs_btn_bar.fs_counter"), view.totalWinTextfield().value(),
                                       view.child("expandables.w_1").visible() ? " expanded" : ""));
    }
    // The wilds double the middle line, and make two of a kind on the others.
    EXPECT_THAT(landings, ElementsAre("2 left, 5", "1 left, 25", "2 left, 85 expanded", "1 left, 85", "0 left, 90"));

    dismiss("popup_fs_win");
    EXPECT_EQ(library->scene("popup_fs_win").child<TextField>("fs_counter").text(), "in 5 free spins");
    EXPECT_EQ(library->scene("popup_fs_win").child<TextField>("fs_total").text(), "90");
    EXPECT_EQ(chest.heard, "");
    closeShare();
    runFor(0.6);
    EXPECT_GT(game->child("fade").alpha(), 0.5) << "the fade back from the free spins must not take the bonus's off";
    finishBonus();
    // The 90 and the 30 are held back together until the second share is closed.
    EXPECT_EQ(user->coins(), COINS - STAKE);
    closeShare();
    EXPECT_THAT(loggedWins(), ElementsAre(90 + BONUS_PRIZE));
    EXPECT_TRUE(canPlay() && bar->visible() && !view.child("bg_fs").visible());
    EXPECT_EQ(game->numChildren(), 1);
}

TEST_F(SlotGameTest, SkipsEveryFreeSpinButTheLastAndOffersTheShareOnlyOnce) {
    open(Bar::InScene);
    // Whether the reels turn right after a press tells the effects of skip apart: it lands a
    // turning spin, starts the next from the pause between, and leaves the last alone.
    const auto turnsAfterSkip = [&] {
        press(view.child("fs_btn_bar.skip-button"));
        return view.reel().isPlayingReels();
    };
    for (int round = 1; round <= 2; ++round) {
        draw("fffxx");
        draw("aaxxx");
        pressPlay();
        dismiss("popup_fs");
        runFor(0.5);
        EXPECT_FALSE(turnsAfterSkip()) << "a spin lands at once";
        runUntil([&] { return view.reel().isPlayingReels(); });
        runUntil([&] { return !view.reel().isPlayingReels(); });
        EXPECT_TRUE(turnsAfterSkip()) << "the next spin starts at once";
        EXPECT_TRUE(turnsAfterSkip()) << "the last spin goes on";
        // The counter drops when a spin lands, so the last still counts while it turns.
        EXPECT_EQ(text("fs_btn_bar.fs_counter"), "1");
        dismiss("popup_fs_win");
        if (round == 1) {
            closeShare();
        }
        EXPECT_TRUE(runUntil([&] { return ends == round; }));
    }
    EXPECT_THAT(loggedWins(), ElementsAre(5, 5));
}

TEST_F(SlotGameTest, FreeSpinsWithoutPopupsStillStartAfreshAndCleanUp) {
    open(Bar::App);
    view.freespin()->setPopupsName("", "");
    // Shares complete inside the callback, so none holds the round. Playing it twice shows that
    // the first total of 5 is not carried over.
    game->setShareWinningsCallback([](const ShareObject& share) { share.onComplete(); });
    for (int round = 1; round <= 2; ++round) {
        draw("fffxx");
        draw("aaxxx");
        pressPlay();
        ASSERT_TRUE(runUntil([&] { return ends == round; }));
        runFor(1);
        EXPECT_TRUE(view.child("logo").visible() && !view.child("bg_fs").visible() && bar->visible());
    }
    EXPECT_THAT(loggedWins(), ElementsAre(5, 5));
}

class SlotGameMonkeyTest : public SlotGameTest, public testing::WithParamInterface<bool> {};

TEST_P(SlotGameMonkeyTest, WhateverHappensEveryRoundIsPaidOnceAndTheControlsComeBack) {
    open(GetParam() ? Bar::App : Bar::InScene, COINS, 2);
    UniformRandom monkey(7);
    for (int grid = 0; grid < 300; ++grid) {
        const std::array rows{"xxxxx", "aaxxx", "aaaxx", "aaaaa", "xxxxx", "aaxxx", "fffxx", "bbxxx"};
        const std::string_view row = rows[monkey.index(rows.size())];
        // Without the extra draw the grids after a bonus would be read one number out of step.
        row[0] == 'b' ? drawFeature(row) : draw(row);
    }
    const auto answerTheGame = [&] {
        if (sharesClosed < shares.size()) {
            closeShare();
        }
        // Emptied as it is read, so that each start is answered once.
        if (std::exchange(chest.heard, "").ends_with("start ")) {
            callIfSet(chest.endCallback());
        }
        for (const char* name : {"popup_fs", "popup_fs_win", "chest_end", "help"}) {
            if (const Sprite& scene = library->scene(name); scene.stage()) {
                press(scene.findChild("button") ? scene.child("button") : scene.child("exit-help-button"));
            }
        }
    };

    const auto& buttons = (bar ? *bar : view.buttonBar()).children();
    for (int turn = 0; turn < 600; ++turn) {
        // Of ten numbers, 0 is a popup, 1 the space key, 2 and 3 any button, 4 to 6 play, with 4
        // held for auto play, and 7 to 9 answers.
        const int deed = monkey.index(10);
        if (deed == 0) {
            game->openExternalPopup();
            runFor(monkey.between(0, 4));
            game->closeExternalPopup();
        } else if (deed == 1) {
            Input::instance().keyDown(Key::Space);
        } else if (deed < 4) {
            press(*buttons[monkey.index(buttons.size())]);
        } else if (deed < 7) {
            pressPlay(deed == 4 ? 1.1 : 0);
        } else {
            answerTheGame();
        }
        runFor(monkey.between(0, 1));
    }
    game->openExternalPopup();
    game->closeExternalPopup();
    // With no further play asked for, open rounds get two minutes to run out before the books are
    // compared.
    for (int second = 0; second < 120; ++second) {
        answerTheGame();
        runFor(1);
    }

    EXPECT_TRUE(canPlay());
    EXPECT_GT(starts, 20);
    EXPECT_EQ(ends, starts - 1) << "the two gifted rounds end as one";
    EXPECT_EQ(std::ssize(loggedWins()), starts);
    // The log charges the two gifted rounds 3 each, which the player did not pay, so the sum
    // starts at 1006.
    std::int64_t balance = COINS + 2 * STAKE;
    for (const server::LoggedRound& round : stored().rounds) {
        balance += round.win - round.stake;
    }
    EXPECT_EQ(user->coins(), balance);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutTheAppBar, SlotGameMonkeyTest, testing::Bool());

}  // namespace
}  // namespace pellamor::slot
