/*
 * Draws the widgets into the window, saves the pictures and compares the light at chosen pixels.
 * showGallery builds the common backdrop, shoot captures and saves the screen, and lightAt turns a
 * pixel into one number. The checks compare two pictures or two places and not fixed colours, so a
 * plain picture has to be taken before a widget covers it.
 */
#include "platform/controls/List.h"
#include "scenes/display/AlertDialog.h"
#include "scenes/display/FadeoutMessages.h"
#include "scenes/display/GameButton.h"
#include "scenes/display/GameHeader.h"
#include "scenes/display/HelpScreen.h"
#include "scenes/display/HourlyBonus.h"
#include "scenes/display/InitialLoader.h"
#include "scenes/display/LoaderIcon.h"
#include "scenes/display/LoadingView.h"
#include "scenes/display/MaskedObject.h"
#include "scenes/display/MaskedScreen.h"
#include "scenes/display/PageIndicator.h"
#include "scenes/display/WidgetTest.h"
#include "scenes/display/renderers/LeaderboardItemRenderer.h"
#include "scenes/display/renderers/LevelUpItemRenderer.h"
#include "scenes/display/renderers/RowRecords.h"
#include "scenes/display/renderers/UnlockedGameItemRenderer.h"

namespace pellamor {
namespace {

/// Draws every widget, and leaves the pictures in build/screens/widgets/ to be looked at.
class WidgetLooksTest : public WidgetTest {
protected:
    WidgetLooksTest() { resizeStage(1264, 711); }

    static Bitmap shoot(const std::string& name) {
        Bitmap screen = Window::instance().capture();
        // Saved before the caller's checks run, so a failing test leaves its picture too.
        writeFile(libraryFile("widgets").parent_path().parent_path() / "screens/widgets" / (name + ".png"),
                  screen.encodePng());
        return screen;
    }

    /// Red, green and blue added up.
    static int lightAt(const Bitmap& screen, Point place) {
        // Each channel is 8 bits wide, so the sum runs from 0 to 765; the top byte is masked away.
        const std::uint32_t pixel = screen.pixel(static_cast<int>(place.x), static_cast<int>(place.y));
        return static_cast<int>((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff));
    }

