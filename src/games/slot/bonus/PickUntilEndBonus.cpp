/*
 * Runs a pick game in which each tap uncovers the next entry of a list that is already drawn.
 * start resets the board and opens it; onTouch closes it and calls the subclass's reveal, which
 * must lead to afterPick before another tap counts. afterPick either reopens the board or has
 * endBonus show the prize.
 */
#include "games/slot/bonus/PickUntilEndBonus.h"

#include "core/sounds/SoundManager.h"
#include "games/slot/bonus/Picking.h"
#include "platform/display/Children.h"

namespace pellamor::slot {
namespace {

constexpr double FLIGHT_SECONDS = 0.7;
constexpr double TRAIL_SECONDS = 0.9;
constexpr double BEFORE_PRIZE_SECONDS = 2;
constexpr double AFTER_PRIZE_SECONDS = 1;

}  // namespace

void PickUntilEndBonus::init(LibraryLoader& library) {
    PrizeBonus::init(library);
    _totalWin = &child<TextField>("total_win");
    _movingParticle = &child<ParticleSystem>("moving_particle");
    auto& board = child<Sprite>("targets");
    _targets = childrenOf<Sprite>(board);
    board.on(TouchEvent::TOUCH, this, &PickUntilEndBonus::onTouch);
    reset();
}

void PickUntilEndBonus::setData(PrizeEntry entry) {
    PrizeBonus::setData(std::move(entry));
    // reset writes to the total's text field, so init must have run before any data is set.
    reset();
}

void PickUntilEndBonus::reset() {
    _picksMade = 0;
    _canTouch = false;
    showTotal(0);
    for (Sprite* target : _targets) {
        DisplayObject& cover = target->child(_cover);
        // Only the cover takes touches, so no other part of the target can become the tapped
        // object in its place.
        for (const auto& part : target->children()) {
            part->setTouchable(part.get() == &cover);
        }
        cover.setVisible(true);
        cover.setUseHandCursor(true);
        resetTarget(*target);
    }
}

void PickUntilEndBonus::start() {
    reset();
    playMusic(MUSIC);
    afterPick(false);
}

void PickUntilEndBonus::onTouch(const TouchEvent& event) {
    DisplayObject* cover = tappedAlone(event);
    if (_canTouch && cover && cover->name() == _cover && cover->touchable()) {
        _canTouch = false;
        cover->setTouchable(false);
        flare(*cover->parent());
        // The first tap reveals pick 0 and the second pick 1, whichever targets are chosen.
        reveal(*cover->parent(), *cover, _picksMade++);
    }
}

void PickUntilEndBonus::afterPick(bool endsGame) {
    // With 5 picks on 3 targets the game ends after the third. With an empty list, start itself
    // leads to the end.
    _canTouch = !endsGame && _picksMade < std::min(std::ssize(bonus().picksArray), std::ssize(_targets));
    if (!_canTouch) {
        delay(BEFORE_PRIZE_SECONDS, &PickUntilEndBonus::endBonus);
    }
}

void PickUntilEndBonus::endBonus() {
    // Replaces whatever total the picks had built up with the drawn prize.
    showTotal(prize());
    stopMusic(MUSIC);
    endAfter(AFTER_PRIZE_SECONDS);
}

void PickUntilEndBonus::flyToken(const DisplayObject& cover, Point destination) {
    flyEmitter(*_movingParticle, globalCenter(cover), destination, FLIGHT_SECONDS, Ease::Out);
    _movingParticle->start(TRAIL_SECONDS);
}

void PickUntilEndBonus::showTotal(int coins) {
    _totalWin->setText(std::to_string(coins));
}

}  // namespace pellamor::slot
