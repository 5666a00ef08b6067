#pragma once

#include "games/blackjack/BoardWindow.h"

namespace pellamor::blackjack {

/// A window whose title, the child "<its name>-title", tells an amount won.
class WonWindow : public BoardWindow {
public:
    WonWindow(Sprite& sprite, std::initializer_list<Answer> answers);

    void show(double value);

private:
    TextField& _title;
    std::string _template;
};

class WindowHiLoWon : public WonWindow {
public:
    WindowHiLoWon(Sprite& sprite, Callback onCollect);
};

class WindowFindTheBonusKingWon : public WonWindow {
public:
    WindowFindTheBonusKingWon(Sprite& sprite, Callback onContinue, Callback onCollect, Callback onHalfCollect);

    void show(double value, bool halfCollectEnabled);
};

/// The choice of how many cards hide the king.
class WindowFindTheBonusKing : public BoardWindow {
public:
    WindowFindTheBonusKing(Sprite& sprite, Callback onTwoCards, Callback onThreeCards, Callback onFiveCards);
};

}  // namespace pellamor::blackjack
