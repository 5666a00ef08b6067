/*
 * Runs the frame around an opening whose content the subclasses supply. `getReady` shows it with
 * its music, `start` loads the spins and lays this object over the slot view, and
 * `getReadyForFreespins` fades it out and sets the reels off. A subclass calls that last step
 * itself once its reveal is done.
 */
#include "games/slot/freespin/RevealFreespin.h"

#include "core/sounds/SoundManager.h"
#include "core/utils/RandomSort.h"
#include "games/slot/SlotView.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

namespace pellamor::slot {
namespace {

constexpr double FADE_SECONDS = 1;
constexpr double BEFORE_FIRST_SPIN_SECONDS = 2.5;

}  // namespace

void RevealFreespin::setupAssets() {
    MultiplierFreespin::setupAssets();
    _intro = &child<Sprite>("intro");
}

void RevealFreespin::getReady() {
    prepare();
    _intro->setVisible(true);
    std::ranges::for_each(_music, playMusic);
}

void RevealFreespin::start() {
    // Comes first because it sets `_currentMultiplier`, which the text below and
    // `otherMultipliers` read.
    loadPlayList();
    if (_multiplierTextfield) {
        _multiplierTextfield->setText(std::to_string(_currentMultiplier));
    }
    showFreespinLook();
    _slotView->addChild(*this);
    _slotView->hideAppButtonBar(false);
}

void RevealFreespin::getReadyForFreespins() {
    tween(*_intro, FADE_SECONDS).alpha(0).then([this] {
        removeFromParent();
        std::ranges::for_each(_music, stopMusic);
        // `getReady` makes the intro visible but leaves its alpha alone, so a further round needs
        // this. Done after the removal, it cannot flash up again.
        _intro->setAlpha(1);
    });
    playMusic("freespins_loop");
    // Where there is an app bar, that has the skip button.
    _skip->setVisible(!_slotView->appButtonBar());
    _slotView->showAppButtonBar(false);
    // The fade takes the first of these 2.5 seconds, so the opening is gone before the reels turn.
    delay(BEFORE_FIRST_SPIN_SECONDS, [this] { proocedFreespin(); });
}

std::vector<int> RevealFreespin::otherMultipliers() const {
    std::vector<int> others = multiplierPool();
    // Removes one entry at most: {2, 3, 3, 5} with 3 drawn leaves {2, 3, 5}.
    if (const auto drawn = std::ranges::find(others, _currentMultiplier); drawn != others.end()) {
        others.erase(drawn);
    }
    randomSort(others, decorRandom());
    return others;
}

}  // namespace pellamor::slot
