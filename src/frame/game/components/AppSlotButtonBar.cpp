/*
 * Extends the shared bar with a line selector and a skip button that takes the place of play
 * during free spins. release returns to normal mode, so the next game does not start with the skip
 * button showing.
 */
#include "frame/game/components/AppSlotButtonBar.h"

#include "frame/game/components/Selector.h"
#include "scenes/display/TamselButton.h"

#include <numeric>

namespace pellamor {

void AppSlotButtonBar::init() {
    AppButtonBar::init();
    _linesSelector = &addSelector("lines", "lines_float_menu", &ButtonBarCallbacks::lines);
    _fsSkipButton = &child<TamselButton>("fs_skip_button");
    _fsSkipButton->on(Event::TRIGGERED, this, [this] { callIfSet(_callbacks.fsSkip); });
    setNormalMode();
}

void AppSlotButtonBar::release() {
    AppButtonBar::release();
    setNormalMode();
}

void AppSlotButtonBar::setMaxLines(int maxLines) {
    std::vector<int> counts(std::max(maxLines, 0));
    // A maximum of 3 gives 1, 2, 3; zero or a negative one gives no values.
    std::iota(counts.begin(), counts.end(), 1);
    _linesSelector->setValues(std::move(counts));
}

void AppSlotButtonBar::setLines(int lines) {
    _linesSelector->showValue(lines);
    // The count n sits at index n - 1, so 5 lines of 9 put the 5 first in the window.
    _linesSelector->turnTo(lines - 1);
}

void AppSlotButtonBar::setFreeSpinMode() {
    setPlayOffered(false);
    _fsSkipButton->setVisible(true);
}

void AppSlotButtonBar::setNormalMode() {
    setPlayOffered(true);
    _fsSkipButton->setVisible(false);
}

void AppSlotButtonBar::setInGameStatus() {
    AppButtonBar::setInGameStatus();
    _fsSkipButton->setEnabled(true);
}

void AppSlotButtonBar::setDisabled() {
    AppButtonBar::setDisabled();
    _fsSkipButton->setEnabled(false);
}

}  // namespace pellamor
