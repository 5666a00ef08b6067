/*
 * Supplies the shared fixture for tests that show scenes from a library and press what is on them.
 * The constructor registers fonts, text styles and item types before it opens the library, so that
 * scenes can be built with the right classes.
 */
#pragma once

#include "core/AppFonts.h"
#include "frame/FrameItemTypes.h"
#include "frame/game/BonusItemType.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "scenes/display/TTFStyles.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

namespace pellamor {

// Makes these methods public for the tests. The fixture registers this class itself as the bonus
// screen type, so a scene can be shown as one.
class OpenBonusScreen : public BonusScreen {
public:
    using BonusScreen::limitShareToggle;
    using BonusScreen::playBGAnimations;
    using BonusScreen::runEndPopup;
    using BonusScreen::runIntroPopup;
    using BonusScreen::stopBGAnimations;
};

/// A test with the scenes of the fixture library "game_frame".
class GameFrameTest : public RuntimeTest {
protected:
    GameFrameTest() {
        registerAppFonts();
        TTFStyles::registerEmbeddedStyles();
        frame::registerItemTypes(ItemTypes::instance());
        addBonusScreen<OpenBonusScreen>(ItemTypes::instance(), "test-bonus");
        library = openLibrary("game_frame");
    }

    template <class T = Sprite>
    T& show(std::string_view scene) {
        // The reference is to the object on the stage, so it must not be used once that object is
        // gone.
        return Stage::instance().addChild(library->scene<T>(scene));
    }

    void press(const DisplayObject& object, double seconds = Runtime::STEP) {
        // The point is worked out once: the release happens there even if the object moves or
        // disappears in between.
        const Point point = object.globalBounds().center();
        Input::instance().press(point);
        runFor(seconds);
        Input::instance().release(point);
    }

    Ref<LibraryLoader> library;
};

}  // namespace pellamor
