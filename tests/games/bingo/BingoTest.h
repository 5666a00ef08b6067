/*
 * Opens a bingo library, finds its main screen and cards, and gives the tests short ways to press
 * buttons and read labels and cells. Derived fixtures choose the library by name and put the
 * screen on the stage themselves or through a game, which must happen before a press can reach a
 * button.
 */
#pragma once

#include "games/bingo/BingoMainscreen.h"
#include "games/bingo/BingoTypes.h"
#include "games/bingo/components/Card.h"
#include "platform/display/Children.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/input/Input.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"
#include "scenes/display/GameHeader.h"
#include "scenes/display/TTFStyles.h"
#include "scenes/loaders/ItemTypes.h"
#include "support/Libraries.h"
#include "support/RuntimeTest.h"

namespace pellamor::bingo {

/// A test with a bingo library open. Buttons are pressed through the stage, so a hidden or disabled one does nothing.
class BingoTest : public RuntimeTest {
protected:
    explicit BingoTest(const std::string& libraryName = "bingo_jackpot") {
        // Styles and item types are registered before the library is opened and its scene is
        // requested.
        TTFStyles::registerEmbeddedStyles();
        registerItemTypes(ItemTypes::instance());
        library = openLibrary(libraryName);
        screen = &library->scene<BingoMainscreen>("mainscreen");
        screen->setX(200);  // the bar reaches past its left edge
        cards = childrenOf<Card>(screen->child<Sprite>("cards"));
    }

    Button& button(std::string_view name) const { return screen->descendant<Button>(name); }
    Point centreOf(std::string_view name) const { return button(name).globalBounds().center(); }
    bool isLive(std::string_view name) const { return button(name).visible() && button(name).enabled(); }
    // Taps a place, not an object, so whatever lies on top there gets the tap.
    void press(std::string_view name) const { Input::instance().tap(centreOf(name)); }
    const std::string& text(std::string_view name) const { return screen->descendant<TextField>(name).text(); }
    int shownWon() const { return screen->child<GameHeader>("game_header").won(); }

    Image& cell(int card, int position) const {
        return cards[card]->descendant<Image>("cell_" + std::to_string(position));
    }
    // Positions count from 0 while the texture name ends in the printed number: shows(0, 1,
    // "almost_2").
    bool shows(int card, int position, const std::string& markerAndNumber) const {
        return cell(card, position).texture() == library->getTexture("card_number_" + markerAndNumber);
    }

    Ref<LibraryLoader> library;
    // Not owned; valid as long as the library is.
    BingoMainscreen* screen = nullptr;
    std::vector<Card*> cards;
};

}  // namespace pellamor::bingo
