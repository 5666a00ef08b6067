// How the slot game shows a ticket's free spins and then its bonus. Their wins are in the ticket's total already.
#include "frame/game/SceneSwitcher.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "games/slot/SlotGame.h"
#include "games/slot/SlotView.h"
#include "games/slot/freespin/MultiplierFreespin.h"
#include "platform/display/Stage.h"
#include "platform/log/Logger.h"
#include "platform/text/TextField.h"
#include "scenes/loaders/LibraryLoader.h"
#include "services/user/User.h"

#include <ranges>

namespace pellamor::slot {
namespace {

constexpr Logger LOG{"SlotGame"};
constexpr const char* FREESPIN_PHRASE = "${slot_freespin_phrase_before}";
constexpr const char* BONUS_PHRASE = "${slot_bonus_phrase_before}";

/// The last entry that has this kind of feature; the ticket must hold one.
template <class Feature>
const PrizeEntry& lastEntryWith(const SlotTicket& ticket, std::optional<Feature> PrizeEntry::*feature) {
    return *std::find_if(ticket.prizeList.rbegin(), ticket.prizeList.rend(),
                         [&](const PrizeEntry& entry) { return (entry.*feature).has_value(); });
}

}  // namespace

void SlotGame::scalePopupMobile(Sprite& popup) const {
    // The game's own scale is divided out because the popup is scaled along with the game. With a
    // stage height of 800, a bar of 80, a game scale of 1.5 and a popup 960 high, the result is
    // 720 / 1.5 / 960 = 0.5, which shows the popup 720 high.
    const float room = Stage::instance().stageSize().height - (_bar ? _bar->height() : 0);
    popup.setScale(room / scaleY() / popup.localBounds().height);
}

// Free spins go before a bonus when the ticket has both. _minigameStarted makes onProceed ignore
// the main screen until leaveFeature lowers it. Auto-play that ends here is not resumed after the
// feature.
void SlotGame::startFeature() {
    _minigameStarted = true;
    if (_isAutoPlay) {
        disableAutoPlay();
    }
    disableActionsForPlay();
    LOG.info("The round goes on in its {}", _isOnFreespin ? "free spins" : "bonus game");
    _isOnFreespin ? startFreespins() : startBonus();
}

// Both features pass an entry that lives in _currentTicket, which is not replaced before the next
// purchase. The prize and the end callback have to be in place before the mini-game starts, and
// starting it is left to the caller.
void SlotGame::handOver(MiniGame& game, const PrizeEntry& entry, Callback onEnded) {
    game.setData(entry);
    game.setEndCallback(std::move(onEnded));
    game.setShareCoinsCallback(_shareCoinsCallback);
    hideAppButtonBar();
}

void SlotGame::startFreespins() {
    if (!_freespin) {
        LOG.error("The game has no free-spin game");
        // The round goes on to its bonus or its end; the settlement does not depend on the feature
        // having been shown.
        leaveFeature();
        return;
    }
    const PrizeEntry& entry = lastEntryWith(_currentTicket, &PrizeEntry::freespin);
    _slotView->pushMessage(FREESPIN_PHRASE, true, 0, {""});
    handOver(*_freespin, entry, guard(&SlotGame::onFreespinsEnded));

    Sprite* popup = _scenes->findPopup(_freespin->getIntroPopupName());
    if (!popup) {
        _freespin->getReady();
        playFreespins();
        return;
    }
    if (auto* count = popup->findChild<TextField>("fs_total")) {
        count->setText(std::to_string(entry.count));
    }
    _scenes->present(*popup);
    _freespin->showIntroPopup(*popup, guard(&SlotGame::playFreespins));
}

void SlotGame::playFreespins() {
    _scenes->fadeTo(0);
    _slotView->stopBGAnimations();
    _slotView->hidePlayButton();
    showAppButtonBar();
    _freespin->start();
    if (_bar) {
        _bar->setFreeSpinMode();
    }
}

void SlotGame::skipFreespin() {
    if (_freespin) {
        _freespin->skipFreespin();
    }
}

void SlotGame::onFreespinsEnded() {
    _slotView->playBGAnimations();
    _slotView->showPlayButton();
    hideAppButtonBar();
    if (_bar) {
        _bar->setNormalMode();
    }

    // Both endings share this callback: an end popup is given it to run, and without a popup it is
    // called right after the mini-game's end.
    const auto share = guard([this] { shareFeatureOnce("freespins", [this] { onBonusChangeScreenEnded(); }); });
    if (Sprite* popup = _scenes->findPopup(_freespin->getEndPopupName())) {
        _scenes->present(*popup);
        _freespin->showEndPopup(*popup, _user->fbLogged(), share);
    } else {
        _freespin->end();
        share();
    }
}

void SlotGame::startBonus() {
    const PrizeEntry& entry = lastEntryWith(_currentTicket, &PrizeEntry::bonus);
    _bonus = _library->findScene<MiniGame>(entry.name);
    if (!_bonus) {
        LOG.error("The game has no bonus scene '{0}'", entry.name);
        leaveFeature();
        return;
    }
    _slotView->pushMessage(BONUS_PHRASE, true, 0, {""});
    handOver(*_bonus, entry, guard(&SlotGame::onBonusEnded));
    if (!_library->findScene(_bonus->getIntroPopupName())) {
        _bonus->getReady();
    }
    _slotView->stopReelsAnimation();
    _scenes->changeScene(*_slotView, *_bonus, _user->fbLogged(), [this] { _bonus->start(); });
}

void SlotGame::onBonusEnded() {
    // The callback is taken off first, so the mini-game cannot bring the round here a second time.
    _bonus->setEndCallback(nullptr);
    if (!_library->findScene(_bonus->getEndPopupName())) {
        _bonus->end();
    }
    _slotView->continueLineAnimations();
    _scenes->changeScene(*_bonus, *_slotView, _user->fbLogged(), [this] {
        shareFeatureOnce(lastEntryWith(_currentTicket, &PrizeEntry::bonus).name,
                         [this] { onBonusChangeScreenEnded(); });
    });
}

// Free spins come through here as well as the bonus. _isOnFreespin is still set only when the free
// spins have just finished, as leaveFeature lowers it afterwards.
void SlotGame::onBonusChangeScreenEnded() {
    _scenes->fadeTo(0);
    if (_isOnFreespin) {
        _slotView->pushMessage(FREESPIN_PHRASE, true, 0, {""});
    }
    _slotView->onMinigameEnd();
    leaveFeature();
}

// Clears one flag per call, the free spins' before the bonus's. With both set, the first call
// leaves the bonus pending and onProceed starts it; the next call leaves neither, and onProceed
// ends the round.
void SlotGame::leaveFeature() {
    (_isOnFreespin ? _isOnFreespin : _isOnBonus) = false;
    _minigameStarted = false;
    onProceed();
}

}  // namespace pellamor::slot
