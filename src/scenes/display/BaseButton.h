#pragma once

#include "platform/display/Sprite.h"

namespace pellamor {

class Image;
class TextField;
class TouchEvent;

/// What `Button` and `Scale9Button` share: an icon and a label over a background, and a press that ends in a bubbling
/// `Event::TRIGGERED` and a sound. Give it its states, call `init()`, then add the icon and the label.
class BaseButton : public Sprite {
public:
    /// How far a touch may stray from the button before the press is off.
    static constexpr float MAX_DRAG_DISTANCE = 50;

    /// False until `init()`.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    bool isPressed() const { return _pressed; }

    Image* icon() const { return _icon.get(); }
    virtual void setIcon(Ref<Image> icon);

    TextField* textField() const { return _textField.get(); }
    /// Fits the field to the text bounds and makes its text shrink to fit.
    void setTextField(Ref<TextField> field);
    const Rect& textBounds() const { return _textBounds; }
    void setTextBounds(const Rect& bounds);
    /// Without a text field it is empty and cannot be set.
    std::string text() const;
    void setText(std::string text);

    float scaleWhenDown() const { return _scaleWhenDown; }
    void setScaleWhenDown(float scale) { _scaleWhenDown = scale; }
    float alphaWhenDisabled() const { return _alphaWhenDisabled; }
    void setAlphaWhenDisabled(float alpha) { _alphaWhenDisabled = alpha; }

    /// The hand only shows while the button is enabled.
    bool useHandCursor() const { return _wantsHandCursor; }
    void setUseHandCursor(bool use);

    /// The name of the click sound.
    const std::string& sound() const { return _sound; }
    void setSound(std::string sound) { _sound = std::move(sound); }

protected:
    BaseButton();

    /// The common part of `init()`, once the background is there.
    void activate(DisplayObject& background, bool hasDownState, bool hasDisabledState);
    void adoptDownState(bool exists);
    void adoptDisabledState(bool exists);
    /// Ends any press and shows the button at rest.
    void resetContents();

    virtual void showPressed() = 0;
    virtual void showAtRest() = 0;
    virtual Size backgroundSize() const = 0;
    /// A press was completed, and listeners are about to hear of it.
    virtual void onReleased() {}

    void onDispose() override;

    Ref<Sprite> _contents;
    Rect _textBounds{0, 0, 1, 1};
    float _fontAlphaWhenDisabled = 0.5F;

private:
    void onTouch(const TouchEvent& event);
    void press();
    void trigger();
    bool isWithinReach(Point stagePoint) const;
    void placeTextField();

    Ref<Image> _icon;
    Ref<TextField> _textField;
    std::string _sound;
    float _scaleWhenDown = 1;
    float _alphaWhenDisabled = 1;
    bool _enabled = false;
    bool _pressed = false;
    bool _wantsHandCursor = false;
};

}  // namespace pellamor
