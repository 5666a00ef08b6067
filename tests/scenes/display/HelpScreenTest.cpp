/*
 * Works the help screen through its own buttons and sums up its pages and arrows in a short string
 * after each tap, so that a test reads as a row of steps. The pages are gathered by init, which
 * has to run again once pages have been removed from the scene. The music is checked alongside, as
 * it has to stop when the screen is left.
 */
#include "scenes/display/HelpScreen.h"

#include "core/sounds/SoundManager.h"
#include "scenes/display/Button.h"
#include "scenes/display/WidgetTest.h"

namespace pellamor {
namespace {

class HelpScreenTest : public WidgetTest {
protected:
    /// The pages that show, between arrows for the buttons that are enabled: "<2>".
    std::string state() const {
        std::string shown = help.child<Button>("previous-help-button").enabled() ? "<" : "";
        // The loop ends at the null that getPage gives past the last page. Two pages showing at
        // once would appear as two digits, such as "12".
        for (int index = 0; const Sprite* page = help.getPage(index); ++index) {
            shown += page->visible() ? std::to_string(index + 1) : "";
        }
        return shown + (help.child<Button>("next-help-button").enabled() ? ">" : "");
    }

    std::string press(const std::string& button) {
        tap(help.child(button + "-help-button"));
        return state();
    }

    static int musicChannels() { return SoundManager::instance().findSound("help_loop_snd", "music")->channelCount(); }

    HelpScreen& help = show<HelpScreen>("helpscreen");
};

TEST_F(HelpScreenTest, LeafsThroughItsPagesAndStartsOverEachTime) {
    help.showHelpScreen();
    EXPECT_EQ(state(), "1>");
    EXPECT_EQ(press("next"), "<2>");
    EXPECT_EQ(press("next"), "<3");
    EXPECT_EQ(press("previous"), "<2>");
    EXPECT_EQ(help.getPage(-1), nullptr);
    // The bare name is enough to reach a field that lies deeper, inside the body of the first
    // page.
    EXPECT_EQ(HelpScreen::findAGivenGameObjectByName("text", help), help.findChild("page_1.body.text"));

    help.hideHelpScreen();
    EXPECT_FALSE(help.visible());
    EXPECT_EQ(musicChannels(), 0);
    help.showHelpScreen();
    EXPECT_EQ(state(), "1>");
}

TEST_F(HelpScreenTest, PagesEndAtTheFirstMissingNumber) {
    help.child("page_2").removeFromParent();
    help.init();
    help.showHelpScreen();
    EXPECT_EQ(state(), "1>");
    // With one page the first tap on next keeps that page and only swaps the arrows.
    EXPECT_EQ(press("next"), "<1");
    EXPECT_EQ(press("previous"), "1>");

    help.child("page_1").removeFromParent();
    help.init();
    help.showHelpScreen();
    // With no page left there is no digit, only the arrow.
    EXPECT_EQ(press("next"), "<");
}

TEST_F(HelpScreenTest, ExitSilencesItsMusicBeforeItCallsBack) {
    std::vector<int> channelsAtClose;
    // Noting the channels inside the callback fixes the order: a 0 means that the music had
    // stopped before the call.
    help.installCallbacks([&] { channelsAtClose.push_back(musicChannels()); });
    help.showHelpScreen();
    runFor(10);
    EXPECT_EQ(musicChannels(), 1);
    press("exit");
    EXPECT_THAT(channelsAtClose, testing::ElementsAre(0));
}

}  // namespace
}  // namespace pellamor
