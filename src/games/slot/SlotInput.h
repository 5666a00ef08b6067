#pragma once

#include "platform/display/Sprite.h"
#include "platform/input/SwipeGesture.h"

namespace pellamor {
class Button;
class KeyEvent;
}  // namespace pellamor

namespace pellamor::slot {

/// Turns the main screen's own buttons, the space key and a downward swipe into actions.
/// The buttons keep their states while an app bar stands in for them, and the play button's still gates key and swipe.
class SlotInput : public Owner {
public:
    using ActionCallback = std::function<void(EventType action)>;

    /// `beforePlayButton` runs ahead of the play button's own action.
    SlotInput(Sprite& screen, Sprite& bar, ActionCallback onAction, Callback beforePlayButton);

    /// Both ignore an action that no button has.
    void setActionEnabled(std::string_view action, bool enabled);
    bool isActionEnabled(std::string_view action) const;
    void setShortcutsEnabled(bool enabled) { _swipe->setEnabled(enabled); }

    bool isAutoPlay() const { return _isAutoPlay; }
    void setIsAutoPlay(bool isAutoPlay) { _isAutoPlay = isAutoPlay; }
    /// Switches auto-play as the player does, which passes the action on.
    void switchAutoPlay(bool on);
    /// Shows the play button or the one that cancels auto-play, or neither.
    void showPlayButton(bool show);

private:
    Button* findButton(std::string_view action) const;
    void onPlayButton();
    void onPlayTouch(const TouchEvent& event);
    void onKey(const KeyEvent& event);
    void onShortcut();

    Sprite& _bar;
    Button& _playButton;
    Button& _autoPlayButton;
    ActionCallback _onAction;
    Callback _beforePlayButton;
    Ref<SwipeGesture> _swipe;
    DelayedCall _hold;
    bool _isAutoPlay = false;
};

}  // namespace pellamor::slot
