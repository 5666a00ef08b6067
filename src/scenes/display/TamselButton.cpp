/*
 * Ties sounds to the button's events and holds its label. Setting a sound also registers the
 * handler that plays it, so a button without sounds adds no listeners here.
 */
#include "scenes/display/TamselButton.h"

#include "core/sounds/SoundManager.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"

namespace pellamor {

void TamselButton::setClickSound(std::string sound) {
    _clickSound = std::move(sound);
    on(Event::TRIGGERED, this, &TamselButton::playClickSound);
}

void TamselButton::setHoverSound(std::string sound) {
    _hoverSound = std::move(sound);
    on(TouchEvent::TOUCH, this, &TamselButton::playHoverSound);
}

void TamselButton::setTextField(Ref<TextField> field) {
    // The field is added before the move below empties the parameter.
    addChild(field);
    _textField = std::move(field);
}

std::string TamselButton::text() const {
    return _textField ? _textField->text() : std::string();
}

void TamselButton::setText(std::string text) {
    if (_textField) {
        _textField->setText(std::move(text));
    }
}

void TamselButton::playClickSound() {
    playEffect(_clickSound);
}

void TamselButton::playHoverSound(const TouchEvent& event) {
    // Hover events that leave the state unchanged stop here: going from Up to Hover plays once,
    // and moving on within the button stays silent.
    if (event.phase() == TouchPhase::Hover && currentState() == _previousState) {
        return;
    }
    if (currentState() == ButtonState::Hover) {
        playEffect(_hoverSound);
    }
    _previousState = currentState();
}

}  // namespace pellamor
