#pragma once

#include "platform/render/Texture.h"
#include "scenes/display/BaseButton.h"

namespace pellamor {

/// The app's button: a picture for each state, and optionally a toggle.
class Button : public BaseButton {
public:
    Button();
    /// A button that is ready for use: states set and `init()` done.
    explicit Button(const Texture& up, Texture down = {}, Texture disabled = {});

    /// Throws "Texture cannot be null" without an up state.
    void init();

    const Texture& upState() const { return _upState; }
    void setUpState(Texture texture);
    /// Without one, the button shrinks when it is pressed.
    const Texture& downState() const { return _downState; }
    void setDownState(Texture texture);
    /// Without one, the button fades when it is disabled.
    const Texture& disabledState() const { return _disabledState; }
    void setDisabledState(Texture texture);

    /// What the background shows now. Setting it sizes the background and the text bounds to the texture.
    const Texture& background() const;
    void setBackground(const Texture& texture);
    Image& image() const { return *_background; }
    Color color() const;
    void setColor(Color color);

    /// A togglable button shows its up state while toggled and its down state while not.
    bool togglable() const { return _togglable; }
    void setTogglable(bool togglable);
    bool toggled() const { return _toggled; }
    void setToggled(bool toggled);

    float fontAlphaWhenDisabled() const { return _fontAlphaWhenDisabled; }
    void setFontAlphaWhenDisabled(float alpha) { _fontAlphaWhenDisabled = alpha; }

    /// What the button is for, as its scene names it.
    const std::string& action() const { return _action; }
    void setAction(std::string action) { _action = std::move(action); }

    void setIcon(Ref<Image> icon) override;
    /// Before `init()` these stretch the background; afterwards, the whole button.
    void setWidth(float width) override;
    void setHeight(float height) override;

private:
    void fitTextBounds();
    void show(const Texture& texture);
    void showPressed() override;
    void showAtRest() override;
    Size backgroundSize() const override;
    void onReleased() override;

    Ref<Image> _background;
    Texture _upState;
    Texture _downState;
    Texture _disabledState;
    std::string _action;
    bool _togglable = false;
    bool _toggled = false;
};

}  // namespace pellamor
