#pragma once

#include "platform/Callback.h"

namespace pellamor {

/// The panel that offers extra balls, as the bingo main screen drives it.
class IExtraball {
public:
    virtual ~IExtraball() = default;

    /// Builds the panel, once it has its ball textures and paths.
    virtual void init() = 0;
    virtual void begin() = 0;
    virtual void end() = 0;
    /// The price of the next ball; 0 is free.
    virtual void setPrice(int value) = 0;
    /// Whether the balance allows buying. Ignored while a purchase is under way.
    virtual void refreshStatus(bool canBuy) = 0;
    virtual void installCallbacks(Callback begin, Callback end, Callback buy, Callback cancel) = 0;
};

}  // namespace pellamor
