#include "games/blackjack/BoardScreen.h"

#include "games/blackjack/BlackjackGame.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/IncrementalLabel.h"

#include <algorithm>

namespace pellamor::blackjack {
namespace {

constexpr float HEADER_TOP = 55;
// The lobby's header and ours are both stretched to the stage's width, so the lobby's reaches equally far down into
// ours, in our header's units, at every width; the amounts show from this line down. In a window wider than 16:9 the
// top above would leave them under the lobby's header.
constexpr float CLEAR_OF_LOBBY_HEADER = 47;

void stretchTo(Sprite& strip, float width) {
    strip.setScale(width / strip.localBounds().width);
}

}  // namespace

void BoardScreen::setup() {
    _mainElement = &child<Sprite>("main_element");
    _mobileHeader = &child<Sprite>("mobile_elements.header");
    _mobileButtonBar = &child<Sprite>("mobile_elements.button_bar");
    child("web_elements").setVisible(false);

    _textFieldWinnings = &_mobileHeader->child<IncrementalLabel>("textfield-winnings");
    _textFieldStake = &_mobileHeader->child<IncrementalLabel>("textfield-stake");
    _textFieldCredit = &_mobileHeader->child<IncrementalLabel>("textfield-credit");

    _buttonHelp = &_mobileButtonBar->child<BaseButton>("button-help");
    _buttonHelp->on(Event::TRIGGERED, this, [this] { callIfSet(_helpScreenCallback); });
}

void BoardScreen::setScreenDimensions(const ScreenRoom& room) {
    stretchTo(*_mobileHeader, room.stage.width);
    stretchTo(*_mobileButtonBar, room.stage.width);
    const float headerHeight = _mobileHeader->height();
    const float barHeight = _mobileButtonBar->height();
    _mobileHeader->setPosition(
        {0, std::max(HEADER_TOP * room.gameScale, CLEAR_OF_LOBBY_HEADER * _mobileHeader->scaleY())});
    _mobileButtonBar->setPosition({0, room.stage.height - barHeight});

    // The board fills the room between header and bar, as wide as the window allows. A scale taken from the free
    // height alone shrank it in tall windows, where it has the most room.
    const float top = _mobileHeader->y() + headerHeight;
    const float scale =
        std::min((_mobileButtonBar->y() - top) / BOARD_SIZE.height, room.stage.width / BOARD_SIZE.width);
    _mainElement->setScale(scale);
    _mainElement->setPosition({(room.stage.width - BOARD_SIZE.width * scale) / 2, top});
}

void BoardScreen::showAmounts(double stake) {
    _textFieldWinnings->setValue(std::floor(_gameReference->purse().won()));
    _textFieldStake->setValue(stake);
    _textFieldCredit->setValue(_gameReference->credits());
}

}  // namespace pellamor::blackjack
