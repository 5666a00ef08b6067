/*
 * Builds small tutorials from JSON and taps through them to check page changes, the completion
 * report and the handling of window clicks. Each scenario runs on the base type, on the mobile
 * type or on both, which differ in how they find pages and treat clicks. `build` shows a tutorial
 * and collects its reports, and `tap` then works on whichever page is visible.
 */
#include "frame/tutorial/Tutorial.h"

#include "frame/game/GameFrameTest.h"

namespace pellamor {
namespace {

class TutorialTest : public GameFrameTest {
protected:
    /// Each page has its three buttons as direct children, or with `nested` one level down.
    Tutorial& build(const std::string& type, const std::vector<int>& pageNumbers, bool nested = false) {
        const auto button = [](const char* id) { return Json{{"type", "button"}, {"id", id}, {"upTexture", "up"}}; };
        const auto group = [](const std::string& id, const Json& children) {
            return Json{{"type", "sprite"}, {"id", id}, {"children", children}};
        };
        const Json buttons = Json::array({button(EXIT), button(NEXT), button(PREVIOUS)});
        Json pages = Json::array();
        for (const int number : pageNumbers) {
            pages.push_back(
                group("page_" + std::to_string(number), nested ? Json::array({group("card", buttons)}) : buttons));
        }
        Json scene = group("tutorial", Json::array({group("pages", pages), button(EXIT)}));
        // `group` has written "sprite"; the type put in its place decides which tutorial is
        // created.
        scene["type"] = type;
        library = inlineLibrary(Json{{"scenes", {{"tutorial", scene}}}}.dump(), {{"up"}});

        auto& tutorial = show<Tutorial>("tutorial");
        // One test may build several tutorials, so the reports of the one before are dropped here.
        reports.clear();
        tutorial.installCallbacks([this](bool completed) { reports.push_back(completed); });
        tutorial.showTutorialScreen();
        return tutorial;
    }

    /// Taps a button of the page that shows for each letter: next, previous or exit.
    static void tap(const Tutorial& tutorial, std::string_view letters) {
        for (const char letter : letters) {
            int index = 0;
            while (!tutorial.getPage(index)->visible()) {
                ++index;
            }
            const char* name = letter == 'n' ? NEXT : letter == 'p' ? PREVIOUS : EXIT;
            tutorial.getPage(index)->descendant(name).dispatch(Event::TRIGGERED);
        }
    }

    static constexpr const char* EXIT = "exit-tutorial-button";
    static constexpr const char* NEXT = "next-tutorial-button";
    static constexpr const char* PREVIOUS = "previous-tutorial-button";

    std::vector<bool> reports;
};

TEST_F(TutorialTest, IsCompletedOnceTheLastPageHasBeenReached) {
    // Having reached the last page counts even after going back: "nnppe" sees page 3, returns to
    // page 1 and exits as completed. In "pnpne" the first tap has no page to go back to, and the
    // exit comes on page 2. "nnnne" taps on after the end and must not report again.
    for (const auto& [taps, completed] :
         {std::pair{"nnn", true}, {"ne", false}, {"nnppe", true}, {"pnpne", false}, {"nnnne", true}}) {
        tap(build("qevpage-tutorial", {1, 2, 3}), taps);
        EXPECT_EQ(reports, std::vector{completed}) << taps;
        tap(build("mobile-tutorial", {1, 2, 3}, true), taps);
        EXPECT_EQ(reports, std::vector{completed}) << taps;
    }
    // With a single page, next ends the tutorial at once, and the expected report is false.
    tap(build("qevpage-tutorial", {1}), "n");
    EXPECT_EQ(reports, std::vector{false});
}

TEST_F(TutorialTest, OnlyTheBaseStopsAtAGapInTheNumbering) {
    const Tutorial& base = build("qevpage-tutorial", {1, 2, 4});
    EXPECT_NE(base.getPage(1), nullptr);
    // Index 2 stands for `page_3`, which is missing, so the base finds nothing there although
    // `page_4` exists.
    EXPECT_EQ(base.getPage(2), nullptr);
    EXPECT_EQ(base.getPage(-1), nullptr);
    EXPECT_NE(build("mobile-tutorial", {1, 2, 4}).getPage(2), nullptr);
}

TEST_F(TutorialTest, TheRootExitButtonShowsAfterTheFirstPage) {
    const Tutorial& tutorial = build("qevpage-tutorial", {1, 2, 3});
    DisplayObject& exit = tutorial.child(EXIT);
    EXPECT_FALSE(exit.visible());
    tap(tutorial, "n");
    EXPECT_TRUE(exit.visible());
    exit.dispatch(Event::TRIGGERED);
    EXPECT_EQ(reports, std::vector{false});
}

TEST_F(TutorialTest, OnlyTheBaseSwallowsWindowClicksUntilItIsDisposed) {
    const auto listener = make<Sprite>();
    int heard = 0;
    Input::instance().on(Input::CLICK, listener.get(), [&heard] { ++heard; });

    build("qevpage-tutorial", {1});
    Input::instance().dispatch(Input::CLICK);
    EXPECT_EQ(heard, 0);
    // Showing the second tutorial disposes the first, which ends its hold on clicks. The count is
    // 1, as the earlier click was swallowed and not delayed.
    build("mobile-tutorial", {1});
    Input::instance().dispatch(Input::CLICK);
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace pellamor
