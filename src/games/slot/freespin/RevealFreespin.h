#pragma once

#include "games/slot/freespin/MultiplierFreespin.h"

namespace pellamor::slot {

/// Free spins that open with a little game, laid over the main screen, in which the drawn multiplier comes to light.
class RevealFreespin : public MultiplierFreespin {
public:
    void getReady() override;
    void start() override;

protected:
    /// The loops that play during the opening.
    explicit RevealFreespin(std::vector<std::string> music) : _music(std::move(music)) {}

    void setupAssets() override;
    /// Fades the opening away and sets the reels going.
    void getReadyForFreespins();

    const std::vector<int>& multiplierPool() const { return _data.freespin.value().multiplierPool; }
    int multiplierIndex() const { return _data.freespin.value().multiplierIndex; }
    /// The pool in random order, without the one entry that was drawn.
    std::vector<int> otherMultipliers() const;

    Sprite* _intro = nullptr;

private:
    std::vector<std::string> _music;
};

}  // namespace pellamor::slot
