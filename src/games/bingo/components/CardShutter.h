#pragma once

#include "platform/Owner.h"

namespace pellamor {
class Button;
class MovieClip;
class Sprite;
}  // namespace pellamor

namespace pellamor::bingo {

/// Switches a card on and off: its two clips and its two buttons. It always comes to rest as it was last asked to.
class CardShutter : public Owner {
public:
    /// `showNumbers` is told when closing begins and when opening ends; `onMoved` runs at the end of either.
    CardShutter(const Sprite& card, std::function<void(bool)> showNumbers, Callback onMoved);

    /// On an open card this only gives the player the button back.
    void open();
    void close();
    bool isOpen() const { return _state == State::Open; }
    bool isAnimating() const { return _state == State::Opening || _state == State::Closing; }

    Button& onButton() const { return _onButton; }
    Button& offButton() const { return _offButton; }
    void setButtonsEnabled(bool enabled);

private:
    enum class State { Open, Closing, Closed, Opening };

    void moveAsWanted();
    void onClosed();
    void onOpened();

    MovieClip& _opening;
    MovieClip& _closing;
    Button& _onButton;
    Button& _offButton;
    std::function<void(bool)> _showNumbers;
    Callback _onMoved;
    State _state = State::Open;
    bool _wantsOpen = true;
};

}  // namespace pellamor::bingo
