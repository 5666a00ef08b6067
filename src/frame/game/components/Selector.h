#pragma once

#include "platform/Owner.h"
#include "platform/events/Event.h"

#include <optional>
#include <string>

namespace pellamor {

class BaseButton;
class Sprite;
class TamselButton;
class VerticalMenu;

/// One choice on an app bar: a button that shows the value, its caption, and the menu that they slide out.
///
/// The menu's "value_0_button" and "value_1_button" are a window on a ring of values, which its "up_button" and
/// "down_button" turn. A menu without values is left as its scene made it.
class Selector : public Owner {
public:
    /// Binds the bar's "<name>_button" and "<name>_title", and that menu in its "menu_holder".
    Selector(Sprite& bar, const std::string& name, const std::string& menuName);

    void setOpenCallback(Callback callback) { _openCallback = std::move(callback); }
    /// Hears of a press on any button of the menu but the two that turn the ring.
    void setPressCallback(std::function<void(const BaseButton&)> callback) { _pressCallback = std::move(callback); }

    void showValue(int value);
    void setValues(std::vector<int> values);
    /// Turns the ring until the window begins at that index.
    void turnTo(int index);
    /// The value on a button of the window; nothing while there are no values.
    std::optional<int> valueOf(const BaseButton& button) const;
    /// The number that the digits in a button's name make up.
    static int numberOf(const BaseButton& button);

    /// Disabling also closes the menu, so that nothing can be chosen during a round.
    void setEnabled(bool enabled);
    void close();

private:
    void toggle();
    void onMenuTriggered(const Event& event);
    int valueAt(int offset) const;

    TamselButton& _button;
    TamselButton& _title;
    VerticalMenu& _menu;
    std::vector<int> _values;
    int _firstShown = 0;
    Tween _slide;
    Callback _openCallback;
    std::function<void(const BaseButton&)> _pressCallback;
};

}  // namespace pellamor
