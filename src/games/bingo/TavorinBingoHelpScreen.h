#pragma once

#include "scenes/display/HelpScreen.h"

namespace pellamor::bingo {

class IBingoMath;

/// The branded help, which takes the number of balls and the prizes at a bet of 1 from the game's maths.
class TavorinBingoHelpScreen : public HelpScreen {
public:
    const IBingoMath* math() const { return _math; }
    void setMath(const IBingoMath* math) { _math = math; }

    void showHelpScreen() override;

private:
    const IBingoMath* _math = nullptr;
};

}  // namespace pellamor::bingo
