#include "platform/motion/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace pellamor {

namespace {

// Each family is given by its "in" curve; the other two are reflections of it.

double cubic(double t) {
    return t * t * t;
}

double quadratic(double t) {
    return t * t;
}

double back(double t) {
    constexpr double OVERSHOOT = 1.70158;
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

double bounce(double t) {
    // Four parabolic arcs, each a quarter as high as the one before, seen from the end.
    struct Arc {
        double end;
        double middle;
        double height;
    };
    constexpr double SPAN = 2.75;
    constexpr std::array<Arc, 4> ARCS{{{1, 0, 1}, {2, 1.5, 0.25}, {2.5, 2.25, 0.0625}, {SPAN, 2.625, 0.015625}}};
    const double at = (1 - t) * SPAN;
    for (const Arc& arc : ARCS) {
        if (at < arc.end) {
            return arc.height - (at - arc.middle) * (at - arc.middle);
        }
    }
    return 0;
}

double elastic(double t) {
    constexpr double PERIOD = 0.3;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi / PERIOD);
}

double exponential(double t) {
    return std::exp2(10 * (t - 1));
}

}  // namespace

double eased(Ease ease, double time) {
    if (time <= 0 || time >= 1) {
        return time <= 0 ? 0 : 1;
    }
    if (ease == Ease::Linear) {
        return time;
    }
    // `Ease` lists the families in this order, each as in, out and in-out.
    constexpr std::array FAMILIES{cubic, quadratic, back, bounce, elastic, exponential};
    const int place = static_cast<int>(ease) - static_cast<int>(Ease::In);
    const auto in = FAMILIES.at(place / 3);
    switch (place % 3) {
    case 0:
        return in(time);
    case 1:
        return 1 - in(1 - time);
    default:
        return time < 0.5 ? in(2 * time) / 2 : 1 - in(2 - 2 * time) / 2;
    }
}

}  // namespace pellamor
