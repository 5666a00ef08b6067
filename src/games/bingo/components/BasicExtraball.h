#pragma once

#include "core/interfaces/IExtraball.h"
#include "games/bingo/components/Ball.h"
#include "platform/display/Sprite.h"

namespace pellamor {
class Button;
class TextField;
}  // namespace pellamor

namespace pellamor::bingo {

class StaticBall;

/// The panel that offers extra balls, one at a time, and shows those bought. From a press of buy until
/// `unlockButtonChangeState` its buttons are frozen, so that no second ball is bought before the first is shown.
class BasicExtraball : public Sprite, public IExtraball {
public:
    void setBallsTextures(LibraryLoader& library, std::string prefix);
    /// One slot for each extra ball.
    void setBallsPaths(std::vector<PathPoint> paths) { _ballsPaths = std::move(paths); }
    void init() override;
    void installCallbacks(Callback begin, Callback end, Callback buy, Callback cancel) override;

    void begin() override;
    void end() override;
    /// Takes the bought balls away.
    virtual void reset();
    void setPrice(int price) override;
    void refreshStatus(bool canBuy) override;

    void lockButtonChangeState() { _buttonChangeLocked = true; }
    virtual void unlockButtonChangeState();
    /// Ignored while the buttons are frozen.
    virtual void disableButtons();

    /// A ball without a slot is not shown.
    void animateBall(int index, int number);
    /// Who hears of a ball's landing.
    void installCallback(Ball::BallCallback callback) { _ballAnimationCallback = std::move(callback); }
    virtual void ballAnimationComplete(Ball& ball);

protected:
    void buyHandler();
    void cancelHandler();
    void showButtons(bool visible);
    void enableButtons(bool buy, bool cancel);
    void onDispose() override;

    Sprite* _holder = nullptr;
    Callback _beginCallback;
    Callback _endCallback;
    bool _buttonChangeLocked = false;
    bool _lastButtonState = true;

private:
    void setTotalSpent(std::int64_t coins);

    LibraryLoader* _library = nullptr;
    std::string _ballsPrefix;
    std::vector<PathPoint> _ballsPaths;
    std::vector<Ref<StaticBall>> _balls;
    Button* _buyButton = nullptr;
    Button* _cancelButton = nullptr;
    TextField* _extraballPriceLabel = nullptr;
    TextField* _extraballSpentLabel = nullptr;
    Callback _buyCallback;
    Callback _cancelCallback;
    Ball::BallCallback _ballAnimationCallback;
    std::int64_t _totalSpent = 0;
    int _price = 0;
};

}  // namespace pellamor::bingo
