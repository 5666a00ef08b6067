#pragma once

#include "platform/display/Sprite.h"

#include <initializer_list>

namespace pellamor {
class BaseButton;
class TextField;
}  // namespace pellamor

namespace pellamor::blackjack {

/// A question on a board, with a button for each answer. It starts hidden, and takes one answer each time it is shown.
class BoardWindow : public Owner {
public:
    struct Answer {
        std::string_view button;
        Callback callback;
    };

    BoardWindow(Sprite& sprite, std::initializer_list<Answer> answers);

    /// On top of its board, with every button live.
    void show();
    void hide() { _sprite.setVisible(false); }
    Sprite& sprite() const { return _sprite; }

private:
    void enableButtons(bool enabled);

    Sprite& _sprite;
    std::vector<BaseButton*> _buttons;
};

}  // namespace pellamor::blackjack
