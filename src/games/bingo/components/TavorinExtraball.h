#pragma once

#include "games/bingo/components/BasicExtraball.h"

namespace pellamor {
class MovieClip;
}

namespace pellamor::bingo {

/// The branded family's panel. It may open with a clip, and adds a buy-all mode, which buys ball after ball until it is
/// stopped or the offer ends, into debt if need be.
class TavorinExtraball final : public BasicExtraball {
public:
    void init() override;
    void begin() override;
    void end() override;
    void reset() override;
    void refreshStatus(bool canBuy) override;
    void unlockButtonChangeState() override;
    void disableButtons() override;

private:
    void showOffer();
    void buyAllHandler();
    void stopBuyAllHandler();
    void hideBuyAllButtons();

    MovieClip* _ballsHolder = nullptr;
    Button* _buyAllExtraballButton = nullptr;
    Button* _stopBuyAllExtraballButton = nullptr;
    bool _isBuyingAllExtraballs = false;
    DelayedCall _buyExtraballDelayCall;
};

}  // namespace pellamor::bingo
