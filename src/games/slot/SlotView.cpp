// The main screen's parts, bars and controls. SlotViewSpin.cpp presents the tickets.
#include "games/slot/SlotView.h"

#include "core/events/GameEvent.h"
#include "core/utils/Coins.h"
#include "frame/game/components/AppSlotButtonBar.h"
#include "games/slot/SlotInput.h"
#include "games/slot/component/PaylinesPanel.h"
#include "games/slot/component/Reel.h"
#include "games/slot/display/SlotHelpScreen.h"
#include "games/slot/display/TextPanel.h"
#include "games/slot/freespin/MultiplierFreespin.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "scenes/display/Button.h"
#include "scenes/display/IncrementalLabel.h"
#include "scenes/display/WidgetHelpers.h"
#include "scenes/loaders/LibraryLoader.h"

namespace pellamor::slot {
namespace {

// The phrase keys run from slot_default_message_0 to slot_default_message_6, so raising this
// number calls for a further phrase.
constexpr int DEFAULT_MESSAGES = 7;
constexpr double BAR_FADE_SECONDS = 0.5;
/// A narrower stage has no room beside the reels.
constexpr float CHARACTER_MIN_ASPECT = 1.5F;

}  // namespace

// Parts fetched with child are taken as present, while those fetched with findChild may be null.
// The library must be set beforehand, because initReels reads its math object. The free spin
// receives the view only after the reels, the payline panel and the bar have been set up.
void SlotView::init() {
    _baseGameLogo = &child<MovieClip>("logo");
    _fsBar = &child<Sprite>("fs_btn_bar");
    _bgAnimations = findChild<Sprite>("mns_bg_animations");
    initReels();
    initBar();
    if (_freespin) {
        _freespin->setSlotView(*this);
    }

    const Size stageSize = Stage::instance().stageSize();
    // A ratio of 1.33 hides the character, while 1.78, or exactly 1.5, leaves it as the scene has
    // it.
    if (stageSize.width / stageSize.height < CHARACTER_MIN_ASPECT) {
        showIfPresent(findChild("character"), false);
    }
    showIfPresent(findChild("mobile-fix"), true);
}

// The reel comes first because the payline panel needs its frame rate, frame count and
// configuration. The drama items are hidden once the reel has been given them.
void SlotView::initReels() {
    _reel = &child<Reel>("reel");
    _reel->setDramaBackgrounds(&child<Sprite>("drama_backgrounds"));
    _reel->setDramaAnimations(findChild<Sprite>("drama_animations"));
    _reel->setExpandableSymbols(findChild<Sprite>("expandables"));
    _reel->setSymbolMultipliers(findChild<Sprite>("symbol_multipliers"));
    _reel->hideDramaItems();

    _payLinePanel = &child<PaylinesPanel>("payline");
    // This is a static call, so the timing taken from this reel is not kept for this panel alone.
    PaylinesPanel::adjustLineAnimTime(_reel->frameRate(), _reel->numFrames());
    _payLinePanel->setPayline(_reel->reelConfiguration(), SlotConfig::readPaylines(_library->mathObject()));
    _payLinePanel->init();
    // Every swap to another prize on the panel comes back as an event that carries the PrizeEntry
    // to show.
    _payLinePanel->on(GameEvent::SWAP_LINE_ALINMATION, this, &SlotView::onPrizeSwapped);
}

// The bar's fields must be found before anything writes to them. showStake then puts the initial
// zeros in place until the controller sets lines and bet.
void SlotView::initBar() {
    _buttonBar = &child<Sprite>("btn_bar");
    _creditsTextfield = &_buttonBar->child<IncrementalLabel>("credits_value");
    _totalWinTextfield = &_buttonBar->child<IncrementalLabel>("total_win_value");
    showStake();

    _displayPhrases = &_buttonBar->child<TextPanel>("display_phrases");
    for (int message = 0; message < DEFAULT_MESSAGES; ++message) {
        pushMessage("${slot_default_message_" + std::to_string(message) + "}", false);
    }
    _displayPhrases->start();

    const auto pass = [this](EventType action) { callIfSet(_controllerButtonCallback, action); };
    // The splash timer is pending only while presentPrizes has its wins on show. At any other
    // moment this does nothing, so it cannot dispatch a second PROCEED for the round.
    const auto endSplash = [this] {
        if (_splashEnd.isPending()) {
            skipAnimations();
        }
    };
    _input = make<SlotInput>(*this, *_buttonBar, guard(pass), guard(endSplash));
}

// Must run before showHelpScreen, which uses the help screen found here. On exit the screen leaves
// the display list first and the callback follows. Play is not enabled again here; that takes a
// call to onExitHelpScreen.
void SlotView::ready() {
    _helpScreen = &_library->scene<SlotHelpScreen>("help");
    _helpScreen->installCallbacks(guard([this] {
        _helpScreen->removeFromParent();
        callIfSet(_helpScreenExitCallback);
    }));
    playBGAnimations();
}

void SlotView::onDispose() {
    // The input is null if the view is disposed of before initBar has made it.
    if (_input) {
        _input->dispose();
    }
    Sprite::onDispose();
}

// The panel needs the count as well as the labels, since it decides which lines are active.
void SlotView::setLinesValue(int lines) {
    _currentLines = lines;
    _payLinePanel->setNumberOfActiveLines(lines);
    showStake();
}

void SlotView::setBetValue(int bet) {
    _currentBet = bet;
    showStake();
}

// The total is the bet on each line times the number of lines: a bet of 5 on 20 lines shows 100.
void SlotView::showStake() {
    const auto show = [this](std::string_view label, int value) {
        _buttonBar->child<TextField>(label).setText(std::to_string(value));
    };
    show("line_label", _currentLines);
    show("bet_label", _currentBet);
    show("total_bet_label", multiplyCoins(_currentBet, _currentLines));
}

// The app's bar, once bound, shows the win too. Credits go to the screen's own bar alone.
void SlotView::setTotalWin(int win) {
    _totalWinTextfield->setValue(win);
    if (_appButtonBar) {
        _appButtonBar->setWins(win);
    }
}

void SlotView::setCredits(int coins) {
    _creditsTextfield->setValue(coins);
}

// The flag picks the panel's channel: announce sends its prize phrases as warnings, initBar its
// default phrases as plain messages.
void SlotView::pushMessage(const std::string& message, bool isWarning, int speed, const TextArguments& args) {
    if (isWarning) {
        _displayPhrases->assertWarning(message, speed, args);
    } else {
        _displayPhrases->assertMessage(message, speed, args);
    }
}

// With 0 rounds and lastFreeSpin set, the bar stays up and shows 0, because the last gifted round
// is still in play. With 0 and no flag, the logo returns.
void SlotView::setFreespins(int freeRounds, bool lastFreeSpin) {
    const bool isGifted = freeRounds > 0 || lastFreeSpin;
    _baseGameLogo->setVisible(!isGifted);
    _fsBar->setVisible(isGifted);
    auto& skip = _fsBar->child<Button>("skip-button");
    skip.setEnabled(!isGifted);
    skip.setVisible(!isGifted);
    if (isGifted) {
        // Each call during gifted rounds goes back to the plain face and to 1x, so a caller with a
        // multiplier to show must set it after this call.
        showMultiplierBar(false);
        _fsBar->child<TextField>("fs_counter").setText(std::to_string(freeRounds));
        if (auto* multiplier = _fsBar->findChild<TextField>("fs_multiplier")) {
            multiplier->setText("1x");
        }
    }
}

// A bar without the multiplier face keeps its plain one whatever the argument, since hiding that
// would leave nothing in its place.
void SlotView::showMultiplierBar(bool withMultiplier) {
    if (DisplayObject* face = _fsBar->findChild("fs_bar_multiplier")) {
        face->setVisible(withMultiplier);
        showIfPresent(_fsBar->findChild("fs_bar"), !withMultiplier);
    }
}

void SlotView::enableAction(std::string_view action) {
    _input->setActionEnabled(action, true);
}

void SlotView::disableAction(std::string_view action) {
    _input->setActionEnabled(action, false);
}

bool SlotView::isActionEnabled(std::string_view action) const {
    return _input->isActionEnabled(action);
}

void SlotView::blockPlayAction() {
    _input->setShortcutsEnabled(false);
}

void SlotView::allowPlayAction() {
    _input->setShortcutsEnabled(true);
}

bool SlotView::isAutoPlay() const {
    return _input->isAutoPlay();
}

void SlotView::setIsAutoPlay(bool isAutoPlay) {
    _input->setIsAutoPlay(isAutoPlay);
}

void SlotView::enableAutoPlay() {
    _input->switchAutoPlay(true);
}

void SlotView::disableAutoPlay() {
    _input->switchAutoPlay(false);
}

void SlotView::showPlayButton() {
    _input->showPlayButton(true);
}

void SlotView::hidePlayButton() {
    _input->showPlayButton(false);
}

// Play stays disabled for as long as the help screen is up; onExitHelpScreen is the counterpart
// that enables it again.
void SlotView::showHelpScreen(const std::vector<PayRow>& paytable, int bet) {
    addChild(*_helpScreen);
    disableAction(GameEvent::PLAY);
    _helpScreen->showSlotHelpScreen(paytable, bet);
}

void SlotView::onExitHelpScreen() {
    enableAction(GameEvent::PLAY);
}

// The screen's own bar is hidden but not removed, because the labels, credits and messages are
// still written to its children.
void SlotView::bindAppButtonBar(AppSlotButtonBar& bar) {
    _buttonBar->setVisible(false);
    _appButtonBar = refTo(bar);
}

void SlotView::showAppButtonBar(bool useTween) {
    fadeAppButtonBar(true, useTween);
}

void SlotView::hideAppButtonBar(bool useTween) {
    fadeAppButtonBar(false, useTween);
}

// Does nothing until a bar has been bound.
void SlotView::fadeAppButtonBar(bool show, bool useTween) {
    if (!_appButtonBar) {
        return;
    }
    const float alpha = show ? 1 : 0;
    // A running fade has to go first: the end of an earlier fade-out would otherwise hide a bar
    // that has just been shown again.
    cancelTweens(*_appButtonBar);
    if (useTween) {
        // A bar fading in must be visible from the start, and one fading out stays visible until
        // the tween ends. Hiding a bar that is already hidden does not bring it back for the fade.
        _appButtonBar->setVisible(show || _appButtonBar->visible());
        tween(*_appButtonBar, BAR_FADE_SECONDS).alpha(alpha).then([this, show] { _appButtonBar->setVisible(show); });
    } else {
        _appButtonBar->setAlpha(alpha);
        _appButtonBar->setVisible(show);
    }
}

// The background group is optional, so the pointer handed on may be null.
void SlotView::playBGAnimations() {
    runAnimations(_bgAnimations, true);
}

void SlotView::stopBGAnimations() {
    runAnimations(_bgAnimations, false);
}

}  // namespace pellamor::slot
