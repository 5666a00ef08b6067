/*
 * Supplies the default popups and small display helpers that the slots' feature screens share.
 */
#include "games/slot/MiniGame.h"

#include "core/sounds/SoundManager.h"

namespace pellamor::slot {

void MiniGame::showIntroPopup(Sprite& popup, Callback callback) {
    playEffect("pop_intro");
    runIntroPopup(popup, std::move(callback));
}

void MiniGame::showEndPopup(Sprite& popup, bool /*shareToggle*/, Callback callback) {
    // The toggle passed in is not used. The prize is read through `bonus()`, so a screen whose
    // entry holds no bonus has to override this.
    runEndPopup(popup, bonus().prize, ShareReason::Bonus, std::move(callback));
}

void MiniGame::setShown(bool shown) {
    setVisible(shown);
    setAlpha(shown ? 1 : 0);
}

void MiniGame::setBounds(const Rect& bounds) {
    setPosition(bounds.topLeft());
    setSize(bounds.size());
}

void MiniGame::stopReelSounds() {
    // Stops all five by name, whichever of them is playing.
    for (const char* sound : {"spin_reel", "spin_stop", "spin_reel_up", "spin_reel_loop_up", "spin_reel_loop"}) {
        stopEffect(sound);
    }
}

}  // namespace pellamor::slot
