#pragma once

#include "platform/text/TextField.h"

#include <nlohmann/json_fwd.hpp>

namespace pellamor {

class SceneItem;

/// A number that counts towards each new value, a step a frame: fast while far off, slowly when near. It only counts
/// while it is on the stage, and on arrival dispatches `Event::COMPLETE` carrying the value as a `double`.
class IncrementalLabel : public TextField {
public:
    IncrementalLabel();
    /// The label of a scene's item.
    static Ref<IncrementalLabel> fromItem(const SceneItem& item);
    /// A label outside any scene, from "name", "width", "height", "text" and further optional keys.
    static Ref<IncrementalLabel> fromJson(const nlohmann::json& keys);

    /// The target, which the shown number may not have reached yet.
    double value() const { return _value; }
    void setValue(double value);
    /// Shows the value at once.
    void reset(double value);
    /// Ends any count, which would write over it, and shows this text until the next value.
    void showNoValue(std::string placeholder);
    /// Writes the shown number again, over any text that was set directly.
    void refresh();

    /// The smallest step.
    double minSpeed() const { return _minSpeed; }
    void setMinSpeed(double speed) { _minSpeed = speed; }
    /// Any positive speed covers about a tenth of the gap a frame; any other leaves only the smallest step.
    double maxSpeed() const { return _maxSpeed; }
    void setMaxSpeed(double speed) { _maxSpeed = speed; }

    Color positiveColor() const { return _positiveColor; }
    void setPositiveColor(Color color) { _positiveColor = color; }
    Color negativeColor() const { return _negativeColor; }
    void setNegativeColor(Color color) { _negativeColor = color; }
    int decimals() const { return _decimals; }
    void setDecimals(int decimals) { _decimals = decimals; }
    bool showPercent() const { return _showPercent; }
    void setShowPercent(bool show) { _showPercent = show; }
    /// An empty style changes nothing.
    void setFontStyle(const TextFilters& style);

private:
    void count();
    double stepSize() const;

    double _value = 0;
    double _shown = 0;
    double _minSpeed = 1;
    double _maxSpeed = 10;
    Color _positiveColor = WHITE;
    Color _negativeColor = 0xff0000;
    Color _lastColor = WHITE;  // what we last wrote, so that a colour given from outside stays until the sign changes
    int _decimals = 0;
    bool _showPercent = false;
};

}  // namespace pellamor
