/*
 * Swaps the texture of one background image to suit the button's state, while `BaseButton` drives
 * the press and calls back into `showPressed()`, `showAtRest()` and `onReleased()`. The textures
 * may be set in any order before `init()`, but the up state must be among them. Every texture
 * change goes through `show()`, which leaves the size alone; callers that want a new size ask for
 * it themselves.
 */
#include "scenes/display/Button.h"

#include "platform/display/Image.h"
#include "platform/text/TextField.h"

namespace pellamor {

// The blank texture gives the background something to hold, so colour and size can be set before
// any state is.
Button::Button() : _background(make<Image>(Texture::empty(1, 1))) {}

Button::Button(const Texture& up, Texture down, Texture disabled) : Button() {
    setUpState(up);
    setDownState(std::move(down));
    setDisabledState(std::move(disabled));
    init();
}

void Button::init() {
    if (!_upState) {
        throw std::invalid_argument("Texture cannot be null");
    }
    // The flags must be read before the gaps below are filled with the up state. Afterwards both
    // textures are set, and a missing state could no longer be told from a given one.
    activate(*_background, static_cast<bool>(_downState), static_cast<bool>(_disabledState));
    if (!_downState) {
        _downState = _upState;
    }
    if (!_disabledState) {
        _disabledState = _upState;
    }
    fitTextBounds();
    // A toggle that was set up before now has drawn itself as disabled.
    if (_togglable || _background->texture() == _disabledState) {
        resetContents();
    }
}

void Button::setUpState(Texture texture) {
    if (texture == _upState) {
        return;
    }
    _upState = std::move(texture);
    // During a press the new texture is only stored, and the next `showAtRest()` brings it up
    // without resizing the background.
    if (!isPressed()) {
        show(_upState);
        _background->readjustSize();
    }
}

void Button::setDownState(Texture texture) {
    if (texture == _downState) {
        return;
    }
    _downState = std::move(texture);
    adoptDownState(static_cast<bool>(_downState));
    if (isPressed()) {
        show(_downState);
    }
}

void Button::setDisabledState(Texture texture) {
    if (texture != _disabledState) {
        _disabledState = std::move(texture);
        adoptDisabledState(static_cast<bool>(_disabledState));
    }
}

const Texture& Button::background() const {
    return _background->texture();
}

void Button::setBackground(const Texture& texture) {
    show(texture);
    _background->readjustSize();
    fitTextBounds();
}

Color Button::color() const {
    return _background->color();
}

void Button::setColor(Color color) {
    _background->setColor(color);
}

void Button::setTogglable(bool togglable) {
    _togglable = togglable;
    resetContents();
}

void Button::setToggled(bool toggled) {
    _toggled = toggled;
    resetContents();
}

void Button::setIcon(Ref<Image> icon) {
    if (icon) {
        icon->setTouchable(false);
    }
    BaseButton::setIcon(std::move(icon));
}

void Button::setWidth(float width) {
    // The contents have a parent once `init()` has run. A size given earlier goes to the
    // background, where `fitTextBounds()` picks it up during `init()`.
    if (_contents->parent()) {
        BaseButton::setWidth(width);
    } else {
        _background->setWidth(width);
    }
}

void Button::setHeight(float height) {
    if (_contents->parent()) {
        BaseButton::setHeight(height);
    } else {
        _background->setHeight(height);
    }
}

// Leaves x and y alone, so an offset set through `setTextBounds()` is kept.
void Button::fitTextBounds() {
    _textBounds.width = _background->width();
    _textBounds.height = _background->height();
}

void Button::show(const Texture& texture) {
    // A null texture falls back to the up state. If that is null too, the background keeps what it
    // shows.
    if (const Texture& shown = texture ? texture : _upState) {
        _background->setTexture(shown);
    }
}

void Button::showPressed() {
    show(_downState);
}

void Button::showAtRest() {
    // An enabled toggle that is off shows the down state with a label at `_fontAlphaWhenDisabled`;
    // switched on, it shows the up state with a label at 1. Disabled, it shows the disabled state
    // and the faint label either way.
    const bool switchedOff = _togglable && !_toggled;
    if (!enabled()) {
        show(_disabledState);
    } else {
        show(switchedOff ? _downState : _upState);
    }
    if (_togglable && textField()) {
        textField()->setAlpha(switchedOff || !enabled() ? _fontAlphaWhenDisabled : 1);
    }
}

Size Button::backgroundSize() const {
    return _background->bounds().size();
}

void Button::onReleased() {
    if (_togglable) {
        // The flip comes before the listeners are told, so they read the new value from
        // `toggled()`.
        _toggled = !_toggled;
    }
}

}  // namespace pellamor
