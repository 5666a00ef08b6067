/*
 * Runs one sliding menu: toggle slides it up or away, and onMenuTriggered either turns the ring of
 * values or hands the pressed button to the owner's callback. The ring is a list with a start
 * index, and the menu's two value buttons show the entries from there on, wrapping at the end. A
 * menu that is visible but not touchable is still sliding away.
 */
#include "frame/game/components/Selector.h"

#include "frame/game/components/VerticalMenu.h"
#include "scenes/display/BaseButton.h"
#include "scenes/display/TamselButton.h"

#include <fmt/format.h>

namespace pellamor {
namespace {

constexpr double SLIDE_SECONDS = 0.5;
constexpr int VALUES_SHOWN = 2;

}  // namespace

Selector::Selector(Sprite& bar, const std::string& name, const std::string& menuName)
    : _button(bar.child<TamselButton>(name + "_button")), _title(bar.child<TamselButton>(name + "_title")),
      _menu(bar.child<VerticalMenu>("menu_holder." + menuName)) {
    _button.on(Event::TRIGGERED, this, &Selector::toggle);
    _title.on(Event::TRIGGERED, this, &Selector::toggle);
    _menu.on(Event::TRIGGERED, this, &Selector::onMenuTriggered);
    _menu.setY(0);
    _menu.setVisible(false);
}

void Selector::showValue(int value) {
    _button.setText(std::to_string(value));
}

void Selector::setValues(std::vector<int> values) {
    _values = std::move(values);
    turnTo(_firstShown);
}

void Selector::turnTo(int index) {
    const int count = static_cast<int>(_values.size());
    // The remainder of a negative number is negative in C++, hence the added count: with 5 values,
    // index -1 gives -1, then 4, the last one.
    _firstShown = count == 0 ? 0 : (index % count + count) % count;
    for (int offset = 0; offset < VALUES_SHOWN; ++offset) {
        auto& button = _menu.button<BaseButton>(fmt::format("value_{}_button", offset));
        button.setText(count == 0 ? "" : std::to_string(valueAt(offset)));
    }
}

std::optional<int> Selector::valueOf(const BaseButton& button) const {
    if (_values.empty()) {
        return std::nullopt;
    }
    return valueAt(numberOf(button));
}

int Selector::numberOf(const BaseButton& button) {
    std::string digits = button.name();
    std::erase_if(digits, [](char letter) { return letter < '0' || letter > '9'; });
    // A name without digits counts as 0, which valueOf reads as the first button of the window.
    return digits.empty() ? 0 : std::stoi(digits);
}

void Selector::setEnabled(bool enabled) {
    _button.setEnabled(enabled);
    _title.setEnabled(enabled);
    if (!enabled) {
        close();
    }
}

void Selector::close() {
    // A close already under way is left to finish; toggle comes here as well, so a tap during it
    // does nothing.
    if (!_menu.visible() || !_menu.touchable()) {
        return;
    }
    _menu.setTouchable(false);
    _slide.cancel();
    _slide = tween(_menu, SLIDE_SECONDS).y(0).ease(Ease::InBack).then([this] { _menu.setVisible(false); });
}

void Selector::toggle() {
    if (_menu.visible()) {
        close();
        return;
    }
    // The bar's open callback closes every menu, so it has to run before this one is visible.
    callIfSet(_openCallback);
    _menu.setVisible(true);
    _menu.setTouchable(true);
    _slide = tween(_menu, SLIDE_SECONDS).y(-_menu.height()).ease(Ease::OutBack);
}

void Selector::onMenuTriggered(const Event& event) {
    const auto* button = event.targetAs<BaseButton>();
    if (!button) {
        return;
    }
    if (button->name() == "up_button") {
        turnTo(_firstShown - 1);
    } else if (button->name() == "down_button") {
        turnTo(_firstShown + 1);
    } else {
        callIfSet(_pressCallback, *button);
    }
}

int Selector::valueAt(int offset) const {
    // The list must not be empty, since its size is the divisor.
    return _values[(_firstShown + offset) % _values.size()];
}

}  // namespace pellamor
