// How the main screen presents a ticket: the spin, the splash of every win, then one prize at a time.
#include "core/events/GameEvent.h"
#include "core/l10n/LocalizationProvider.h"
#include "core/sounds/SoundManager.h"
#include "games/slot/RoundSummary.h"
#include "games/slot/SlotView.h"
#include "games/slot/component/PaylinesPanel.h"
#include "games/slot/component/Reel.h"
#include "platform/display/MovieClip.h"

namespace pellamor::slot {

void SlotView::setSymbols(const Grid& grid) {
    _reel->setDrawnSymbols(grid);
}

// Keeps its own copy of the ticket, since the landing, the splash and the return from a feature
// all read it later. The tags stay locked until proceed, or until a hurried landing in
// presentPrizes.
void SlotView::onPlay(const SlotTicket& ticket) {
    _currentTicket = ticket;
    _isPlaying = true;
    // This clears _isOnFreespin too, so startFreespin counts only when called after onPlay and
    // before the reels land.
    _stopping = _isOnFreespin = _gameEnded = _freespinEnded = _bonusEnded = false;

    _payLinePanel->reset();
    _payLinePanel->resetLines();
    _payLinePanel->lockTags();
    _baseGameLogo->restart();

    // For this landing alone: those of the free spins, and the one after a feature, are no new round's.
    _reel->once(Event::COMPLETE, this, &SlotView::onReelStopped);
    _reel->spin(ticket.drawnSymbols, ticket.dramaIndexes, ticket.dramaDuration);

    // Steps through 1 and 2 in turn: 1 % 2 + 1 is 2, and 2 % 2 + 1 is 1. It changes nowhere else,
    // so onReelStopped stops the same theme that was started here.
    _musicThemeCounter = _musicThemeCounter % MUSIC_THEME_SET_LENGTH + 1;
    playEffect("general");
    SoundManager::instance().playSound(spinTheme(), SoundManager::CHANNEL_MUSIC);
}

// Acts once per play; a repeated call returns at once. Running reels are cut short, and their
// landing then finds _stopping set. During the splash of an ordinary win the round proceeds
// immediately, but the splash of a feature runs its full time.
void SlotView::stopPlay() {
    if (!std::exchange(_isPlaying, false)) {
        return;
    }
    _stopping = true;
    if (_reel->isPlayingReels()) {
        _reel->ceaseRunningSpin();
    } else if (!hasFeature()) {
        _payLinePanel->reset();
        _reel->stopAnimation();
        skipAnimations();
    }
}

// A ticket with both features marks the free spins as ended on the first call and the bonus on the
// second. The flags choose between the before and after phrases in announce.
void SlotView::onMinigameEnd() {
    (_currentTicket.isFreespin && !_freespinEnded ? _freespinEnded : _bonusEnded) = true;
    // Spinning and stopping at once puts the paid spin's symbols back on the reels.
    _reel->spin(_currentTicket.drawnSymbols);
    _reel->ceaseRunningSpin();
    _payLinePanel->animate(_currentTicket.prizeList);
    _reel->animate(winningCells(_currentTicket), false, false, true);
}

// From here on, each prize swap passes the ended state to the reel's animation.
void SlotView::finish(int coins) {
    setCredits(coins);
    _gameEnded = true;
}

// The panel stays on hold afterwards, until continueLineAnimations lifts it.
void SlotView::stopReelsAnimation() {
    _reel->stopAnimation();
    pauseLineAnimations();
    _payLinePanel->stopAnimation();
}

void SlotView::continueLineAnimations() {
    _payLinePanel->setOnHold(false);
}

void SlotView::pauseLineAnimations() {
    _payLinePanel->setOnHold(true);
}

// A landing without prizes, or one that startFreespin has marked, skips the splash and goes
// straight to PROCEED.
void SlotView::onReelStopped() {
    stopMusic(spinTheme());
    if (_isOnFreespin || _currentTicket.prizeList.empty()) {
        proceed();
    } else {
        presentPrizes();
    }
}

// Animates the cells of every prize together; onPrizeSwapped later shows them one at a time.
void SlotView::presentPrizes() {
    _reel->stopAnimation();
    _payLinePanel->animate(_currentTicket.prizeList);
    for (const PrizeEntry& entry : _currentTicket.prizeList) {
        _reel->animate(entry.toAnimate, true, entry.isFeature());
    }
    _reel->animateExpandables(winningCells(_currentTicket));
    dispatch(GameEvent::PRIZE);
    // The total is set here only for a ticket with a feature, and from winBeforeFeatures, as the
    // feature has yet to be played.
    if (hasFeature()) {
        setTotalWin(winBeforeFeatures(_currentTicket));
    }

    if (_stopping) {
        _payLinePanel->unlockTags();
    }
    // Even a player in a hurry gets to see what has won a feature.
    if (!_stopping || hasFeature()) {
        // The handle is kept so that a tap can tell whether the splash is still on, and
        // skipAnimations can cancel it.
        _splashEnd = delay(PaylinesPanel::animationSeconds(), &SlotView::skipAnimations);
    } else {
        proceed();
    }
}

// Reached from the timer, a tap or stopPlay. Cancelling the timer keeps it from proceeding a
// second time after an early skip.
void SlotView::skipAnimations() {
    _splashEnd.cancel();
    _reel->hideDramaItems();
    proceed();
}

// The dispatch comes last, so a listener that starts the next play from within it does not have
// its new state or locked tags undone here.
void SlotView::proceed() {
    _isPlaying = false;
    _payLinePanel->unlockTags();
    dispatch(GameEvent::PROCEED);
}

void SlotView::onPrizeSwapped(const Event& event) {
    const auto& prize = event.data<PrizeEntry>();
    _reel->stopAnimation();
    _reel->hideDramaItems();
    _reel->animate(prize.toAnimate, true, false, _gameEnded);
    announce(prize);
}

void SlotView::announce(const PrizeEntry& prize) {
    const auto say = [this](const std::string& phrase, const TextArguments& args) {
        pushMessage(phrase, true, 0, args);
    };
    // An entry marked as both bonus and free spin gets the bonus phrase. Before the feature has
    // been played there is no amount to tell, so the argument is an empty text.
    if (prize.bonus) {
        _bonusEnded ? say("${slot_bonus_phrase_after}", {prize.prize}) : say("${slot_bonus_phrase_before}", {""});
    } else if (prize.freespin) {
        _freespinEnded ? say("${slot_freespin_phrase_after}", {prize.prize})
                       : say("${slot_freespin_phrase_before}", {""});
    } else {
        // A scatter pay has no count of its own.
        const auto count = prize.count > 0 ? prize.count : std::ssize(prize.toAnimate);
        // An entry with a count of 4 says 4; one with a count of 0 and three cells to animate says
        // 3.
        say("${slot_won_phrase}", {count, LocalizationProvider::getLocalizedString(prize.name), prize.prize});
    }
}

}  // namespace pellamor::slot
