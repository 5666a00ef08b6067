#pragma once

#include "platform/controls/SkinnedButton.h"

namespace pellamor {

class TextField;

/// The skinned button, with a click sound, a hover sound and a label.
class TamselButton : public SkinnedButton {
public:
    const std::string& clickSound() const { return _clickSound; }
    void setClickSound(std::string sound);
    const std::string& hoverSound() const { return _hoverSound; }
    void setHoverSound(std::string sound);

    TextField* textField() const { return _textField.get(); }
    /// Adds the field as the top child.
    void setTextField(Ref<TextField> field);
    /// Without a text field it is empty and cannot be set.
    std::string text() const;
    void setText(std::string text);

private:
    void playClickSound();
    void playHoverSound(const TouchEvent& event);

    std::string _clickSound;
    std::string _hoverSound;
    Ref<TextField> _textField;
    ButtonState _previousState = ButtonState::Up;
};

}  // namespace pellamor
