/*
 * Turns button presses, the space key and timers into calls to the owner's callbacks. The owner
 * reports the state of the game back through `setIdleStatus`, `setInGameStatus` and `setEndGame`,
 * which enable the buttons and decide when auto-play may schedule a round. `init` must run before
 * these, since they use the buttons it finds.
 */
#include "games/bingo/components/ButtonBar.h"

#include "platform/input/KeyEvent.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"
#include "scenes/display/Button.h"

namespace pellamor::bingo {
namespace {

constexpr double LONG_PRESS_SECONDS = 1;
constexpr double FIRST_AUTO_ROUND_SECONDS = 1;
constexpr double NEXT_AUTO_ROUND_SECONDS = 2;

}  // namespace

void ButtonBar::init() {
    _settingButtons = {
        &bind("help-button", [this] { callIfSet(_callbacks.help); }),
        &bind("decrease-bet-button", [this] { callIfSet(_callbacks.bet, -1); }),
        &bind("increase-bet-button", [this] { callIfSet(_callbacks.bet, 1); }),
        &bind("change-cards-button", [this] { callIfSet(_callbacks.changeCards); }),
    };
    addPlayButton("turbo-play-button", [this] { callIfSet(_callbacks.play, true); });
    _playButton = &addPlayButton("play-button", [this] { onPlayTriggered(); });
    // The same button listens for raw touches as well, to time the long press.
    _playButton->on(TouchEvent::TOUCH, this, &ButtonBar::onPlayTouch);
    _cancelAutoButton = &bind("cancel-auto-button", [this] { cancelAutoPlay(); });
    _cancelAutoButton->setVisible(false);
    _betLabel = &child<TextField>("bet-label");
}

Button& ButtonBar::bind(std::string_view buttonName, Callback onTriggered) {
    auto& button = child<Button>(buttonName);
    button.on(Event::TRIGGERED, this, std::move(onTriggered));
    return button;
}

Button& ButtonBar::addPlayButton(std::string_view buttonName, Callback onTriggered) {
    return *_playButtons.emplace_back(&bind(buttonName, std::move(onTriggered)));
}

void ButtonBar::installCallbacks(Callbacks callbacks) {
    _callbacks = std::move(callbacks);
    setKeyboardEnabled(true);
}

void ButtonBar::setKeyboardEnabled(bool enabled) {
    if (enabled) {
        on(KeyEvent::KEY_DOWN, this, &ButtonBar::onKeyDown);
    } else {
        off(KeyEvent::KEY_DOWN, this, &ButtonBar::onKeyDown);
    }
}

void ButtonBar::onKeyDown(const KeyEvent& event) {
    if (event.key == Key::Space && _playButton->enabled()) {
        onPlayTriggered();
    }
}

void ButtonBar::setBet(int bet, int total) {
    _currentBet = bet;
    _totalBet = total;
    _betLabel->setText(std::to_string(bet));
}

void ButtonBar::setIdleStatus(bool canPlay) {
    _canPlay = canPlay;
    // A round is scheduled only if the last one is over and none is waiting, so repeated calls
    // don't stack rounds. With `canPlay` false, the settings are enabled and the play buttons are
    // not.
    if (canPlay && _isAutoPlay && _isIdle && !_autoRound.isPending()) {
        scheduleAutoRound(NEXT_AUTO_ROUND_SECONDS);
    } else {
        setButtonsEnabled(true, canPlay);
    }
}

void ButtonBar::setInGameStatus() {
    _autoRound.cancel();
    setButtonsEnabled(false, false);
    _isIdle = false;
}

void ButtonBar::setEndGame() {
    // In auto-play the end of a round makes the bar idle, which lets the next
    // `setIdleStatus(true)` schedule a round. Outside auto-play the flag keeps its value.
    _isIdle = _isIdle || _isAutoPlay;
}

void ButtonBar::setButtonsEnabled(bool settings, bool play) {
    for (Button* button : _settingButtons) {
        button->setEnabled(settings);
    }
    for (Button* button : _playButtons) {
        button->setEnabled(play);
    }
}

void ButtonBar::onPlayTriggered() {
    // Auto-play hides the play button, and this check then keeps the space key from starting a
    // round as well.
    if (_playButton->visible()) {
        callIfSet(_callbacks.play, false);
    }
}

void ButtonBar::onPlayTouch(const TouchEvent& event) {
    if (event.phase() == TouchPhase::Began && !_isAutoPlay && !_longPress.isPending() && _playButton->enabled()) {
        _longPress = delay(LONG_PRESS_SECONDS, &ButtonBar::startAutoPlay);
    } else if (event.phase() == TouchPhase::Ended || event.phase() == TouchPhase::Cancelled) {
        // Letting go before the second is up withdraws the long press, leaving an ordinary press.
        _longPress.cancel();
    }
}

void ButtonBar::startAutoPlay() {
    setAutoPlay(true);
    if (_canPlay) {
        // This must come before the scheduling, because it cancels any round that is waiting. If
        // the player can't play, only the mode is switched on, and a later `setIdleStatus` starts
        // the rounds.
        setInGameStatus();
        scheduleAutoRound(FIRST_AUTO_ROUND_SECONDS);
    }
}

void ButtonBar::cancelAutoPlay() {
    // A long press still being timed would otherwise switch auto-play on again.
    _longPress.cancel();
    setAutoPlay(false);
}

void ButtonBar::setAutoPlay(bool isOn) {
    _isAutoPlay = isOn;
    _playButton->setVisible(!isOn);
    _cancelAutoButton->setVisible(isOn);
}

void ButtonBar::scheduleAutoRound(double seconds) {
    _autoRound = delay(seconds, [this] { callIfSet(_callbacks.play, true); });
}

}  // namespace pellamor::bingo
