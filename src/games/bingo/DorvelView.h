#pragma once

#include "games/bingo/BingoMainscreen.h"

namespace pellamor {
class Image;
class MovieClip;
}  // namespace pellamor

namespace pellamor::bingo {

class DorvelExtraball;

/// The Dorvel game's main screen: an animated logo, and a mill that turns while balls are drawn.
class DorvelView final : public BingoMainscreen {
public:
    void init() override;
    void playBaseGame(const std::vector<BingoState>& states) override;
    void playExtraballGame(const BingoState& state) override;
    void finish(int balance) override;
    void playPrizes() override;
    void resume() override;
    void setPatterns(const std::vector<BingoPattern>& patterns) override;

private:
    void endBaseGame() override;
    void onDispose() override;
    void startMill();
    void stopMill();
    void turnMill();

    DorvelExtraball* _dorvelExtraball = nullptr;
    MovieClip* _logo = nullptr;
    Image* _mill = nullptr;
    bool _isAnimating = false;
};

}  // namespace pellamor::bingo
