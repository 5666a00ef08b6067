#pragma once

namespace pellamor {

/// How a tween's progress is spread over its time. `In`, `Out` and `InOut` without a family are cubic.
enum class Ease {
    Linear,
    In,
    Out,
    InOut,
    InQuad,
    OutQuad,
    InOutQuad,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
    InExpo,
    OutExpo,
    InOutExpo,
};

/// The progress at a share of the time; exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double time);

}  // namespace pellamor
