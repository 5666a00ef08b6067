#pragma once

namespace pellamor::baselib {

/// Whether an extra ball may be bought now, and what it costs.
struct ExtraballGameDetails {
    bool hasExtraball = false;
    int nextExtraballPrice = 0;
};

}  // namespace pellamor::baselib
