/*
 * Carries a side game's gamble from show until it is reported, and runs the collect buttons.
 * Derived screens play the game itself through gamble() and must report it once it is over. After
 * that the optional is empty, and gamble() throws until the next show.
 */
#include "games/blackjack/sidegames/SideGameScreen.h"

#include "games/blackjack/BlackjackGame.h"
#include "games/blackjack/math/SideGameOdds.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/IncrementalLabel.h"

namespace pellamor::blackjack {

void SideGameScreen::setup() {
    BoardScreen::setup();
    _textFieldGamble = &_mainElement->child<IncrementalLabel>("textfield-gamble-value");
    _buttonCollect = &_mobileButtonBar->child<BaseButton>("button-collect");
    _buttonHalfCollect = &_mobileButtonBar->child<BaseButton>("button-half-collect");
    _buttonCollect->on(Event::TRIGGERED, this, &SideGameScreen::fullCollect);
    _buttonHalfCollect->on(Event::TRIGGERED, this, &SideGameScreen::halfCollect);
}

void SideGameScreen::show() {
    // Made before startGame, so that the derived screen finds a gamble to play with.
    _gamble.emplace(_sideGame, _gameReference->purse());
    startGame();
    setVisible(true);
}

void SideGameScreen::leave() {
    cancelMotion();
    disableControls();
    // The gamble has already been reported when the player leaves while the screen is waiting to
    // close.
    if (!_gamble) {
        return;
    }
    if (!_gamble->isOver()) {
        _gamble->collectAll();
    }
    reportGamble();
}

double SideGameScreen::bonusGamble() const {
    return _gameReference->purse().bonusGamble;
}

void SideGameScreen::updateTexts() {
    showAmounts(_gameReference->purse().creditsCollected);
    _textFieldGamble->setValue(std::floor(bonusGamble()));
}

void SideGameScreen::enableMenu(bool enabled) {
    _buttonCollect->setEnabled(enabled);
    _buttonHelp->setEnabled(enabled);
    // Half collecting also depends on the amount: at 1 coin the button stays disabled although the
    // rest of the menu is enabled.
    _buttonHalfCollect->setEnabled(enabled && canHalve(bonusGamble()));
}

void SideGameScreen::halfCollect() {
    gamble().collectHalf();
    updateTexts();
    enableMenu(true);
}

void SideGameScreen::fullCollect() {
    // Another tap on collect would find no gamble after the report below, so the controls go
    // first.
    disableControls();
    gamble().collectAll();
    updateTexts();
    reportGamble();
    close();
}

void SideGameScreen::reportGamble() {
    // The history has to be read before the reset destroys the gamble.
    _gameReference->setBonusHistory(gamble().history());
    _gamble.reset();
    // With no credits collected, the mark that this side game was played is taken back.
    if (_gameReference->purse().creditsCollected == 0) {
        Features& features = _gameReference->features();
        (_sideGame == SideGame::HiLo ? features.playedHiLo : features.playedFindTheKing) = false;
    }
}

}  // namespace pellamor::blackjack
