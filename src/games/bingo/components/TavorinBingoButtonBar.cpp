/*
 * Extends the basic bar with three play buttons, whose handlers look their callback up when
 * pressed, so callbacks may be set after `init`.
 */
#include "games/bingo/components/TavorinBingoButtonBar.h"

#include "scenes/display/Button.h"

namespace pellamor::bingo {

void TavorinBingoButtonBar::init() {
    ButtonBar::init();
    addPlayButton("manual-daub-button", [this] { callIfSet(_callbacks.manualDaub); });
    addPlayButton("freeplay-button", [this] { callIfSet(_callbacks.freePlay); }).setVisible(false);
    addPlayButton("bingopexmill-button", [this] { callIfSet(_callbacks.bingoPexmill); }).setVisible(false);
}

}  // namespace pellamor::bingo
