/*
 * Lets the player choose one of five holes, then plays a chain of steps that ends with a
 * multiplier written on each hole. The click starts two timers. One leads to the jump clip, whose
 * end starts the landing clip, whose end fills in the texts; the other starts the free spins
 * without waiting for that chain. The choice does not affect the multiplier, which `start` has
 * already loaded, and `reset` puts the scene back for another round.
 */
#include "games/slot/freespin/PickVariableMultiplierFreespin.h"

#include "core/sounds/SoundManager.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

namespace pellamor::slot {
namespace {

constexpr int TOTAL_HOLES = 5;
constexpr Point RESTING_PLACE{275, 36};
/// From the hole's bottom right corner to the landing clip's.
constexpr Point LANDING_OFFSET{-9, 77};
constexpr double BEFORE_JUMP_SECONDS = 0.5;
// Counted from the click, like the half second before the jump, so both clips and the time to read
// the multipliers share the other 7 seconds.
constexpr double OPENING_SECONDS = 7.5;

}  // namespace

void PickVariableMultiplierFreespin::setupAssets() {
    RevealFreespin::setupAssets();
    _holes.clear();
    for (int index = 0; index < TOTAL_HOLES; ++index) {
        const std::string number = std::to_string(index);
        const Hole hole{&_intro->child<Button>("ice_holes.fs-pick-button-" + number),
                        &_intro->child<TextField>("ice_txts.text_" + number),
                        &_intro->child<TextField>("ice_disabaled_txts.text_disabled_" + number)};
        hole.button->off(Event::TRIGGERED, this);
        // Looks the hole up at the click: a reference taken here could dangle once `push_back`
        // moves the elements.
        hole.button->on(Event::TRIGGERED, this, [this, index] { pick(_holes[index]); });
        _holes.push_back(hole);
    }
    _jump = &_intro->child<MovieClip>("penguinAnimation_1");
    _landing = &_intro->child<MovieClip>("penguinAnimation_2");
    _penguinStatic = &_intro->child("penguinStatic");
}

void PickVariableMultiplierFreespin::reset() {
    RevealFreespin::reset();
    for (const Hole& hole : _holes) {
        hole.button->setEnabled(true);
        hole.button->setVisible(true);
        hole.text->setText("");
        hole.dimmedText->setText("");
    }
    for (MovieClip* clip : {_jump, _landing}) {
        // A round cut short can leave a `once` listener waiting, which would fire in the next
        // round with the old hole.
        clip->off(Event::COMPLETE, this);
        clip->stop();
        clip->setLoop(false);
        clip->setVisible(false);
        clip->setPosition(RESTING_PLACE);
    }
    _penguinStatic->setVisible(true);
}

void PickVariableMultiplierFreespin::pick(const Hole& picked) {
    playEffect("click_button");
    for (const Hole& hole : _holes) {
        hole.button->setEnabled(false);
        hole.button->setVisible(false);
    }
    // `picked` refers to an element of `_holes`, so that vector must stay unchanged until the last
    // clip has ended.
    delay(BEFORE_JUMP_SECONDS, [this, &picked] { jump(picked); });
    delay(OPENING_SECONDS, [this] { getReadyForFreespins(); });
}

void PickVariableMultiplierFreespin::jump(const Hole& picked) {
    _penguinStatic->setVisible(false);
    _jump->setVisible(true);
    _jump->once(Event::COMPLETE, this, [this, &picked] { land(picked); });
    _jump->restart();
    playEffect("penguim_jump_start");
}

void PickVariableMultiplierFreespin::land(const Hole& picked) {
    const Rect hole = picked.button->bounds();
    _landing->setPosition(Point{hole.right() - _jump->width(), hole.bottom() - _jump->height()} + LANDING_OFFSET);
    _jump->setVisible(false);
    _landing->setVisible(true);
    _landing->once(Event::COMPLETE, this, [this, &picked] { reveal(picked); });
    _landing->restart();
    playEffect("penguim_jump_end");
}

void PickVariableMultiplierFreespin::reveal(const Hole& picked) {
    std::vector<int> others = otherMultipliers();
    // Four are left when a pool of five holds the drawn one. With any other number the texts stay
    // blank, and the timer in `pick` still starts the free spins.
    if (others.size() != TOTAL_HOLES - 1) {
        return;
    }
    auto other = others.begin();
    for (const Hole& hole : _holes) {
        // Compares addresses, so `picked` must be the element itself and not a copy. With 4 drawn
        // and {10, 2, 5, 3} left over, picking the second hole shows X10, X4, X2, X5, X3.
        const bool isPicked = &hole == &picked;
        (isPicked ? hole.text : hole.dimmedText)
            ->setText("X" + std::to_string(isPicked ? _currentMultiplier : *other++));
    }
    playEffect("multiplier_reveal");
}

}  // namespace pellamor::slot
