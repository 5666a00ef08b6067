/*
 * Adds a turning mill and its looped sound to the common replay. The overrides call the base
 * screen and start or stop the mill around it: it runs while balls are drawn and rests during
 * prizes and after the round. One flag, _isAnimating, steers the rotation, and changes together
 * with the sound.
 */
#include "games/bingo/DorvelView.h"

#include "core/sounds/SoundManager.h"
#include "games/bingo/components/DorvelExtraball.h"
#include "platform/display/MovieClip.h"

namespace pellamor::bingo {
namespace {

// In radians a frame.
constexpr float MILL_SPEED = 0.04F;
// At this speed a full turn takes about 79 frames, against about 157 at the normal one.
constexpr float TURBO_MILL_SPEED = 0.08F;

}  // namespace

void DorvelView::init() {
    BingoMainscreen::init();
    _dorvelExtraball = &child<DorvelExtraball>("extraball");
    // The base init has to come first, since it fills _cards.
    _dorvelExtraball->setCards(_cards);
    _logo = &child<MovieClip>("logo");
    _mill = &child<Image>("mill");
    on(Event::ENTER_FRAME, this, &DorvelView::turnMill);
}

void DorvelView::playBaseGame(const std::vector<BingoState>& states) {
    BingoMainscreen::playBaseGame(states);
    _logo->restart();
    startMill();
}

void DorvelView::playExtraballGame(const BingoState& state) {
    // The panel has the state before the base screen begins to replay it.
    _dorvelExtraball->pushState(state);
    BingoMainscreen::playExtraballGame(state);
}

void DorvelView::finish(int balance) {
    BingoMainscreen::finish(balance);
    stopMill();
}

void DorvelView::playPrizes() {
    BingoMainscreen::playPrizes();
    stopMill();
}

void DorvelView::resume() {
    // Needs a state that has been shown. The mill starts before the base call, so that if the base
    // ends the round, the stop comes last and the mill does not run on.
    if (!_lastAnimatedState->isLastState) {
        startMill();
    }
    BingoMainscreen::resume();
}

void DorvelView::setPatterns(const std::vector<BingoPattern>& patterns) {
    BingoMainscreen::setPatterns(patterns);
    _dorvelExtraball->setPatterns(patterns);
}

void DorvelView::endBaseGame() {
    stopMill();
    BingoMainscreen::endBaseGame();
}

void DorvelView::onDispose() {
    // A looped effect would otherwise outlive the screen.
    if (_isAnimating) {
        stopMill();
    }
    BingoMainscreen::onDispose();
}

void DorvelView::startMill() {
    _isAnimating = true;
    loopEffect(DorvelExtraball::MILL_SOUND);
}

void DorvelView::stopMill() {
    _isAnimating = false;
    stopEffect(DorvelExtraball::MILL_SOUND);
}

void DorvelView::turnMill() {
    if (_isAnimating) {
        // Runs on every frame and reads _isTurbo each time, so a change of speed shows at once.
        _mill->setRotation(_mill->rotation() - (_isTurbo ? TURBO_MILL_SPEED : MILL_SPEED));
    }
}

}  // namespace pellamor::bingo
