#pragma once

#include "platform/controls/Control.h"

#include <array>

namespace pellamor {

class TouchEvent;

enum class ButtonState { Up, Down, Hover, Disabled };

/// A button that shows one skin for each of its states, under whatever children it is given. A press that is released
/// over it dispatches a bubbling `Event::TRIGGERED`. It has the size of its up skin until it is given another, to
/// which it stretches its skins.
class SkinnedButton : public Control {
public:
    SkinnedButton();

    /// Null when the state has no skin of its own; it then shows the up skin.
    DisplayObject* skin(ButtonState state) const;
    /// One object may serve several states.
    void setSkin(ButtonState state, Ref<DisplayObject> skin);
    /// Shown in the middle, over the skin, in every state.
    void setUpIcon(Ref<DisplayObject> icon);

    /// Up to date by the time a subclass's own touch listener hears.
    ButtonState currentState() const { return _state; }

    bool isEnabled() const { return _state != ButtonState::Disabled; }
    void setEnabled(bool enabled);

    /// Whether a held press still looks down after it has left the button, as a dragged thumb does.
    void setKeepsDownOutside(bool keep) { _keepsDownOutside = keep; }

protected:
    Size naturalSize() const override;
    void onResized() override;
    void onDispose() override;
    DisplayObject* hitContent(Point local) override { return hitBox(local); }

private:
    void onButtonTouch(const TouchEvent& event);
    void letGo();
    void setState(ButtonState state);
    void showSkin();

    std::array<Ref<DisplayObject>, 4> _skins;
    Ref<DisplayObject> _shownSkin;
    Ref<DisplayObject> _icon;
    ButtonState _state = ButtonState::Up;
    std::optional<int> _pressId;
    bool _keepsDownOutside = false;
    bool _handCursorWithheld = false;
};

}  // namespace pellamor
