#pragma once

#include "games/slot/freespin/RevealFreespin.h"
#include "platform/display/MovieClip.h"

namespace pellamor::slot {

/// The player picks a hole in the ice for a penguin to dive into, and finds the drawn multiplier there.
class PickVariableMultiplierFreespin : public RevealFreespin {
public:
    PickVariableMultiplierFreespin() : RevealFreespin({"pre_free_spin_loop"}) {}

    void reset() override;

protected:
    void setupAssets() override;

private:
    struct Hole {
        Button* button;
        TextField* text;
        TextField* dimmedText;
    };

    void pick(const Hole& picked);
    void jump(const Hole& picked);
    void land(const Hole& picked);
    void reveal(const Hole& picked);

    std::vector<Hole> _holes;
    MovieClip* _jump = nullptr;
    MovieClip* _landing = nullptr;
    DisplayObject* _penguinStatic = nullptr;
};

}  // namespace pellamor::slot
