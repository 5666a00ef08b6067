/*
 * Gives a button its pressing, fading and labelling. Background, icon and label sit in the one
 * sprite `_contents`, which is scaled and shifted while the button itself stays put. Touches count
 * only once activate has put the background in and begun to listen. From then on onTouch leads
 * from rest to press, and from there to trigger or, if the touch is lost, back through
 * resetContents.
 */
#include "scenes/display/BaseButton.h"

#include "core/sounds/SoundManager.h"
#include "platform/display/Image.h"
#include "platform/input/TouchEvent.h"
#include "platform/text/TextField.h"

namespace pellamor {

namespace {

constexpr float SCALE_WITHOUT_DOWN_STATE = 0.9F;
constexpr float FADED_ALPHA = 0.5F;

}  // namespace

BaseButton::BaseButton() : _contents(make<Sprite>()) {}

void BaseButton::activate(DisplayObject& background, bool hasDownState, bool hasDisabledState) {
    adoptDownState(hasDownState);
    adoptDisabledState(hasDisabledState);
    _enabled = true;
    _pressed = false;
    setUseHandCursor(true);
    // Index 0 keeps the background beneath an icon or a label that was added earlier.
    _contents->addChildAt(background, 0);
    addChild(_contents);
    on(TouchEvent::TOUCH, this, &BaseButton::onTouch);
}

// A button with no picture for being pressed shows it by shrinking instead.
void BaseButton::adoptDownState(bool exists) {
    _scaleWhenDown = exists ? 1 : SCALE_WITHOUT_DOWN_STATE;
}

void BaseButton::adoptDisabledState(bool exists) {
    _alphaWhenDisabled = exists ? 1 : FADED_ALPHA;
}

// Also drops a press in progress, so a touch that began before the button was disabled cannot
// trigger it after it is enabled again.
void BaseButton::setEnabled(bool enabled) {
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    _contents->setAlpha(enabled ? 1 : _alphaWhenDisabled);
    if (_textField) {
        _textField->setAlpha(enabled ? 1 : _fontAlphaWhenDisabled);
    }
    if (_icon) {
        _icon->setAlpha(enabled ? 1 : FADED_ALPHA);
    }
    // Applies the remembered wish again, now that `_enabled` has changed.
    setUseHandCursor(_wantsHandCursor);
    resetContents();
}

// The wish is kept apart from what is in force, so disabling a button does not forget it.
void BaseButton::setUseHandCursor(bool use) {
    _wantsHandCursor = use;
    Sprite::setUseHandCursor(use && _enabled);
}

void BaseButton::setIcon(Ref<Image> icon) {
    if (_icon) {
        _contents->removeChild(*_icon);
    }
    _icon = std::move(icon);
    if (_icon) {
        _contents->addChild(_icon);
    }
}

void BaseButton::setTextField(Ref<TextField> field) {
    if (_textField) {
        _contents->removeChild(*_textField);
    }
    _textField = std::move(field);
    if (_textField) {
        // The label must not catch touches meant for the button.
        _textField->setTouchable(false);
        _textField->setAutoScale(true);
        placeTextField();
        _contents->addChild(_textField);
    }
}

void BaseButton::setTextBounds(const Rect& bounds) {
    _textBounds = bounds;
    if (_textField) {
        placeTextField();
    }
}

void BaseButton::placeTextField() {
    _textField->setPosition(_textBounds.topLeft());
    _textField->setSize(_textBounds.size());
}

std::string BaseButton::text() const {
    return _textField ? _textField->text() : std::string();
}

// Without a text field the text is dropped. An empty text takes the field out of the contents but
// keeps it, and the next text that is not empty puts it back.
void BaseButton::setText(std::string text) {
    if (!_textField) {
        return;
    }
    if (text.empty()) {
        _contents->removeChild(*_textField);
    } else if (!_textField->parent()) {
        _contents->addChild(_textField);
    }
    _textField->setText(std::move(text));
}

void BaseButton::resetContents() {
    _pressed = false;
    showAtRest();
    _contents->setPosition({});
    _contents->setScale(1);
}

// Follows one press at a time. A touch that strays out of reach ends the press for good: coming
// back does nothing until a new touch begins.
void BaseButton::onTouch(const TouchEvent& event) {
    if (!_enabled) {
        return;
    }
    const Touch& touch = event.touch();
    if (!_pressed) {
        if (touch.phase == TouchPhase::Began) {
            press();
        }
    } else if (touch.phase == TouchPhase::Ended) {
        trigger();
    } else if (touch.phase == TouchPhase::Cancelled ||
               (touch.phase == TouchPhase::Moved && !isWithinReach(touch.position))) {
        resetContents();
    }
}

void BaseButton::press() {
    showPressed();
    const Size size = backgroundSize();
    _contents->setScale(_scaleWhenDown);
    // Moves the contents by half of what they lose, so they shrink about their centre: 100 by 40
    // at scale 0.9 shifts by 5 and 2.
    _contents->setPosition(Point{size.width, size.height} * ((1 - _scaleWhenDown) / 2));
    _pressed = true;
}

void BaseButton::trigger() {
    onReleased();
    // Comes before the event, so listeners find the button at rest and what they change, such as
    // disabling it, is not undone afterwards.
    resetContents();
    bubble(Event::TRIGGERED);
    if (!_sound.empty()) {
        playEffect(_sound);
    }
}

bool BaseButton::isWithinReach(Point stagePoint) const {
    // The finger may slide a little way off the button without losing the press.
    const Rect reach = globalBounds().inflated(MAX_DRAG_DISTANCE);
    return stagePoint.x >= reach.x && stagePoint.x <= reach.right() && stagePoint.y >= reach.y &&
           stagePoint.y <= reach.bottom();
}

void BaseButton::onDispose() {
    // An empty label is not among our children.
    if (_textField) {
        _textField->dispose();
    }
    Sprite::onDispose();
}

}  // namespace pellamor
