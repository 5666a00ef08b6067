#pragma once

#include "games/slot/freespin/RevealFreespin.h"

namespace pellamor::slot {

/// The player spins a wheel of eight slices, which stops on the drawn multiplier.
class VariableMultiplierFreespin : public RevealFreespin {
public:
    static constexpr float WHEEL_SLICE_DEGREES = 45;
    /// The pointer stands this far counter-clockwise of the first slice.
    static constexpr float ALIGN_FACTOR = 90;
    static constexpr double WHEEL_SPIN_TIME = 6;

    VariableMultiplierFreespin() : RevealFreespin({"fs_wheel_music_loop", "fs_wheel_beach_fx_loop"}) {}

    void reset() override;
    void start() override;

protected:
    void setupAssets() override;

private:
    void spinWheel();
    void setWheelRotation(double degrees);
    void onWheelStopped();

    Sprite* _wheel = nullptr;
    Button* _spinWheelBtn = nullptr;
    std::vector<TextField*> _labels;
    double _nextPieceAngle = 0;
    int _nextPinSound = 0;
};

}  // namespace pellamor::slot
