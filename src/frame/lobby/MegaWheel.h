#pragma once

#include "platform/Owner.h"

namespace pellamor {

class Button;
class PrizeWheel;
class Sprite;
class TamselButton;
struct HourlyBonusInfo;

/// The lobby's "special_wheel": the wheel that reveals a mega bonus, and then the panel from which it is collected.
class MegaWheel : public Owner {
public:
    explicit MegaWheel(Sprite& panel);

    /// Fades in on top of its siblings, ready to be spun.
    void open(const HourlyBonusInfo& bonus);
    void close();
    TamselButton& collectButton() const { return _collectButton; }
    bool wantsShare() const;

protected:
    void onDispose() override;

private:
    void startSpinningSpecialWheel();
    void onWheelComplete();
    void fadeIn(DisplayObject& object);

    Sprite& _panel;
    Ref<PrizeWheel> _wheel;
    DisplayObject& _light;
    TamselButton& _spinButton;
    Sprite& _collectedInfo;
    TamselButton& _collectButton;
    Button& _shareButton;
    int _prize = 0;
};

}  // namespace pellamor