    /// The gallery, with its game icons open, downloading, locked and announced.
    Sprite& showGallery() {
        Sprite& gallery = show("gallery");
        for (int number = 1; number <= 4; ++number) {
            const auto icon = make<GameButton>(gallery.child<Sprite>(fmt::format("game_{}_btn", number)));
            icon->setComingSoon(number == 4);
            icon->setEnabled(number <= 2);
            // Icon 1 is complete, 2 stands at 0.6, 3 at 0, and 4 is complete but disabled and
            // marked as coming soon.
            icon->setDownloadProgress(number == 2 ? 0.6 : number == 3 ? 0 : 1);
        }
        auto& header = gallery.child<GameHeader>("game_header");
        header.setBalance(128450);
        header.setWon(1200);
        header.setTotalBet(100);
        header.disable();
        gallery.child<PageIndicator>("page_indicator").setNumberOfPages(4);
        gallery.child<PageIndicator>("page_indicator").setCurrentPage(1);
        gallery.child<LoadingView>("loading_view").setProgress(0.7);
        runFor(2);
        return gallery;
    }
};

TEST_F(WidgetLooksTest, TheLoadingScreenFillsEveryStageAndItsBarIsCutAtTheProgress) {
    // The widths are about 1.78, 1.33, 2.17 and 1.78 times the heights, so a background made for
    // one shape alone would leave a corner black.
    for (const auto& [width, height] : {std::pair{1264, 711}, {1200, 900}, {1540, 711}, {1720, 967}}) {
        resizeStage(width, height);
        const auto bulk = make<BulkLibraryLoader>();
        auto& loader = stage.add<InitialLoader>(*bulk, nullptr);
        // Reports 66 of 100 by hand, since nothing is being loaded here.
        bulk->progressCallback()({66, 100});

        const Bitmap screen = shoot(fmt::format("loading_{}x{}", width, height));
        EXPECT_GT(lightAt(screen, {0, 0}), 0);
        // The size is one past the last pixel, hence the 1 taken off.
        EXPECT_GT(lightAt(screen, {stage.stageSize().width - 1, stage.stageSize().height - 1}), 0);
        const DisplayObject& bar = loader.child("main.bar");
        // The first place lies in the filled part and the second beyond the cut. Both are given in
        // the bar's own coordinates, because its place on the screen changes with the stage.
        EXPECT_GT(lightAt(screen, bar.localToGlobal({40, 20})), 2 * lightAt(screen, bar.localToGlobal({294, 20})));
        // Taken away before bulk goes at the end of the turn, and before the next size is drawn.
        loader.dispose();
    }
}

TEST_F(WidgetLooksTest, TheOverlaysDimWhatLiesBeneathThem) {
    // An icon beside the alert and the spinner.
    const Point beside = centreOf(showGallery().child("game_1_btn"));
    const int light = lightAt(shoot("gallery"), beside);

    LoaderIcon::getInstance().startLoading();
    LoaderIcon::getInstance().setProgress(42, 100);
    runFor(1);
    // Half the light is left under the spinner's mask. The tolerance of 3 allows one step of
    // rounding in each channel.
    EXPECT_NEAR(lightAt(shoot("spinner"), beside), light * 0.5, 3);

    LoaderIcon::getInstance().finishLoading();
    AlertDialog::getInstance().setMessage("Fail during transaction. You have not been charged for this operation!");
    runFor(1);
    // Were the spinner's mask still up, only 0.4 of a half, 0.2, would be left.
    EXPECT_NEAR(lightAt(shoot("alert"), beside), light * 0.4, 3);
}

TEST_F(WidgetLooksTest, TheSpotlightsLeaveTheirHolesBright) {
    Sprite& gallery = showGallery();
    const Point icon = centreOf(gallery.child("game_2_btn"));
    const Point oblong = centreOf(gallery.child("oblong"));
    const Bitmap plain = Window::instance().capture();
    const auto expectOnlyIconBright = [&](const Bitmap& screen) {
        // A hole must leave the icon as it was, while the oblong has to lose more than half its
        // light.
        EXPECT_NEAR(lightAt(screen, icon), lightAt(plain, icon), 3);
        EXPECT_LT(lightAt(screen, oblong), lightAt(plain, oblong) / 2);
    };

    // The cast to a reference throws if the first child is of another type.
    auto& page = dynamic_cast<MaskedObject&>(show("tutorial_page").childAt(0));
    page.focusElements();
    expectOnlyIconBright(shoot("tutorial_spotlight"));
    page.clear();

    MaskedScreen::getInstance().focusElement(&gallery.child("game_2_btn"), "Select a game to play.");
    // The second focus must not darken the icon that the first one lifted.
    MaskedScreen::getInstance().focusElement(&gallery.child("game_header.balance_label"));
    runFor(1);
    expectOnlyIconBright(shoot("spotlight"));
}

TEST_F(WidgetLooksTest, TheOtherWidgetsEachDrawSomething) {
    Sprite& gallery = showGallery();
    const Bitmap plain = Window::instance().capture();
    const auto shootAndRemove = [&](DisplayObject& widget, const std::string& name) {
        // The widget is gone before the next one is shot, so each is compared with the same plain
        // gallery.
        EXPECT_TRUE(shoot(name).pixels != plain.pixels) << name;
        widget.removeFromParent();
    };

    auto& messages = gallery.addChild(FadeoutMessages::instance());
    messages.pushMessage("${bingo_pexmill_end_winning}", {250}, Rect{0, 0, 760, 530});
    messages.pushMessage("Miss", {}, Rect{800, 430, 30, 20}, WHITE, 14);
    messages.pushPositiveMessage(Rect{400, 470, 500, 100});
    runFor(0.5);
    shootAndRemove(messages, "floating_messages");

    auto& help = show<HelpScreen>("helpscreen");
    help.showHelpScreen();
    shootAndRemove(help, "help");

    auto& bonus = show<HourlyBonus>("hourly_bonus");
    bonus.openPopup(1500);
    runFor(2.6);
    shootAndRemove(bonus, "hourly_bonus");
}

TEST_F(WidgetLooksTest, EveryKindOfRowIsDrawn) {
    Sprite& rows = show("rows");
    const Bitmap empty = Window::instance().capture();
    const std::vector<Friend> friends = {{"1", "Ana Maria Silva"}, {"2", "Bo Lindqvist"}, {"3", "Chidi Okafor"}};
    // Selecting the second row draws one selected row in each list. The callers spell out the
    // vector's type, since a bare braced list could not tell the lambda what Entry is.
    const auto fill = [&]<class Entry>(std::string_view name, const std::vector<Entry>& entries) {
        rows.child<List>(name).setItems(entries);
        rows.child<List>(name).setSelectedIndex(1);
    };
    fill("coin_list", std::vector<CoinPack>{{5000, "0.99"}, {30000, "4.99", true}, {80000, "10.00", false, true}});
    fill("collect_list",
         std::vector<AppRequest>{{"1", "Ana Silva", "", "Free coins!"}, {"2", "Bo", "", "Free spins!"}});
    fill("friend_list", friends);
    fill("small_friend_list", friends);
    fill("leader_board_list",
         std::vector<LeaderboardEntry>{{"11", "Ana Maria da Silva", 980400}, {"12", "You", 95100}});
    fill("level_up_list", std::vector<LevelUpEntry>{{"Maximum bet: 20"}, {"A new game is open"}});
    fill("unlocked_list",
         std::vector<UnlockedGameEntry>{{library().getTexture("icon_0")}, {library().getTexture("icon_1")}});
    runFor(0.1);

    const Bitmap filled = shoot("rows");
    for (const auto& child : rows.children()) {
        if (const auto* list = dynamic_cast<const List*>(child.get())) {
            // Each list filled above has at least two entries, so row 1 exists. A list left blank
            // would show the same light as in the empty picture.
            const Point middle = centreOf(*list->rowAt(1));
            EXPECT_NE(lightAt(filled, middle), lightAt(empty, middle)) << list->name();
        }
    }
    EXPECT_EQ(textOf(*rows.child<List>("level_up_list").rowAt(0), "text"), "Maximum bet: 20");
}

}  // namespace
}  // namespace pellamor
