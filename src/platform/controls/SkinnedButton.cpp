/*
 * Follows one touch at a time through the button's states and shows the skin that belongs to each.
 * Touches, enabling and removal from the stage all end in `setState()`, which stores the state and
 * has `showSkin()` swap the skin. `_state` is also the sole record of being disabled, so whatever
 * resets it must check `isEnabled()` first.
 */
#include "platform/controls/SkinnedButton.h"

#include "platform/input/Input.h"

namespace pellamor {

SkinnedButton::SkinnedButton() {
    on(TouchEvent::TOUCH, this, &SkinnedButton::onButtonTouch);
    on(Event::REMOVED_FROM_STAGE, this, &SkinnedButton::letGo);
}

DisplayObject* SkinnedButton::skin(ButtonState state) const {
    return _skins[static_cast<std::size_t>(state)].get();
}

void SkinnedButton::setSkin(ButtonState state, Ref<DisplayObject> skin) {
    _skins[static_cast<std::size_t>(state)] = std::move(skin);
    showSkin();
}

void SkinnedButton::setUpIcon(Ref<DisplayObject> icon) {
    if (_icon) {
        removeChild(*_icon);
    }
    _icon = std::move(icon);
    if (_icon) {
        addChildAt(_icon, _shownSkin ? childIndex(*_shownSkin) + 1 : 0);
    }
    onResized();
}

void SkinnedButton::setEnabled(bool enabled) {
    if (enabled == isEnabled()) {
        return;
    }
    if (enabled) {
        // A hand cursor asked for while disabled counts as well as the one put away.
        setUseHandCursor(useHandCursor() || _handCursorWithheld);
    } else {
        _handCursorWithheld = useHandCursor();
        setUseHandCursor(false);
    }
    // Forgets a press under way, so its release triggers nothing.
    _pressId.reset();
    setState(enabled ? ButtonState::Up : ButtonState::Disabled);
}

Size SkinnedButton::naturalSize() const {
    // The up skin is measured in every state, so the size holds while the skins change.
    const DisplayObject* up = skin(ButtonState::Up);
    const DisplayObject* measured = up ? up : _icon.get();
    return measured ? measured->bounds().size() : Size();
}

void SkinnedButton::onResized() {
    if (_shownSkin && hasOwnSize()) {
        _shownSkin->setSize(boxSize());
    }
    if (_icon) {
        // Moves by the distance between the centres, wherever the icon's origin lies: with the
        // box's at 50 and the icon's at 10, by 40.
        _icon->setPosition(_icon->position() + box().center() - _icon->bounds().center());
    }
}

void SkinnedButton::onButtonTouch(const TouchEvent& event) {
    const Touch& touch = event.touch();
    if (!isEnabled() || (_pressId && touch.id != *_pressId)) {
        return;
    }
    const bool inside = box().contains(touch.locationIn(*this));
    switch (touch.phase) {
    case TouchPhase::Hover:
        setState(ButtonState::Hover);
        break;
    case TouchPhase::Began:
        _pressId = touch.id;
        setState(ButtonState::Down);
        break;
    case TouchPhase::Moved:
        setState(_pressId && (inside || _keepsDownOutside) ? ButtonState::Down : ButtonState::Up);
        break;
    case TouchPhase::Ended: {
        const bool triggered = _pressId && inside;
        _pressId.reset();
        // Only the mouse can go on hovering after a release. The state is settled before the
        // event, so a listener that disables the button is not overruled.
        setState(inside && touch.id == Input::MOUSE ? ButtonState::Hover : ButtonState::Up);
        if (triggered) {
            bubble(Event::TRIGGERED);
        }
        break;
    }
    case TouchPhase::Cancelled:
        letGo();
        break;
    }
}

void SkinnedButton::letGo() {
    _pressId.reset();
    if (isEnabled()) {
        setState(ButtonState::Up);
    }
}

void SkinnedButton::setState(ButtonState state) {
    _state = state;
    showSkin();
}

void SkinnedButton::showSkin() {
    const auto& own = _skins[static_cast<std::size_t>(_state)];
    const Ref<DisplayObject> wanted = own ? own : _skins[static_cast<std::size_t>(ButtonState::Up)];
    // States that share an object, or fall back on the up skin, need no swap.
    if (wanted == _shownSkin) {
        return;
    }
    if (_shownSkin) {
        removeChild(*_shownSkin);
    }
    _shownSkin = wanted;
    if (wanted) {
        addChildAt(wanted, 0);
    }
    onResized();
}

void SkinnedButton::onDispose() {
    _skins = {};
    _shownSkin.reset();
    Control::onDispose();
}

}  // namespace pellamor
