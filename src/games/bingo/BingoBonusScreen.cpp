/*
 * Carries a bonus round from its setup to the return to the game. The round is stored first, the
 * intro popup starts its music loops, and the end popup stops them and shows the prize. `setup`
 * has to run before the end popup, which takes the prize from the stored round.
 */
#include "games/bingo/BingoBonusScreen.h"

#include "core/sounds/SoundManager.h"
#include "platform/text/TextField.h"

namespace pellamor::bingo {
namespace {

/// A round that won nothing has nothing to tell friends about, so its end popup offers no share. The popup serves
/// every play, so a win offers it again.
void offerShare(Sprite& popup, bool offered) {
    if (auto* toggle = popup.findChild("share_button")) {
        toggle->setVisible(offered);
    }
    if (auto* caption = popup.findChild("share_text")) {
        caption->setVisible(offered);
    }
}

}  // namespace

void BingoBonusScreen::init(LibraryLoader& library) {
    BonusScreen::init(library);
    _screenSize = popupArea();
}

void BingoBonusScreen::setup(const BonusRound& round) {
    _round = round;
}

void BingoBonusScreen::end() {
    callIfSet(_endCallback);
}

void BingoBonusScreen::showIntroPopup(Sprite& popup, Callback callback) {
    if (!_sounds.intro.empty()) {
        playEffect(_sounds.intro);
    }
    std::ranges::for_each(_sounds.introMusic, playMusic);
    runIntroPopup(popup, std::move(callback));
}

void BingoBonusScreen::showEndPopup(Sprite& popup, bool shareToggle, Callback callback) {
    std::ranges::for_each(_sounds.introMusic, stopMusic);
    stopMusic(_sounds.startMusic);
    if (!_sounds.end.empty()) {
        playEffect(_sounds.end);
    }
    fillEndPopup(popup);
    offerShare(popup, _round.prize > 0);
    // Comes after offerShare, so the caller's `shareToggle` is applied to popup parts whose
    // visibility is already set for this prize.
    limitShareToggle(popup, shareToggle);
    runEndPopup(popup, _round.prize, ShareReason::Bonus, std::move(callback));
}

Size BingoBonusScreen::popupArea() const {
    return child("bg").bounds().size();
}

void BingoBonusScreen::fillEndPopup(Sprite& popup) {
    popup.child<TextField>("label").setText(std::to_string(_round.prize));
}

void BingoBonusScreen::playStartMusic() const {
    playMusic(_sounds.startMusic);
}

void BingoBonusScreen::endAfter(double seconds) {
    delay(seconds, [this] { end(); });
}

// A list of 3 and 5 gives 3, then 5, then 0 on every later call, so a stored 0 cannot be told from
// an exhausted list. The list itself shrinks with each taken entry.
int takeFirst(std::vector<int>& entries) {
    if (entries.empty()) {
        return 0;
    }
    const int first = entries.front();
    entries.erase(entries.begin());
    return first;
}

}  // namespace pellamor::bingo
