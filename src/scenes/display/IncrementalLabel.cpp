/*
 * Moves a displayed number towards a target by one step a frame. setValue stores the target and
 * registers count as frame handler; count asks stepSize how far to go, redraws through refresh and
 * unregisters itself on arrival. The target and the shown number are kept apart, so a new target
 * in mid-count carries on from the number on screen. fromJson renames a few keys and then takes
 * the same path as fromItem.
 */
#include "scenes/display/IncrementalLabel.h"

#include "scenes/loaders/ItemKeys.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pellamor {

namespace {

// Upper end of the range that refresh clamps the decimals to; the lower end is 0 because fmt
// rejects a negative precision.
constexpr int MAX_DECIMALS = 20;

}  // namespace

IncrementalLabel::IncrementalLabel() : TextField(1, 1) {}

Ref<IncrementalLabel> IncrementalLabel::fromItem(const SceneItem& item) {
    auto label = makeContainer<IncrementalLabel>(item);
    applyTextKeys(item, *label);
    item.apply("minSpeed", *label, &IncrementalLabel::setMinSpeed);
    item.apply("maxSpeed", *label, &IncrementalLabel::setMaxSpeed);
    item.apply("decimals", *label, &IncrementalLabel::setDecimals);
    label->setPositiveColor(item.hexColor("positiveColor", label->positiveColor()));
    label->setNegativeColor(item.hexColor("negativeColor", label->negativeColor()));
    // Comes last because it draws the text with the decimals and colours set above.
    label->reset(item.get("value", 0.0));
    return label;
}

Ref<IncrementalLabel> IncrementalLabel::fromJson(const Json& keys) {
    // These are a scene item's keys, three of them under other names.
    auto item = std::make_shared<Json>(keys);
    (*item)["id"] = json::require(keys, "name");
    (*item)["hAlign"] = json::at(keys, "halign");
    (*item)["vAlign"] = json::at(keys, "valign");
    return fromItem(SceneItem(std::move(item), SceneParser()));
}

void IncrementalLabel::setValue(double value) {
    _value = value;
    // An idle label that already shows the target registers nothing, so no COMPLETE follows.
    if (_shown != _value) {
        on(Event::ENTER_FRAME, this, &IncrementalLabel::count);
    }
}

void IncrementalLabel::reset(double value) {
    // A running count stays registered: its next frame finds no gap left, ends the count and
    // dispatches COMPLETE.
    _value = _shown = value;
    refresh();
}

void IncrementalLabel::showNoValue(std::string placeholder) {
    reset(0);
    off(Event::ENTER_FRAME, this, &IncrementalLabel::count);
    setText(std::move(placeholder));
}

void IncrementalLabel::refresh() {
    // Adding zero turns a negative zero into a plain one.
    setText(fmt::format("{:.{}f}{}", _shown + 0.0, std::clamp(_decimals, 0, MAX_DECIMALS), _showPercent ? "%" : ""));
    const Color signColor = _shown >= 0 ? _positiveColor : _negativeColor;
    if (signColor != _lastColor) {
        _lastColor = signColor;
        setColor(signColor);
    }
}

void IncrementalLabel::setFontStyle(const TextFilters& style) {
    if (!style.empty()) {
        setTextFilters(style);
    }
}

void IncrementalLabel::count() {
    const double step = stepSize();
    // A gap no larger than one step is closed in one go, so the number cannot swing past its
    // target.
    if (std::abs(_value - _shown) > step) {
        _shown += _shown > _value ? -step : step;
    } else {
        _shown = _value;
        // First, so that a listener can start the next count.
        off(Event::ENTER_FRAME, this, &IncrementalLabel::count);
        dispatch(Event::COMPLETE, _value);
    }
    refresh();
}

double IncrementalLabel::stepSize() const {
    const double smaller = std::min(std::abs(_shown), std::abs(_value));
    const double larger = std::max(std::abs(_shown), std::abs(_value));
    // Both numbers being zero would make the ratio below divide by zero.
    if (larger == 0 || _maxSpeed == 0) {
        return _minSpeed;
    }
    // With speeds 1 and 10 and a target of 1000, this gives 100. The step is then 100 when 0 is
    // shown, 10 at 900 (1 + 0.1 * 99, rounded down) and 1 at 990.
    const double fastest = std::abs(larger / _maxSpeed) * _maxSpeed / 10;
    return std::max(_minSpeed, std::floor(_minSpeed + (1 - smaller / larger) * (fastest - _minSpeed)));
}

}  // namespace pellamor
