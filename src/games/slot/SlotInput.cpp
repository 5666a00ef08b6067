/*
 * Reports button presses, the space key and a swipe as actions to the one callback given at
 * construction. The buttons in BUTTON_ACTIONS, the play button and the shortcuts send nothing
 * while auto-play is on, and the cancel button then ends it. Holding the play button down starts
 * auto-play through switchAutoPlay, which also swaps the two buttons.
 */
#include "games/slot/SlotInput.h"

#include "core/events/GameEvent.h"
#include "platform/input/KeyEvent.h"
#include "platform/input/TouchEvent.h"
#include "scenes/display/Button.h"

namespace pellamor::slot {
namespace {

constexpr double HOLD_SECONDS = 1;

constexpr std::pair<std::string_view, EventType> BUTTON_ACTIONS[] = {
    {"help-button", GameEvent::HELP},
    {"max-bet-button", GameEvent::MAX_BET},
    {"decrease-line-button", GameEvent::DECREASE_LINES},
    {"increase-line-button", GameEvent::INCREASE_LINES},
    {"decrease-bet-button", GameEvent::DECREASE_BET},
    {"increase-bet-button", GameEvent::INCREASE_BET},
};

}  // namespace

SlotInput::SlotInput(Sprite& screen, Sprite& bar, ActionCallback onAction, Callback beforePlayButton)
    : _bar(bar), _playButton(bar.child<Button>("play-button")),
      _autoPlayButton(bar.child<Button>("cancel-auto-button")), _onAction(std::move(onAction)),
      _beforePlayButton(std::move(beforePlayButton)), _swipe(make<SwipeGesture>(screen, std::vector{Swipe::Down})) {
    for (const auto& [name, action] : BUTTON_ACTIONS) {
        bar.child<Button>(name).on(Event::TRIGGERED, this, [this, action = action] {
            if (!_isAutoPlay) {
                _onAction(action);
            }
        });
    }
    _playButton.on(Event::TRIGGERED, this, &SlotInput::onPlayButton);
    _playButton.on(TouchEvent::TOUCH, this, &SlotInput::onPlayTouch);
    _autoPlayButton.on(Event::TRIGGERED, this, [this] { switchAutoPlay(false); });
    screen.on(KeyEvent::KEY_DOWN, this, &SlotInput::onKey);
    _swipe->on(SwipeGesture::RECOGNIZED, this, &SlotInput::onShortcut);
    showPlayButton(true);
}

void SlotInput::setActionEnabled(std::string_view action, bool enabled) {
    if (Button* button = findButton(action)) {
        button->setEnabled(enabled);
    }
}

bool SlotInput::isActionEnabled(std::string_view action) const {
    const Button* button = findButton(action);
    return button && button->enabled();
}

// The flag changes before the action goes out, so a receiver that asks isAutoPlay sees the new
// state. AUTO_PLAY itself does not say which way the switch went.
void SlotInput::switchAutoPlay(bool on) {
    _isAutoPlay = on;
    showPlayButton(true);
    _onAction(GameEvent::AUTO_PLAY);
}

void SlotInput::showPlayButton(bool show) {
    _playButton.setVisible(show && !_isAutoPlay);
    _autoPlayButton.setVisible(show && _isAutoPlay);
}

// Matches a button's own action, not its name in BUTTON_ACTIONS, and looks at the bar's direct
// children alone.
Button* SlotInput::findButton(std::string_view action) const {
    for (const auto& child : _bar.children()) {
        if (auto* button = dynamic_cast<Button*>(child.get()); button && button->action() == action) {
            return button;
        }
    }
    return nullptr;
}

void SlotInput::onPlayButton() {
    if (!_isAutoPlay) {
        _beforePlayButton();
        _onAction(GameEvent::PLAY);
    }
}

void SlotInput::onPlayTouch(const TouchEvent& event) {
    // A release after 0.4 seconds cancels the timer. After a full second auto-play starts, and
    // onPlayButton then ignores a trigger that the release may bring. A second finger does not
    // start another timer.
    if (event.phase() == TouchPhase::Began && !_hold.isPending() && _playButton.enabled()) {
        _hold = delay(HOLD_SECONDS, [this] { switchAutoPlay(true); });
    } else if (event.phase() == TouchPhase::Ended || event.phase() == TouchPhase::Cancelled) {
        _hold.cancel();
    }
}

void SlotInput::onKey(const KeyEvent& event) {
    // Turning the shortcuts off disables the swipe, and the key follows that same switch.
    if (event.key == Key::Space && _swipe->enabled()) {
        onShortcut();
    }
}

// Unlike the play button, the shortcuts do not run _beforePlayButton.
void SlotInput::onShortcut() {
    if (_playButton.enabled() && !_isAutoPlay) {
        _onAction(GameEvent::PLAY);
    }
}

}  // namespace pellamor::slot
